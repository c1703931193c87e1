// Typing into the main window: the key filter, committed input-method text,
// the decimal separator, texts shown from their start, and the property a
// focused box gives.

#include "main_window_fixture.h"

#include <QClipboard>
#include <QRadioButton>

using platform::testing::CommitText;
using platform::testing::ShownFromStart;

TEST_F(MainWindow, KeyFilterKeepsDigitsMinusPointAndBackspace) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"-.-..3-", "-.-..3-"}, // no test of position or count
        {"1a b,2+", "12"},      // letters, blanks, commas and plus signs have no effect
        {"x", ""},
    };
    for (const Case& c : cases) {
        Type(f()->edtt1, QString());
        QTest::keyClicks(f()->edtt1, c.keys);
        EXPECT_EQ(f()->edtt1->text(), c.shown) << c.keys;
    }
    QTest::keyClick(f()->edtt1, Qt::Key_Backspace);
    QTest::keyClicks(f()->edtt1, "9");
    EXPECT_EQ(f()->edtt1->text(), "9");

    // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A arrive as control characters and are
    // dropped: nothing is pasted, cut or selected.
    QApplication::clipboard()->setText("777");
    Type(f()->edtd1, "45");
    f()->edtd1->setSelection(0, 1);
    for (Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_C})
        QTest::keyClick(f()->edtd1, key, Qt::ControlModifier);
    EXPECT_EQ(f()->edtd1->text(), "45");
    EXPECT_EQ(f()->edtd1->selectedText(), "4");
    EXPECT_EQ(QApplication::clipboard()->text(), "777");

    // Every one of the twenty inputs filters.
    for (QLineEdit* box : {f()->edtcmh, f()->edtxinfeng, f()->edtt1,  f()->edtts1, f()->edtxd1,
                           f()->edtd1,  f()->edth1,      f()->edttl1, f()->edtt2,  f()->edtts2,
                           f()->edtxd2, f()->edtd2,      f()->edth2,  f()->edttl2, f()->edtt4,
                           f()->edtts4, f()->edtxd4,     f()->edtd4,  f()->edth4,  f()->edttl4}) {
        Type(box, "a5e");
        EXPECT_EQ(box->text(), "5") << box->objectName().toStdString();
    }
}

TEST_F(MainWindow, CommittedTextGoesThroughTheKeyFilter) {
    struct Case {
        const char* commit;
        const char* shown;
    };
    const Case cases[] = {
        {"é", ""},                         // a dead key
        {"œ", ""},                         // a compose sequence
        {"。", ""},                        // a Chinese input method's point
        {"1.5", "1.5"},      {"-2", "-2"}, // the minus sign passes here
        {"1，2。3a", "123"},
    };
    for (const Case& c : cases) {
        Type(f()->edtt1, QString());
        CommitText(f()->edtt1, QString::fromUtf8(c.commit));
        EXPECT_EQ(f()->edtt1->text(), QString::fromUtf8(c.shown)) << c.commit;
    }
    // What is still being composed is no input; only its commit is.
    Type(f()->edtcmh, "7");
    CommitText(f()->edtcmh, "", "zhong");
    EXPECT_EQ(f()->edtcmh->text(), "7");
    CommitText(f()->edtcmh, "中");
    EXPECT_EQ(f()->edtcmh->text(), "7");
    CommitText(f()->edtcmh, "５0"); // a full-width digit is no digit
    EXPECT_EQ(f()->edtcmh->text(), "70");
}

TEST_F(MainWindow, WrittenTextsShowFromTheirStart) {
    Type(f()->edtt1, "99.5");
    Type(f()->edtts1, "99");
    Calculate();
    EXPECT_EQ(Shown(1), QStringList({"99", "98.21", "17837.59", "47978.013", "96.89", "0.595"}));
    for (QLineEdit* box : {f()->edth1, f()->edtd1, f()->edtxd1, f()->edttl1, f()->edtmidu1,
                           f()->edth3, f()->edtquan, f()->edthancha}) {
        EXPECT_TRUE(ShownFromStart(box)) << box->objectName().toStdString();
    }
    // The user's own typing leaves the cursor behind what was typed.
    Type(f()->edth1, "47978.013");
    EXPECT_EQ(f()->edth1->cursorPosition(), 9);
    EXPECT_FALSE(ShownFromStart(f()->edth1));
}

TEST_F(MainWindow, FocusingAPropertyBoxMakesItTheGivenProperty) {
    // Tab from the wet bulb through phi, d, h and tl checks each in turn.
    QTest::mouseClick(f()->edtts1, Qt::LeftButton);
    for (QRadioButton* radio : {f()->rbxd1, f()->rbd1, f()->rbh1, f()->rbtl1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }
    EXPECT_FALSE(f()->rbts1->isChecked());
    // The dew point is given now: the calculation reads (and refills) edttl1.
    Calculate();
    EXPECT_EQ(boxes.texts(), QStringList({kMissing}));
    EXPECT_EQ(Shown(1), QStringList({"17.636", "39.12", "8.821", "49.769", "12", "1.17"}));
    EXPECT_TRUE(f()->rbtl1->isChecked());

    // Clicking into a calculated box makes its shown, rounded text the input.
    QTest::mouseClick(f()->edtxd1, Qt::LeftButton);
    EXPECT_TRUE(f()->rbxd1->isChecked());
    EXPECT_FALSE(f()->rbtl1->isChecked());
    Calculate();
    EXPECT_EQ(f()->edtxd1->text(), "39.12");
    EXPECT_TRUE(f()->rbxd1->isChecked());

    // A click on a radio button selects without moving into the box; other
    // groups and the dry-bulb and display boxes change nothing.
    QTest::mouseClick(f()->rbh2, Qt::LeftButton);
    EXPECT_TRUE(f()->rbh2->isChecked());
    EXPECT_FALSE(f()->edth2->hasFocus());
    EXPECT_TRUE(f()->rbxd1->isChecked());
    QTest::mouseClick(f()->edtt2, Qt::LeftButton);
    QTest::mouseClick(f()->edtmidu2, Qt::LeftButton);
    EXPECT_TRUE(f()->rbh2->isChecked());
    EXPECT_TRUE(f()->rbts4->isChecked());
}

TEST_F(MainWindow, DecimalCommaIsTypedAndWritten) {
    platform::SetDecimalSeparator(',');
    Open();
    EXPECT_EQ(f()->edtts1->text(), "19,5");
    Type(f()->edtt2, "3.5,");
    EXPECT_EQ(f()->edtt2->text(), "35,");
    Type(f()->edtt2, "35");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Shown(1), QStringList({"19,5", "49,6", "11,226", "55,904", "15,647", "1,168"}));
    EXPECT_EQ(Results()[0], "99,03");
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(f()->edtts1->text(), "19,5");
}
