/*
 * Drives the selection window with simulated mouse and keyboard input and checks its result lists,
 * its messages, and what it passes on to the coil window, the main window and the about box. The
 * fixture builds fresh windows for each test and publishes them through the global form pointers,
 * through which one window reaches another. A typical test fills the four inputs, presses the
 * selection button and compares the visible list with two hidden lists that run parallel to it.
 * Message boxes are captured by a recorder, so an empty record shows that nothing was reported.
 * The decimal separator outlives a single test, so the tests that change it put it back.
 */
#include "calculator/about.h"
#include "calculator/gongkuang.h"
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
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using platform::BoxIcon;
using platform::SetText;
using platform::Text;
using platform::testing::BoxRecorder;
using platform::testing::CommitText;
using namespace selection::testing;

namespace {

// Collects the item texts in row order, so a test can compare a whole list at once or check that
// it stayed unchanged.
QStringList Lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// GoogleTest constructs a new fixture object for each test, so no texts, rows or recorded boxes
// carry over. Form3 and AboutBox are not set here; tests that press Button5 or Button3 belong in
// the derived fixture below.
class SelectionWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Form2 = form2.get();
        Form1 = form1.get();
        ShowActive(*form1);
    }
    // Runs before the members are destroyed, so the globals are cleared while the windows still
    // exist and never point at deleted ones.
    void TearDown() override {
        Form1 = nullptr;
        Form2 = nullptr;
    }

    // Sets all four inputs and presses the selection button, replacing any earlier result. SetText
    // does not pass through the key filter: "-1" arrives with its minus sign, which typing could
    // not produce.
    void Select(const char* airvolume, const char* difference, const char* vmin = "2.55",
                const char* vmax = "2.75") {
        SetText(form1->cmhinput, airvolume);
        SetText(form1->chainput, difference);
        SetText(form1->mininput, vmin);
        SetText(form1->maxinput, vmax);
        QTest::mouseClick(form1->Button1, Qt::LeftButton);
    }

    // Clicks line `row` of the module list.
    void ClickLine(int row) {
        QListWidget* list = form1->ListBox1;
        const QRect rect = list->visualItemRect(list->item(row));
        // visualItemRect answers in viewport coordinates, so the click must go to the viewport and
        // not to the list itself. The row has to be scrolled into view for the point to hit it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Declared before the windows, so it is constructed first and destroyed last and covers their
    // whole lifetime.
    BoxRecorder boxes;
    std::unique_ptr<TForm2> form2 = std::make_unique<TForm2>();
    std::unique_ptr<TForm1> form1 = std::make_unique<TForm1>();
};

TEST_F(SelectionWindow, DesignedFrameAndFirstFocus) {
    EXPECT_EQ(form1->windowTitle(), "M100_12.7");
    EXPECT_EQ(form1->pos(), QPoint(250, 130));
    EXPECT_EQ(form1->size(), QSize(225, 365));
    // These two lists stay hidden from the user; they hold the height and width belonging to the
    // same row of ListBox1.
    EXPECT_FALSE(form1->ListBox2->isVisible());
    EXPECT_FALSE(form1->ListBox3->isVisible());
    EXPECT_FALSE(form1->Button2->isVisible());
    EXPECT_TRUE(form1->cmhinput->hasFocus());
    EXPECT_EQ(platform::FontColor(form1->cmhinput), QColor(Qt::red));
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(SelectionWindow, DefaultsGiveNineLinesAndSelectTheFirst) {
    // Enter in an input presses the selection button.
    QTest::keyClick(form1->cmhinput, Qt::Key_Return);
    // The lines are ordered by height, then by width. Within one height a wider size lowers the
    // velocity: 15 25 gives 2.73 and 15 26 gives 2.615, both inside the default limits of 2.55 and
    // 2.75.
    EXPECT_EQ(Lines(form1->ListBox1), QStringList({
                                          " 机型  15 25     风速  2.73",
                                          " 机型  15 26     风速  2.615",
                                          " 机型  16 24     风速  2.724",
                                          " 机型  16 25     风速  2.605",
                                          " 机型  17 23     风速  2.731",
                                          " 机型  17 24     风速  2.606",
                                          " 机型  18 22     风速  2.639",
                                          " 机型  19 21     风速  2.671",
                                          " 机型  20 20     风速  2.619",
                                      }));
    // Row n of ListBox2 and ListBox3 must describe row n of ListBox1, since the coil window's
    // sizes are compared with these lists by row number. A count that differs would pair a line
    // with the wrong size.
    EXPECT_EQ(Lines(form1->ListBox2),
              QStringList({"15", "15", "16", "16", "17", "17", "18", "19", "20"}));
    EXPECT_EQ(Lines(form1->ListBox3),
              QStringList({"25", "26", "24", "25", "23", "24", "22", "21", "20"}));
    EXPECT_EQ(form1->ListBox1->currentRow(), 0);
    EXPECT_TRUE(form1->ListBox1->item(0)->isSelected());
    // Selecting the first line leaves the coil window alone.
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(Text(form2->ComboBox1), "6");
    EXPECT_EQ(form2->face->text(), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Covers the limits of the search. The difference bounds how far the width may exceed the height,
// so 0 leaves only the square 20 20 and -1 leaves no width at all.
TEST_F(SelectionWindow, OtherSelections) {
    struct Case {
        const char *airvolume, *difference, *vmin, *vmax;
        int lines;
        QStringList among;
        const char *first, *last; // "H W" of the first and the last line
    };
    const Case cases[] = {
        {"1700", "3", "2.55", "2.75", 1, {" 机型  06 06     风速  2.728"}, "6 6", "6 6"},
        {"100000", "12", "2.55", "2.75", 17, {" 机型  30 42     风速  2.573"}, "29 40", "35 35"},
        {"100000",
         "64",
         "2.55",
         "2.75",
         61,
         {" 机型  27 44     风速  2.7", " 机型  18 68     风速  2.67"},
         nullptr,
         nullptr},
        // In 32 bits H + D would wrap; every height still runs to 70.
        {"100000", "2147483647", "2.55", "2.75", 61, {}, nullptr, nullptr},
        {"30000", "0", "2.55", "2.75", 1, {" 机型  20 20     风速  2.619"}, "20 20", "20 20"},
        // No range test: a negative difference or vmin above vmax give
        // nothing, and no message.
        {"30000", "-1", "2.55", "2.75", 0, {}, nullptr, nullptr},
        {"30000", "12", "2.75", "2.55", 0, {}, nullptr, nullptr},
    };
    // Keeps the result for difference 64 for comparison with the one for 2147483647, so the 64
    // case must come earlier in the table. The two agree because 6 + 64 already reaches the top
    // width of 70.
    QStringList all64;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.airvolume << " / " << c.difference);
        Select(c.airvolume, c.difference, c.vmin, c.vmax);
        const QStringList lines = Lines(form1->ListBox1);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(form1->ListBox2->count(), c.lines);
        EXPECT_EQ(form1->ListBox3->count(), c.lines);
        for (const QString& line : c.among)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
        // Cases without expected end lines carry null here. The cases with no result need that,
        // because row 0 would have no item to read.
        if (c.first) {
            // Joins the hidden lists' texts, which have no leading zero: the line showing 06 06 is
            // stored as 6 and 6.
            const auto size = [&](int row) {
                return form1->ListBox2->item(row)->text() + " " +
                       form1->ListBox3->item(row)->text();
            };
            EXPECT_EQ(size(0), c.first);
            EXPECT_EQ(size(c.lines - 1), c.last);
        }
        if (QString(c.difference) == "64")
            all64 = lines;
        if (QString(c.difference) == "2147483647") {
            EXPECT_EQ(lines, all64);
        }
        // A selection with results makes row 0 current; an empty list has no current row, which Qt
        // reports as -1.
        EXPECT_EQ(form1->ListBox1->currentRow(), c.lines > 0 ? 0 : -1);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// An empty input is answered with a message, a refilled and fully selected text, and the focus.
// The selection itself does not run, so the earlier lines stay, unlike after a text that fails to
// parse.
TEST_F(SelectionWindow, EmptyInputsInTheirOrder) {
    struct Case {
        // A pointer to member lets the table name an input without a window object; it is applied
        // to the fixture's form1 inside the loop.
        QLineEdit* TForm1::*input;
        const char *message, *refill;
    };
    const Case cases[] = {
        {&TForm1::cmhinput, "请输入风量参数！", "12345"},
        {&TForm1::chainput, "请输入高宽差值！", "12"},
        {&TForm1::mininput, "请输入最小风速值！", "2.55"},
        {&TForm1::maxinput, "请输入最大风速值！", "2.75"},
    };
    // Fills the lists first, so that the comparison in the loop can tell lists left alone from
    // lists that were emptied.
    Select("30000", "12");
    const QStringList nine = Lines(form1->ListBox1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        QLineEdit* input = (*form1).*c.input;
        // The previous round's input was refilled by its own message, so exactly one input is
        // empty here. The air volume comes back as 12345, not as its starting 30000.
        SetText(input, "");
        QTest::mouseClick(form1->Button1, Qt::LeftButton);
        // Must stop the test on a mismatch, because the next lines read the first recorded box.
        ASSERT_EQ(boxes.texts(), QStringList({c.message}));
        EXPECT_EQ(boxes.boxes()[0].caption, "提示");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Information);
        EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
        EXPECT_EQ(input->text(), c.refill);
        EXPECT_EQ(input->selectedText(), c.refill);
        EXPECT_TRUE(input->hasFocus());
        EXPECT_EQ(Lines(form1->ListBox1), nine);
    }
    // Only the first empty input is answered.
    boxes.clear();
    SetText(form1->cmhinput, "");
    SetText(form1->chainput, "");
    QTest::mouseClick(form1->Button1, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"请输入风量参数！"}));
    EXPECT_EQ(form1->cmhinput->text(), "12345");
    // Still empty, which shows that handling ended at the first empty input and did not go on to
    // refill the second.
    EXPECT_EQ(form1->chainput->text(), "");
}

TEST_F(SelectionWindow, TextsThatDoNotParseLeaveTheListsEmpty) {
    struct Case {
        const char *airvolume, *difference, *vmin, *message;
    };
    // Named so that it outlives the table, which stores only a pointer into it. Thirty-nine nines
    // are nearly 1e39, above the single-precision maximum of about 3.4e38.
    const QByteArray digits39 = QByteArray(39, '9');
    const Case cases[] = {
        {"30000", "12.5", "2.55", "'12.5' is not a valid integer value"},
        {"30000", "4294967296", "2.55", "'4294967296' is not a valid integer value"},
        {"1.2.3", "12", "2.55", "'1.2.3' is not a valid floating point value"},
        {"30000", "12", ".", "'.' is not a valid floating point value"},
        {digits39.constData(), "12", "2.55", "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts each case from nine lines, so the zero counts below prove that the failed
        // selection emptied the lists.
        Select("30000", "12");
        ASSERT_EQ(form1->ListBox1->count(), 9);
        boxes.clear();
        Select(c.airvolume, c.difference, c.vmin);
        EXPECT_EQ(boxes.texts(), QStringList({c.message}));
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Error);
        EXPECT_EQ(form1->ListBox1->count(), 0);
        EXPECT_EQ(form1->ListBox2->count(), 0);
        EXPECT_EQ(form1->ListBox3->count(), 0);
    }
}

TEST_F(SelectionWindow, ClickAndArrowKeysStepTheCoilWindow) {
    Select("30000", "12");
    ClickLine(0);
    ASSERT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->cmh1->text(), "30000");
    EXPECT_EQ(Text(form2->ComboBox1), "15");
    EXPECT_EQ(Text(form2->ComboBox2), "25");
    // This face matches the list's velocity: 30000 / 3600 / 3.053 is about 2.73, the value the
    // coil window's own check gives below.
    EXPECT_EQ(form2->face->text(), "3.053");
    EXPECT_EQ(form2->kong1->text(), "42");
    // The selection window is active again, the focus in its list.
    QTest::qWait(50);
    EXPECT_TRUE(form1->isActiveWindow());
    EXPECT_TRUE(form1->ListBox1->hasFocus());
    // The coil window's check gives the velocity of the list's line.
    QTest::mouseClick(form2->Button1, Qt::LeftButton);
    EXPECT_EQ(form2->facev1->text(), "2.73");

    // The air volume handed over is the one in the box now.
    ShowActive(*form1);
    form1->ListBox1->setFocus();
    // The selection button is not pressed again, so the list still holds the sizes found for 30000
    // while the next step hands over 40000.
    SetText(form1->cmhinput, "40000");
    QTest::keyClick(form1->ListBox1, Qt::Key_Down);
    EXPECT_EQ(form1->ListBox1->currentRow(), 1);
    EXPECT_EQ(form2->cmh1->text(), "40000");
    EXPECT_EQ(Text(form2->ComboBox2), "26");
    EXPECT_EQ(form2->face->text(), "3.186");
    QTest::qWait(50);
    EXPECT_TRUE(form1->isActiveWindow());
    QTest::keyClick(form1->ListBox1, Qt::Key_End);
    EXPECT_EQ(Text(form2->ComboBox1), "20");
    EXPECT_EQ(Text(form2->ComboBox2), "20");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SelectionWindow, TheCoilWindowFollowsEveryMoveOfTheList) {
    Select("30000", "12");
    QListWidget* list = form1->ListBox1;
    QWidget* viewport = list->viewport();
    // Computes the point when called, so it reflects the list's scroll position at that moment.
    const auto at = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    // The coil window shows the size of the current line.
    const auto agree = [&] {
        const int row = list->currentRow();
        return Text(form2->ComboBox1) == form1->ListBox2->item(row)->text() &&
               Text(form2->ComboBox2) == form1->ListBox3->item(row)->text();
    };
    struct Step {
        const char* what;
        std::function<void()> input;
        int row;
    };
    // The steps build on each other: the current row runs 0, 1, 2, 4, 6, and each expected row
    // assumes that the previous step worked. Inserting or reordering a step changes the rows after
    // it.
    const Step steps[] = {
        // Every line starts with a blank: Space searches on to the next one.
        {"Space", [&] { QTest::keyClick(list, Qt::Key_Space); }, 1},
        {"Down", [&] { QTest::keyClick(list, Qt::Key_Down); }, 2},
        {"pressed on one line, released on another",
         [&] {
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(2));
             QTest::mouseMove(viewport, at(4));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(4));
         },
         4},
        {"pressed and released on another line",
         [&] {
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(6));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(6));
         },
         6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ShowActive(*form1);
        list->setFocus();
        // Clearing the face first makes a stale value impossible: a text found after the step must
        // have been computed by that step.
        SetText(form2->face, "");
        step.input();
        EXPECT_EQ(list->currentRow(), step.row);
        EXPECT_TRUE(form2->isVisible());
        EXPECT_TRUE(agree());
        EXPECT_FALSE(form2->face->text().isEmpty()); // computed, too
    }
    // A new selection highlights the first line and leaves the coil window.
    Select("30000", "12");
    // The list is back at row 0 (15 25), but the coil window keeps 18 and 22, the size of row 6
    // from the last step.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Text(form2->ComboBox1), "18");
    EXPECT_EQ(Text(form2->ComboBox2), "22");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Committed text comes from an input method and not as single key presses. The filter works by
// character: from "-2" it drops the minus sign and keeps the 2, instead of refusing the whole
// commit.
TEST_F(SelectionWindow, CommittedTextGoesThroughTheKeyFilter) {
    struct Case {
        const char* commit;
        const char* shown;
    };
    const Case cases[] = {
        {"é", ""}, {"œ", ""}, {"。", ""}, {"1.5", "1.5"}, {"-2", "2"}, // no minus sign here
    };
    for (QLineEdit* input : {form1->cmhinput, form1->maxinput}) {
        for (const Case& c : cases) {
            SetText(input, "");
            QTest::mouseClick(input, Qt::LeftButton);
            CommitText(input, QString::fromUtf8(c.commit));
            EXPECT_EQ(input->text(), QString::fromUtf8(c.shown))
                << input->objectName().toStdString() << " " << c.commit;
        }
    }
}

TEST_F(SelectionWindow, WithNoLineSelectedTheCoilWindowIsOnlyShown) {
    // Called directly, since the list is empty before the first selection and offers no line to
    // click.
    form1->Action1Execute();
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(Text(form2->ComboBox1), "6");
    EXPECT_EQ(form2->face->text(), "");
    EXPECT_EQ(form2->cmh1->text(), "30000");
}

TEST_F(SelectionWindow, KeyFilterAndFocusColours) {
    TForm1& f = *form1;
    for (QLineEdit* input : {f.cmhinput, f.chainput, f.mininput, f.maxinput}) {
        SetText(input, "");
        QTest::mouseClick(input, Qt::LeftButton);
        // None of these characters may arrive, the comma included, because the separator is a
        // point here.
        QTest::keyClicks(input, "-a, +");
        QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClicks(input, "1.2.3");
        // The filter checks characters, not number syntax, so two points pass; such a text is
        // reported only when the selection parses it.
        EXPECT_EQ(input->text(), "1.2.3") << input->objectName().toStdString();
    }
    const QColor black = platform::WindowTextColor();
    QTest::mouseClick(f.chainput, Qt::LeftButton);
    EXPECT_EQ(platform::FontColor(f.chainput), QColor(Qt::red));
    EXPECT_EQ(platform::FontColor(f.cmhinput), black);
    QTest::keyClick(f.chainput, Qt::Key_Tab);
    EXPECT_TRUE(f.mininput->hasFocus());
    EXPECT_EQ(platform::FontColor(f.chainput), black);
    // mininput has the focus here and still keeps the normal text colour, whereas cmhinput and
    // chainput turn red when focused.
    EXPECT_EQ(platform::FontColor(f.mininput), black);
}

// Escape, Alt+X and closing the window each only hide it; lines, current row and inputs survive
// until the next showing.
TEST_F(SelectionWindow, HiddenAndShownAgainWithEverythingKept) {
    Select("100000", "12");
    ClickLine(3);
    ShowActive(*form1);
    const QStringList lines = Lines(form1->ListBox1);
    QTest::keyClick(form1->cmhinput, Qt::Key_Escape);
    EXPECT_FALSE(form1->isVisible());
    ShowActive(*form1);
    EXPECT_EQ(Lines(form1->ListBox1), lines);
    EXPECT_EQ(form1->ListBox1->currentRow(), 3);
    EXPECT_EQ(form1->cmhinput->text(), "100000");

    // The key goes to the native window handle, so it takes the route of platform input and
    // reaches shortcut handling. The wait afterwards runs the event loop until the shortcut has
    // taken effect.
    QTest::keyClick(form1->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(form1->isVisible());
    ShowActive(*form1);
    form1->close();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_EQ(Lines(form1->ListBox2).size(), 17);
    // Alt+S runs the selection.
    ShowActive(*form1);
    SetText(form1->cmhinput, "30000");
    QTest::keyClick(form1->windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300);
    // The list held 17 lines before, so 9 shows that a new selection really ran.
    EXPECT_EQ(form1->ListBox1->count(), 9);
}

TEST_F(SelectionWindow, CommaSeparatorRefillsAndParses) {
    platform::SetDecimalSeparator(QLatin1Char(','));
    SetText(form1->mininput, "");
    QTest::mouseClick(form1->Button1, Qt::LeftButton);
    // The window was built while the point was in force, yet the refill text follows the separator
    // valid at the time of the message.
    EXPECT_EQ(form1->mininput->text(), "2,55");
    Select("30000", "12", "2,55", "2,75");
    EXPECT_EQ(form1->ListBox1->item(0)->text(), " 机型  15 25     风速  2,73");
    // Without this the comma would remain for later tests, which expect points. The checks above
    // are EXPECTs, so a failing one does not skip this line.
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

// Does not use the fixture, whose windows are built before the test body runs. The separator has
// to change first, because the start texts are formed during construction.
TEST(SelectionWindowsWithComma, StartTextsAndKeysUseTheUsersSeparator) {
    BoxRecorder boxes;
    platform::SetDecimalSeparator(QLatin1Char(','));
    TForm2 coil;
    TForm1 selection;
    EXPECT_EQ(selection.mininput->text(), "2,55");
    EXPECT_EQ(selection.maxinput->text(), "2,75");
    EXPECT_EQ(coil.facev2->text(), "2,6");
    ShowActive(selection);
    SetText(selection.maxinput, "");
    QTest::mouseClick(selection.maxinput, Qt::LeftButton);
    // With a comma as separator the filter's choice is reversed: the point is dropped and the
    // comma kept, which leaves 2,75.
    QTest::keyClicks(selection.maxinput, "2.,75");
    EXPECT_EQ(selection.maxinput->text(), "2,75");
    QTest::mouseClick(selection.Button1, Qt::LeftButton);
    EXPECT_EQ(selection.ListBox1->count(), 9);
    EXPECT_TRUE(boxes.boxes().empty());
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

// The two buttons that reach the main window and the about box.
class SelectionWindowAndMainWindow : public SelectionWindow {
protected:
    // Sets the additional globals before the base class shows the selection window, so they are in
    // place before any input reaches it.
    void SetUp() override {
        Form3 = form3.get();
        AboutBox = aboutBox.get();
        SelectionWindow::SetUp();
    }
    void TearDown() override {
        // Clears the base globals first; all four pointers are null before any of the windows is
        // destroyed.
        SelectionWindow::TearDown();
        Form3 = nullptr;
        AboutBox = nullptr;
    }
    std::unique_ptr<TForm3> form3 = std::make_unique<TForm3>();
    std::unique_ptr<TAboutBox> aboutBox = std::make_unique<TAboutBox>();
};

TEST_F(SelectionWindowAndMainWindow, OperatingConditionsShowTheMainWindowWithTheAirVolume) {
    ASSERT_FALSE(form3->isVisible());
    SetText(form1->cmhinput, "45678");
    QTest::mouseClick(form1->Button5, Qt::LeftButton);
    EXPECT_TRUE(form3->isVisible());
    // Lets the event loop deliver the activation before the active window is checked.
    QTest::qWait(50);
    EXPECT_TRUE(form3->isActiveWindow());
    EXPECT_EQ(form3->edtcmh->text(), "45678");
    // No calculation starts.
    EXPECT_EQ(form3->edtquan->text(), "");
    EXPECT_EQ(form3->edtt3->text(), "");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SelectionWindowAndMainWindow, AboutButtonShowsTheOneAboutBoxModally) {
    for (int showing = 0; showing < 2; ++showing) {
        bool wasModal = false;
        // Must be queued before the click, because the click does not return while the modal box
        // is open. The timer fires inside the box's own event loop, records its state and closes
        // it with Escape; the second round shows that the same box can be opened again.
        QTimer::singleShot(0, aboutBox.get(), [&] {
            wasModal = aboutBox->isVisible() && QApplication::activeModalWidget() == aboutBox.get();
            QTest::keyClick(aboutBox.get(), Qt::Key_Escape);
        });
        QTest::mouseClick(form1->Button3, Qt::LeftButton);
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(aboutBox->isVisible());
        EXPECT_TRUE(form1->isVisible());
    }
}

} // namespace
