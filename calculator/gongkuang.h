#pragma once
// The main window: three air states given by their dry bulb and one more
// property, their mixing by the fresh-air ratio and the coil's cooling load.
//
// How one calculation flows. Every key typed into an input box passes the key
// filter edtcmhKeyPress first (digits, the decimal separator, "-", Backspace).
// Enter or the calculate button runs rzbtbtn1Click, which
//   1. solves the indoor, outdoor and supply states in turn (SolveInputState):
//      reads the dry bulb and the box of the checked radio button, parses them
//      (platform::StrToFloat), derives the vapour pressure and checks it
//      (air_state.h: ApplyGivenProperty, IsPhysical), works out every other
//      property (CompleteState, on moist_air/) and writes the boxes through
//      the picture formats (ShowState);
//   2. reads the fresh-air ratio and mixes indoor and outdoor air (mixing.h:
//      Mix); a mixture beyond saturation is fogged and searched for its
//      saturated state (FogTemperature), its humidity shown in red;
//   3. reads the air volume and shows the five results of the cooling load
//      between the mixed and the supply state (ComputeCoolingLoad).
// A failed check or an empty box stops the calculation with its box and
// leaves what was shown before; a text that is no number or a value out of
// range leaves the handler as an exception, which the platform's guard shows.
// The click area Image1 hands the boxes' shown texts to the export.

#include "calculator/air_state.h"
#include "calculator/mixing.h"
#include "platform/ui/form.h"

#include <array>

class QChar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm3 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Top row.
    QLabel* RzLabel1;
    QLineEdit* edtcmh; // air volume, m³/h
    QLabel* RzLabel2;
    QLineEdit* edtxinfeng; // fresh-air ratio, %
    QPushButton* rzbtbtn1; // calculate (default button)
    QPushButton* rzbtbtn3; // reset
    QWidget* Image1;       // the export's click area; shows nothing

    // The four state columns: indoor 1, outdoor 2, mixed 3, supply 4.
    QGroupBox* RzRadioGroup1;
    QGroupBox* RzRadioGroup2;
    QGroupBox* RzGroupBox1;
    QGroupBox* RzRadioGroup4;
    QLineEdit *edtt1, *edtts1, *edtxd1, *edtd1, *edth1, *edttl1, *edtmidu1;
    QLineEdit *edtt2, *edtts2, *edtxd2, *edtd2, *edth2, *edttl2, *edtmidu2;
    QLineEdit *edtt3, *edtts3, *edtxd3, *edtd3, *edth3, *edttl3, *edtmidu3;
    QLineEdit *edtt4, *edtts4, *edtxd4, *edtd4, *edth4, *edttl4, *edtmidu4;
    QRadioButton *rbts1, *rbxd1, *rbd1, *rbh1, *rbtl1;
    QRadioButton *rbts2, *rbxd2, *rbd2, *rbh2, *rbtl2;
    QRadioButton *rbts4, *rbxd4, *rbd4, *rbh4, *rbtl4;

    // Result column.
    QLabel* RzLabel12;
    QLineEdit* edtquan; // total load, kW
    QLabel* RzLabel25;
    QLineEdit* edtxian; // sensible load, kW
    QLineEdit* edtqian; // latent load, kW
    QLabel* RzLabel13;
    QLineEdit* edtshi; // dehumidification, kg/h
    QLabel* RzLabel27;
    QLineEdit* edthancha; // enthalpy difference, kJ/kg

    QPushButton* BitBtn2;   // about
    QPushButton* rzbtbtn2;  // exit (cancel button)
    QPushButton* btnSelect; // shows the module-selection window

    // Hidden boxes that receive intermediate values; nothing reads them.
    QLineEdit* Edit1; // indoor ps
    QLineEdit* Edit2; // indoor pts
    QGroupBox* RzGroupBox2;
    QLineEdit *RzEdit1, *RzEdit2, *RzEdit3, *RzEdit4, *RzEdit5, *RzEdit6, *RzEdit7;

    // Handlers.
    void edtcmhKeyPress(QChar& key);
    void edtts1Enter();
    void edtxd1Enter();
    void edtd1Enter();
    void edth1Enter();
    void edttl1Enter();
    void edtts2Enter();
    void edtxd2Enter();
    void edtd2Enter();
    void edth2Enter();
    void edttl2Enter();
    void edtts4Enter();
    void edtxd4Enter();
    void edtd4Enter();
    void edth4Enter();
    void edttl4Enter();
    void rzbtbtn1Click();
    void rzbtbtn3Click();
    void rzbtbtn2Click();
    void BitBtn2Click();
    void btnSelectClick();
    void SpeedButton1Click();

signals:
    // The module-selection button asks for the module-selection window; the
    // start-up, which knows both windows, answers.
    void SelectionRequested();

private:
    // The controls of one input state and the texts its empty boxes get.
    struct InputGroup {
        QLineEdit* t;
        double tRefill;
        std::array<QRadioButton*, calculator::kGivenPropertyCount> radio;
        std::array<QLineEdit*, calculator::kGivenPropertyCount> box;
        std::array<double, calculator::kGivenPropertyCount> refill;
        QLineEdit* rho;
        QLineEdit* psBox = nullptr; // hidden boxes, indoor state only
        QLineEdit* ptsBox = nullptr;
    };

    void BuildTopRow();
    void BuildStateColumns();
    void BuildResultColumn();
    void BuildButtons();
    void BuildHiddenBoxes();
    void ArrangeTabOrder();
    void BindHandlers();
    // The dry and wet bulb of the start, the wet bulb given, the rest empty.
    void WriteStartTexts(const InputGroup& group, double t, double ts);

    // Reads, checks, derives and shows one input state; false stops the
    // calculation.
    bool SolveInputState(calculator::AirState& state, const InputGroup& group);
    void ShowState(const calculator::AirState& state, const InputGroup& group);
    void ShowMixedState();
    void ShowCoolingLoad(const calculator::CoolingLoad& load);

    InputGroup indoor_{}, outdoor_{}, supply_{};

    calculator::AirState IndoorState;
    calculator::AirState OutdoorState;
    calculator::AirState MixedState;
    calculator::AirState SupplyState;
    double FreshAirRatio = 0; // outdoor share, 0 to 1
    double AirVolume = 0;     // m³/h
};

// The program's main window, created once by the start-up; null before and after.
extern TForm3* Form3;
