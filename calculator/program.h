#pragma once
// The program-wide windows, created once at start-up in this order and
// destroyed at the end. A handler reaches another window only through them.

class TForm3;
class TForm2;
class TForm1;
class TAboutBox;

extern TForm3* Form3;       // main window (calculator/gongkuang.h)
extern TForm2* Form2;       // coil window (selection/panguan.h)
extern TForm1* Form1;       // module-selection window (selection/Mselect.h)
extern TAboutBox* AboutBox; // about box (calculator/about.h)

// The program's entry: creates the windows and runs the message loop until the
// main window closes. Returns the process's exit status.
int program_main(int argc, char** argv);

// The Qt platform (a list Qt tries in order) that the program sets before its
// application object exists, from the values of QT_QPA_PLATFORM and DISPLAY
// (null where unset); null where the user's choice or Qt's own stands. With an
// X display the program runs on it, also inside a Wayland session (XWayland):
// on native Wayland a program can neither place its windows nor give the
// focus back to one of them. Native Wayland remains the fallback where that
// display cannot be reached.
const char* ChooseQtPlatform(const char* qtQpaPlatform, const char* display);
