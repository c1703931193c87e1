#pragma once
// The about box: the program's name and version, and an OK button.

#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TAboutBox : public platform::Form {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QGroupBox* grp1;
    QLabel* lbl1;
    QLabel* lbl2;
    QLabel* lbl3;      // program name
    QLabel* Label1;    // version
    QPushButton* btn1; // default and cancel button

    void btn1Click();
};

// The about box, created once by the start-up; null before and after.
extern TAboutBox* AboutBox;
