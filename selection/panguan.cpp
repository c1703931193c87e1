/*
 * Calculates the coils of one module size and, from them, face velocity, air volume and
 * heat-exchange area. Button4Click reads the size, stores the result in coilset and shows it; the
 * three other calculation buttons call it first and then work from coilset, not from the rounded
 * texts on screen. Inputs are checked when a calculation runs, and a bad one is replaced through
 * RefillInput. Entering an input moves the default button, so that Enter starts the calculation
 * belonging to that input.
 */
#include "selection/panguan.h"

#include "platform/core/errors.h"
#include "platform/core/narrowing.h"
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/builders.h"
#include "platform/ui/dialogs.h"
#include "selection/Mselect.h"

#include <QColor>

// The selection window writes to this window's inputs and calls its Button4Click through this
// pointer, without testing it for null.
TForm2* Form2 = nullptr;

using platform::BoxIcon;
using platform::FloatToStr;
using platform::Form;
using platform::FormatFloat;
using platform::IntToStr;
using platform::LoneSeparator;
using platform::MakeButton;
using platform::MakeCombo;
using platform::MakeEdit;
using platform::MakeGroup;
using platform::MakeLabel;
using platform::MakeResultEdit;
using platform::MessageBox;
using platform::NumberKeysOnly;
using platform::Numbers;
using platform::OnClick;
using platform::OnEnter;
using platform::OnKeyPress;
using platform::OnUserChange;
using platform::RefillInput;
using platform::SetFontColor;
using platform::SetText;
using platform::StoreSingle;
using platform::StrToFloat;
using platform::StrToInt;
using platform::Text;
using platform::WindowTextColor;

namespace {

const QString kPrompt = QStringLiteral("提示");

} // namespace

TForm2::TForm2(QWidget* parent)
    : Form(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("盘管计算"));
    SetOuterSize(322, 401);
    SetDesignedPosition(484, 129);
    setFont(MsSansSerif(8));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("澜岳机型："), 17, 16);
    // The size boxes start with a text but no list; FormCreate adds the choices at the end of the
    // constructor.
    ComboBox1 = MakeCombo(this, "ComboBox1", {}, QStringLiteral("6"), 81, 12);
    ComboBox2 = MakeCombo(this, "ComboBox2", {}, QStringLiteral("9"), 137, 12);
    Button4 = MakeButton(this, "Button4", QStringLiteral("盘管参数"), 205, 10, 75, 25,
                         QStringLiteral("Enter 盘管计算！"));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("盘管个数："), 17, 49);
    coilquan = MakeResultEdit(this, "coilquan", 81, 45);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("迎风面积："), 161, 49);
    face = MakeResultEdit(this, "face", 225, 45);

    RzGroupBox1 = MakeGroup(this, "RzGroupBox1", QStringLiteral("盘管参数："), 8, 72, 297, 109);
    // The controls below have the group box as parent, so their positions count from its corner
    // and not from the window's.
    QWidget* g1 = RzGroupBox1;
    Label11 = MakeLabel(g1, "Label11", QStringLiteral("1＃："), 3, 22);
    Label12 = MakeLabel(g1, "Label12", QStringLiteral("2＃："), 3, 52);
    Label13 = MakeLabel(g1, "Label13", QStringLiteral("3＃："), 3, 83);
    Label14 = MakeLabel(g1, "Label14", QStringLiteral("TH1："), 34, 22);
    Label15 = MakeLabel(g1, "Label15", QStringLiteral("TH2："), 34, 52);
    Label16 = MakeLabel(g1, "Label16", QStringLiteral("TH3："), 34, 83);
    kong1 = MakeResultEdit(g1, "kong1", 66, 18);
    kong2 = MakeResultEdit(g1, "kong2", 66, 48);
    kong3 = MakeResultEdit(g1, "kong3", 66, 79);
    Label17 = MakeLabel(g1, "Label17", QStringLiteral("FH1："), 121, 22);
    Label18 = MakeLabel(g1, "Label18", QStringLiteral("FH2："), 121, 52);
    Label19 = MakeLabel(g1, "Label19", QStringLiteral("FH3："), 121, 83);
    hei1 = MakeResultEdit(g1, "hei1", 153, 18);
    hei2 = MakeResultEdit(g1, "hei2", 153, 48);
    hei3 = MakeResultEdit(g1, "hei3", 153, 79);
    Label20 = MakeLabel(g1, "Label20", QStringLiteral("FL1："), 208, 22);
    Label21 = MakeLabel(g1, "Label21", QStringLiteral("FL2："), 208, 52);
    Label22 = MakeLabel(g1, "Label22", QStringLiteral("FL3："), 208, 83);
    len1 = MakeResultEdit(g1, "len1", 240, 18);
    len2 = MakeResultEdit(g1, "len2", 240, 48);
    len3 = MakeResultEdit(g1, "len3", 240, 79);

    RzGroupBox2 = MakeGroup(this, "RzGroupBox2", QStringLiteral("校核计算："), 8, 188, 297, 89);
    QWidget* g2 = RzGroupBox2;
    Label4 = MakeLabel(g2, "Label4", QStringLiteral("风量："), 8, 24);
    cmh1 = MakeEdit(g2, "cmh1", QStringLiteral("30000"), 48, 20);
    Label5 = MakeLabel(g2, "Label5", QStringLiteral("风速："), 8, 62);
    facev2 = MakeEdit(g2, "facev2", FloatToStr(2.6), 48, 58);
    Label6 = MakeLabel(g2, "Label6", QStringLiteral("风速："), 112, 24);
    facev1 = MakeResultEdit(g2, "facev1", 152, 20);
    Label7 = MakeLabel(g2, "Label7", QStringLiteral("风量："), 112, 62);
    cmh2 = MakeResultEdit(g2, "cmh2", 152, 58);
    Button1 = MakeButton(g2, "Button1", QStringLiteral("核风速"), 216, 18, 65, 25,
                         QStringLiteral("核风速！ Enter"));
    Button2 = MakeButton(g2, "Button2", QStringLiteral("核风量"), 216, 56, 65, 25,
                         QStringLiteral("核风量！ Enter"));

    RzGroupBox3 = MakeGroup(this, "RzGroupBox3", QStringLiteral("换热面积："), 8, 284, 297, 81);
    QWidget* g3 = RzGroupBox3;
    Label8 = MakeLabel(g3, "Label8", QStringLiteral("排数片数："), 8, 24);
    ComboBox3 = MakeCombo(g3, "ComboBox3", {"1", "2", "3", "4", "5", "6", "8", "10", "12"},
                          QStringLiteral("6"), 72, 20);
    ComboBox4 = MakeCombo(g3, "ComboBox4", {}, QStringLiteral("9"), 128, 20);
    Label9 = MakeLabel(g3, "Label9", QStringLiteral("总换热面积："), 8, 56);
    area = MakeResultEdit(g3, "area", 88, 52, 89, 21);
    Button3 = MakeButton(g3, "Button3", QStringLiteral("表面积"), 184, 24, 49, 41,
                         QStringLiteral("表面积！ Enter"));
    Button5 = MakeButton(g3, "Button5", QStringLiteral("退出&X"), 240, 24, 49, 41,
                         QStringLiteral("Esc 退出！"));

    // The calculation buttons are never reached by Tab.
    for (QPushButton* b : {Button4, Button1, Button2, Button3})
        b->setFocusPolicy(Qt::ClickFocus);
    // Tab runs through the inputs from top to bottom and ends at the exit button.
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, cmh1);
    setTabOrder(cmh1, facev2);
    setTabOrder(facev2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox4);
    setTabOrder(ComboBox4, Button5);
    ComboBox1->setFocus();

    // Matches the starting focus in ComboBox1. From then on the enter handlers choose the default
    // button.
    Button4->setDefault(true);
    SetCancelButton(Button5);

    // The casts give the braced list a single element type; combo boxes and line edits together
    // would not let the compiler deduce one.
    for (QWidget* input : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                           static_cast<QWidget*>(cmh1), static_cast<QWidget*>(facev2),
                           static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4)})
        OnKeyPress(input, [this](QChar& key) { ComboBox1KeyPress(key); });
    OnEnter(ComboBox1, [this] { ComboBox1Enter(); });
    OnEnter(ComboBox2, [this] { ComboBox1Enter(); });
    OnEnter(cmh1, [this] { cmh1Enter(); });
    OnEnter(facev2, [this] { facev2Enter(); });
    OnEnter(ComboBox3, [this] { ComboBox3Enter(); });
    OnEnter(ComboBox4, [this] { ComboBox3Enter(); });
    // A change of height or width by the user recalculates at once, without a press of Button4.
    OnUserChange(ComboBox1, [this] { ComboBox1Change(); });
    OnUserChange(ComboBox2, [this] { ComboBox1Change(); });
    OnClick(Button4, [this] { Button4Click(); });
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(Button3, [this] { Button3Click(); });
    OnClick(Button5, [this] { Button5Click(); });

    // Comes last because it needs the combo boxes to exist.
    FormCreate();
}

// Hidden first: the last focus change (and the handlers it runs) happens while
// the window is still whole, not while its controls are being destroyed.
TForm2::~TForm2() {
    hide();
}

void TForm2::FormCreate() {
    // The texts of the description stay; the lists only offer choices.
    const auto append = [](QComboBox* combo, const QStringList& items) {
        // The text is saved first, because Qt makes the first entry current when items are added
        // to an empty combo box, which would overwrite it.
        const QString text = Text(combo);
        combo->addItems(items);
        // A text found in the list also becomes the current entry: "9" in ComboBox4 is index 1 of
        // 8 to 15. Any other text is put back as it was.
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            SetText(combo, text);
    };
    append(ComboBox1, Numbers(6, 38));
    // The lists are narrower than what the calculations accept: widths 9 to 70 are offered, 6 to
    // 76 are allowed, and for the fins 8 to 15 against 4 to 18. The rest can be typed.
    append(ComboBox2, Numbers(9, 70));
    append(ComboBox4, Numbers(8, 15));
}

// Checks height and then width, computes the coil set and fills the result boxes. It is also the
// first step of the other calculations, which rely on the coilset it leaves behind.
void TForm2::Button4Click() {
    // An input may be empty for a moment during editing, and this runs on each user change, so it
    // returns without a message. The previous coilset and the shown results stay.
    if (Text(ComboBox1).isEmpty())
        return;
    const std::int32_t h = StrToInt(Text(ComboBox1));
    // There is no return after the refill: the run goes on with the replacement. This check also
    // keeps the height within the tube table.
    if (h < selection::kFirstHeight || h > selection::kLastHeight)
        RefillInput(nullptr, ComboBox1, QStringLiteral("高度超出范围，请手工计算！"),
                    QStringLiteral("6"));
    if (Text(ComboBox2).isEmpty())
        return;
    const std::int32_t w = StrToInt(Text(ComboBox2));
    if (w < 6 || w > 76)
        RefillInput(nullptr, ComboBox2, QStringLiteral("宽度超出范围，请手工计算！"),
                    QStringLiteral("9"));

    // Read again, so that a replacement counts.
    coilset = selection::ComputeCoilSet({StrToInt(Text(ComboBox1)), StrToInt(Text(ComboBox2))});

    // Red marks a width that needs two coils side by side. Size 20 by 42 has two coils high and
    // two across, so it shows 4 in red.
    SetFontColor(coilquan, coilset.coilsacross == 2 ? QColor(Qt::red) : WindowTextColor());
    SetText(coilquan, IntToStr(coilset.coilcount));
    SetText(face, FormatFloat(QStringLiteral("#0.###"), coilset.facearea));
    SetText(kong1, IntToStr(coilset.tubes1));
    SetText(kong2, IntToStr(coilset.tubes2));
    SetText(kong3, IntToStr(coilset.tubes3));
    SetText(hei1, FloatToStr(coilset.finhei1));
    SetText(hei2, FloatToStr(coilset.finhei2));
    SetText(hei3, FloatToStr(coilset.finhei3));
    QLineEdit* const lengths[] = {len1, len2, len3};
    // All coils share one length, so it has to be blanked here for those that do not exist, while
    // their tube counts and fin heights are already 0. Height 20 has two coils: len1 and len2 show
    // the length, len3 shows 0.
    for (int coil = 0; coil < 3; ++coil)
        SetText(lengths[coil], FormatFloat(QStringLiteral("#0"),
                                           coil < coilset.coilshigh ? coilset.coillen : 0.0f));
}

void TForm2::ComboBox1Change() {
    Button4Click();
}

void TForm2::ComboBox1KeyPress(QChar& key) {
    NumberKeysOnly(key);
}

// Sets the flag on one of the four calculation buttons and clears it on the others, so that Enter
// has a single meaning at a time.
void TForm2::SetDefault(QPushButton* button) {
    for (QPushButton* b : {Button4, Button1, Button2, Button3})
        b->setDefault(b == button);
}

// Serves both size boxes; the handlers below do the same for the velocity, air volume and area
// inputs.
void TForm2::ComboBox1Enter() {
    SetDefault(Button4);
}

void TForm2::cmh1Enter() {
    SetDefault(Button1);
}

void TForm2::facev2Enter() {
    SetDefault(Button2);
}

void TForm2::ComboBox3Enter() {
    SetDefault(Button3);
}

void TForm2::Button5Click() {
    close();
}

// Refreshes the coil set, then divides the air volume by its face area. For size 20 by 20, 30000
// m³/h through about 3.182 m² gives 2.619 m/s.
void TForm2::Button1Click() {
    Button4Click();
    if (Text(cmh1).isEmpty()) {
        // The replacement is the selection window's current air volume, so Form1 must exist. The
        // calculation stops here and has to be started again.
        RefillInput(nullptr, cmh1, QStringLiteral("请输入风量参数！"), Text(Form1->cmhinput));
        return;
    }
    const float q = StoreSingle(StrToFloat(Text(cmh1), LoneSeparator::Invalid));
    // No set computed yet: there is no face area to divide by.
    if (coilset.facearea == 0) {
        MessageBox(nullptr, QStringLiteral("请先计算盘管参数！"), kPrompt, BoxIcon::Information);
        return;
    }
    const float v = selection::ComputeFaceVelocity(q, coilset.facearea);
    SetText(facev1, FormatFloat(QStringLiteral("#0.###"), v));
}

// The reverse check: velocity times face area. For size 20 by 20, 2.6 m/s gives about 29781 m³/h.
// With no set computed the area is 0 and so is the result, hence no test as in Button1Click.
void TForm2::Button2Click() {
    Button4Click();
    if (Text(facev2).isEmpty()) {
        RefillInput(nullptr, facev2, QStringLiteral("请输入风速参数！"), FloatToStr(2.6L));
        return;
    }
    const float v = StoreSingle(StrToFloat(Text(facev2), LoneSeparator::Invalid));
    const float q = selection::AirVolumeFromFaceVelocity(v, coilset.facearea);
    SetText(cmh2, FormatFloat(QStringLiteral("#0"), q));
}

// Checks rows and fins one after the other, then computes the area. Unlike the two checks above,
// it does not stop at an empty input but continues with the refilled value.
void TForm2::Button3Click() {
    Button4Click();
    if (Text(ComboBox3).isEmpty()) {
        RefillInput(nullptr, ComboBox3, QStringLiteral("请输入管排数！"), QStringLiteral("6"));
    } else {
        const std::int32_t rows = StrToInt(Text(ComboBox3));
        // The limits are wider than the list, which ends at 12, so a typed count such as 14 is
        // accepted.
        if (rows < 1 || rows > 25)
            RefillInput(nullptr, ComboBox3, QStringLiteral("请从列表中选择管排数！"),
                        QStringLiteral("6"));
    }
    if (Text(ComboBox4).isEmpty()) {
        RefillInput(nullptr, ComboBox4, QStringLiteral("请输入翅片数！"), QStringLiteral("9"));
    } else {
        const std::int32_t fins = StrToInt(Text(ComboBox4));
        if (fins < 4 || fins > 18)
            RefillInput(nullptr, ComboBox4, QStringLiteral("请从列表中选择翅片数！"),
                        QStringLiteral("9"));
    }
    // Both texts are parsed again here, because either may have been refilled above. The window's
    // starting values, size 6 by 9 with 6 rows and 9 fins, give about 32.78 m².
    const selection::HeatExchange a = selection::ComputeHeatExchange(
        coilset, StrToInt(Text(ComboBox3)), StrToInt(Text(ComboBox4)));
    SetText(area, FormatFloat(QStringLiteral("#0.###"), a.total));
}
