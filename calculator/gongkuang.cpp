/*
 * Runs the calculation window: it builds the widgets in code, reads three input states, mixes the
 * indoor and outdoor air and shows the coil's load. The widgets of each input state are gathered
 * in an InputGroup, so one solver and one display routine serve all three. A calculation reads its
 * inputs from the texts of the boxes and writes its results back there, and the export reads the
 * same boxes by object name. The build steps come before the handlers and the Tab order, which
 * both use the finished widgets.
 */
#include "calculator/gongkuang.h"

#include "calculator/about.h"
#include "export/spreadsheet_export.h"
#include "moist_air/moist_air.h"
#include "platform/core/errors.h"
#include "platform/core/narrowing.h"
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/builders.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TForm3* Form3 = nullptr;

using calculator::AirState;
using calculator::GivenProperty;
using platform::FloatToStr;
using platform::FormatFloat;
using platform::Place;
using platform::SetText;
using platform::Text;

namespace {

// Texts at start and after a reset, as numbers: written in the general format
// so that they carry the user's decimal separator.
constexpr double kStartAirVolume = 10000;
// The reset button writes this volume, which differs from the 10000 shown at start.
constexpr double kResetAirVolume = 30000;
// Handed to RefillInput when a calculation finds the air volume box empty.
constexpr double kRefillAirVolume = 12345;
constexpr double kDefaultRatio = 30;
// Dry and wet bulb of the indoor, outdoor and supply states at start and
// after a reset.
struct StartTexts {
    double t, ts;
};
constexpr StartTexts kIndoorStart{27, 19.5};
constexpr StartTexts kOutdoorStart{35, 28};
constexpr StartTexts kSupplyStart{14, 13};

const QString kBoxHint = QStringLiteral("单击或双击直接输入！");

// A read-only box on the info-tip colour; `tabStop` false leaves it out of
// the Tab order (a click still focuses it).
void MakeDisplay(QLineEdit* box, bool tabStop) {
    box->setReadOnly(true);
    platform::SetInfoBackground(box);
    if (!tabStop)
        box->setFocusPolicy(Qt::ClickFocus);
}

// Box tops of the seven rows (t, ts, phi, d, h, tl, rho) and radio-button tops
// of the five property rows.
constexpr std::array<int, 7> kRowTop = {20, 46, 73, 100, 126, 153, 180};
// Each radio button stands 2 pixels below the top of its row's box: 46 gives 48 for ts, 153 gives
// 155 for tl.
constexpr std::array<int, 5> kRadioTop = {48, 75, 102, 128, 155};
constexpr int kLabelDrop = 4; // a label's top below its box's

void Show(QLineEdit* box, const char* picture, long double value) {
    SetText(box, FormatFloat(QString::fromLatin1(picture), value));
}

} // namespace

TForm3::TForm3(QWidget* parent)
    : platform::Form(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("空气参数计算"));
    SetOuterSize(602, 311);
    SetDesktopCenter();
    SetMainForm(true);
    setFont(Tahoma(8));

    // Creation order is the Tab order.
    BuildTopRow();
    BuildStateColumns();
    BuildResultColumn();
    BuildButtons();
    // Has to follow BuildStateColumns, which assigns indoor_ as a whole and would wipe the two
    // hidden boxes added to it here.
    BuildHiddenBoxes();
    BindHandlers();
    ArrangeTabOrder();
    edtcmh->setFocus();
}

// The flow inputs; the indoor, outdoor and supply groups, each with its checked
// radio button first (the unchecked ones are no Tab stops); the mixed group,
// though it stands between outdoor and supply; then the buttons.
void TForm3::ArrangeTabOrder() {
    QList<QWidget*> chain = {edtcmh, edtxinfeng};
    for (const InputGroup* group : {&indoor_, &outdoor_, &supply_}) {
        for (QRadioButton* radio : group->radio)
            chain << radio;
        chain << group->t;
        for (QLineEdit* box : group->box)
            chain << box;
    }
    // The mixed density box edtmidu3 is left out, as are the densities of the input groups: they
    // take the focus by click and are no Tab stops.
    chain << edtt3 << edtts3 << edtxd3 << edtd3 << edth3 << edttl3;
    chain << rzbtbtn1 << rzbtbtn2 << rzbtbtn3 << BitBtn2 << btnSelect;
    // setTabOrder puts the second widget directly after the first, so the pairs are linked from
    // front to back, each one continuing the chain built so far.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm3::BuildTopRow() {
    RzLabel1 = platform::MakeLabel(this, "RzLabel1", QStringLiteral("总风量："), 20, 21);
    edtcmh = platform::MakeEdit(this, "edtcmh", QString(), 68, 17);
    SetText(edtcmh, FloatToStr(kStartAirVolume));
    RzLabel2 = platform::MakeLabel(this, "RzLabel2", QStringLiteral("新风比："), 124, 21);
    edtxinfeng = platform::MakeEdit(this, "edtxinfeng", QString(), 172, 17);
    SetText(edtxinfeng, FloatToStr(kDefaultRatio));
    rzbtbtn1 = platform::MakeButton(this, "rzbtbtn1", QStringLiteral("计算&C"), 244, 11, 61, 32,
                                    QStringLiteral("Enter 空气计算！"));
    rzbtbtn1->setDefault(true);
    rzbtbtn3 = platform::MakeButton(this, "rzbtbtn3", QStringLiteral("重置&R"), 315, 11, 61, 32,
                                    QStringLiteral("数据清空"));
    auto* area = new platform::ClickArea(this);
    area->onClick = [this] { SpeedButton1Click(); };
    Image1 = area;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(
        QStringLiteral("空气参数计算 版本 %1").arg(QCoreApplication::applicationVersion()));
    Place(Image1, 454, 8, 127, 38);
}

void TForm3::BuildStateColumns() {
    const QString symbols[7] = {"t", "ts", "Φ", "d", "h", "tl", "ρ"};
    const QString rowLabels[7] = {"干球温度：", "湿球温度：", "相对温度：", "含湿量：",
                                  "焓：",       "露点温度：", "密度："};
    // These parts form the object names: "edt" + "midu" + "3" gives "edtmidu3". The export looks
    // boxes up by these names, so changing a part here breaks that lookup without a compile error.
    const QString members[7] = {"t", "ts", "xd", "d", "h", "tl", "midu"};
    const QString radioMembers[5] = {"ts", "xd", "d", "h", "tl"};

    // One group's layout, together with the places where its widgets are to be stored. The group
    // is a reference and the boxes and radio buttons are addresses of the form's pointers, because
    // the widgets do not exist yet when the table is filled. The null radio addresses of the mixed
    // group are not touched, since its radioX of -1 skips the radio loop.
    struct Column {
        QGroupBox*& group;
        const char* name;
        const char* caption;
        int left, width;
        int n;
        int radioX, symbolX, boxX; // radioX < 0: no radio buttons
        std::array<QLineEdit**, 7> boxes;
        std::array<QRadioButton**, 5> radios;
    };
    Column columns[4] = {
        {RzRadioGroup1,
         "RzRadioGroup1",
         "室内参数：",
         12,
         155,
         1,
         65,
         84,
         98,
         {&edtt1, &edtts1, &edtxd1, &edtd1, &edth1, &edttl1, &edtmidu1},
         {&rbts1, &rbxd1, &rbd1, &rbh1, &rbtl1}},
        {RzRadioGroup2,
         "RzRadioGroup2",
         "室外参数：",
         175,
         97,
         2,
         7,
         26,
         40,
         {&edtt2, &edtts2, &edtxd2, &edtd2, &edth2, &edttl2, &edtmidu2},
         {&rbts2, &rbxd2, &rbd2, &rbh2, &rbtl2}},
        {RzGroupBox1,
         "RzGroupBox1",
         "混合参数：",
         280,
         81,
         3,
         -1,
         7,
         24,
         {&edtt3, &edtts3, &edtxd3, &edtd3, &edth3, &edttl3, &edtmidu3},
         {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {RzRadioGroup4,
         "RzRadioGroup4",
         "出风参数：",
         369,
         97,
         4,
         7,
         26,
         40,
         {&edtt4, &edtts4, &edtxd4, &edtd4, &edth4, &edttl4, &edtmidu4},
         {&rbts4, &rbxd4, &rbd4, &rbh4, &rbtl4}},
    };

    for (Column& c : columns) {
        const QString n = QString::number(c.n);
        c.group = platform::MakeGroup(this, QString::fromLatin1(c.name),
                                      QString::fromUtf8(c.caption), c.left, 56, c.width, 209);
        const bool input = c.radioX >= 0;
        for (int row = 0; row < 7; ++row) {
            const int top = kRowTop[row];
            // The indoor group alone carries the row captions, which serve the groups to its right
            // too. They end at a common edge, so captions of different widths line up against the
            // boxes.
            if (c.n == 1)
                platform::MakeLabelEndingAt(c.group, "lblRow" + members[row] + n, rowLabels[row],
                                            67, top + kLabelDrop);
            // The dry bulb and density rows carry a symbol in every group, the
            // property rows only in the mixed one (the others have radio
            // buttons there). The mixed group's t and ρ begin with a blank,
            // and those two symbols stand a pixel further left elsewhere.
            const bool edgeRow = row == 0 || row == 6;
            if (edgeRow || !input) {
                QString text = symbols[row];
                int x = c.symbolX;
                // Traced through: the mixed group's t and ρ become " t" and " ρ" at x 6 instead of
                // 7. The indoor t stays at 84, while the indoor ρ moves to 83.
                if (edgeRow && !input) {
                    text.prepend(QLatin1Char(' '));
                    x -= 1;
                } else if (row == 6) {
                    x -= 1;
                }
                platform::MakeLabel(c.group, "lblSym" + members[row] + n, text, x,
                                    top + kLabelDrop);
            }
            QLineEdit* box =
                platform::MakeEdit(c.group, "edt" + members[row] + n, QString(), c.boxX, top);
            *c.boxes[row] = box;
            // In the mixed group all seven boxes are results, and the density is the one kept out
            // of the Tab order. In an input group the density is the one display box, the five
            // property boxes get the hint, and the dry bulb stays a plain input.
            if (!input)
                MakeDisplay(box, row != 6);
            else if (row == 6)
                MakeDisplay(box, false);
            else if (row > 0)
                box->setToolTip(kBoxHint);
        }
        if (input) {
            // Radio button p belongs to row p + 1, because the dry bulb in row 0 is required and
            // offers no choice. Radio buttons with the same parent exclude each other, so each
            // group keeps its own selection.
            for (int p = 0; p < 5; ++p) {
                *c.radios[p] = platform::MakeRadio(c.group, "rb" + radioMembers[p] + n,
                                                   symbols[p + 1], c.radioX, kRadioTop[p], 36, 17);
            }
        }
    }

    // Filled after the loop, since the pointers are copied and would be unset before it. The radio
    // buttons, boxes and refill values share one order, that of GivenProperty (ts, phi, d, h, tl),
    // because SolveInputState uses a single index for all of them. The refill values are in typed
    // units: 50 for phi means percent, 10 for d means g/kg.
    indoor_ = {edtt1,
               27,
               {rbts1, rbxd1, rbd1, rbh1, rbtl1},
               {edtts1, edtxd1, edtd1, edth1, edttl1},
               {19.5, 50, 10, 50, 12},
               edtmidu1};
    outdoor_ = {edtt2,
                35,
                {rbts2, rbxd2, rbd2, rbh2, rbtl2},
                {edtts2, edtxd2, edtd2, edth2, edttl2},
                {28, 50, 15, 70, 20},
                edtmidu2};
    supply_ = {edtt4,
               13,
               {rbts4, rbxd4, rbd4, rbh4, rbtl4},
               {edtts4, edtxd4, edtd4, edth4, edttl4},
               {12, 90, 5, 30, 8},
               edtmidu4};
    // Works through the group's pointers, so it has to follow the assignments above.
    WriteStartTexts(indoor_, kIndoorStart.t, kIndoorStart.ts);
    WriteStartTexts(outdoor_, kOutdoorStart.t, kOutdoorStart.ts);
    WriteStartTexts(supply_, kSupplyStart.t, kSupplyStart.ts);
}

void TForm3::BuildResultColumn() {
    // The captions end where the boxes begin, at x 524. With a width of 57 the boxes reach 581,
    // the right edge of the click area in the top row (454 + 127).
    constexpr int right = 524;
    RzLabel12 = platform::MakeLabelEndingAt(this, "RzLabel12", QStringLiteral("全冷量："), right,
                                            76 + kLabelDrop);
    edtquan = platform::MakeEdit(this, "edtquan", QString(), right, 76, 57);
    RzLabel25 = platform::MakeLabelEndingAt(this, "RzLabel25", QStringLiteral("显冷量："), right,
                                            104 + kLabelDrop);
    edtxian = platform::MakeEdit(this, "edtxian", QString(), right, 104, 57);
    edtqian = platform::MakeEdit(this, "edtqian", QString(), right, 132, 57);
    RzLabel13 = platform::MakeLabelEndingAt(this, "RzLabel13", QStringLiteral("除湿量："), right,
                                            160 + kLabelDrop);
    edtshi = platform::MakeEdit(this, "edtshi", QString(), right, 160, 57);
    RzLabel27 = platform::MakeLabelEndingAt(this, "RzLabel27", QStringLiteral("焓差："), right,
                                            188 + kLabelDrop);
    edthancha = platform::MakeEdit(this, "edthancha", QString(), right, 188, 57);
    for (QLineEdit* box : {edtquan, edtxian, edtqian, edtshi, edthancha})
        MakeDisplay(box, false);
}

void TForm3::BuildButtons() {
    BitBtn2 = platform::MakeButton(this, "BitBtn2", QStringLiteral("关于&A"), 472, 224, 53, 33,
                                   QString());
    rzbtbtn2 = platform::MakeButton(this, "rzbtbtn2", QStringLiteral("退出&X"), 532, 224, 53, 33,
                                    QStringLiteral("Esc 退出！"));
    SetCancelButton(rzbtbtn2);
    // The way into the module selection, between the reset button and the
    // click area; in the Tab order right after the about button.
    btnSelect = platform::MakeButton(this, "btnSelect", QStringLiteral("选型&M"), 386, 11, 61, 32,
                                     QStringLiteral("模块选型"));
}

void TForm3::BuildHiddenBoxes() {
    // Outside the visible area, and hidden.
    Edit1 = platform::MakeEdit(this, "Edit1", QString(), 620, 8);
    Edit2 = platform::MakeEdit(this, "Edit2", QString(), 620, 32);
    Edit1->hide();
    Edit2->hide();
    // Set in the indoor group alone; ShowState tests both pointers and skips them for the other
    // groups.
    indoor_.psBox = Edit1;
    indoor_.ptsBox = Edit2;
    RzGroupBox2 = platform::MakeGroup(this, "RzGroupBox2", QString(), 620, 56, 81, 209);
    // Same rows as the visible groups. The calculation writes RzEdit1, RzEdit3, RzEdit4 and
    // RzEdit5, which keep the plain mixing point even when the visible mixed state is a saturated
    // one.
    QLineEdit** boxes[7] = {&RzEdit1, &RzEdit2, &RzEdit3, &RzEdit4, &RzEdit5, &RzEdit6, &RzEdit7};
    for (int row = 0; row < 7; ++row)
        *boxes[row] = platform::MakeEdit(RzGroupBox2, "RzEdit" + QString::number(row + 1),
                                         QString(), 24, kRowTop[row]);
    RzGroupBox2->hide();
}

void TForm3::BindHandlers() {
    // The 20 boxes the user can type in: the two flow inputs and six for each input state. The
    // read-only boxes need no key filter.
    for (QLineEdit* box :
         {edtcmh, edtxinfeng, edtt1, edtts1, edtxd1, edtd1,  edth1,  edttl1, edtt2, edtts2,
          edtxd2, edtd2,      edth2, edttl2, edtt4,  edtts4, edtxd4, edtd4,  edth4, edttl4})
        platform::OnKeyPress(box, [this](QChar& key) { edtcmhKeyPress(key); });

    // The dry bulb boxes are missing on purpose: they have no radio button, so entering one leaves
    // the choice of the given property as it is.
    const std::pair<QLineEdit*, void (TForm3::*)()> entries[] = {
        {edtts1, &TForm3::edtts1Enter}, {edtxd1, &TForm3::edtxd1Enter},
        {edtd1, &TForm3::edtd1Enter},   {edth1, &TForm3::edth1Enter},
        {edttl1, &TForm3::edttl1Enter}, {edtts2, &TForm3::edtts2Enter},
        {edtxd2, &TForm3::edtxd2Enter}, {edtd2, &TForm3::edtd2Enter},
        {edth2, &TForm3::edth2Enter},   {edttl2, &TForm3::edttl2Enter},
        {edtts4, &TForm3::edtts4Enter}, {edtxd4, &TForm3::edtxd4Enter},
        {edtd4, &TForm3::edtd4Enter},   {edth4, &TForm3::edth4Enter},
        {edttl4, &TForm3::edttl4Enter},
    };
    // The init-capture copies the member pointer. The table is a local that is gone by the time a
    // box gets the focus, and a structured binding cannot portably be captured by its plain name
    // before C++20.
    for (const auto& [box, handler] : entries)
        platform::OnEnter(box, [this, handler = handler] { (this->*handler)(); });

    platform::OnClick(rzbtbtn1, [this] { rzbtbtn1Click(); });
    platform::OnClick(rzbtbtn3, [this] { rzbtbtn3Click(); });
    platform::OnClick(BitBtn2, [this] { BitBtn2Click(); });
    platform::OnClick(btnSelect, [this] { btnSelectClick(); });
    platform::OnClick(rzbtbtn2, [this] { rzbtbtn2Click(); });
}

// Digits, the minus sign, the decimal separator and Backspace; nothing else.
void TForm3::edtcmhKeyPress(QChar& key) {
    platform::NumberKeysOnly(key, /*minus=*/true);
}

// Focusing a property box makes that property the given one of its state.
void TForm3::edtts1Enter() {
    rbts1->setChecked(true);
}
void TForm3::edtxd1Enter() {
    rbxd1->setChecked(true);
}
void TForm3::edtd1Enter() {
    rbd1->setChecked(true);
}
void TForm3::edth1Enter() {
    rbh1->setChecked(true);
}
void TForm3::edttl1Enter() {
    rbtl1->setChecked(true);
}
void TForm3::edtts2Enter() {
    rbts2->setChecked(true);
}
void TForm3::edtxd2Enter() {
    rbxd2->setChecked(true);
}
void TForm3::edtd2Enter() {
    rbd2->setChecked(true);
}
void TForm3::edth2Enter() {
    rbh2->setChecked(true);
}
void TForm3::edttl2Enter() {
    rbtl2->setChecked(true);
}
void TForm3::edtts4Enter() {
    rbts4->setChecked(true);
}
void TForm3::edtxd4Enter() {
    rbxd4->setChecked(true);
}
void TForm3::edtd4Enter() {
    rbd4->setChecked(true);
}
void TForm3::edth4Enter() {
    rbh4->setChecked(true);
}
void TForm3::edttl4Enter() {
    rbtl4->setChecked(true);
}

// Reads one input group, solves its state and shows it. It returns false after the warning about
// an unphysical input; s then already holds the values read so far, without the derived ones, and
// must not be used as a state.
bool TForm3::SolveInputState(AirState& s, const InputGroup& g) {
    using platform::RefillInput;
    using platform::StoreDouble;
    using platform::StrToFloat;
    const QString missing = QStringLiteral("请输入参数！");

    if (Text(g.t).isEmpty())
        RefillInput(this, g.t, missing, FloatToStr(g.tRefill));
    s.t = StoreDouble(StrToFloat(Text(g.t)));
    // Before the given box is read: a dry bulb out of range is reported first.
    s.ps = moist_air::SaturationPressure(s.t);

    // Finds the checked radio button. The last one is not tested: if none of the first four is
    // checked, the index ends at 4, the dew point. With phi checked it stops at 1, which selects
    // the phi box and its refill value.
    int given = 0;
    while (given < calculator::kGivenPropertyCount - 1 && !g.radio[given]->isChecked())
        ++given;
    QLineEdit* box = g.box[given];
    if (Text(box).isEmpty())
        RefillInput(this, box, missing, FloatToStr(g.refill[given]));
    // The index becomes the property directly, so the enumerators have to keep the order of the
    // radio buttons.
    const auto property = static_cast<GivenProperty>(given);
    calculator::ApplyGivenProperty(s, property, StrToFloat(Text(box)));

    if (!calculator::IsPhysical(s)) {
        platform::MessageBox(this, QStringLiteral("所输入数据不符合热力学定律，请重新输入！"),
                             QStringLiteral("警告"), platform::BoxIcon::Warning);
        // Done after the message box has closed, because the box holds the focus while it is open.
        platform::FocusAndSelectAll(box);
        return false;
    }
    // Reached with a checked pv: at or above the barometric pressure the humidity ratio would be
    // negative or infinite.
    calculator::CompleteState(s, property);
    ShowState(s, g);
    return true;
}

// Rewrites all five property boxes, the given one included, but not the dry bulb. The next
// calculation reads these texts, so it starts from the displayed digits: a wet bulb typed as
// 19.5678 is shown as 19.568 and is read as that next time.
void TForm3::ShowState(const AirState& s, const InputGroup& g) {
    Show(g.box[0], "0.###", s.ts);
    // Scaled back to the typed units, 0.5 to 50 % here and 0.01 kg/kg to 10 g/kg below. The value
    // is widened before the multiplication, so the product is not rounded to double before it is
    // formatted.
    Show(g.box[1], "0.##", static_cast<long double>(s.phi) * 100);
    Show(g.box[2], "0.###", static_cast<long double>(s.d) * 1000);
    Show(g.box[3], "0.###", s.h);
    Show(g.box[4], "0.###", s.tl);
    Show(g.rho, "0.###", s.rho);
    if (g.psBox)
        Show(g.psBox, "0.#####", s.ps);
    if (g.ptsBox)
        Show(g.ptsBox, "0.#####", s.pts);
}

void TForm3::ShowMixedState() {
    const AirState& s = MixedState;
    // The dry bulb is a result here, so it is written too, unlike in ShowState.
    Show(edtt3, "0.###", s.t);
    Show(edtts3, "0.###", s.ts);
    Show(edtxd3, "0.##", static_cast<long double>(s.phi) * 100);
    Show(edtd3, "0.###", static_cast<long double>(s.d) * 1000);
    Show(edth3, "0.###", s.h);
    Show(edttl3, "0.###", s.tl);
    Show(edtmidu3, "0.###", s.rho);
}

void TForm3::ShowCoolingLoad(const calculator::CoolingLoad& load) {
    Show(edtquan, "0.##", load.total);
    Show(edtxian, "0.##", load.sensible);
    Show(edtqian, "0.##", load.latent);
    Show(edtshi, "0.##", load.dehumidification);
    Show(edthancha, "0.##", load.enthalpydiff);
}

// The calculation: the three input states in turn, then the mixture and the
// coil's load. A stop leaves everything shown before it.
void TForm3::rzbtbtn1Click() {
    using platform::MessageBox;
    using platform::RefillInput;
    using platform::StoreDouble;
    using platform::StrToFloat;
    const QString warning = QStringLiteral("警告");

    // The || stops at the first state that fails, so the user gets one warning at a time. If the
    // outdoor input is unphysical, the indoor boxes are already rewritten and the supply group has
    // not been read.
    if (!SolveInputState(IndoorState, indoor_) || !SolveInputState(OutdoorState, outdoor_) ||
        !SolveInputState(SupplyState, supply_))
        return;

    if (Text(edtxinfeng).isEmpty())
        RefillInput(this, edtxinfeng, QStringLiteral("请输入新风比！"), FloatToStr(kDefaultRatio));
    FreshAirRatio = StoreDouble(StrToFloat(Text(edtxinfeng)) / 100);
    // Both limits are allowed: 0 and 100 pass, while 100.5 becomes 1.005 and stops the calculation
    // before anything is mixed.
    if (FreshAirRatio < 0 || FreshAirRatio > 1) {
        MessageBox(this, QStringLiteral("新风比数据错误，请重新输入！"), warning,
                   platform::BoxIcon::Warning);
        platform::FocusAndSelectAll(edtxinfeng);
        return;
    }

    const calculator::Mixture m = calculator::Mix(IndoorState, OutdoorState, FreshAirRatio);
    // Written before the saturation test, so the mixing point is in the hidden boxes on each of
    // the paths below.
    Show(RzEdit1, "0.###", m.tm);
    Show(RzEdit4, "0.###", static_cast<long double>(m.dm) * 1000);
    Show(RzEdit5, "0.###", m.hm);
    Show(RzEdit3, "0.0##%", 100);
    if (calculator::IsUnsaturated(m)) {
        calculator::SetUnsaturated(MixedState, m);
        // The colour has to be set back here, since an earlier saturated result may have left the
        // text red.
        platform::SetFontColor(edtxd3, platform::WindowTextColor());
    } else {
        const std::optional<double> tf = calculator::FogTemperature(m);
        // Without a fog temperature there is no mixed state to show. The return comes before
        // ShowMixedState, so the mixed and result boxes keep their earlier texts.
        if (!tf) {
            MessageBox(this, QStringLiteral("混合状态无法求解，请检查输入参数！"), warning,
                       platform::BoxIcon::Warning);
            return;
        }
        // An oversaturated mixing point cannot be shown as it stands, so the mixed state is taken
        // as saturated air at the fog temperature. The red humidity text marks this case.
        calculator::SetSaturated(MixedState, *tf);
        platform::SetFontColor(edtxd3, QColor(Qt::red));
    }
    // Shown before the air volume is read, because the mixture does not depend on it.
    ShowMixedState();

    if (Text(edtcmh).isEmpty())
        RefillInput(this, edtcmh, QStringLiteral("请输入风量！"), FloatToStr(kRefillAirVolume));
    AirVolume = StoreDouble(StrToFloat(Text(edtcmh)));
    // Both branches above have set MixedState by now. The load is worked out between the mixed
    // state and the supply state, so the indoor and outdoor states enter through the mixture
    // alone.
    ShowCoolingLoad(calculator::ComputeCoolingLoad(MixedState, SupplyState, AirVolume));
}

// Leaves the dry and wet bulb as the group's only texts and checks the wet bulb's radio button to
// match. With another button left checked, the next calculation would find that property's box
// empty.
void TForm3::WriteStartTexts(const InputGroup& g, double t, double ts) {
    SetText(g.t, FloatToStr(t));
    SetText(g.box[0], FloatToStr(ts));
    for (int p = 1; p < calculator::kGivenPropertyCount; ++p)
        SetText(g.box[p], QString());
    SetText(g.rho, QString());
    g.radio[0]->setChecked(true);
}

// Resets texts and radio buttons. The stored states stay as they are until the next calculation
// overwrites them from the boxes.
void TForm3::rzbtbtn3Click() {
    SetText(edtcmh, FloatToStr(kResetAirVolume));
    SetText(edtxinfeng, FloatToStr(kDefaultRatio));
    WriteStartTexts(indoor_, kIndoorStart.t, kIndoorStart.ts);
    WriteStartTexts(outdoor_, kOutdoorStart.t, kOutdoorStart.ts);
    for (QLineEdit* box : {edtt3, edtts3, edtxd3, edtd3, edth3, edttl3, edtmidu3})
        SetText(box, QString());
    WriteStartTexts(supply_, kSupplyStart.t, kSupplyStart.ts);
    for (QLineEdit* box : {edtquan, edtxian, edtqian, edtshi, edthancha})
        SetText(box, QString());
}

void TForm3::rzbtbtn2Click() {
    // Form3 is null unless a start-up has set it; the click then does nothing.
    if (Form3)
        Form3->close();
}

void TForm3::BitBtn2Click() {
    // AboutBox has to be set before this runs. The start-up does so before it shows this window.
    AboutBox->ShowModal();
}

void TForm3::btnSelectClick() {
    // This window does not know the selection window. ConnectWindows ties the signal to it, and
    // without that connection the click has no effect.
    emit SelectionRequested();
}

// The shown texts of the 35 boxes go to a new workbook, as they stand.
void TForm3::SpeedButton1Click() {
    exporting::ExportToSpreadsheet([this](const QString& boxName) {
        // findChild searches through the groups as well, so hidden boxes and boxes inside a group
        // are found by name. A name that matches no box yields an empty text instead of stopping
        // the export.
        const auto* box = findChild<const QLineEdit*>(boxName);
        return box ? box->text() : QString();
    });
}
