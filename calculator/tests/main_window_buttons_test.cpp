// The main window's buttons and keys: reset, Enter and Esc, the access keys
// and the about box.

#include "main_window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <functional>

TEST_F(MainWindow, ResetWritesItsOwnTexts) {
    Type(f()->edttl1, "12");
    Type(f()->edtxd4, "90");
    Calculate();
    f()->edtxinfeng->setFocus();
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2,
                     f()->edtt4, f()->edtts4}),
              QStringList({"30000", "30", "27", "19.5", "35", "28", "14", "13"}));
    // The six texts leave out the dry bulb, checked above; only the wet bulb keeps a value, so the
    // typed 12 and 90 must be gone along with the calculated texts.
    EXPECT_EQ(Shown(1), QStringList({"19.5", "", "", "", "", ""}));
    EXPECT_EQ(Shown(4), QStringList({"13", "", "", "", "", ""}));
    EXPECT_EQ(Mixed(), QStringList(7, ""));
    EXPECT_EQ(Results(), QStringList(5, ""));
    for (QRadioButton* radio : {f()->rbts1, f()->rbts2, f()->rbts4})
        EXPECT_TRUE(radio->isChecked());
    // These two belong to the boxes typed into above; a column left with two checked buttons would
    // fail here.
    EXPECT_FALSE(f()->rbtl1->isChecked());
    EXPECT_FALSE(f()->rbxd4->isChecked());
    EXPECT_EQ(f()->Edit1->text(), "3621.64429"); // hidden boxes are left alone
}

TEST_F(MainWindow, EnterCalculatesAFocusedButtonTakesItEscEnds) {
    Type(f()->edtts2, "28");
    QTest::keyClick(f()->edtts2, Qt::Key_Return);
    EXPECT_EQ(Results(), kResultsStart);

    // The results are filled at this point, so five empty texts prove that reset ran; had Enter
    // gone to the default button, they would have been calculated again.
    f()->rzbtbtn3->setFocus();
    QTest::keyClick(f()->rzbtbtn3, Qt::Key_Return);
    EXPECT_EQ(Results(), QStringList(5, "")); // reset, not calculated
    // After the reset edtxd1 is empty, and checking rbxd1 makes it the box to be read. The single
    // message therefore shows that Enter reached the calculation.
    QTest::mouseClick(f()->rbxd1, Qt::LeftButton);
    QTest::keyClick(f()->rbxd1, Qt::Key_Return); // a radio button passes Enter on
    EXPECT_EQ(boxes.texts(), QStringList({kMissing}));

    QTest::keyClick(f()->edtt1, Qt::Key_Escape);
    EXPECT_FALSE(f()->isVisible());
}

TEST_F(MainWindow, AccessKeys) {
    // Qt animates a button pressed by its access key and delivers the click from a timer about 100
    // ms later, so the results can only be checked after the wait.
    QTest::keyClick(f()->windowHandle(), Qt::Key_C, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(Results(), kResultsStart);
    QTest::keyClick(f()->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(f()->edtcmh->text(), "30000");

    // The about box runs its own event loop and holds up the code below until it closes, so its
    // check and its Esc are scheduled beforehand: 400 ms leaves time for the delayed click.
    bool shown = false;
    QTimer::singleShot(400, [&] {
        shown = QApplication::activeModalWidget() == about.get();
        QTest::keyClick(about.get(), Qt::Key_Escape);
    });
    QTest::keyClick(f()->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTest::qWait(800);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about->isVisible());
    // The buttons' access keys work only in the active window; without this Alt+X would find no
    // button.
    QApplication::setActiveWindow(f()); // the desktop gives it back after a modal box

    QTest::keyClick(f()->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(f()->isVisible());
}

TEST_F(MainWindow, AboutBoxIsModalAndClosesBackToTheWindow) {
    const TAboutBox* box = about.get();
    EXPECT_EQ(box->windowTitle(), "About");
    EXPECT_EQ(box->size(), QSize(266, 178));
    EXPECT_EQ(box->grp1->geometry(), QRect(8, 8, 249, 129));
    EXPECT_TRUE(box->grp1->title().isEmpty());
    EXPECT_EQ(box->lbl1->text(), "工况计算");
    EXPECT_EQ(box->lbl2->text(), " Air-Conditioning");
    EXPECT_EQ(box->lbl3->pos(), QPoint(112, 70));
    EXPECT_EQ(box->Label1->pos(), QPoint(112, 96));
    EXPECT_EQ(box->btn1->geometry(), QRect(88, 144, 89, 25));
    EXPECT_EQ(box->btn1->text(), "确定");
    // QRect::right() is left + width - 1, so in the 249 wide group a label may reach column 247,
    // one short of the last.
    for (QLabel* label : box->grp1->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), box->grp1->width() - 2);

    // Enter and Esc each close it; the second showing keeps the place.
    QPoint first;
    int round = 0;
    // Runs inside the box's modal loop, since the click that opens it returns only after closing.
    // It reads round by reference, so one function serves both showings.
    std::function<void()> answer = [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), about.get());
        EXPECT_TRUE(about->isVisible());
        if (round == 0) {
            first = about->pos();
            about->move(first + QPoint(30, 20));
            QTest::keyClick(about.get(), Qt::Key_Return);
        } else {
            EXPECT_EQ(about->pos(), first + QPoint(30, 20));
            QTest::keyClick(about.get(), Qt::Key_Escape);
        }
    };
    for (round = 0; round < 2; ++round) {
        QTimer::singleShot(0, answer);
        QTest::mouseClick(f()->BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    }
    QTimer::singleShot(0, [&] { QTest::mouseClick(about->btn1, Qt::LeftButton); });
    QTest::mouseClick(f()->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(f()->isVisible());
}
