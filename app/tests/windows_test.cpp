// The start-up's connections between windows of different libraries.
#include "app/program.h"
#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/ui/testing.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"
#include "selection/tests/window_helpers.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using platform::testing::BoxRecorder;
using selection::testing::ShowActive;

namespace {

// The four windows in the start-up's order, connected as the start-up does.
class ConnectedWindows : public ::testing::Test {
protected:
    // The globals have to point to the windows before ConnectWindows runs, because it passes Form3
    // and Form1 straight to QObject::connect.
    void SetUp() override {
        Form3 = form3.get();
        Form2 = form2.get();
        Form1 = form1.get();
        AboutBox = aboutBox.get();
        ConnectWindows();
    }
    void TearDown() override {
        // Clears the globals while the windows still exist. The members are destroyed after
        // TearDown, so no global points to a destroyed window.
        AboutBox = nullptr;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }

    BoxRecorder boxes;
    // Members are constructed in the order of declaration, which gives the start-up's window
    // order, and destroyed in reverse, so the about box goes first and this window last.
    std::unique_ptr<TForm3> form3 = std::make_unique<TForm3>();
    std::unique_ptr<TForm2> form2 = std::make_unique<TForm2>();
    std::unique_ptr<TForm1> form1 = std::make_unique<TForm1>();
    std::unique_ptr<TAboutBox> aboutBox = std::make_unique<TAboutBox>();
};

TEST_F(ConnectedWindows, TheMainWindowsSelectButtonShowsTheSelectionWindow) {
    QPushButton* select = form3->btnSelect;
    EXPECT_EQ(select->text(), "选型&M");
    EXPECT_EQ(select->geometry(), QRect(386, 11, 61, 32));
    EXPECT_EQ(select->toolTip(), "模块选型");
    // Hidden first, so that its being visible after the click can be put down to the click.
    form1->hide();
    ShowActive(*form3);

    QTest::mouseClick(select, Qt::LeftButton);
    EXPECT_TRUE(form1->isVisible());
    // Activation arrives as an event, so the event loop has to run before isActiveWindow can be
    // checked.
    QTest::qWait(50);
    EXPECT_TRUE(form1->isActiveWindow());

    // Alt+M from the main window brings it to the front again.
    ShowActive(*form3);
    QTest::keyClick(form3->windowHandle(), Qt::Key_M, Qt::AltModifier);
    // A button's shortcut goes through an animated click that releases the button about 100 ms
    // later, hence a longer wait than after the mouse click.
    QTest::qWait(300);
    EXPECT_TRUE(form1->isActiveWindow());

    // In the Tab order it follows the about button.
    ShowActive(*form3);
    form3->BitBtn2->setFocus();
    QTest::keyClick(form3->BitBtn2, Qt::Key_Tab);
    EXPECT_TRUE(select->hasFocus());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ConnectedWindows, EveryWindowCarriesTheProgramIcon) {
    // The element type is spelled out because a braced list of pointers to different classes has
    // no common type to deduce.
    for (const QWidget* window : std::initializer_list<const QWidget*>{form3.get(), aboutBox.get(),
                                                                       form2.get(), form1.get()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QIcon icon = window->windowIcon();
        for (int size : {16, 32, 48, 256})
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // The coil casing's blue, from the built-in picture.
        EXPECT_EQ(icon.pixmap(64).toImage().pixelColor(32, 10), QColor(0x2f, 0x5d, 0x8a));
    }
}

} // namespace
