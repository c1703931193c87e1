#include "app/program.h"

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"
#include "platform/ui/application.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

#include <QObject>
#include <QtGlobal>
#include <cstdlib>

void ConnectWindows() {
    QObject::connect(Form3, &TForm3::SelectionRequested, Form1, &TForm1::ShowAndRaise);
}

const char* ChooseQtPlatform(const char* qtQpaPlatform, const char* display) {
    // Qt itself takes an empty QT_QPA_PLATFORM as no choice.
    if (qtQpaPlatform && *qtQpaPlatform)
        return nullptr;
    if (!display || !*display)
        return nullptr;
    return "xcb;wayland";
}

int program_main(int argc, char** argv) {
    const char* chosen = ChooseQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (chosen)
        qputenv("QT_QPA_PLATFORM", chosen);
    platform::Application app(argc, argv);
    // Programs started from here (the spreadsheet application) make their own
    // choice.
    if (chosen)
        qunsetenv("QT_QPA_PLATFORM");
    // The export's "Excel.Application": our own spreadsheet server.
    const platform::ServerRegistration excel(QStringLiteral("Excel.Application"),
                                             &platform::CreateSpreadsheetApplication);

    // The windows in their fixed order; the first is the main window. Only it
    // is shown. They are destroyed in reverse order when the loop has ended.
    TForm3 form3;
    Form3 = &form3;
    form3.winId();
    TForm2 form2;
    Form2 = &form2;
    TForm1 form1;
    Form1 = &form1;
    TAboutBox aboutBox;
    AboutBox = &aboutBox;
    ConnectWindows();

    form3.show();
    const int status = app.exec();

    AboutBox = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    return status;
}
