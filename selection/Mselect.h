#pragma once
// The module-selection window: the module sizes whose coil face velocity suits
// a required air volume, and the way from a listed size to its coil set.

#include "platform/ui/form.h"

class QChar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm1 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* Label1;
    QLineEdit* cmhinput; // required air volume Q, m³/h
    QLabel* Label5;
    QListWidget* ListBox1; // the module list
    QLabel* Label2;
    QLineEdit* chainput; // largest excess of width over height D, modules
    QLabel* Label3;
    QLineEdit* mininput; // lowest face velocity, m/s
    QLabel* Label4;
    QLineEdit* maxinput;   // highest face velocity, m/s
    QPushButton* Button2;  // hidden; runs the list's handler
    QPushButton* Button3;  // about
    QPushButton* Button4;  // exit (cancel button)
    QPushButton* Button5;  // operating conditions: the main window
    QListWidget* ListBox2; // hidden: the heights of the module list's lines
    QListWidget* ListBox3; // hidden: the widths of the module list's lines
    QPushButton* Button1;  // the selection (default button)

    // Handlers.
    void Button1Click();
    void Action1Execute();
    void Button5Click();
    void Button3Click();
    void Button4Click();
    void cmhinputKeyPress(QChar& key);
    void cmhinputEnter();
    void chainputEnter();
    void cmhinputExit();
    void chainputExit();
};

// The module-selection window, created once by the start-up; null before and after.
extern TForm1* Form1;
