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
