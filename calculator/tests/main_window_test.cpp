// The main window on its real widgets: typed keys, clicks and focus, the
// calculation with the figures it must show, and the about box.

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::BoxIcon;
using platform::BoxRecord;
using platform::testing::BoxRecorder;
using platform::testing::CommitText;
using platform::testing::ShownFromStart;

namespace {

// Expected when one of a state's inputs, dry bulb or given property, is empty. The empty air ratio
// and air volume have messages of their own.
const QString kMissing = "请输入参数！";
// Expected when the given property contradicts the dry bulb, for example a wet bulb of 28 beside a
// dry bulb of 27.
const QString kUnphysical = "所输入数据不符合热力学定律，请重新输入！";

// Each test gets a fresh pair of windows, and the globals Form3 and AboutBox point to them while
// it runs. Tests act through Type and Calculate and compare whole lists from Shown, Mixed and
// Results, so one comparison covers a complete row of boxes as text, rounding included.
class MainWindow : public ::testing::Test {
protected:
    // The separator has to be set before Open, because the start texts are written with it: under
    // a comma the wet bulb opens as "19,5".
    void SetUp() override {
        platform::SetDecimalSeparator('.');
        Open();
    }
    // The globals are cleared before the fixture's members destroy the windows, so they don't
    // outlive what they point to. The separator is process-wide and one test changes it, hence the
    // second restore.
    void TearDown() override {
        Form3 = nullptr;
        AboutBox = nullptr;
        platform::SetDecimalSeparator('.');
    }

    // May be called again within a test to get a window with its start texts. The old widgets are
    // destroyed then, so pointers to them taken earlier must not be used afterwards. The recorder
    // isn't touched and still holds the boxes from before.
    void Open() {
        form = std::make_unique<TForm3>();
        about = std::make_unique<TAboutBox>();
        Form3 = form.get();
        AboutBox = about.get();
        form->show();
        QApplication::setActiveWindow(form.get());
        // Focus checks need an active window. A failed ASSERT leaves Open but not the test that
        // called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Clicks into the box (as a user does, which focuses it) and replaces its
    // text by typing.
    void Type(QLineEdit* box, const QString& text) {
        // In a property box this click also checks the radio button beside it, so Type both fills
        // the box and makes it the given property of its state.
        QTest::mouseClick(box, Qt::LeftButton);
        // With everything selected, the first key that passes the filter replaces the old text.
        box->selectAll();
        // Typing an empty string would send no key and leave the old text standing, so the
        // selection is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // The click takes the focus to the button. A box that has the focus after Calculate therefore
    // got it from the calculation.
    void Calculate() { QTest::mouseClick(form->rzbtbtn1, Qt::LeftButton); }

    // ts, phi, d, h, tl and rho of input state 1, 2 or 4.
    QStringList Shown(int n) const {
        // State 3 is the mixture and has its own helper, Mixed. A 3 passed here would fall into
        // the default branch and give state 4.
        switch (n) {
        case 1:
            return Texts(
                {f()->edtts1, f()->edtxd1, f()->edtd1, f()->edth1, f()->edttl1, f()->edtmidu1});
        case 2:
            return Texts(
                {f()->edtts2, f()->edtxd2, f()->edtd2, f()->edth2, f()->edttl2, f()->edtmidu2});
        default:
            return Texts(
                {f()->edtts4, f()->edtxd4, f()->edtd4, f()->edth4, f()->edttl4, f()->edtmidu4});
        }
    }
    // Seven texts, one more than Shown gives: the mixture's dry bulb is calculated too and comes
    // first.
    QStringList Mixed() const {
        return Texts({f()->edtt3, f()->edtts3, f()->edtxd3, f()->edtd3, f()->edth3, f()->edttl3,
                      f()->edtmidu3});
    }
    QStringList Results() const {
        return Texts({f()->edtquan, f()->edtxian, f()->edtqian, f()->edtshi, f()->edthancha});
    }
    // The strings are copies taken at the time of the call, so a list kept from before a
    // calculation can be compared with the boxes after it.
    static QStringList Texts(std::initializer_list<QLineEdit*> boxes) {
        QStringList out;
        for (QLineEdit* box : boxes)
            out << box->text();
        return out;
    }
    TForm3* f() const { return form.get(); }

    // Declared first, so it is destroyed last and outlasts both windows. It gathers message boxes
    // for the whole test, which is why tests with several cases clear it before the calculation
    // they check.
    BoxRecorder boxes;
    std::unique_ptr<TForm3> form;
    std::unique_ptr<TAboutBox> about;
};

// Indoor state for a dry bulb of 27 and a wet bulb of 19.5, in the order of Shown.
const QStringList kIndoorStart = {"19.5", "49.6", "11.226", "55.904", "15.647", "1.168"};
const QStringList kOutdoorStart = {"28", "58.96", "21.375", "90.186", "25.936", "1.131"};
const QStringList kSupplyStart = {"13", "89.54", "9.059", "37.03", "12.398", "1.223"};
// Mixture at 30 % fresh air. Humidity and enthalpy are weighted: 0.3 * 21.375 + 0.7 * 11.226 =
// 14.271 and 0.3 * 90.186 + 0.7 * 55.904 = 66.189. The temperature isn't the weighted 29.4 but
// 29.43.
const QStringList kMixedStart = {"29.43", "22.381", "54.49", "14.271", "66.189", "19.392", "1.157"};
const QStringList kResultsStart = {"99.03", "54.3", "44.72", "63.72", "29.16"};

} // namespace

// Eight boxes carry a start text. The others must be empty, so that a figure seen after a
// calculation can't be a leftover.
TEST_F(MainWindow, StartsWithItsTextsAndTheFocusInTheAirVolume) {
    EXPECT_EQ(f()->windowTitle(), "空气参数计算");
    EXPECT_TRUE(f()->edtcmh->hasFocus());
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2,
                     f()->edtt4, f()->edtts4}),
              QStringList({"10000", "30", "27", "19.5", "35", "28", "14", "13"}));
    const QStringList written = {"edtcmh", "edtxinfeng", "edtt1", "edtts1",
                                 "edtt2",  "edtts2",     "edtt4", "edtts4"};
    // findChildren descends into the groups, so a box added anywhere in the window without being
    // listed above must start empty as well.
    for (QLineEdit* box : f()->findChildren<QLineEdit*>()) {
        if (!written.contains(box->objectName())) {
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        }
    }
    for (QRadioButton* radio : {f()->rbts1, f()->rbts2, f()->rbts4})
        EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(f()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f()->size(), QSize(594, 277)); // 602 x 311 with the frame
}

// Pins the layout in pixels and then checks that the font in use fits it. QRect::right() is x +
// width - 1, hence the + 1 where a label has to end at 524, the x at which edtquan begins.
TEST_F(MainWindow, ControlsStandWhereDesigned) {
    struct Expected {
        QWidget* widget;
        QRect rect;
        QString text;
    };
    // Positions are relative to the parent widget, so boxes of different groups can share
    // coordinates. The text column is compared for buttons and group boxes alone; for other
    // widgets it is left empty and not looked at.
    const Expected table[] = {
        {f()->edtcmh, {68, 17, 49, 21}, ""},
        {f()->edtxinfeng, {172, 17, 49, 21}, ""},
        {f()->rzbtbtn1, {244, 11, 61, 32}, "计算&C"},
        {f()->rzbtbtn3, {315, 11, 61, 32}, "重置&R"},
        {f()->Image1, {454, 8, 127, 38}, ""},
        {f()->RzRadioGroup1, {12, 56, 155, 209}, "室内参数："},
        {f()->RzRadioGroup2, {175, 56, 97, 209}, "室外参数："},
        {f()->RzGroupBox1, {280, 56, 81, 209}, "混合参数："},
        {f()->RzRadioGroup4, {369, 56, 97, 209}, "出风参数："},
        {f()->edtt1, {98, 20, 49, 21}, ""},
        {f()->edtmidu1, {98, 180, 49, 21}, ""},
        {f()->rbts1, {65, 48, 36, 17}, "ts"},
        {f()->rbxd1, {65, 75, 36, 17}, "Φ"},
        {f()->rbtl1, {65, 155, 36, 17}, "tl"},
        {f()->edtxd2, {40, 73, 49, 21}, ""},
        {f()->rbd2, {7, 102, 36, 17}, "d"},
        {f()->edth3, {24, 126, 49, 21}, ""},
        {f()->edttl4, {40, 153, 49, 21}, ""},
        {f()->rbh4, {7, 128, 36, 17}, "h"},
        {f()->edtquan, {524, 76, 57, 21}, ""},
        {f()->edtqian, {524, 132, 57, 21}, ""},
        {f()->edthancha, {524, 188, 57, 21}, ""},
        {f()->BitBtn2, {472, 224, 53, 33}, "关于&A"},
        {f()->rzbtbtn2, {532, 224, 53, 33}, "退出&X"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.widget->objectName().toStdString());
        EXPECT_EQ(e.widget->geometry(), e.rect);
        if (auto* button = qobject_cast<QAbstractButton*>(e.widget)) {
            EXPECT_EQ(button->text(), e.text);
        }
        if (auto* group = qobject_cast<QGroupBox*>(e.widget)) {
            EXPECT_EQ(group->title(), e.text);
        }
    }
    // Labels end at the column's edge.
    EXPECT_EQ(f()->RzLabel12->geometry().right() + 1, 524);
    EXPECT_EQ(f()->RzLabel12->text(), "全冷量：");
    EXPECT_EQ(f()->RzLabel27->text(), "焓差：");
    EXPECT_EQ(f()->RzLabel1->pos(), QPoint(20, 21));
    EXPECT_EQ(f()->RzLabel2->text(), "新风比：");

    // No text is cut by the size of its control.
    for (QPushButton* button : f()->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The & marks the access key and isn't drawn, so it is removed before measuring. 12 pixels
        // are kept back for the button's frame.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove('&')),
                  button->width() - 12);
    }
    for (QRadioButton* radio : f()->findChildren<QRadioButton*>()) {
        SCOPED_TRACE(radio->objectName().toStdString());
        // The size hint covers the round indicator as well as the text, which the font metrics
        // alone would not.
        EXPECT_LE(radio->sizeHint().width(), radio->width());
        EXPECT_LE(radio->fontMetrics().height(), radio->height());
    }
    for (QGroupBox* group : f()->findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() - 16);
    for (QLabel* label : f()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // A label narrower than its size hint would cut its text. The next two checks keep it
        // inside its parent.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
    }

    // Hidden boxes exist; display boxes are read-only on the info colour.
    for (QWidget* hidden : {static_cast<QWidget*>(f()->Edit1), static_cast<QWidget*>(f()->Edit2),
                            static_cast<QWidget*>(f()->RzGroupBox2)})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(f()->RzGroupBox2->findChildren<QLineEdit*>().size(), 7);
    for (QLineEdit* box : {f()->edtmidu1, f()->edtmidu2, f()->edtmidu4, f()->edtt3, f()->edtxd3,
                           f()->edtmidu3, f()->edtquan, f()->edtshi}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Base), platform::InfoBackgroundColor());
    }
    EXPECT_FALSE(f()->edtt1->isReadOnly());
    EXPECT_EQ(f()->edtd2->toolTip(), "单击或双击直接输入！");
    EXPECT_TRUE(f()->edtt2->toolTip().isEmpty());
    EXPECT_EQ(f()->rzbtbtn1->toolTip(), "Enter 空气计算！");
    EXPECT_EQ(f()->rzbtbtn3->toolTip(), "数据清空");
    EXPECT_EQ(f()->rzbtbtn2->toolTip(), "Esc 退出！");
    EXPECT_FALSE(f()->Image1->toolTip().isEmpty());
}

// The list has 34 stops. The mixture's boxes from edtt3 to edttl3 are among them, though edtt3 is
// read-only; the edtmidu boxes and the results are not.
TEST_F(MainWindow, TabOrderSkipsDisplayBoxesAndUncheckedRadioButtons) {
    QStringList order;
    f()->edtcmh->setFocus();
    // One lap, ended by the return to edtcmh; the limit of 40 ends it if the focus never gets back
    // there. A second lap would differ: tabbing through the property boxes moves each group's
    // check to its last one, so the first group would be entered at rbtl1 instead of rbts1.
    for (int i = 0; i < 40; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == f()->edtcmh)
            break;
    }
    EXPECT_EQ(
        order,
        QStringList({"edtcmh", "edtxinfeng", "rbts1",    "edtt1",    "edtts1",  "edtxd1",   "edtd1",
                     "edth1",  "edttl1",     "rbts2",    "edtt2",    "edtts2",  "edtxd2",   "edtd2",
                     "edth2",  "edttl2",     "rbts4",    "edtt4",    "edtts4",  "edtxd4",   "edtd4",
                     "edth4",  "edttl4",     "edtt3",    "edtts3",   "edtxd3",  "edtd3",    "edth3",
                     "edttl3", "rzbtbtn1",   "rzbtbtn2", "rzbtbtn3", "BitBtn2", "btnSelect"}));
}

// Only the checked radio button of a group is a Tab stop, however the check
// moved there and whichever button had the focus before.
TEST_F(MainWindow, TabEntersARadioGroupAtItsCheckedButton) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QLineEdit* from; // Tab from here enters the group
        QRadioButton* stop;
        QLineEdit* next; // and Tab once more goes on to the dry bulb
    };
    // The cases share one window and build on each other. Each from box stands just before the
    // group under test in the Tab order. Clicking edttl1 or edttl2 there also moves a check, but
    // in the group before, not in the one that is entered.
    const Case cases[] = {
        {"focusing a box", [&] { QTest::mouseClick(f()->edtd1, Qt::LeftButton); }, f()->edtxinfeng,
         f()->rbd1, f()->edtt1},
        {"a click on a radio button",
         [&] {
             QTest::mouseClick(f()->rbh2, Qt::LeftButton);
             QTest::mouseClick(f()->rbtl2, Qt::LeftButton);
         },
         f()->edttl1, f()->rbtl2, f()->edtt2},
        {"an arrow key",
         [&] {
             // Down moves the check from rbxd4 to the next button, rbd4, and the group must then
             // be entered there.
             QTest::mouseClick(f()->rbxd4, Qt::LeftButton);
             QTest::keyClick(f()->rbxd4, Qt::Key_Down);
         },
         f()->edttl2, f()->rbd4, f()->edtt4},
        {"the reset",
         [&] {
             // The click into edth1 moves the check to rbh1 first, so that the reset has something
             // to put back to rbts1.
             QTest::mouseClick(f()->edth1, Qt::LeftButton);
             QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
         },
         f()->edtxinfeng, f()->rbts1, f()->edtt1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        QTest::mouseClick(c.from, Qt::LeftButton);
        QTest::keyClick(c.from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.stop);
        EXPECT_TRUE(c.stop->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.next);
    }
}

// The filter judges each character by itself and never the text as a whole. Texts such as
// "-.-..3-" can therefore be typed, and turning them down is left to the calculation.
TEST_F(MainWindow, KeyFilterKeepsDigitsMinusPointAndBackspace) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"-.-..3-", "-.-..3-"}, // no test of position or count
        {"1a b,2+", "12"},      // letters, blanks, commas and plus signs have no effect
        {"x", ""},
    };
    for (const Case& c : cases) {
        // Empties the box, so that the text compared comes from this case's keys alone.
        Type(f()->edtt1, QString());
        QTest::keyClicks(f()->edtt1, c.keys);
        EXPECT_EQ(f()->edtt1->text(), c.shown) << c.keys;
    }
    QTest::keyClick(f()->edtt1, Qt::Key_Backspace);
    QTest::keyClicks(f()->edtt1, "9");
    EXPECT_EQ(f()->edtt1->text(), "9");

    // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A arrive as control characters and are
    // dropped: nothing is pasted, cut or selected.
    QApplication::clipboard()->setText("777");
    Type(f()->edtd1, "45");
    // With "4" selected and "777" on the clipboard, each shortcut would leave a trace if it
    // worked: pasting gives "7775", cutting leaves "5", selecting all changes the selection to
    // "45", and copying puts "4" on the clipboard.
    f()->edtd1->setSelection(0, 1);
    for (Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_C})
        QTest::keyClick(f()->edtd1, key, Qt::ControlModifier);
    EXPECT_EQ(f()->edtd1->text(), "45");
    EXPECT_EQ(f()->edtd1->selectedText(), "4");
    EXPECT_EQ(QApplication::clipboard()->text(), "777");

    // Every one of the twenty inputs filters.
    for (QLineEdit* box : {f()->edtcmh, f()->edtxinfeng, f()->edtt1,  f()->edtts1, f()->edtxd1,
                           f()->edtd1,  f()->edth1,      f()->edttl1, f()->edtt2,  f()->edtts2,
                           f()->edtxd2, f()->edtd2,      f()->edth2,  f()->edttl2, f()->edtt4,
                           f()->edtts4, f()->edtxd4,     f()->edtd4,  f()->edth4,  f()->edttl4}) {
        // A letter on either side of the digit. The e matters because number parsers commonly read
        // it as the start of an exponent.
        Type(box, "a5e");
        EXPECT_EQ(box->text(), "5") << box->objectName().toStdString();
    }
}

// Input methods deliver text in a commit event instead of key presses, so the filter has to cover
// that way in too. A mixed commit isn't refused whole: the characters that pass are kept, as in
// "1，2。3a" giving "123".
TEST_F(MainWindow, CommittedTextGoesThroughTheKeyFilter) {
    struct Case {
        const char* commit;
        const char* shown;
    };
    const Case cases[] = {
        {"é", ""},                         // a dead key
        {"œ", ""},                         // a compose sequence
        {"。", ""},                        // a Chinese input method's point
        {"1.5", "1.5"},      {"-2", "-2"}, // the minus sign passes here
        {"1，2。3a", "123"},
    };
    for (const Case& c : cases) {
        Type(f()->edtt1, QString());
        CommitText(f()->edtt1, QString::fromUtf8(c.commit));
        EXPECT_EQ(f()->edtt1->text(), QString::fromUtf8(c.shown)) << c.commit;
    }
    // What is still being composed is no input; only its commit is.
    Type(f()->edtcmh, "7");
    // The third argument is the text still being composed.
    CommitText(f()->edtcmh, "", "zhong");
    EXPECT_EQ(f()->edtcmh->text(), "7");
    CommitText(f()->edtcmh, "中");
    EXPECT_EQ(f()->edtcmh->text(), "7");
    // The 7 from before is still there. The full-width ５ is dropped and the plain 0 is appended,
    // which gives "70".
    CommitText(f()->edtcmh, "５0"); // a full-width digit is no digit
    EXPECT_EQ(f()->edtcmh->text(), "70");
}

// QLineEdit leaves the cursor at the end of a text it is given and scrolls to it, so a long number
// would lose its leading digits from view. Written figures have to show from the left.
TEST_F(MainWindow, WrittenTextsShowFromTheirStart) {
    Type(f()->edtt1, "99.5");
    Type(f()->edtts1, "99");
    Calculate();
    // Close to the boiling point the humidity ratio grows without measure, which yields figures
    // too wide for a box of 49 pixels.
    EXPECT_EQ(Shown(1), QStringList({"99", "98.21", "17837.59", "47978.013", "96.89", "0.595"}));
    for (QLineEdit* box : {f()->edth1, f()->edtd1, f()->edtxd1, f()->edttl1, f()->edtmidu1,
                           f()->edth3, f()->edtquan, f()->edthancha}) {
        EXPECT_TRUE(ShownFromStart(box)) << box->objectName().toStdString();
    }
    // The user's own typing leaves the cursor behind what was typed.
    Type(f()->edth1, "47978.013");
    // Nine characters typed, so the cursor stands at 9 and the box stays scrolled to the end.
    EXPECT_EQ(f()->edth1->cursorPosition(), 9);
    EXPECT_FALSE(ShownFromStart(f()->edth1));
}

TEST_F(MainWindow, FocusingAPropertyBoxMakesItTheGivenProperty) {
    // Tab from the wet bulb through phi, d, h and tl checks each in turn.
    QTest::mouseClick(f()->edtts1, Qt::LeftButton);
    // Each Tab goes to the next property box, and gaining the focus is enough to check the radio
    // button beside it.
    for (QRadioButton* radio : {f()->rbxd1, f()->rbd1, f()->rbh1, f()->rbtl1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }
    EXPECT_FALSE(f()->rbts1->isChecked());
    // The dew point is given now: the calculation reads (and refills) edttl1.
    Calculate();
    // Nothing was typed into edttl1, so the calculation reports it missing and puts in 12. The
    // state below is the one that a typed dew point of 12 gives at 27.
    EXPECT_EQ(boxes.texts(), QStringList({kMissing}));
    EXPECT_EQ(Shown(1), QStringList({"17.636", "39.12", "8.821", "49.769", "12", "1.17"}));
    EXPECT_TRUE(f()->rbtl1->isChecked());

    // Clicking into a calculated box makes its shown, rounded text the input.
    QTest::mouseClick(f()->edtxd1, Qt::LeftButton);
    EXPECT_TRUE(f()->rbxd1->isChecked());
    EXPECT_FALSE(f()->rbtl1->isChecked());
    // The input is now the rounded 39.12 on the screen, not the exact value behind it. It has to
    // come out unchanged.
    Calculate();
    EXPECT_EQ(f()->edtxd1->text(), "39.12");
    EXPECT_TRUE(f()->rbxd1->isChecked());

    // A click on a radio button selects without moving into the box; other
    // groups and the dry-bulb and display boxes change nothing.
    QTest::mouseClick(f()->rbh2, Qt::LeftButton);
    EXPECT_TRUE(f()->rbh2->isChecked());
    EXPECT_FALSE(f()->edth2->hasFocus());
    EXPECT_TRUE(f()->rbxd1->isChecked());
    QTest::mouseClick(f()->edtt2, Qt::LeftButton);
    QTest::mouseClick(f()->edtmidu2, Qt::LeftButton);
    EXPECT_TRUE(f()->rbh2->isChecked());
    EXPECT_TRUE(f()->rbts4->isChecked());
}

// The plain run from the start texts. Its figures are the reference that tests of failing input
// use to show that the old results are still on the screen.
TEST_F(MainWindow, CalculatesTheStartTexts) {
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Shown(1), kIndoorStart);
    EXPECT_EQ(Shown(2), kOutdoorStart);
    EXPECT_EQ(Shown(4), kSupplyStart);
    EXPECT_EQ(Mixed(), kMixedStart);
    EXPECT_EQ(Results(), kResultsStart);
    // Black marks an unsaturated mixture; red marks one that fogged.
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
    // Hidden boxes: the indoor ps and pts, and the mixture before its test.
    EXPECT_EQ(Texts({f()->Edit1, f()->Edit2}), QStringList({"3621.64429", "2303.20829"}));
    EXPECT_EQ(Texts({f()->RzEdit1, f()->RzEdit4, f()->RzEdit5}),
              QStringList({"29.43", "14.271", "66.189"}));
    EXPECT_FALSE(f()->RzEdit3->text().isEmpty());
    // The inputs are read, not rewritten.
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtt4}),
              QStringList({"10000", "30", "27", "14"}));
}

// One indoor state reached from each of the five properties. The window isn't reopened between
// cases: every case types its own dry bulb, and clicking into the property box selects it.
TEST_F(MainWindow, DerivesAStateFromEachGivenProperty) {
    struct Case {
        QLineEdit* TForm3::*box;
        const char* t;
        const char* typed;
        QStringList shown; // ts, phi, d, h, tl, rho
    };
    // The given property comes back rounded too: 19.5678 as 19.568. The dew point comes from a fit
    // that doesn't quite meet the dry bulb: saturated air at 27 shows 27.193, and so a dew point
    // of 27 gives 98.89 % rather than 100.
    const Case cases[] = {
        {&TForm3::edtxd1, "27", "50", {"19.569", "50", "11.318", "56.139", "15.773", "1.168"}},
        {&TForm3::edtd1, "27", "10", {"18.568", "44.27", "10", "52.777", "13.883", "1.169"}},
        {&TForm3::edth1, "27", "50", {"17.709", "39.52", "8.911", "50", "12.152", "1.17"}},
        {&TForm3::edttl1, "27", "12", {"17.636", "39.12", "8.821", "49.769", "12", "1.17"}},
        // Saturation passes: pv = ps.
        {&TForm3::edtxd1, "27", "100", {"27", "100", "23.056", "86.079", "27.193", "1.16"}},
        {&TForm3::edtts1, "27", "27", {"27", "100", "23.056", "86.079", "27.193", "1.16"}},
        {&TForm3::edttl1, "27", "27", {"26.856", "98.89", "22.791", "85.403", "27", "1.16"}},
        {&TForm3::edtts1,
         "27",
         "19.5678",
         {"19.568", "49.99", "11.317", "56.136", "15.772", "1.168"}},
        {&TForm3::edtts1, "-70", "-70", {"-70", "100", "0.002", "-70.696", "-69.226", "1.738"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t) + " / " + c.typed);
        Type(f()->edtt1, c.t);
        Type(f()->*c.box, c.typed);
        Calculate();
        EXPECT_EQ(Shown(1), c.shown);
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // Just below the dew point's limit at 27 °C.
    Type(f()->edtt1, "27");
    // Saturated air at 27 has a dew point of 27.193 here, so 27.19 still passes, while 27.2 is
    // refused in the test of unphysical input.
    Type(f()->edttl1, "27.19");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f()->edttl1->text(), "27.19");

    // The rewritten wet bulb is the next input.
    Type(f()->edtts1, "19.5678");
    Calculate();
    // The second run reads the 19.568 written by the first instead of 19.5678. That moves the
    // humidity from 49.99 to 50 and the enthalpy from 56.136 to 56.137.
    Calculate();
    EXPECT_EQ(Shown(1), QStringList({"19.568", "50", "11.317", "56.137", "15.772", "1.168"}));
    Type(f()->edtxd1, "33.333");
    Calculate();
    EXPECT_EQ(f()->edtxd1->text(), "33.33");
}

// The calculation must stop at the offending state with one warning, put the user back into the
// box to correct, and leave the earlier mixture and results alone.
TEST_F(MainWindow, UnphysicalInputStopsWithItsWarning) {
    struct Case {
        QLineEdit* TForm3::*t;
        QLineEdit* TForm3::*box;
        const char* dry;
        const char* typed;
    };
    // The limits lie close to the cases: 100 % still passes and 100.01 doesn't. An enthalpy of -5
    // at 20 °C is below that of dry air and would need a negative humidity ratio.
    const Case cases[] = {
        {&TForm3::edtt1, &TForm3::edtxd1, "27", "100.01"},
        {&TForm3::edtt1, &TForm3::edtts1, "27", "28"},
        {&TForm3::edtt1, &TForm3::edttl1, "27", "27.2"},
        {&TForm3::edtt1, &TForm3::edttl1, "-1", "-1"},
        {&TForm3::edtt2, &TForm3::edttl2, "71", "71"},
        {&TForm3::edtt2, &TForm3::edtxd2, "35", "-10"},
        {&TForm3::edtt4, &TForm3::edth4, "20", "-5"},
        // At or above the barometric pressure the humidity ratio would turn
        // negative: saturated air at 100 °C fails.
        {&TForm3::edtt4, &TForm3::edtxd4, "100", "100"},
        {&TForm3::edtt1, &TForm3::edtts1, "120", "110"},
    };
    // Every case opens a new window, so the table holds pointers to members, which are applied to
    // whichever form exists at the time.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dry) + " / " + c.typed);
        Open();
        Calculate(); // the start texts, for what stays on screen
        const QStringList mixed = Mixed(), results = Results();
        Type(f()->*c.t, c.dry);
        QLineEdit* box = f()->*c.box;
        Type(box, c.typed);
        // Takes the focus out of the box, so that finding it there later shows that the warning
        // put it back.
        f()->edtcmh->setFocus();
        boxes.clear();
        Calculate();
        // ASSERT rather than EXPECT, because the lines below index the first box.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const BoxRecord& warning = boxes.boxes()[0];
        EXPECT_EQ(warning.text, kUnphysical);
        EXPECT_EQ(warning.caption, "警告");
        EXPECT_EQ(warning.icon, BoxIcon::Warning);
        EXPECT_EQ(warning.owner, f());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(box->selectedText(), c.typed);
        EXPECT_EQ(Mixed(), mixed);
        EXPECT_EQ(Results(), results);
    }
}

// The states are worked through in the order 1, 2, 4, and each is shown before the next is read. A
// stop in state 2 thus leaves state 1 complete and state 4 at its start text.
TEST_F(MainWindow, AStopInOneStateLeavesTheOthers) {
    Type(f()->edtt1, "27");
    Type(f()->edtxd1, "50");
    Type(f()->edtxd2, "-10");
    Calculate();
    EXPECT_EQ(boxes.texts(), QStringList({kUnphysical}));
    EXPECT_EQ(Shown(1), QStringList({"19.569", "50", "11.318", "56.139", "15.773", "1.168"}));
    // phi is the given property here. The 28 is only the start text of the wet bulb, which wasn't
    // recalculated.
    EXPECT_EQ(Shown(2), QStringList({"28", "-10", "", "", "", ""}));
    EXPECT_EQ(Shown(4), QStringList({"13", "", "", "", "", ""}));
    EXPECT_EQ(Mixed(), QStringList(7, ""));
    EXPECT_TRUE(f()->edtxd2->hasFocus());
}

// An empty input doesn't end the calculation. A message is shown, a stock value is written into
// the box, and the run goes on with it. With two empty inputs there are two messages, and the
// focus ends in the box reported last.
TEST_F(MainWindow, EmptyInputsAreRefilled) {
    struct Case {
        std::vector<QLineEdit * TForm3::*> empty;
        QStringList messages;
        std::vector<QLineEdit * TForm3::*> refilled;
        QStringList texts;
        QLineEdit* TForm3::*focus;
        bool selected; // a given box is rewritten when its state is shown
    };
    // Stock values need not match the start texts: the supply dry bulb becomes 13 instead of 14
    // and the air volume 12345 instead of 10000. A refilled dry bulb, ratio or volume keeps its
    // selection. A refilled wet bulb loses it when the state writes its rounded value over it.
    const Case cases[] = {
        {{&TForm3::edtt1, &TForm3::edtts1},
         {kMissing, kMissing},
         {&TForm3::edtt1, &TForm3::edtts1},
         {"27", "19.5"},
         &TForm3::edtts1,
         false},
        {{&TForm3::edtt4}, {kMissing}, {&TForm3::edtt4}, {"13"}, &TForm3::edtt4, true},
        {{&TForm3::edtt4, &TForm3::edtts4},
         {kMissing, kMissing},
         {&TForm3::edtt4, &TForm3::edtts4},
         {"13", "12"},
         &TForm3::edtts4,
         false},
        {{&TForm3::edtxinfeng},
         {"请输入新风比！"},
         {&TForm3::edtxinfeng},
         {"30"},
         &TForm3::edtxinfeng,
         true},
        {{&TForm3::edtcmh}, {"请输入风量！"}, {&TForm3::edtcmh}, {"12345"}, &TForm3::edtcmh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages.join(" ").toStdString());
        Open();
        for (auto box : c.empty)
            Type(f()->*box, QString());
        // The recorder outlives the reopened window, so the messages of the previous case would be
        // counted again.
        boxes.clear();
        Calculate();
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const BoxRecord& box : boxes.boxes()) {
            EXPECT_EQ(box.caption, "提示");
            EXPECT_EQ(box.icon, BoxIcon::Information);
            EXPECT_EQ(box.owner, f());
        }
        for (size_t i = 0; i < c.refilled.size(); ++i)
            EXPECT_EQ((f()->*c.refilled[i])->text(), c.texts[i]);
        QLineEdit* focus = f()->*c.focus;
        EXPECT_TRUE(focus->hasFocus());
        // With nothing selected, selectedText is empty, so the expected text has to be empty as
        // well.
        EXPECT_EQ(focus->selectedText(), c.selected ? focus->text() : QString());
    }
    // The last case: the air volume refilled, and the results follow from it.
    EXPECT_EQ(Results(), QStringList({"122.25", "67.04", "55.21", "78.66", "29.16"}));
}

// The figures must follow from the refilled value and not from the empty text or the old start
// text.
TEST_F(MainWindow, RefilledStatesShowTheirValues) {
    Type(f()->edtt1, QString());
    Type(f()->edtts1, QString());
    Type(f()->edtt4, QString());
    Calculate();
    EXPECT_EQ(Shown(1), kIndoorStart);
    // The dry bulb was refilled with 13 and the wet bulb is still 13. Equal temperatures mean
    // saturated air, hence the 100.
    EXPECT_EQ(Shown(4), QStringList({"13", "100", "9.486", "37.082", "13.088", "1.227"}));
    Open();
    Type(f()->edtt4, QString());
    Type(f()->edtts4, QString());
    Calculate();
    EXPECT_EQ(Shown(4), QStringList({"12", "89.21", "8.449", "34.462", "11.361", "1.227"}));
    Open();
    Type(f()->edtxinfeng, QString());
    Calculate();
    EXPECT_EQ(f()->edtxinfeng->text(), "30");
    EXPECT_EQ(Results(), kResultsStart);
}

// The ratio is a percentage with both ends allowed: at 0 the mixture is the indoor state and at
// 100 the outdoor one, dry bulb included.
TEST_F(MainWindow, FreshAirRatio) {
    Type(f()->edtxinfeng, "0");
    Calculate();
    EXPECT_EQ(Mixed(), QStringList({"27", "19.5", "49.6", "11.226", "55.904", "15.647", "1.168"}));
    Type(f()->edtxinfeng, "100");
    Calculate();
    EXPECT_EQ(Mixed(), QStringList({"35", "28", "58.96", "21.375", "90.186", "25.936", "1.131"}));
    // A lone point passes the key filter and is a valid number to the conversion, unlike a lone
    // minus sign.
    Type(f()->edtxinfeng, ".");
    Calculate(); // a lone point reads as 0
    EXPECT_EQ(Mixed()[0], "27");
    EXPECT_TRUE(boxes.boxes().empty());

    Type(f()->edtxinfeng, "30");
    Calculate();
    for (const char* ratio : {"-1", "100.5"}) {
        // Changing the indoor dry bulb makes the order of steps visible: state 1 shows new
        // figures, while the mixture and the results still belong to 27.
        Type(f()->edtt1, "26");
        Type(f()->edtxinfeng, ratio);
        f()->edtcmh->setFocus();
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "新风比数据错误，请重新输入！");
        EXPECT_EQ(boxes.boxes()[0].caption, "警告");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
        EXPECT_EQ(boxes.boxes()[0].owner, f());
        EXPECT_TRUE(f()->edtxinfeng->hasFocus());
        EXPECT_EQ(f()->edtxinfeng->selectedText(), ratio);
        EXPECT_EQ(Mixed(), kMixedStart);
        EXPECT_EQ(Results(), kResultsStart);
        EXPECT_NE(Shown(1), kIndoorStart); // the states were shown anew
    }
}

// The key filter lets these texts through, so it is the conversion to a number that fails. The
// message names the text, and the run ends at that point without a refill and without moving the
// focus.
TEST_F(MainWindow, ATextThatIsNoNumberEndsInTheErrorBox) {
    struct Case {
        QLineEdit* TForm3::*box;
        const char* typed;
    };
    const Case cases[] = {
        {&TForm3::edtt1, "-"},       {&TForm3::edtt1, "1.2.3"}, {&TForm3::edtts2, "5-"},
        {&TForm3::edtxinfeng, "--"}, {&TForm3::edtcmh, "5-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Type(f()->*c.box, c.typed);
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QString("'%1' is not a valid floating point value").arg(c.typed));
        EXPECT_EQ(boxes.boxes()[0].caption, "空气参数计算");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Error);
        EXPECT_TRUE(f()->rzbtbtn1->hasFocus()); // no box got the focus
        EXPECT_EQ(Results(), QStringList(5, ""));
        // The dry bulb is read before anything of the state is written, so the start text of the
        // wet bulb is all there is.
        if (c.box == &TForm3::edtt1) {
            EXPECT_EQ(Shown(1), QStringList({"19.5", "", "", "", "", ""}));
        }
    }
    // A bad air volume: the new mixed state beside the old results.
    EXPECT_EQ(Mixed(), kMixedStart);
}

TEST_F(MainWindow, FloatingPointErrorsAndTheRangeWarningEndTheCalculation) {
    // pv = 0 passes the check, and the dew point then divides by zero.
    const std::pair<QLineEdit * TForm3::*, QStringList> zero[] = {
        {&TForm3::edtxd1, {"19.5", "0", "", "", "", ""}},
        {&TForm3::edtd1, {"19.5", "", "0", "", "", ""}},
    };
    // The division fails before the state is shown. The typed 0 and the start text of the wet bulb
    // stay, and the other boxes remain empty.
    for (const auto& [box, shown] : zero) {
        Open();
        Type(f()->*box, "0");
        boxes.clear();
        Calculate();
        EXPECT_EQ(boxes.texts(), QStringList({"Floating point division by zero"}));
        EXPECT_EQ(Shown(1), shown);
    }
    // A dry bulb out of range is reported before the given box is read: the
    // empty wet bulb is not refilled.
    Open();
    Type(f()->edtt1, "200");
    // Had the wet bulb been read first, there would be a second message and a 19.5 in the box.
    Type(f()->edtts1, QString());
    boxes.clear();
    Calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "数据超出范围，请重新输入t！");
    EXPECT_EQ(boxes.boxes()[0].caption, "警告");
    // The range warning has no owner window, unlike the warnings about the ratio and about
    // unphysical input.
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(f()->edtts1->text(), "");
    EXPECT_EQ(f()->edtmidu1->text(), "");
    // A state at -70 °C given by phi: the wet-bulb search leaves the range.
    Open();
    Type(f()->edtt2, "-70");
    // The same -70 works with a wet bulb of -70. At 50 % the wet bulb lies below the dry bulb, and
    // so below -70.
    Type(f()->edtxd2, "50");
    boxes.clear();
    Calculate();
    EXPECT_EQ(boxes.texts(), QStringList({"数据超出范围，请重新输入t！"}));
    EXPECT_EQ(Shown(1), kIndoorStart);
    EXPECT_EQ(f()->edtmidu2->text(), "");
}

// Mixing two saturated airs gives more moisture than the mixture can hold. The surplus condenses
// and warms the air, so the saturated state shown, 31.358, is above the 31.049 of the plain
// mixture.
TEST_F(MainWindow, FoggedMixtureIsShownSaturatedInRed) {
    Type(f()->edtts1, "27");
    Type(f()->edtt2, "35");
    Type(f()->edtts2, "35");
    Type(f()->edtxinfeng, "50");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Mixed(),
              QStringList({"31.358", "31.358", "100", "29.962", "108.336", "31.611", "1.139"}));
    EXPECT_EQ(Results(), QStringList({"242.16", "62.79", "179.37", "255.56", "71.31"}));
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(f()->RzEdit1->text(), "31.049");

    // Red stays through a reset, until an unsaturated mixture.
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    // The reset wrote 30000 here; the start volume is put back before calculating.
    Type(f()->edtcmh, "10000");
    Calculate();
    EXPECT_EQ(Mixed(), kMixedStart);
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
}

// Mixing saturated air with itself fogs by rounding alone; where the dew-point
// fit puts tdm below the answer, the search starts higher and still finds it.
TEST_F(MainWindow, FogSearchFindsAnAnswerBelowItsFirstStart) {
    for (const char* t : {"-5", "-4.5"}) {
        SCOPED_TRACE(t);
        Open();
        // Indoor and outdoor air are made the same, so whatever the fresh air ratio, the mixture
        // should be that air again.
        for (QLineEdit* box : {f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2})
            Type(box, t);
        Calculate();
        EXPECT_TRUE(boxes.boxes().empty());
        const QStringList indoor = Shown(1);
        // Shown starts with ts and phi, so mid(2, 4) takes d, h, tl and rho. Put behind t, ts and
        // 100, they make the seven texts of Mixed.
        EXPECT_EQ(Mixed(), QStringList({t, t, "100"}) + indoor.mid(2, 4));
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_FALSE(f()->edtquan->text().isEmpty());
    }
}

// Near the boiling point the dew-point fit puts tdm below the answer, and
// raising the start by 2 K would pass the boiling point: the search starts just
// below it instead.
TEST_F(MainWindow, FogSearchNearTheBoilingPointStartsJustBelowIt) {
    struct Case {
        const char *indoor, *outdoor, *tm;
        QStringList mixed, results;
    };
    // The search ends a little above tm: 98.133 for 97.935. The supply air keeps its start texts,
    // so the last result is the mixed enthalpy less 37.03, for example 25001.312 - 37.03 =
    // 24964.28.
    const Case cases[] = {
        {"80",
         "99",
         "97.935",
         {"98.133", "98.133", "100", "9286.44", "25001.312", "96.128", "0.608"},
         {"84780.9", "5170.77", "79610.13", "113424.49", "24964.28"}},
        {"85",
         "99",
         "98.027",
         {"98.16", "98.16", "100", "9429.27", "25384.807", "96.152", "0.608"},
         {"86083.28", "5247.52", "80835.76", "115170.71", "25347.78"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.indoor) + " " + c.outdoor);
        Open();
        Type(f()->edtt1, c.indoor);
        // The states are given by 100 % humidity instead of by a wet bulb equal to the dry bulb.
        Type(f()->edtxd1, "100");
        Type(f()->edtt2, c.outdoor);
        Type(f()->edtxd2, "100");
        Type(f()->edtxinfeng, "50");
        Calculate();
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(f()->RzEdit1->text(), c.tm);
        EXPECT_EQ(Mixed(), c.mixed);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    }
}

// Where the balance falls into the step of the saturation curve at 0 °C there
// is no saturated state to show.
TEST_F(MainWindow, FogSearchWithoutAnswerStopsWithAWarning) {
    struct Case {
        const char *indoor, *outdoor, *ratio;
    };
    for (const Case& c : {Case{"-10", "8", "50"}, Case{"-54", "64.3", "10"}}) {
        SCOPED_TRACE(std::string(c.indoor) + " " + c.outdoor);
        Open();
        // Fills the mixture and the results first, so the checks below can tell that the failed
        // search left them and the black text colour as they were.
        Calculate();
        Type(f()->edtt1, c.indoor);
        Type(f()->edtts1, c.indoor);
        Type(f()->edtt2, c.outdoor);
        Type(f()->edtts2, c.outdoor);
        Type(f()->edtxinfeng, c.ratio);
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "混合状态无法求解，请检查输入参数！");
        EXPECT_EQ(boxes.boxes()[0].caption, "警告");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
        EXPECT_EQ(boxes.boxes()[0].owner, f());
        // The outdoor state is already on the screen, since the mixture is solved after the three
        // states have been shown.
        EXPECT_EQ(Shown(2)[0], c.outdoor);
        EXPECT_EQ(Mixed(), kMixedStart);
        EXPECT_EQ(Results(), kResultsStart);
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// Supply air warmer and moister than the mixture gives negative loads, which are shown like any
// others: 66.189 - 90.186 = -24, with trailing zeros dropped.
TEST_F(MainWindow, CoolingLoadHasNoSignCheck) {
    Type(f()->edtt4, "35");
    Type(f()->edtts4, "28");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Results(), QStringList({"-75.39", "-18.13", "-57.26", "-80.35", "-24"}));
    Open();
    Type(f()->edtcmh, "0");
    Calculate();
    // Four of the results are proportional to the air volume and vanish with it. The enthalpy
    // difference doesn't depend on it.
    EXPECT_EQ(Results(), QStringList({"0", "0", "0", "0", "29.16"}));
}

// The reset doesn't bring back the opening state exactly: the air volume becomes 30000 where the
// window opens with 10000.
TEST_F(MainWindow, ResetWritesItsOwnTexts) {
    // These two make tl and phi the given properties, so the checks on the radio buttons below
    // have a change to undo.
    Type(f()->edttl1, "12");
    Type(f()->edtxd4, "90");
    Calculate();
    f()->edtxinfeng->setFocus();
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2,
                     f()->edtt4, f()->edtts4}),
              QStringList({"30000", "30", "27", "19.5", "35", "28", "14", "13"}));
    EXPECT_EQ(Shown(1), QStringList({"19.5", "", "", "", "", ""}));
    EXPECT_EQ(Shown(4), QStringList({"13", "", "", "", "", ""}));
    EXPECT_EQ(Mixed(), QStringList(7, ""));
    EXPECT_EQ(Results(), QStringList(5, ""));
    for (QRadioButton* radio : {f()->rbts1, f()->rbts2, f()->rbts4})
        EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(f()->rbtl1->isChecked());
    EXPECT_FALSE(f()->rbxd4->isChecked());
    EXPECT_EQ(f()->Edit1->text(), "3621.64429"); // hidden boxes are left alone
}

// Return in a box triggers the calculation, while a focused button answers Return with its own
// action.
TEST_F(MainWindow, EnterCalculatesAFocusedButtonTakesItEscEnds) {
    Type(f()->edtts2, "28");
    QTest::keyClick(f()->edtts2, Qt::Key_Return);
    EXPECT_EQ(Results(), kResultsStart);

    f()->rzbtbtn3->setFocus();
    QTest::keyClick(f()->rzbtbtn3, Qt::Key_Return);
    EXPECT_EQ(Results(), QStringList(5, "")); // reset, not calculated
    // The reset left edtxd1 empty, and a click on the radio button selects phi without filling it.
    // The message about missing input thus shows that Return started a calculation.
    QTest::mouseClick(f()->rbxd1, Qt::LeftButton);
    QTest::keyClick(f()->rbxd1, Qt::Key_Return); // a radio button passes Enter on
    EXPECT_EQ(boxes.texts(), QStringList({kMissing}));

    QTest::keyClick(f()->edtt1, Qt::Key_Escape);
    EXPECT_FALSE(f()->isVisible());
}

// The keys go to the native window instead of a widget, as the shortcut belongs to the window and
// not to whatever has the focus.
TEST_F(MainWindow, AccessKeys) {
    QTest::keyClick(f()->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // A shortcut presses a QPushButton with a short animation and the click follows when it ends,
    // so the event loop has to run before the effect can be seen.
    QTest::qWait(300);
    EXPECT_EQ(Results(), kResultsStart);
    QTest::keyClick(f()->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(f()->edtcmh->text(), "30000");

    bool shown = false;
    // Set before the box opens, because its modal loop would hold up code placed after it. The
    // timer fires inside that loop, notes which dialog is active, and closes it with Esc so that
    // the wait below can end.
    QTimer::singleShot(400, [&] {
        shown = QApplication::activeModalWidget() == about.get();
        QTest::keyClick(about.get(), Qt::Key_Escape);
    });
    QTest::keyClick(f()->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTest::qWait(800);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about->isVisible());
    QApplication::setActiveWindow(f()); // the desktop gives it back after a modal box

    QTest::keyClick(f()->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(f()->isVisible());
}

TEST_F(MainWindow, AboutBoxIsModalAndClosesBackToTheWindow) {
    const TAboutBox* box = about.get();
    EXPECT_EQ(box->windowTitle(), "About");
    EXPECT_EQ(box->size(), QSize(266, 178));
    EXPECT_EQ(box->grp1->geometry(), QRect(8, 8, 249, 129));
    EXPECT_TRUE(box->grp1->title().isEmpty());
    EXPECT_EQ(box->lbl1->text(), "工况计算");
    EXPECT_EQ(box->lbl2->text(), " Air-Conditioning");
    EXPECT_EQ(box->lbl3->pos(), QPoint(112, 70));
    EXPECT_EQ(box->Label1->pos(), QPoint(112, 96));
    EXPECT_EQ(box->btn1->geometry(), QRect(88, 144, 89, 25));
    EXPECT_EQ(box->btn1->text(), "确定");
    for (QLabel* label : box->grp1->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), box->grp1->width() - 2);

    // Enter and Esc each close it; the second showing keeps the place.
    QPoint first;
    // Declared outside the loop because answer captures it by reference and picks its branch by
    // the current round.
    int round = 0;
    std::function<void()> answer = [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), about.get());
        EXPECT_TRUE(about->isVisible());
        if (round == 0) {
            first = about->pos();
            // Moved by hand in the first round. The second round expects this place, so the box
            // must not be centred anew when it is shown again.
            about->move(first + QPoint(30, 20));
            QTest::keyClick(about.get(), Qt::Key_Return);
        } else {
            EXPECT_EQ(about->pos(), first + QPoint(30, 20));
            QTest::keyClick(about.get(), Qt::Key_Escape);
        }
    };
    for (round = 0; round < 2; ++round) {
        // The click below doesn't return until the modal box is closed. The zero timer is queued
        // first and runs as soon as the box's own event loop starts, which is where answer checks
        // and closes it.
        QTimer::singleShot(0, answer);
        QTest::mouseClick(f()->BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    }
    QTimer::singleShot(0, [&] { QTest::mouseClick(about->btn1, Qt::LeftButton); });
    QTest::mouseClick(f()->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(f()->isVisible());
}

// The separator governs reading, writing and the key filter alike. The figures are those of the
// start texts, with a comma in place of the point.
TEST_F(MainWindow, DecimalCommaIsTypedAndWritten) {
    platform::SetDecimalSeparator(',');
    // SetUp has already opened a window with points in its texts; a new one is needed for the
    // comma to show.
    Open();
    EXPECT_EQ(f()->edtts1->text(), "19,5");
    // The point is now the character that gets dropped, and the comma at the end stays.
    Type(f()->edtt2, "3.5,");
    EXPECT_EQ(f()->edtt2->text(), "35,");
    Type(f()->edtt2, "35");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Shown(1), QStringList({"19,5", "49,6", "11,226", "55,904", "15,647", "1,168"}));
    EXPECT_EQ(Results()[0], "99,03");
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(f()->edtts1->text(), "19,5");
}
