/*
 * Takes an air volume, a limit for width over height and a velocity range, lists the module sizes
 * that suit them, and passes a clicked size on to the coil window. Button1Click checks and parses
 * the inputs, calls SelectModules and fills three lists row for row: ListBox1 shows the text, the
 * hidden ListBox2 and ListBox3 keep height and width. Action1Execute uses the clicked row to read
 * the hidden lists, writes the size into Form2 and starts its calculation. Form2 and Form3 are
 * reached through global pointers, so each window must exist before a handler that uses it runs.
 */
#include "selection/Mselect.h"

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/core/errors.h"
#include "platform/core/narrowing.h"
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/builders.h"
#include "platform/ui/dialogs.h"
#include "selection/coil_geometry.h"
#include "selection/panguan.h"

#include <QColor>

TForm1* Form1 = nullptr;

using platform::FloatToStr;
using platform::Form;
using platform::FormatFloat;
using platform::IntToStr;
using platform::LoneSeparator;
using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::MakeList;
using platform::NumberKeysOnly;
using platform::OnClick;
using platform::OnEnter;
using platform::OnExit;
using platform::OnKeyPress;
using platform::OnUserSelect;
using platform::RefillInput;
using platform::SetFontColor;
using platform::SetText;
using platform::StoreSingle;
using platform::StrToFloat;
using platform::StrToInt;
using platform::Text;
using platform::WindowTextColor;

namespace {

// The module-list line last clicked; -1 for none.
std::int32_t selindex = 0;

// The text is for reading only. Action1Execute takes height and width from the hidden lists, so
// this layout can change without any parsing to adapt.
QString DisplayLine(const selection::SuitableSize& s) {
    return QStringLiteral(" 机型  ") + FormatFloat(QStringLiteral("0#"), s.size.height) +
           QStringLiteral(" ") + FormatFloat(QStringLiteral("0#"), s.size.width) +
           QStringLiteral("     风速  ") + FormatFloat(QStringLiteral("0.###"), s.facevelocity);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : Form(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("M100_12.7"));
    SetClientSize(225, 365);
    SetDesignedPosition(250, 130);
    setFont(MsSansSerif(8));

    Label5 = MakeLabel(this, "Label5", QStringLiteral("适用机型："), 17, 10);
    ListBox1 = MakeList(this, "ListBox1", 16, 28, 195, 175);
    ListBox1->setToolTip(QStringLiteral("单击鼠标计算选定机型的盘管参数！"));
    Label1 = MakeLabel(this, "Label1", QStringLiteral("所需风量："), 13, 217);
    cmhinput = MakeEdit(this, "cmhinput", QStringLiteral("30000"), 80, 213);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("高宽差："), 25, 246);
    chainput = MakeEdit(this, "chainput", QStringLiteral("12"), 80, 241);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("最小风速："), 13, 276);
    mininput = MakeEdit(this, "mininput", FloatToStr(2.55), 80, 270);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("最大风速："), 13, 306);
    maxinput = MakeEdit(this, "maxinput", FloatToStr(2.75), 80, 299);
    Button1 = MakeButton(this, "Button1", QStringLiteral("选模数&S"), 144, 232, 69, 61,
                         QStringLiteral("Enter 选模数！"));
    Button2 = MakeButton(this, "Button2", QStringLiteral("盘管计算"), 144, 291, 69, 29);
    Button2->hide();
    Button5 = MakeButton(this, "Button5", QStringLiteral("工况&C"), 15, 334, 59, 25,
                         QStringLiteral("空气状态，冷量计算！"));
    Button3 = MakeButton(this, "Button3", QStringLiteral("关于&A"), 84, 334, 59, 25,
                         QStringLiteral("About!"));
    Button4 = MakeButton(this, "Button4", QStringLiteral("退出&X"), 154, 334, 59, 25,
                         QStringLiteral("Esc 退出！"));
    ListBox2 = MakeList(this, "ListBox2", 432, 28, 121, 97);
    ListBox2->hide();
    ListBox3 = MakeList(this, "ListBox3", 432, 132, 121, 97);
    ListBox3->hide();

    // The tab order differs from the order of creation, so it is chained explicitly, each control
    // after its predecessor. Qt skips the hidden ones when Tab is pressed.
    QWidget* const tabOrder[] = {cmhinput, ListBox1, chainput, mininput, maxinput, Button2,
                                 Button3,  Button4,  Button5,  ListBox2, ListBox3, Button1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    cmhinput->setFocus();

    Button1->setDefault(true);
    SetCancelButton(Button4);

    for (QLineEdit* input : {cmhinput, chainput, mininput, maxinput})
        OnKeyPress(input, [this](QChar& key) { cmhinputKeyPress(key); });
    OnEnter(cmhinput, [this] { cmhinputEnter(); });
    OnEnter(chainput, [this] { chainputEnter(); });
    OnExit(cmhinput, [this] { cmhinputExit(); });
    OnExit(chainput, [this] { chainputExit(); });
    OnUserSelect(ListBox1, [this] { Action1Execute(); });
    OnClick(Button1, [this] { Button1Click(); });
    // The hidden button and a click in the list share one handler, so both open the coil window
    // for the current row.
    OnClick(Button2, [this] { Action1Execute(); });
    OnClick(Button3, [this] { Button3Click(); });
    OnClick(Button4, [this] { Button4Click(); });
    OnClick(Button5, [this] { Button5Click(); });
}

// Hidden first: the last focus change (and the handlers it runs) happens while
// the window is still whole, not while its controls are being destroyed.
TForm1::~TForm1() {
    hide();
}

// Stops at the first empty input; otherwise rebuilds the three lists from one call of
// SelectModules, keeping them in step row by row.
void TForm1::Button1Click() {
    struct Needed {
        QLineEdit* input;
        const char* message;
        long double refill;
    };
    // The order here is the order of checking. The refill for the air volume, 12345, is not the
    // 30000 that the constructor puts in.
    const Needed needed[] = {
        {cmhinput, "请输入风量参数！", 12345},
        {chainput, "请输入高宽差值！", 12},
        {mininput, "请输入最小风速值！", 2.55L},
        {maxinput, "请输入最大风速值！", 2.75L},
    };
    for (const Needed& n : needed) {
        if (Text(n.input).isEmpty()) {
            RefillInput(nullptr, n.input, QString::fromUtf8(n.message), FloatToStr(n.refill));
            // One missing input ends the run before the lists are cleared: the old result stays,
            // and the selection has to be started again to use the refilled value.
            return;
        }
    }

    // All three are emptied together, because row n must mean the same size in each of them.
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    // The volume and both velocity limits are rounded to float here, the precision in which
    // SelectModules compares them. The difference counts whole modules and is parsed as an
    // integer.
    const float q = StoreSingle(StrToFloat(Text(cmhinput), LoneSeparator::Invalid));
    const std::int32_t d = StrToInt(Text(chainput));
    const float vmin = StoreSingle(StrToFloat(Text(mininput), LoneSeparator::Invalid));
    const float vmax = StoreSingle(StrToFloat(Text(maxinput), LoneSeparator::Invalid));

    // One line goes into each list per size. With the starting inputs, size 20 by 20 has a face
    // velocity of about 2.619 m/s and is listed, with 20 in ListBox2 and 20 in ListBox3 on the
    // same row.
    for (const selection::SuitableSize& s : selection::SelectModules(q, d, vmin, vmax)) {
        ListBox1->addItem(DisplayLine(s));
        ListBox2->addItem(IntToStr(s.size.height));
        ListBox3->addItem(IntToStr(s.size.width));
    }
    // Selecting the first line from here leaves the coil window alone.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

// Copies the air volume and the size of the current row into the coil window, runs its
// calculation, and takes the activation back.
void TForm1::Action1Execute() {
    selindex = ListBox1->currentRow();
    // Without a current row there is no size to pass on, and item(-1) would give a null pointer to
    // dereference. The coil window is then just brought up with its inputs unchanged.
    if (selindex == -1) {
        Form2->ShowAndRaise();
        return;
    }
    // The coil window comes up beside this one without taking the activation:
    // on X11 an activation asked for before the window is mapped would arrive
    // after ours below and leave the keyboard in the coil window.
    Form2->ShowWithoutActivating();
    // Button4Click reads both combo boxes, so the size must be written before it is called. The
    // air volume only waits in cmh1 for the velocity check there.
    SetText(Form2->cmh1, Text(cmhinput));
    SetText(Form2->ComboBox1, ListBox2->item(selindex)->text());
    SetText(Form2->ComboBox2, ListBox3->item(selindex)->text());
    Form2->Button4Click();
    // Back to this window, the focus still in the list, so that the arrow
    // keys step the coil window from size to size.
    raise();
    activateWindow();
}

// Opens the operating-conditions window and hands it the air volume as text, unparsed, so even an
// empty input is passed on.
void TForm1::Button5Click() {
    Form3->ShowAndRaise();
    SetText(Form3->edtcmh, Text(cmhinput));
}

void TForm1::Button3Click() {
    AboutBox->ShowModal();
}

void TForm1::Button4Click() {
    close();
}

// One filter serves all four inputs. The key comes by reference, so that the filter can change it
// before the input receives it.
void TForm1::cmhinputKeyPress(QChar& key) {
    NumberKeysOnly(key);
}

// The air volume and the difference are red while they hold the focus; the exit handlers restore
// the normal colour. The two velocity inputs have no such pair.
void TForm1::cmhinputEnter() {
    SetFontColor(cmhinput, QColor(Qt::red));
}

void TForm1::chainputEnter() {
    SetFontColor(chainput, QColor(Qt::red));
}

void TForm1::cmhinputExit() {
    SetFontColor(cmhinput, WindowTextColor());
}

void TForm1::chainputExit() {
    SetFontColor(chainput, WindowTextColor());
}
