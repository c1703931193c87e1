/*
 * Tests on real widgets how failures become boxes, how a box behaves, and which keys, edits and
 * selections reach the handlers. Where a test holds a BoxRecorder, its boxes are recorded and
 * answered at once. The two tests that call MessageBox or ShowMessage without one open a real
 * modal box, which a timer started beforehand has to answer. Elsewhere QTest sends the input and
 * counters raised in the handlers tell what arrived.
 */
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/guard.h"
#include "platform/ui/testing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using platform::testing::BoxRecorder;

// The recorder keeps its boxes through the whole test, so the sizes add up: none after the abort,
// one after the warning, two after the division. Index 0 is therefore the warning and index 1 the
// error.
TEST(Guard, EachFailureGetsItsBox) {
    BoxRecorder boxes;
    int after = 0;
    Guard([&] {
        ++after;
        throw EAbort();
    });
    EXPECT_TRUE(boxes.boxes().empty());

    Guard([] { throw EWarning("数据超出范围，请重新输入t！"); });
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "警告");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(boxes.boxes()[0].text, "数据超出范围，请重新输入t！");

    // ReportFailure hands ShowErrorBox nothing but the text, so the caption and icon expected
    // below are that function's own.
    Guard([] { throw EZeroDivide(); });
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "Floating point division by zero");
    EXPECT_EQ(boxes.boxes()[1].caption, "空气参数计算");
    EXPECT_EQ(boxes.boxes()[1].icon, BoxIcon::Error);
    EXPECT_EQ(after, 1);
}

TEST(Guard, ShowsTheWholeMessageOfAPastedTextWithANul) {
    BoxRecorder boxes;
    // Three characters with the NUL in the middle: a message cut at it would lose the 2 and the
    // rest of the sentence.
    const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    Guard([&] { StrToFloat(pasted); });
    EXPECT_EQ(boxes.texts(), QStringList({"'" + pasted + "' is not a valid floating point value"}));
}

TEST(MessageBox, RealBoxIsModalAndClosesOnOk) {
    QString seenText, seenTitle;
    bool modal = false;
    // Must be queued before MessageBox, which returns only when the box is answered. The timer
    // fires inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        modal = box->windowModality() == Qt::ApplicationModal;
        // Comes last, as the key closes the box and lets the call below return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox(nullptr, "请输入参数！", "提示", BoxIcon::Information);
    EXPECT_EQ(seenText, "请输入参数！");
    EXPECT_EQ(seenTitle, "提示");
    EXPECT_TRUE(modal);
}

TEST(RefillInput, WritesFocusesAndSelects) {
    BoxRecorder boxes;
    Form form;
    auto* edit = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 30);
    form.show();
    QApplication::setActiveWindow(&form);
    // The focus starts in the other box, so that finding it in edit afterwards shows that
    // RefillInput moved it.
    other->setFocus();
    RefillInput(&form, edit, "请输入参数！", "27");
    EXPECT_EQ(edit->text(), "27");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "27");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].owner, &form);
    EXPECT_EQ(boxes.boxes()[0].caption, "提示");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Information);
}

TEST(Form, EnterClicksDefaultEscClicksCancelFocusedButtonTakesEnter) {
    Form form;
    auto* edit = new QLineEdit(&form);
    auto* ok = Place(new QPushButton("计算&C", &form), 0, 30, 60, 30);
    auto* other = Place(new QPushButton("重置&R", &form), 70, 30, 60, 30);
    auto* quit = Place(new QPushButton("退出&X", &form), 140, 30, 60, 30);
    // The flag that Form::DefaultButton looks for; the cancel button is known to the form only
    // through SetCancelButton.
    ok->setDefault(true);
    form.SetCancelButton(quit);
    int oks = 0, others = 0, quits = 0;
    OnClick(ok, [&] { ++oks; });
    OnClick(other, [&] { ++others; });
    OnClick(quit, [&] { ++quits; });
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    // The line edit passes Enter on to its parent, so Form::keyPressEvent gets it and clicks the
    // default button. Esc below takes the same way to the cancel button.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(quits, 1);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(others, 1);
    // Still 1: the focused button took Enter in place of the default one.
    EXPECT_EQ(oks, 1);
    // An access key clicks its button the way Qt does, animated.
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::AltModifier);
    // An animated click is finished by a timer, so events have to run for a while before the count
    // is read.
    QTest::qWait(300);
    EXPECT_EQ(others, 2);
}

// The text goes 1, 12 (the a is dropped), 1 after Backspace, then 31, because Left has put the
// cursor before the 1.
TEST(KeyFilter, DroppedKeysNeverReachTheBox) {
    Form form;
    auto* edit = new QLineEdit(&form);
    QString seen;
    OnKeyPress(edit, [&](QChar& key) {
        // Control characters are noted as ^ and their code: Backspace gives ^8 and Ctrl+A ^1. The
        // end of the expected string is thus ^1 followed by the digit 3, not a code 13.
        seen += key.unicode() < 32 ? QString("^%1").arg(key.unicode()) : QString(key);
        // The handler answers through its reference: a null character drops the key. Backspace has
        // to be let through by name, as it arrives as character 8.
        if (!key.isDigit() && key != QChar(8))
            key = QChar();
    });
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QTest::keyClicks(edit, "1a2");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); // select all: dropped
    QTest::keyClick(edit, Qt::Key_Left);                   // no character: not filtered
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_EQ(edit->text(), "31");
    EXPECT_EQ(seen, "1a2^8^13");
}

TEST(UserChange, OnlyTheUsersEditsAndPicksCount) {
    Form form;
    auto* combo = Place(new QComboBox(&form), 0, 0, 60, 21);
    combo->setEditable(true);
    // By default Enter in an editable combo box may add its text to the list; here the list has to
    // keep its two items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems({"6", "16"});
    StepFromShownText(combo);
    auto* other = Place(new QLineEdit(&form), 0, 30, 60, 21);
    int changes = 0;
    OnUserChange(combo, [&] { ++changes; });
    form.show();
    QApplication::setActiveWindow(&form);
    // Focus and keys depend on the window being active, so the test stops here if it does not
    // become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The program writes a text the list holds; Enter in the box and leaving
    // it are no change of the user's.
    SetText(combo, "16");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    other->setFocus();
    EXPECT_EQ(changes, 0);

    // A typed key and a pick with the arrow key are. The written text is
    // shown from its start, the cursor before its first character.
    combo->setFocus();
    // Delete removes the character after the cursor. With the cursor at the start, 16 becomes 6;
    // at the end nothing would change.
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->currentText(), "6");
    EXPECT_EQ(changes, 1);
    // The shown 6 is the first item, so a step down from it lands on 16.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "16");
    EXPECT_EQ(changes, 2);
}

// The steps form one chain: each starts on the row where the one before it ended, so adding,
// removing or reordering a step changes what the later ones should expect.
TEST(UserSelect, EveryMoveOfTheUsersRunsTheHandlerOnce) {
    Form form;
    auto* list = Place(new QListWidget(&form), 0, 0, 100, 120);
    list->addItems({" a", " b", " c", " d", " e"});
    auto* button = Place(new QPushButton("ok", &form), 0, 130, 60, 21);
    int runs = 0;
    OnUserSelect(list, [&] { ++runs; });
    int clicks = 0;
    OnClick(button, [&] { ++clicks; });
    button->setDefault(true);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    list->setFocus();

    QWidget* viewport = list->viewport();
    // The centre of a row in viewport coordinates, which is why the mouse events below go to the
    // viewport and not to the list.
    const auto at = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    struct Step {
        const char* what;
        std::function<void()> input;
        // The current row after the step, and how often the handler ran during that step alone.
        int row, runs;
    };
    const Step steps[] = {
        {"the program's own selection", [&] { list->setCurrentRow(0); }, 0, 0},
        {"Down", [&] { QTest::keyClick(list, Qt::Key_Down); }, 1, 1},
        {"Up at the top", [&] { QTest::keyClick(list, Qt::Key_Home); }, 0, 1},
        {"Up with nowhere to go", [&] { QTest::keyClick(list, Qt::Key_Up); }, 0, 0},
        // Every line starts with a blank: Space searches on to the next one.
        {"Space", [&] { QTest::keyClick(list, Qt::Key_Space); }, 1, 1},
        {"type-ahead",
         [&] {
             // The blank typed in the step before would otherwise still be part of the search
             // text, and the new keys would be added to it.
             QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search
             QTest::keyClicks(list, " d"); // " " moves to " c", " d" on to " d"
         },
         3, 2},
        {"a click on another line", [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, at(0)); },
         0, 1},
        {"a click on the current line",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, at(0)); }, 0, 1},
        {"pressed on one line, released on another",
         [&] {
             // The press moves from row 0 to 1 and the drag from 1 to 2, hence two runs.
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(1));
             QTest::mouseMove(viewport, at(2));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(2));
         },
         2, 2},
        {"pressed on the current line, released on another",
         [&] {
             // Row 2 is already current, so the press moves nothing; the one run goes with the
             // arrival on row 4.
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(2));
             QTest::mouseMove(viewport, at(4));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(4));
         },
         4, 1},
        {"the program's own selection after a click", [&] { list->setCurrentRow(1); }, 1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Only the count starts afresh; the current row carries over.
        runs = 0;
        step.input();
        EXPECT_EQ(list->currentRow(), step.row);
        EXPECT_EQ(runs, step.runs);
    }
    // Keys the list leaves alone go on to the window: Enter clicks its default
    // button.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

// Qt's own texts, as the message boxes and the edit boxes' menu show them.
TEST(QtTexts, AreChinese) {
    QString button;
    // ShowMessage blocks until the box is answered, so the button's text is read from inside its
    // event loop, before Enter closes it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        button = box->button(QMessageBox::Ok)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessage("系统是否正确安装了Excel？");
    EXPECT_EQ(button, "确定");

    QLineEdit edit;
    // The caller owns this menu. It is declared after the edit box so that it is destroyed first,
    // while the box it belongs to still exists.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // Qt appends the shortcut to an action's text after a tab, so the part before the first tab is
    // the bare label. Separators carry no label and are skipped.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // without the shortcut
    EXPECT_EQ(items, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                  "删除", "全选"}));
}
