/*
 * Drives the coil window with simulated clicks, keys, wheel turns and committed text, and compares
 * the texts, focus, default button and message boxes that result. User changes of a size box
 * recompute the set at once, while SetText writes a text without starting that, so a test can
 * prepare several boxes and then press one button. The checks and the area read the size boxes
 * again before they use the set, and fall back on the last set when a size box is empty. A result
 * box filled with "keep" shows whether a failed calculation left it alone.
 */
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/testing.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"
#include "selection/tests/window_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

using platform::BoxIcon;
using platform::SetText;
using platform::Text;
using platform::testing::BoxRecorder;
using platform::testing::CommitText;
using namespace selection::testing;

namespace {

// Gives each test its own pair of windows, so a test starts with the designed texts and no
// computed set.
class CoilWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows are reached through these globals as well: the air volume check copies its
        // replacement text from the selection window. Both are set before the coil window is
        // shown.
        Form2 = form2.get();
        Form1 = form1.get();
        ShowActive(*form2);
    }
    void TearDown() override {
        // The windows are destroyed with the fixture, after this call, so the globals are cleared
        // while the objects still exist.
        Form1 = nullptr;
        Form2 = nullptr;
    }

    // The upper part of the window as shown: coil count, face area, then
    // tubes, fin heights and fin lengths of the three coils.
    QStringList Shown() const {
        TForm2& f = *form2;
        QStringList out;
        for (QLineEdit* e : {f.coilquan, f.face, f.kong1, f.kong2, f.kong3, f.hei1, f.hei2, f.hei3,
                             f.len1, f.len2, f.len3})
            out << e->text();
        return out;
    }
    // The count turns red when two coils stand side by side, whatever the number stacked.
    bool CountIsRed() const { return platform::FontColor(form2->coilquan) == QColor(Qt::red); }

    // Declared before the windows so that it is built first and destroyed last, and is there for
    // their whole lifetime.
    BoxRecorder boxes;
    std::unique_ptr<TForm2> form2 = std::make_unique<TForm2>();
    std::unique_ptr<TForm1> form1 = std::make_unique<TForm1>();
};

// The set of 6 by 9 in the order of Shown(). The face area 0.30648 is shown with three decimals,
// the fin length 689.5 as a whole number, and the two missing coils as 0.
const QStringList kSet6x9 = {"1", "0.306", "14", "0", "0", "444.5", "0", "0", "690", "0", "0"};

TEST_F(CoilWindow, DesignedFrameAndLists) {
    EXPECT_EQ(form2->windowTitle(), "盘管计算");
    EXPECT_EQ(form2->pos(), QPoint(484, 129));
    // size() leaves the window frame out, unlike pos(), so the subtractions give an inner size of
    // 314 by 367.
    EXPECT_EQ(form2->size(), QSize(322 - 8, 401 - 34));
    EXPECT_EQ(form2->ComboBox1->count(), 33);
    EXPECT_EQ(form2->ComboBox1->itemText(0), "6");
    EXPECT_EQ(form2->ComboBox1->itemText(32), "38");
    EXPECT_EQ(form2->ComboBox2->count(), 62);
    EXPECT_EQ(form2->ComboBox2->itemText(61), "70");
    EXPECT_EQ(form2->ComboBox4->count(), 8);
    EXPECT_EQ(form2->ComboBox3->itemText(6), "8");
    // The texts of the description, nothing computed yet.
    EXPECT_EQ(Text(form2->ComboBox1), "6");
    EXPECT_EQ(Text(form2->ComboBox2), "9");
    EXPECT_EQ(Text(form2->ComboBox3), "6");
    EXPECT_EQ(Text(form2->ComboBox4), "9");
    EXPECT_EQ(Shown(), QStringList(11, QString()));
    EXPECT_TRUE(form2->ComboBox1->hasFocus());
}

TEST_F(CoilWindow, TabVisitsTheInputsAndTheExitOnly) {
    TForm2& f = *form2;
    // The order starts after ComboBox1, which has the focus, and its last entry checks that Tab
    // wraps around. Result boxes and the four calculation buttons are passed over.
    const QWidget* expected[] = {f.ComboBox2, f.cmh1,    f.facev2,   f.ComboBox3,
                                 f.ComboBox4, f.Button5, f.ComboBox1};
    f.ComboBox1->setFocus();
    for (const QWidget* next : expected) {
        // The key goes to whatever has the focus now, so one wrong stop also shifts the stops
        // after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Nothing is typed here: the designed texts alone must carry through the four calculations.
TEST_F(CoilWindow, InitialTextsThroughTheFourButtons) {
    TForm2& f = *form2;
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_EQ(Shown(), kSet6x9);
    EXPECT_FALSE(CountIsRed());
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.facev1->text(), "27.19");
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(f.cmh2->text(), "2869");
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(f.area->text(), "32.784");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, PickedSizesAndTheRedCountOfTwoCoilsAcross) {
    TForm2& f = *form2;
    // Each pick recomputes with the other box as it stands, so this one first gives 16 by 9 and
    // the next 16 by 42.
    PickFromList(f.ComboBox1, "16");
    PickFromList(f.ComboBox2, "42");
    EXPECT_EQ(Shown(), QStringList({"4", "5.524", "22", "22", "0", "698.5", "698.5", "0", "1977",
                                    "1977", "0"}));
    EXPECT_TRUE(CountIsRed());
    // One module less in width needs one coil across instead of two. Two coils remain because two
    // are stacked, and the count is no longer red.
    PickFromList(f.ComboBox2, "41");
    EXPECT_EQ(Shown(), QStringList({"2", "5.434", "22", "22", "0", "698.5", "698.5", "0", "3890",
                                    "3890", "0"}));
    EXPECT_FALSE(CountIsRed());
    // The largest size: its width lies beyond the list but is accepted.
    PickFromList(f.ComboBox1, "38");
    // The first digit alone would be width 7, which is in range too, so no message comes up on the
    // way to 76.
    TypeOver(f.ComboBox2, "76");
    EXPECT_EQ(Shown(), QStringList({"6", "25.686", "36", "36", "38", "1143", "1143", "1206.5",
                                    "3677", "3677", "3677"}));
    EXPECT_TRUE(CountIsRed());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, EveryTypedChangeRecomputes) {
    TForm2& f = *form2;
    // Typing 1 over the selected height is a change to height 1.
    TypeOver(f.ComboBox1, "1");
    // Exactly one box: writing the replacement 6 into the height does not start a second round of
    // checks.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "高度超出范围，请手工计算！");
    EXPECT_EQ(boxes.boxes()[0].caption, "提示");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(Text(f.ComboBox1), "6");
    // The replacement is selected, so the next digit typed takes its place instead of being added
    // to it.
    EXPECT_EQ(f.ComboBox1->lineEdit()->selectedText(), "6");
    EXPECT_TRUE(f.ComboBox1->hasFocus());
    EXPECT_EQ(Shown(), kSet6x9);

    // Typing 1 in front of the 6 reaches 16 without a message.
    boxes.clear();
    QTest::keyClick(f.ComboBox1, Qt::Key_Home);
    QTest::keyClick(f.ComboBox1, Qt::Key_1);
    EXPECT_EQ(Text(f.ComboBox1), "16");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f.coilquan->text(), "2");
    EXPECT_EQ(f.kong2->text(), "22");

    // Deleting the whole text computes nothing and says nothing.
    ClickAndSelectAll(f.ComboBox1);
    QTest::keyClick(f.ComboBox1, Qt::Key_Backspace);
    EXPECT_EQ(Text(f.ComboBox1), "");
    EXPECT_TRUE(boxes.boxes().empty());
    // The set of 16 by 9 stays on show, because an empty size box ends the computation before it
    // changes a result.
    EXPECT_EQ(f.coilquan->text(), "2");

    // Typing in the rows and fins boxes computes nothing.
    TypeOver(f.ComboBox3, "4");
    // The leading 1 of 12 lies below the smallest accepted fin number, 4, but the range is looked
    // at when Button3 is pressed, not while typing.
    TypeOver(f.ComboBox4, "12");
    EXPECT_EQ(f.area->text(), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, SizesOutOfRange) {
    TForm2& f = *form2;
    // Both out of range: both messages, height first; the focus ends in the
    // width box and the set of the replacements is shown.
    SetText(f.ComboBox1, "40");
    SetText(f.ComboBox2, "80");
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(),
              QStringList({"高度超出范围，请手工计算！", "宽度超出范围，请手工计算！"}));
    EXPECT_EQ(Text(f.ComboBox1), "6");
    EXPECT_EQ(Text(f.ComboBox2), "9");
    EXPECT_TRUE(f.ComboBox2->hasFocus());
    EXPECT_EQ(f.ComboBox2->lineEdit()->selectedText(), "9");
    EXPECT_EQ(Shown(), kSet6x9);

    // A bad height with an empty width: its message and "6", nothing more.
    boxes.clear();
    PickFromList(f.ComboBox1, "16");
    SetText(f.ComboBox2, "42");
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    // Kept for comparison: a run that went on after replacing the height would have changed these
    // texts.
    const QStringList set16x42 = Shown();
    SetText(f.ComboBox1, "40");
    SetText(f.ComboBox2, "");
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"高度超出范围，请手工计算！"}));
    EXPECT_EQ(Text(f.ComboBox1), "6");
    EXPECT_EQ(Shown(), set16x42);

    // The accepted widths are 6 to 76, wider than the list.
    boxes.clear();
    // Both ends of the accepted range matter: 6 computes without a message, and 5, one below it,
    // is refused.
    SetText(f.ComboBox2, "6");
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f.face->text(), "0.173");
    SetText(f.ComboBox2, "5");
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"宽度超出范围，请手工计算！"}));
}

TEST_F(CoilWindow, SizeTextsThatAreNoWholeNumber) {
    TForm2& f = *form2;
    // Puts a known set on show first, so that a failed computation can be seen to leave it
    // unchanged.
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    // The point passes the key filter; the recomputation it starts fails.
    QTest::keyClick(f.ComboBox1, Qt::Key_End);
    QTest::keyClick(f.ComboBox1, Qt::Key_Period);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "'6.' is not a valid integer value");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Error);
    EXPECT_EQ(Shown(), kSet6x9);

    struct Case {
        const char *height, *width, *message;
    };
    // 4294967305 is 2^32 + 9: cut to 32 bits it would pass as width 9, so the conversion has to
    // refuse it instead of wrapping.
    const Case cases[] = {
        {"6.5", "9", "'6.5' is not a valid integer value"},
        {"6", "4294967305", "'4294967305' is not a valid integer value"},
        // The height's replacement stays although the width then fails.
        {"40", ".", "'.' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        SetText(f.ComboBox1, c.height);
        SetText(f.ComboBox2, c.width);
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        // The last message is compared, because the case with height 40 first raises the range
        // message for the height.
        EXPECT_EQ(boxes.texts().last(), c.message);
        EXPECT_EQ(Shown(), kSet6x9);
    }
    EXPECT_EQ(Text(f.ComboBox1), "6");
}

// The filter judges single keys, not the whole text: digits, points and Backspace pass, while
// signs, letters, commas, blanks and the tested Ctrl keys are dropped.
TEST_F(CoilWindow, KeyFilterOfTheSixInputs) {
    TForm2& f = *form2;
    for (QWidget* input :
         {static_cast<QWidget*>(f.cmh1), static_cast<QWidget*>(f.facev2),
          static_cast<QWidget*>(f.ComboBox3), static_cast<QWidget*>(f.ComboBox4)}) {
        SetText(input, "");
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClicks(input, "-a, +e");
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        // The second point must pass as well: Backspace then takes it away and leaves "1.2". Had
        // it been dropped, Backspace would leave "1.".
        QTest::keyClicks(input, "1.2.");
        QTest::keyClick(input, Qt::Key_Backspace);
        EXPECT_EQ(Text(input), "1.2") << input->objectName().toStdString();
    }
    // In the size boxes a dropped key is no change either.
    for (QComboBox* size : {f.ComboBox1, f.ComboBox2}) {
        QTest::mouseClick(size, Qt::LeftButton);
        QTest::keyClicks(size, "-a, +");
        QTest::keyClick(size, Qt::Key_C, Qt::ControlModifier);
    }
    EXPECT_EQ(Text(f.ComboBox1), "6");
    EXPECT_EQ(Text(f.ComboBox2), "9");
    // A key that got through would have started a recomputation, and that would show either a face
    // area or a message.
    EXPECT_EQ(f.face->text(), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Committed text arrives as one string and not as key presses, so it needs the same filter
// character by character: "-1.5é" loses the minus sign and the é.
TEST_F(CoilWindow, CommittedTextIsFilteredLikeTypedKeys) {
    TForm2& f = *form2;
    QTest::mouseClick(f.cmh1, Qt::LeftButton);
    f.cmh1->selectAll();
    CommitText(f.cmh1, "-1.5é");
    EXPECT_EQ(f.cmh1->text(), "1.5");
    // A dropped commit is no change of the size; a passing one recomputes.
    QTest::mouseClick(f.ComboBox1, Qt::LeftButton);
    QTest::keyClick(f.ComboBox1, Qt::Key_Home);
    CommitText(f.ComboBox1, "。");
    EXPECT_EQ(Text(f.ComboBox1), "6");
    EXPECT_EQ(f.face->text(), "");
    // Committed in front of the 6, the digit gives 16. The tubes of a second coil prove that the
    // set was recomputed.
    CommitText(f.ComboBox1, "1");
    EXPECT_EQ(Text(f.ComboBox1), "16");
    EXPECT_EQ(f.kong2->text(), "22");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, SizeBoxesStepFromTheTextShown) {
    // A step starts from the number in the edit line and not from the entry picked last. With 30
    // picked and 15 shown, Up must give 14. A step from the picked entry would give 29.
    TForm2& f = *form2;
    enum class Step { Up, Down, WheelUp, WheelDown };
    struct Case {
        QComboBox* box;
        const char* shown;
        bool typed; // typed by the user, or written by the program
        Step step;
        const char* after;
    };
    // Up and wheel up go to the smaller number. A text between two entries goes to the neighbour
    // on that side, so 6.5 gives 6 upwards and 7 downwards, and one beyond the list goes to its
    // nearest end.
    const Case cases[] = {
        {f.ComboBox1, "15", false, Step::Up, "14"},
        {f.ComboBox1, "15", false, Step::Down, "16"},
        {f.ComboBox1, "15", true, Step::WheelUp, "14"},
        {f.ComboBox1, "15", true, Step::WheelDown, "16"},
        {f.ComboBox2, "25", false, Step::WheelDown, "26"},
        {f.ComboBox2, "70", true, Step::Up, "69"},
        // From a number the list does not hold, to the nearest entry.
        {f.ComboBox2, "76", true, Step::Up, "70"},
        {f.ComboBox1, "1", false, Step::Down, "6"},
        {f.ComboBox1, "6.5", true, Step::WheelUp, "6"},
        {f.ComboBox1, "6.5", true, Step::Down, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " step " << static_cast<int>(c.step));
        PickFromList(c.box, "30"); // the last pick, far from the text shown
        boxes.clear();
        if (c.typed) {
            // Committed whole: typed key by key, a height such as 15 passes
            // through 1, which is out of range.
            ClickAndSelectAll(c.box);
            CommitText(c.box, c.shown);
        } else
            SetText(c.box, c.shown);
        // Emptied after the text is in place, so that a face area found later comes from the step.
        SetText(f.face, "");
        c.box->setFocus();
        if (c.step == Step::Up || c.step == Step::Down) {
            QTest::keyClick(c.box, c.step == Step::Up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            // An angle of 120 is one notch of a common mouse wheel, and a positive one turns it
            // away from the user.
            const QPoint at = c.box->rect().center();
            QWheelEvent wheel(at, c.box->mapToGlobal(at), {},
                              {0, c.step == Step::WheelUp ? 120 : -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(c.box, &wheel);
        }
        EXPECT_EQ(Text(c.box), c.after);
        // The edit line and the box's own current text must agree, or the next step would start
        // from a different number.
        EXPECT_EQ(c.box->currentText(), c.after);
        // The step is the user's change: the set of the new size is shown.
        const QString face = f.face->text();
        EXPECT_FALSE(face.isEmpty());
        // Button4 computes again from the texts. The same face area means that the step had
        // already used the new size and not the one before it.
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        EXPECT_EQ(f.face->text(), face);
    }
    // Nothing beyond the ends of the list.
    SetText(f.ComboBox2, "76");
    QTest::keyClick(f.ComboBox2, Qt::Key_Down);
    EXPECT_EQ(Text(f.ComboBox2), "76");
    SetText(f.ComboBox1, "6");
    QTest::keyClick(f.ComboBox1, Qt::Key_Up);
    EXPECT_EQ(Text(f.ComboBox1), "6");
}

// Making an entry current rewrites the edit line, which normally moves the cursor to the end.
// Without care for that, the next digit would land in the wrong place.
TEST_F(CoilWindow, TypingInASizeBoxKeepsItsCursor) {
    TForm2& f = *form2;
    PickFromList(f.ComboBox1, "6");
    // "1" typed before the 6 makes the entry 16 current; the cursor stays
    // behind the 1, where the user typed.
    QTest::mouseClick(f.ComboBox1, Qt::LeftButton);
    QTest::keyClick(f.ComboBox1, Qt::Key_Home);
    QTest::keyClick(f.ComboBox1, Qt::Key_1);
    EXPECT_EQ(Text(f.ComboBox1), "16");
    EXPECT_EQ(f.ComboBox1->currentIndex(), f.ComboBox1->findText("16"));
    EXPECT_EQ(f.ComboBox1->lineEdit()->cursorPosition(), 1);
    EXPECT_FALSE(f.ComboBox1->lineEdit()->hasSelectedText());
    QTest::keyClick(f.ComboBox1, Qt::Key_Down);
    EXPECT_EQ(Text(f.ComboBox1), "17");
}

TEST_F(CoilWindow, EnterPressesTheButtonOfTheLastInputEntered) {
    TForm2& f = *form2;
    struct Case {
        QWidget* input;
        QLineEdit* result;
    };
    // Neighbouring cases belong to different buttons, so a default button left over from the case
    // before would leave the expected result empty.
    const Case cases[] = {
        {f.ComboBox1, f.face}, {f.cmh1, f.facev1},    {f.facev2, f.cmh2},
        {f.ComboBox3, f.area}, {f.ComboBox2, f.face}, {f.ComboBox4, f.area},
    };
    for (const Case& c : cases) {
        SetText(c.result, "");
        QTest::mouseClick(c.input, Qt::LeftButton);
        QTest::keyClick(c.input, Qt::Key_Return);
        EXPECT_FALSE(c.result->text().isEmpty()) << c.input->objectName().toStdString();
    }
    // Moving the focus to the exit button leaves the default where it was.
    QTest::mouseClick(f.cmh1, Qt::LeftButton);
    // The exit button is none of the four calculation buttons, so Enter keeps the meaning given by
    // the input visited last.
    f.Button5->setFocus();
    EXPECT_TRUE(f.Button1->isDefault());
    EXPECT_FALSE(f.Button4->isDefault() || f.Button2->isDefault() || f.Button3->isDefault());
    EXPECT_TRUE(boxes.boxes().empty());
}

// Each way out only hides the window. The texts, the results and the default button must be as
// they were when it is shown again.
TEST_F(CoilWindow, EscAltXAndTheExitButtonHideAndKeepEverything) {
    TForm2& f = *form2;
    PickFromList(f.ComboBox1, "16");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    // Entering this box makes Button2 the default, which is checked after the window comes back.
    QTest::mouseClick(f.facev2, Qt::LeftButton);
    const QStringList shown = Shown();
    const QString velocity = f.facev1->text();

    QTest::keyClick(f.facev2, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    ShowActive(f);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(f.facev1->text(), velocity);
    EXPECT_EQ(Text(f.ComboBox1), "16");
    EXPECT_TRUE(f.Button2->isDefault());

    QTest::keyClick(f.windowHandle(), Qt::Key_X, Qt::AltModifier);
    // Runs the event loop for a while, so that a hide that does not happen at once is still seen.
    QTest::qWait(300);
    EXPECT_FALSE(f.isVisible());
    ShowActive(f);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    ShowActive(f);
    // Closing must not delete the window, because the fixture's pointer still owns it and the
    // texts are read afterwards.
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Shown(), shown);
}

// Six input texts, then the three results expected from Button1, Button2 and Button3. A null
// result is not compared.
struct CheckCase {
    const char *height, *width, *airvolume, *velocity, *rows, *fins;
    const char *facev1, *cmh2, *area;
};

TEST_F(CoilWindow, ChecksAndAreaOfSeveralSizes) {
    const CheckCase cases[] = {
        {"6", "9", "30000", "2.6", "6", "9", "27.19", "2869", "32.784"},
        {"15", "25", "30000", "2.6", "6", "9", "2.73", nullptr, "327.749"},
        {"16", "42", "30000", "2.6", "6", "9", "1.508", "51709", "595.004"},
        // The stores to 32 bits show in the last digit.
        {"6", "13", "30000", "2.6", "2", "12", nullptr, nullptr, "22.786"},
        {"19", "37", "30000", "2.6", "6", "9", nullptr, "53925", nullptr},
        // Largest and smallest inputs; rows and fins beyond the lists.
        {"38", "76", "30000", "2.6", "25", "18", nullptr, nullptr, "22237.463"},
        {"6", "6", "30000", "2.6", "1", "4", nullptr, nullptr, "1.472"},
        {"6", "9", "30000", "2.6", "7", "4", nullptr, nullptr, nullptr},
    };
    TForm2& f = *form2;
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        SetText(f.ComboBox1, c.height);
        SetText(f.ComboBox2, c.width);
        SetText(f.cmh1, c.airvolume);
        SetText(f.facev2, c.velocity);
        SetText(f.ComboBox3, c.rows);
        SetText(f.ComboBox4, c.fins);
        // Button4 is not pressed: the new sizes were written without a recomputation, so the
        // checks have to compute the set themselves.
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        if (c.facev1) {
            EXPECT_EQ(f.facev1->text(), c.facev1);
        }
        if (c.cmh2) {
            EXPECT_EQ(f.cmh2->text(), c.cmh2);
        }
        if (c.area) {
            EXPECT_EQ(f.area->text(), c.area);
        }
        // Accepted numbers stay as typed even when the list lacks them. The last case, with 7 rows
        // and 4 fins, checks just this and the absence of a message.
        EXPECT_EQ(Text(f.ComboBox3), c.rows);
        EXPECT_EQ(Text(f.ComboBox4), c.fins);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, RowsAndFinsOutOfRangeOrEmptyAreReplacedAndUsed) {
    TForm2& f = *form2;
    struct Case {
        const char *rows, *fins;
        QStringList messages;
        QWidget* focus;
    };
    // The cases lie one step outside the ranges of 1 to 25 rows and 4 to 18 fins. An empty box has
    // its own message, and with two bad boxes the rows come first and the focus ends in the fins
    // box.
    const Case cases[] = {
        {"0", "9", {"请从列表中选择管排数！"}, f.ComboBox3},
        {"26", "9", {"请从列表中选择管排数！"}, f.ComboBox3},
        {"6", "3", {"请从列表中选择翅片数！"}, f.ComboBox4},
        {"6", "19", {"请从列表中选择翅片数！"}, f.ComboBox4},
        {"", "", {"请输入管排数！", "请输入翅片数！"}, f.ComboBox4},
        {"30", "", {"请从列表中选择管排数！", "请输入翅片数！"}, f.ComboBox4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " / " << c.fins);
        boxes.clear();
        SetText(f.area, "");
        SetText(f.ComboBox3, c.rows);
        SetText(f.ComboBox4, c.fins);
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const auto& box : boxes.boxes())
            EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(Text(f.ComboBox3), "6");
        EXPECT_EQ(Text(f.ComboBox4), "9");
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        // Unlike an empty air volume or velocity, a replaced value is used in the same press: 6
        // rows and 9 fins at 6 by 9 give 32.784.
        EXPECT_EQ(f.area->text(), "32.784");
        // Entering the refilled box made its button the default.
        EXPECT_TRUE(f.Button3->isDefault());
    }
}

TEST_F(CoilWindow, EmptyAirVolumeOrVelocity) {
    TForm2& f = *form2;
    SetText(f.facev1, "keep");
    SetText(f.cmh1, "");
    // The replacement for an empty air volume comes from the selection window, so a number unlike
    // the designed one shows where it was taken from.
    SetText(form1->cmhinput, "12345");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"请输入风量参数！"}));
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(f.cmh1->text(), "12345");
    EXPECT_EQ(f.cmh1->selectedText(), "12345");
    EXPECT_TRUE(f.cmh1->hasFocus());
    EXPECT_TRUE(f.Button1->isDefault());
    // The press ends after filling the box in. A second press is needed to compute with the new
    // text.
    EXPECT_EQ(f.facev1->text(), "keep");

    // The selection window's text is copied whatever it is, empty included.
    SetText(f.cmh1, "");
    SetText(form1->cmhinput, "");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.cmh1->text(), "");
    EXPECT_EQ(f.facev1->text(), "keep");

    // The second press with an empty air volume raised a message of its own, so the record is
    // emptied again.
    boxes.clear();
    SetText(f.cmh2, "keep");
    SetText(f.facev2, "");
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"请输入风速参数！"}));
    // The velocity has a fixed replacement, 2.6, and again the result waits for the next press.
    EXPECT_EQ(f.facev2->text(), "2.6");
    EXPECT_EQ(f.facev2->selectedText(), "2.6");
    EXPECT_TRUE(f.facev2->hasFocus());
    EXPECT_TRUE(f.Button2->isDefault());
    EXPECT_EQ(f.cmh2->text(), "keep");
}

TEST_F(CoilWindow, ChecksUseTheLastSetWhenASizeBoxIsEmpty) {
    TForm2& f = *form2;
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    // With one size missing no new set can be computed, so the check divides by the face area of
    // the 6 by 9 set, which gives 27.19 as before.
    SetText(f.ComboBox2, "");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.facev1->text(), "27.19");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoilWindow, BeforeAnySetWasComputed) {
    TForm2& f = *form2;
    ClickAndSelectAll(f.ComboBox1);
    // With the height empty the buttons cannot compute a set on their own, so the coil set keeps
    // its initial zeros.
    QTest::keyClick(f.ComboBox1, Qt::Key_Delete);
    EXPECT_EQ(Text(f.ComboBox1), "");
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    // 2.6 m/s through a face area of zero is zero, which is shown as a normal result.
    EXPECT_EQ(f.cmh2->text(), "0");
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(f.area->text(), "0");
    // No face area to divide by: a message, and the result stays.
    SetText(f.facev1, "keep");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "请先计算盘管参数！");
    EXPECT_EQ(boxes.boxes()[0].caption, "提示");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(f.facev1->text(), "keep");
}

// A text that is no number ends the press with an error box and stays in its input for correction,
// while a number out of range would be replaced.
TEST_F(CoilWindow, TextsThatDoNotParseEndTheCheck) {
    TForm2& f = *form2;
    struct Case {
        QWidget* input;
        const char* text;
        QPushButton* button;
        QLineEdit* result;
        const char* message;
    };
    const QString digits39 = QString(39, QLatin1Char('9'));
    // Must outlive the cases, which hold a bare pointer to its characters.
    const QByteArray digits39Latin = digits39.toLatin1();
    // The 39 nines exceed the float range of about 3.4e38 by themselves. The long velocity still
    // fits, but times 3600 and the face area of about 0.306 it no longer does.
    const Case cases[] = {
        {f.cmh1, ".", f.Button1, f.facev1, "'.' is not a valid floating point value"},
        {f.cmh1, "1.2.3", f.Button1, f.facev1, "'1.2.3' is not a valid floating point value"},
        {f.facev2, "..", f.Button2, f.cmh2, "'..' is not a valid floating point value"},
        {f.ComboBox3, "1.5", f.Button3, f.area, "'1.5' is not a valid integer value"},
        {f.ComboBox4, ".", f.Button3, f.area, "'.' is not a valid integer value"},
        // Beyond the float range where stored.
        {f.cmh1, digits39Latin.constData(), f.Button1, f.facev1, "Floating point overflow"},
        {f.facev2, "1000000000000000000000000000000000000", f.Button2, f.cmh2,
         "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.clear();
        // Good values go back into the four inputs first, so that one case's bad text cannot fail
        // the next case.
        SetText(f.cmh1, "30000");
        SetText(f.facev2, "2.6");
        SetText(f.ComboBox3, "6");
        SetText(f.ComboBox4, "9");
        SetText(c.input, c.text);
        SetText(c.result, "keep");
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Error);
        EXPECT_EQ(c.result->text(), "keep");
        EXPECT_EQ(Text(c.input), c.text);
    }

    // A bad rows text ends the area before the fins box is looked at, after
    // the upper part was recomputed for the new size.
    boxes.clear();
    PickFromList(f.ComboBox1, "16");
    SetText(f.ComboBox3, "1.5");
    SetText(f.ComboBox4, "");
    SetText(f.area, "keep");
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"'1.5' is not a valid integer value"}));
    // Still empty: had the fins box been looked at, it would hold the replacement 9 and a second
    // message would be recorded.
    EXPECT_EQ(Text(f.ComboBox4), "");
    EXPECT_EQ(f.area->text(), "keep");
    EXPECT_EQ(f.coilquan->text(), "2");
}

TEST_F(CoilWindow, CommaSeparator) {
    // The separator is shared by the whole process, so it is set back at the end. The checks here
    // are EXPECT ones, because a failing ASSERT would leave the test before that line.
    platform::SetDecimalSeparator(QLatin1Char(','));
    TForm2& f = *form2;
    SetText(f.facev2, "");
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(f.facev2->text(), "2,6");
    // The replacement was written with the comma, so this press shows that the same separator is
    // accepted when the text is read back.
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(f.cmh2->text(), "2869");
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(f.area->text(), "32,784");
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

} // namespace
