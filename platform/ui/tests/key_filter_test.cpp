/*
 * Checks that a key handler sees typed characters first and can drop them by setting its argument
 * to null.
 */
#include "platform/ui/bindings.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

TEST(KeyFilter, DroppedKeysNeverReachTheBox) {
    Form form;
    auto* edit = new QLineEdit(&form);
    QString seen;
    OnKeyPress(edit, [&](QChar& key) {
        seen += key.unicode() < 32 ? QString("^%1").arg(key.unicode()) : QString(key);
        // Backspace comes as character 8 and would be dropped without this exception.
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
    // Reads as 1, a, 2, ^8 for Backspace, ^1 for Ctrl+A, then 3; Left adds nothing.
    EXPECT_EQ(seen, "1a2^8^13");
}
