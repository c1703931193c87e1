/*
 * Drives the form helpers and message boxes with synthetic key presses on live Qt widgets and
 * checks what a user would see. Tests that declare a BoxRecorder read the boxes back as data, in
 * the order they came up. The two that open a box without one let it run modally and close it from
 * a zero-delay timer set beforehand. Focus tests show the form and make it active before sending
 * keys, since Qt gives keyboard focus to widgets of the active window.
 */
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/numbers.h"
#include "platform/testing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using platform::testing::BoxRecorder;

// The handlers report into one recorder, so its list grows: EAbort adds nothing, EWarning becomes
// entry 0 and EZeroDivide entry 1. The size is asserted before an entry is read, because indexing
// a missing one would run past the end.
TEST(Guard, EachFailureGetsItsBox) {
    BoxRecorder boxes;
    int after = 0;
    Guard([&] {
        // Counted before the throw, so the final value of 1 shows that Guard ran the failing
        // handler exactly once.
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

    Guard([] { throw EZeroDivide(); });
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "Floating point division by zero");
    EXPECT_EQ(boxes.boxes()[1].caption, "空气参数计算");
    EXPECT_EQ(boxes.boxes()[1].icon, BoxIcon::Error);
    EXPECT_EQ(after, 1);
}

// StrToFloat stops at the NUL, which is neither digit nor separator, and quotes the whole text in
// its error. A box filled from what() would end after '1, so this holds only while Guard shows
// message().
TEST(Guard, ShowsTheWholeMessageOfAPastedTextWithANul) {
    BoxRecorder boxes;
    const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    Guard([&] { StrToFloat(pasted); });
    EXPECT_EQ(boxes.texts(), QStringList({"'" + pasted + "' is not a valid floating point value"}));
}

TEST(Guard, FloatFlagsBecomeErrors) {
    BoxRecorder boxes;
    // volatile keeps the compiler from working out the results in advance; the operations must run
    // for the processor to set its flags.
    volatile double zero = 0.0;
    Guard([&] {
        volatile double r = 1.0 / zero;
        (void)r;
        RaiseFloatFlags();
    });
    // The second box must name the invalid operation, so the division's flag may not linger from
    // the first handler.
    Guard([&] {
        volatile double r = std::sqrt(-1.0 - zero);
        (void)r;
        RaiseFloatFlags();
    });
    EXPECT_EQ(boxes.texts(),
              QStringList({"Floating point division by zero", "Invalid floating point operation"}));
}

TEST(MessageBox, RealBoxIsModalAndClosesOnOk) {
    QString seenText, seenTitle;
    bool modal = false;
    // Queued before the box opens, because MessageBox blocks in its own event loop. The timer
    // fires inside that loop, reads the box while it is open and presses Return, which lets the
    // call below come back.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        modal = box->windowModality() == Qt::ApplicationModal;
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
    // Focus starts on the other field, so finding it on edit afterwards proves that RefillInput
    // moved it.
    other->setFocus();
    RefillInput(&form, edit, "请输入参数！", "27");
    EXPECT_EQ(edit->text(), "27");
    EXPECT_TRUE(edit->hasFocus());
    // With the whole value selected, the user's next key replaces it.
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
    ok->setDefault(true);
    form.SetCancelButton(quit);
    int oks = 0, others = 0, quits = 0;
    OnClick(ok, [&] { ++oks; });
    OnClick(other, [&] { ++others; });
    OnClick(quit, [&] { ++quits; });
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(quits, 1);
    // A focused button takes Enter ahead of the default one: others rises to 1 while oks stays at
    // 1.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(oks, 1);
    // An access key clicks its button the way Qt does, animated.
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::AltModifier);
    // The animated click is delivered a moment after the key, so the event loop has to run before
    // the count is read.
    QTest::qWait(300);
    EXPECT_EQ(others, 2);
}

TEST(KeyFilter, DroppedKeysNeverReachTheBox) {
    Form form;
    auto* edit = new QLineEdit(&form);
    QString seen;
    // The filter gets the key by reference, and setting it to a null QChar drops it. Control
    // characters are logged as ^ and their code, so Backspace reads ^8 and Ctrl+A reads ^1.
    OnKeyPress(edit, [&](QChar& key) {
        seen += key.unicode() < 32 ? QString("^%1").arg(key.unicode()) : QString(key);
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
    // The box goes from 1 to 12, as the a is dropped, then back to 1 by Backspace. Left puts the
    // cursor before the 1, where the 3 lands.
    EXPECT_EQ(edit->text(), "31");
    // The tail is ^1 for Ctrl+A followed by the typed 3, not a code 13.
    EXPECT_EQ(seen, "1a2^8^13");
}

TEST(UserChange, OnlyTheUsersEditsAndPicksCount) {
    Form form;
    auto* combo = Place(new QComboBox(&form), 0, 0, 60, 21);
    combo->setEditable(true);
    // Without NoInsert, Enter could add a typed text to the list and alter what the arrow key
    // picks.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems({"6", "16"});
    auto* other = Place(new QLineEdit(&form), 0, 30, 60, 21);
    int changes = 0;
    OnUserChange(combo, [&] { ++changes; });
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The program writes a text the list holds; Enter in the box and leaving
    // it are no change of the user's.
    SetText(combo, "16");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    other->setFocus();
    EXPECT_EQ(changes, 0);

    // A typed key and a pick with the arrow key are.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(changes, 1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "16");
    EXPECT_EQ(changes, 2);
}

// Qt's own texts, as the message boxes and the edit boxes' menu show them.
TEST(QtTexts, AreChinese) {
    QString button;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        button = box->button(QMessageBox::Ok)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessage("系统是否正确安装了Excel？");
    EXPECT_EQ(button, "确定");

    QLineEdit edit;
    // Qt hands ownership of this menu to the caller, so the unique_ptr has to delete it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // without the shortcut
    // Order counts as well as wording, and the texts match only if a Chinese translation of Qt's
    // strings is loaded before the tests run.
    EXPECT_EQ(items, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                  "删除", "全选"}));
}
