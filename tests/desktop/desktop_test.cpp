// The windows on a real X server with a window manager (run under
// on_desktop.sh): activation and keyboard focus between the windows, Tab and
// the radio buttons, the click area's double-click, frames and centring. The
// input is real X input made with xdotool; the test waits with the event loop
// running, and every wait has a time-out that fails.

#include "app/program.h"
#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "export/tests/recording_server.h"
#include "platform/ui/bindings.h"
#include "platform/ui/testing.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using exporting::testing::RecordingServer;
using platform::Text;
using platform::testing::BoxRecorder;

namespace {

constexpr int kTimeout = 10000; // ms; a wait that runs out fails the test

// Waits with the event loop running until the condition holds, then checks it
// the GoogleTest way (Qt's QTRY_ macros would report to a Qt test log and
// leave the test passing).
#define ASSERT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, kTimeout);                   \
        ASSERT_EQ(actual, expected);                                                               \
    } while (0)
#define ASSERT_EVENTUALLY_TRUE(condition)                                                          \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return bool(condition); }, kTimeout);                          \
        ASSERT_TRUE(condition);                                                                    \
    } while (0)

// Runs one of the X tools to its end and returns what it wrote.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    const bool ended =
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kTimeout);
    EXPECT_TRUE(ended) << program.toStdString() << " " << args.join(' ').toStdString();
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString()
                                     << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Left-clicks `count` times at `local` (the centre by default) of `widget`.
void ClickAt(QWidget* widget, QPoint local = {-1, -1}, int count = 1) {
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    const QPoint at = widget->mapToGlobal(local);
    // No --sync: it waits for a motion that never comes when the pointer is
    // there already; the server takes the move and the click in their order.
    Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                    "--repeat", QString::number(count), "--delay", "60", "1"});
}

// Keys typed into whichever window has the X input focus.
void Key(const QString& keys) {
    Run("xdotool", {"key", "--delay", "40", keys});
}

// Time for the window manager to act on what the program asked of it (an
// activation, a move) before the test looks; waiting proves nothing by itself.
void Settle() {
    QTest::qWait(300);
}

// An X property of a window as xprop prints it.
QString Property(const QWidget* window, const char* name) {
    return Run("xprop", {"-id", QString::number(window->winId()), QString::fromLatin1(name)});
}

// Numbers in an xprop or xwininfo answer.
QList<int> Numbers(const QString& text, const QString& pattern) {
    QList<int> out;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text))
        out << m.captured(1).toInt(nullptr, 0); // decimal, or hex with 0x
    return out;
}

// The outer rectangle of a window's frame as the X server has it: the client
// area's place on the screen and the frame extents the window manager set.
QRect FrameOnScreen(const QWidget* window) {
    const QString info = Run("xwininfo", {"-id", QString::number(window->winId())});
    const QList<int> at = Numbers(info, R"(Absolute upper-left [XY]:\s+(-?\d+))");
    const QList<int> size = Numbers(info, R"((?:Width|Height):\s+(\d+))");
    const QList<int> extents = Numbers(Property(window, "_NET_FRAME_EXTENTS"), R"((\d+))");
    if (at.size() != 2 || size.size() != 2 || extents.size() != 4) {
        ADD_FAILURE() << info.toStdString();
        return {};
    }
    return QRect(at[0] - extents[0], at[1] - extents[2], size[0] + extents[0] + extents[1],
                 size[1] + extents[2] + extents[3]);
}

// The desktop's free area as the window manager tells it.
QRect WorkArea() {
    const QList<int> area = Numbers(Run("xprop", {"-root", "_NET_WORKAREA"}), R"((\d+))");
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

class Desktop : public ::testing::Test {
protected:
    // The four windows as the program creates them; the main window shown.
    void SetUp() override {
        form3 = std::make_unique<TForm3>();
        Form3 = form3.get();
        form3->winId();
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        form1 = std::make_unique<TForm1>();
        Form1 = form1.get();
        about = std::make_unique<TAboutBox>();
        AboutBox = about.get();
        ConnectWindows();
        form3->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form3.get(), kTimeout));
    }
    void TearDown() override {
        AboutBox = nullptr;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }

    void ClickLine(int row) {
        QListWidget* list = form1->ListBox1;
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    // After a list click: the coil window is up, and the selection window is
    // still (or again) the active one, the keyboard in its list.
    void ExpectFocusBackInTheList() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get(), kTimeout));
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), form1.get());
        EXPECT_EQ(QApplication::focusWidget(), form1->ListBox1);
    }

    // "H x W" of the coil window's size boxes.
    std::string CoilSize() const {
        return (Text(form2->ComboBox1) + " x " + Text(form2->ComboBox2)).toStdString();
    }

    BoxRecorder boxes;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TAboutBox> about;
};

} // namespace

TEST_F(Desktop, ListClickLeavesTheKeyboardInTheListFirstTimeAndAfterHiding) {
    ClickAt(form3->btnSelect);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get(), kTimeout));
    ClickAt(form1->Button1);
    ASSERT_EVENTUALLY_EQ(form1->ListBox1->count(), 9);

    // The very first showing of the coil window.
    ClickLine(0);
    ExpectFocusBackInTheList();
    EXPECT_EQ(CoilSize(), "15 x 25");
    Key("Down");
    ASSERT_EVENTUALLY_EQ(CoilSize(), "15 x 26");
    EXPECT_EQ(form1->ListBox1->currentRow(), 1);
    EXPECT_EQ(QApplication::activeWindow(), form1.get());

    // Hidden by its exit button (the click makes it active first), then shown
    // again by a click on another line.
    ClickAt(form2->Button5);
    ASSERT_EVENTUALLY_TRUE(!form2->isVisible());
    ClickLine(2);
    ExpectFocusBackInTheList();
    EXPECT_EQ(CoilSize(), "16 x 24");
    Key("Down");
    ASSERT_EVENTUALLY_EQ(CoilSize(), "16 x 25");
    Key("Up");
    ASSERT_EVENTUALLY_EQ(CoilSize(), "16 x 24");
    EXPECT_EQ(QApplication::activeWindow(), form1.get());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Desktop, WithNoLineSelectedTheCoilWindowBecomesActive) {
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get(), kTimeout));
    form1->ListBox1->setFocus();
    form1->Action1Execute();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form2.get(), kTimeout));
}

TEST_F(Desktop, TabEntersARadioGroupAtItsCheckedButton) {
    // The focus-entry handler checks d; Tab from the ratio box goes to d, and
    // Space there changes nothing.
    ClickAt(form3->edtd1);
    ASSERT_TRUE(form3->rbd1->isChecked());
    ClickAt(form3->edtxinfeng);
    Key("Tab");
    ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), form3->rbd1);
    Key("space");
    Settle();
    EXPECT_TRUE(form3->rbd1->isChecked());

    // An arrow key moves the check; Tab then comes back to the new one.
    Key("Down");
    ASSERT_EVENTUALLY_TRUE(form3->rbh1->isChecked());
    ClickAt(form3->edtxinfeng);
    Key("Tab");
    ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), form3->rbh1);

    // The reset checks ts again.
    ClickAt(form3->rzbtbtn3);
    ClickAt(form3->edtxinfeng);
    Key("Tab");
    ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), form3->rbts1);
    Key("Tab");
    ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), form3->edtt1);
}

TEST_F(Desktop, DoubleClickOnTheClickAreaExportsOnce) {
    RecordingServer server;
    struct Case {
        int clicks, exports;
    };
    // The press that follows a double-click starts a new click.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 2}};
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        ClickAt(form3->Image1, {60, 20}, c.clicks);
        total += c.exports;
        ASSERT_EVENTUALLY_EQ(server.applications(), total);
        Settle();
        EXPECT_EQ(server.applications(), total);
        QTest::qWait(QApplication::doubleClickInterval()); // the next clicks start afresh
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Desktop, MainWindowAndAboutBoxAreCentredByTheirFrames) {
    const QRect area = WorkArea();
    ASSERT_FALSE(area.isEmpty());
    auto expectCentred = [&](const QWidget* window) {
        SCOPED_TRACE(window->objectName().toStdString());
        QRect frame;
        // The program moves the window once the window manager has framed it.
        (void)QTest::qWaitFor(
            [&] {
                frame = FrameOnScreen(window);
                return std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <=
                           1 &&
                       std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 1;
            },
            kTimeout);
        EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GT(frame.height(), window->height()); // a real frame around it
    };
    expectCentred(form3.get());

    // The about box runs modally: look at it from within its own loop.
    bool seen = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!about->isVisible() || !QTest::qWaitForWindowExposed(about.get(), kTimeout))
            return;
        poll.stop();
        seen = true;
        expectCentred(about.get());
        Key("Escape");
    });
    poll.start();
    ClickAt(form3->BitBtn2);
    ASSERT_EVENTUALLY_TRUE(seen && !about->isVisible());
}

TEST_F(Desktop, WindowsAskForNoMaximiseAndShowTheIcon) {
    form1->show();
    form2->show();
    for (QWidget* window : {static_cast<QWidget*>(form3.get()), static_cast<QWidget*>(form1.get()),
                            static_cast<QWidget*>(form2.get())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kTimeout));
        Settle();
        // The Motif hints: flags, functions, decorations. The frame stays
        // sizeable; of the title bar's buttons only minimise and close.
        const QList<int> hints =
            Numbers(Property(window, "_MOTIF_WM_HINTS"), R"((?:=|,)\s*(0x[0-9a-f]+|\d+))");
        ASSERT_GE(hints.size(), 3);
        constexpr int kResize = 2, kMinimize = 8, kMaximize = 16, kClose = 32;
        const int functions = hints[1];
        EXPECT_TRUE(functions & kResize) << functions;
        EXPECT_TRUE(functions & kMinimize) << functions;
        EXPECT_TRUE(functions & kClose) << functions;
        EXPECT_FALSE(functions & kMaximize) << functions;
        EXPECT_TRUE(Property(window, "_NET_WM_ICON").contains("Icon (16 x 16)"));
    }
}
