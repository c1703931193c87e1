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
