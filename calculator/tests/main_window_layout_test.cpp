// The main window as it opens: its texts, where its controls stand and the
// Tab order.

#include "main_window_fixture.h"
#include "platform/ui/bindings.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

// Checks the window as Open() leaves it, before any calculation: its start texts and flags, the
// place and size of its controls, and the path of the focus. The first two tests only read widget
// properties. The last two send real clicks and Tab keys, so they depend on the window being
// active, which Open() waits for. Moving the focus also changes which radio button is checked, so
// the order of the steps matters there.
TEST_F(MainWindow, StartsWithItsTextsAndTheFocusInTheAirVolume) {
    EXPECT_EQ(f()->windowTitle(), "空气参数计算");
    EXPECT_TRUE(f()->edtcmh->hasFocus());
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2,
                     f()->edtt4, f()->edtts4}),
              QStringList({"10000", "30", "27", "19.5", "35", "28", "14", "13"}));
    const QStringList written = {"edtcmh", "edtxinfeng", "edtt1", "edtts1",
                                 "edtt2",  "edtts2",     "edtt4", "edtts4"};
    // Walks all the line edits, hidden ones included, so a new box with a start text fails here
    // until its object name is added to the list above.
    for (QLineEdit* box : f()->findChildren<QLineEdit*>()) {
        if (!written.contains(box->objectName())) {
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        }
    }
    // The wet bulb is the given property at the start, which fits the start texts: of each input
    // state only the dry bulb and the wet bulb are filled.
    for (QRadioButton* radio : {f()->rbts1, f()->rbts2, f()->rbts4})
        EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(f()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f()->size(), QSize(594, 277)); // 602 x 311 with the frame
}

TEST_F(MainWindow, ControlsStandWhereDesigned) {
    // The rectangle is relative to the widget's parent, so controls in different groups can have
    // nearly the same coordinates. The text is compared for buttons and group boxes only; for
    // other widgets it stays empty and is not read.
    struct Expected {
        QWidget* widget;
        QRect rect;
        QString text;
    };
    const Expected table[] = {
        {f()->edtcmh, {68, 17, 49, 21}, ""},
        {f()->edtxinfeng, {172, 17, 49, 21}, ""},
        {f()->rzbtbtn1, {244, 11, 61, 32}, "计算&C"},
        {f()->rzbtbtn3, {315, 11, 61, 32}, "重置&R"},
        {f()->Image1, {454, 8, 127, 38}, ""},
        {f()->RzRadioGroup1, {12, 56, 155, 209}, "室内参数："},
        {f()->RzRadioGroup2, {175, 56, 97, 209}, "室外参数："},
        {f()->RzGroupBox1, {280, 56, 81, 209}, "混合参数："},
        {f()->RzRadioGroup4, {369, 56, 97, 209}, "出风参数："},
        {f()->edtt1, {98, 20, 49, 21}, ""},
        {f()->edtmidu1, {98, 180, 49, 21}, ""},
        {f()->rbts1, {65, 48, 36, 17}, "ts"},
        {f()->rbxd1, {65, 75, 36, 17}, "Φ"},
        {f()->rbtl1, {65, 155, 36, 17}, "tl"},
        {f()->edtxd2, {40, 73, 49, 21}, ""},
        {f()->rbd2, {7, 102, 36, 17}, "d"},
        {f()->edth3, {24, 126, 49, 21}, ""},
        {f()->edttl4, {40, 153, 49, 21}, ""},
        {f()->rbh4, {7, 128, 36, 17}, "h"},
        {f()->edtquan, {524, 76, 57, 21}, ""},
        {f()->edtqian, {524, 132, 57, 21}, ""},
        {f()->edthancha, {524, 188, 57, 21}, ""},
        {f()->BitBtn2, {472, 224, 53, 33}, "关于&A"},
        {f()->rzbtbtn2, {532, 224, 53, 33}, "退出&X"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.widget->objectName().toStdString());
        EXPECT_EQ(e.widget->geometry(), e.rect);
        // Radio buttons are abstract buttons too, so this covers them as well as the push buttons.
        // The text is compared with its & mnemonic marker.
        if (auto* button = qobject_cast<QAbstractButton*>(e.widget)) {
            EXPECT_EQ(button->text(), e.text);
        }
        if (auto* group = qobject_cast<QGroupBox*>(e.widget)) {
            EXPECT_EQ(group->title(), e.text);
        }
    }
    // Labels end at the column's edge.
    EXPECT_EQ(f()->RzLabel12->geometry().right() + 1, 524);
    EXPECT_EQ(f()->RzLabel12->text(), "全冷量：");
    EXPECT_EQ(f()->RzLabel27->text(), "焓差：");
    EXPECT_EQ(f()->RzLabel1->pos(), QPoint(20, 21));
    EXPECT_EQ(f()->RzLabel2->text(), "新风比：");

    // No text is cut by the size of its control.
    for (QPushButton* button : f()->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The & marks the shortcut letter and is not drawn, so it is removed before measuring.
        // Twelve pixels are kept free: a button 61 wide has 49 for its text.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove('&')),
                  button->width() - 12);
    }
    for (QRadioButton* radio : f()->findChildren<QRadioButton*>()) {
        SCOPED_TRACE(radio->objectName().toStdString());
        // The size hint counts the round indicator as well as the text, so a wider font or a
        // longer caption fails here.
        EXPECT_LE(radio->sizeHint().width(), radio->width());
        EXPECT_LE(radio->fontMetrics().height(), radio->height());
    }
    for (QGroupBox* group : f()->findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() - 16);
    for (QLabel* label : f()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
        // A parent clips its children, so a label that starts left of it or runs past its right
        // side would lose part of its text.
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
    }

    // Hidden boxes exist; display boxes are read-only on the info colour.
    for (QWidget* hidden : {static_cast<QWidget*>(f()->Edit1), static_cast<QWidget*>(f()->Edit2),
                            static_cast<QWidget*>(f()->RzGroupBox2)})
        EXPECT_FALSE(hidden->isVisible());
    // A child of a hidden widget is not visible either, so hiding the group hides these seven
    // boxes with it.
    EXPECT_EQ(f()->RzGroupBox2->findChildren<QLineEdit*>().size(), 7);
    for (QLineEdit* box : {f()->edtmidu1, f()->edtmidu2, f()->edtmidu4, f()->edtt3, f()->edtxd3,
                           f()->edtmidu3, f()->edtquan, f()->edtshi}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Base), platform::InfoBackgroundColor());
    }
    EXPECT_FALSE(f()->edtt1->isReadOnly());
    EXPECT_EQ(f()->edtd2->toolTip(), "单击或双击直接输入！");
    EXPECT_TRUE(f()->edtt2->toolTip().isEmpty());
    EXPECT_EQ(f()->rzbtbtn1->toolTip(), "Enter 空气计算！");
    EXPECT_EQ(f()->rzbtbtn3->toolTip(), "数据清空");
    EXPECT_EQ(f()->rzbtbtn2->toolTip(), "Esc 退出！");
    EXPECT_FALSE(f()->Image1->toolTip().isEmpty());
}

TEST_F(MainWindow, TabOrderSkipsDisplayBoxesAndUncheckedRadioButtons) {
    QStringList order;
    f()->edtcmh->setFocus();
    // The full round has 34 stops. The limit of 40 ends the loop if Tab never comes back to the
    // air volume, and the longer list then fails the comparison.
    for (int i = 0; i < 40; ++i) {
        order << QApplication::focusWidget()->objectName();
        // Tabbing into a property box checks its radio button, but each group's radio stop comes
        // before its boxes. The walk therefore still meets rbts1, rbts2 and rbts4; a second round
        // would not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == f()->edtcmh)
            break;
    }
    // The mixture's boxes from edtt3 to edttl3 are stops even though edtt3 and edtxd3 are
    // read-only. The density boxes and the results are passed over.
    EXPECT_EQ(
        order,
        QStringList({"edtcmh", "edtxinfeng", "rbts1",    "edtt1",    "edtts1",  "edtxd1",   "edtd1",
                     "edth1",  "edttl1",     "rbts2",    "edtt2",    "edtts2",  "edtxd2",   "edtd2",
                     "edth2",  "edttl2",     "rbts4",    "edtt4",    "edtts4",  "edtxd4",   "edtd4",
                     "edth4",  "edttl4",     "edtt3",    "edtts3",   "edtxd3",  "edtd3",    "edth3",
                     "edttl3", "rzbtbtn1",   "rzbtbtn2", "rzbtbtn3", "BitBtn2", "btnSelect"}));
}

// Only the checked radio button of a group is a Tab stop, however the check
// moved there and whichever button had the focus before.
TEST_F(MainWindow, TabEntersARadioGroupAtItsCheckedButton) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QLineEdit* from; // Tab from here enters the group
        QRadioButton* stop;
        QLineEdit* next; // and Tab once more goes on to the dry bulb
    };
    // The rows hold raw pointers to the current window's widgets, so the loop must not call
    // Open(): that would destroy the window and leave them dangling. The cases share one window
    // and run in order.
    const Case cases[] = {
        {"focusing a box", [&] { QTest::mouseClick(f()->edtd1, Qt::LeftButton); }, f()->edtxinfeng,
         f()->rbd1, f()->edtt1},
        {"a click on a radio button",
         [&] {
             QTest::mouseClick(f()->rbh2, Qt::LeftButton);
             // The second click moves the check within the group, so rbh2 must give up the Tab
             // stop that it had just taken.
             QTest::mouseClick(f()->rbtl2, Qt::LeftButton);
         },
         f()->edttl1, f()->rbtl2, f()->edtt2},
        {"an arrow key",
         [&] {
             QTest::mouseClick(f()->rbxd4, Qt::LeftButton);
             // Down moves both the focus and the check from rbxd4 to the next button of the group,
             // rbd4.
             QTest::keyClick(f()->rbxd4, Qt::Key_Down);
         },
         f()->edttl2, f()->rbd4, f()->edtt4},
        {"the reset",
         [&] {
             // Clicking into the box checks rbh1 first, so the reset really has to move the check
             // and the Tab stop back to rbts1.
             QTest::mouseClick(f()->edth1, Qt::LeftButton);
             QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
         },
         f()->edtxinfeng, f()->rbts1, f()->edtt1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        // The box clicked here is the last stop before the group. If it is a property box it
        // changes the check in its own group, not in the one under test.
        QTest::mouseClick(c.from, Qt::LeftButton);
        QTest::keyClick(c.from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.stop);
        EXPECT_TRUE(c.stop->isChecked());
        // Going straight on to the dry bulb shows that the group's unchecked buttons are no stops.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.next);
    }
}
