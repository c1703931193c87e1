#pragma once
// Real input for the window tests: showing a window active, picking a combo
// box entry with the mouse, selecting a text with the keyboard.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace selection::testing {

inline void ShowActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Clicks `text` in the drop-down list of `combo`.
inline void PickFromList(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // Qt's QTRY_ macros report to a Qt test log, not to GoogleTest.
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

// Focuses `input` with a click and selects its whole text with Home, Shift+End.
inline void ClickAndSelectAll(QWidget* input) {
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClick(input, Qt::Key_Home);
    QTest::keyClick(input, Qt::Key_End, Qt::ShiftModifier);
}

// Replaces the whole text of `input` by typing `text` over it.
inline void TypeOver(QWidget* input, const QString& text) {
    ClickAndSelectAll(input);
    QTest::keyClicks(input, text);
}

} // namespace selection::testing
