#include "calculator/program.h"

#include "calculator/gongkuang.h"
#include "platform/application.h"

TForm3* Form3 = nullptr;
TForm2* Form2 = nullptr;
TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;

int program_main(int argc, char** argv) {
    platform::Application app(argc, argv);
    TForm3 form3;
    Form3 = &form3;
    form3.show();
    const int status = app.exec();
    Form3 = nullptr;
    return status;
}
