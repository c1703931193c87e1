#pragma once
// The program's start-up, above every window library: it creates the four
// program-wide windows in their fixed order and connects the requests that
// pass between windows of different libraries.

// Connects the windows that Form3, Form2, Form1 and AboutBox point to. Tests
// that create the windows themselves call it too.
void ConnectWindows();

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
