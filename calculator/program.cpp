#include "calculator/program.h"

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/application.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

TForm3* Form3 = nullptr;
TForm2* Form2 = nullptr;
TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;

int program_main(int argc, char** argv) {
    platform::Application app(argc, argv);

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

    form3.show();
    const int status = app.exec();

    AboutBox = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    return status;
}
