#include "platform/ui/bindings.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

TEST(UserChange, OnlyTheUsersEditsAndPicksCount) {
    Form form;
    auto* combo = Place(new QComboBox(&form), 0, 0, 60, 21);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems({"6", "16"});
    StepFromShownText(combo);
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

    // A typed key and a pick with the arrow key are. The written text is
    // shown from its start, the cursor before its first character.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->currentText(), "6");
    EXPECT_EQ(changes, 1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "16");
    EXPECT_EQ(changes, 2);
}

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
    const auto at = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    struct Step {
        const char* what;
        std::function<void()> input;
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
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(1));
             QTest::mouseMove(viewport, at(2));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(2));
         },
         2, 2},
        {"pressed on the current line, released on another",
         [&] {
             QTest::mousePress(viewport, Qt::LeftButton, {}, at(2));
             QTest::mouseMove(viewport, at(4));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(4));
         },
         4, 1},
        {"the program's own selection after a click", [&] { list->setCurrentRow(1); }, 1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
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
