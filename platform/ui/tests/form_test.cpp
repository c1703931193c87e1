/*
 * Checks which button a Form clicks for Enter, Esc and an access key, by one counter for each
 * button.
 */
#include "platform/ui/bindings.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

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
    // With the focus in a line edit no button claims Enter, so the form falls back on its default
    // button.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(quits, 1);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(others, 1);
    // Unchanged, since the focused button comes before the default one.
    EXPECT_EQ(oks, 1);
    // An access key clicks its button the way Qt does, animated.
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::AltModifier);
    // The animated click ends on a timer; without running events the count would still be 1.
    QTest::qWait(300);
    EXPECT_EQ(others, 2);
}
