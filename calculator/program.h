#pragma once
// The program-wide windows, created once at start-up and destroyed at the end.

class TForm3;

extern TForm3* Form3;

// The program's entry: creates the windows and runs the message loop until the
// main window closes. Returns the process's exit status.
int program_main(int argc, char** argv);
