#pragma once
// The coil window: the coil set of one module size, the face velocity and air
// volume checks on its face area, and its total heat-exchange area.

#include "platform/ui/form.h"
#include "selection/coil_geometry.h"

class QChar;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Module size and the set's overview.
    QLabel* Label1;
    QComboBox* ComboBox1; // module height H
    QComboBox* ComboBox2; // module width W
    QPushButton* Button4; // computes and shows the set
    QLabel* Label2;
    QLineEdit* coilquan; // coil count
    QLabel* Label3;
    QLineEdit* face; // face area, m²

    // The stacked coils: tubes, fin height and fin length of each.
    QGroupBox* RzGroupBox1;
    QLabel *Label11, *Label12, *Label13;
    QLabel *Label14, *Label15, *Label16;
    QLabel *Label17, *Label18, *Label19;
    QLabel *Label20, *Label21, *Label22;
    QLineEdit *kong1, *kong2, *kong3;
    QLineEdit *hei1, *hei2, *hei3;
    QLineEdit *len1, *len2, *len3;

    // Face velocity and air volume checks.
    QGroupBox* RzGroupBox2;
    QLabel* Label4;
    QLineEdit* cmh1; // air volume for the face velocity check, m³/h
    QLabel* Label5;
    QLineEdit* facev2; // face velocity for the air volume check, m/s
    QLabel* Label6;
    QLineEdit* facev1; // face velocity result
    QLabel* Label7;
    QLineEdit* cmh2; // air volume result
    QPushButton* Button1;
    QPushButton* Button2;

    // Heat-exchange area and exit.
    QGroupBox* RzGroupBox3;
    QLabel* Label8;
    QComboBox* ComboBox3; // tube rows
    QComboBox* ComboBox4; // fins per inch
    QLabel* Label9;
    QLineEdit* area; // total heat-exchange area, m²
    QPushButton* Button3;
    QPushButton* Button5; // hides the window (cancel button)

    // Handlers.
    void FormCreate();
    void Button4Click();
    void ComboBox1Change();
    void ComboBox1KeyPress(QChar& key);
    void ComboBox1Enter();
    void cmh1Enter();
    void facev2Enter();
    void ComboBox3Enter();
    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    // Makes exactly one of the four calculation buttons the one Enter presses.
    void SetDefault(QPushButton* button);

    // The set of the module size last computed; all zero before the first.
    selection::CoilSet coilset;
};

// The coil window, created once by the start-up; null before and after.
extern TForm2* Form2;
