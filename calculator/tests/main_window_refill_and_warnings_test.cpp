// Where the main window's calculation stops or fills in: empty inputs
// refilled, unphysical and out-of-range inputs warned of, texts that are no
// number and floating-point errors in the error box.

#include "main_window_fixture.h"

TEST_F(MainWindow, UnphysicalInputStopsWithItsWarning) {
    struct Case {
        QLineEdit* TForm3::*t;
        QLineEdit* TForm3::*box;
        const char* dry;
        const char* typed;
    };
    const Case cases[] = {
        {&TForm3::edtt1, &TForm3::edtxd1, "27", "100.01"},
        {&TForm3::edtt1, &TForm3::edtts1, "27", "28"},
        {&TForm3::edtt1, &TForm3::edttl1, "27", "27.2"},
        {&TForm3::edtt1, &TForm3::edttl1, "-1", "-1"},
        {&TForm3::edtt2, &TForm3::edttl2, "71", "71"},
        {&TForm3::edtt2, &TForm3::edtxd2, "35", "-10"},
        {&TForm3::edtt4, &TForm3::edth4, "20", "-5"},
        // At or above the barometric pressure the humidity ratio would turn
        // negative: saturated air at 100 °C fails.
        {&TForm3::edtt4, &TForm3::edtxd4, "100", "100"},
        {&TForm3::edtt1, &TForm3::edtts1, "120", "110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dry) + " / " + c.typed);
        Open();
        Calculate(); // the start texts, for what stays on screen
        const QStringList mixed = Mixed(), results = Results();
        Type(f()->*c.t, c.dry);
        QLineEdit* box = f()->*c.box;
        Type(box, c.typed);
        f()->edtcmh->setFocus();
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const BoxRecord& warning = boxes.boxes()[0];
        EXPECT_EQ(warning.text, kUnphysical);
        EXPECT_EQ(warning.caption, "警告");
        EXPECT_EQ(warning.icon, BoxIcon::Warning);
        EXPECT_EQ(warning.owner, f());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(box->selectedText(), c.typed);
        EXPECT_EQ(Mixed(), mixed);
        EXPECT_EQ(Results(), results);
    }
}

TEST_F(MainWindow, AStopInOneStateLeavesTheOthers) {
    Type(f()->edtt1, "27");
    Type(f()->edtxd1, "50");
    Type(f()->edtxd2, "-10");
    Calculate();
    EXPECT_EQ(boxes.texts(), QStringList({kUnphysical}));
    EXPECT_EQ(Shown(1), QStringList({"19.569", "50", "11.318", "56.139", "15.773", "1.168"}));
    EXPECT_EQ(Shown(2), QStringList({"28", "-10", "", "", "", ""}));
    EXPECT_EQ(Shown(4), QStringList({"13", "", "", "", "", ""}));
    EXPECT_EQ(Mixed(), QStringList(7, ""));
    EXPECT_TRUE(f()->edtxd2->hasFocus());
}

TEST_F(MainWindow, EmptyInputsAreRefilled) {
    struct Case {
        std::vector<QLineEdit * TForm3::*> empty;
        QStringList messages;
        std::vector<QLineEdit * TForm3::*> refilled;
        QStringList texts;
        QLineEdit* TForm3::*focus;
        bool selected; // a given box is rewritten when its state is shown
    };
    const Case cases[] = {
        {{&TForm3::edtt1, &TForm3::edtts1},
         {kMissing, kMissing},
         {&TForm3::edtt1, &TForm3::edtts1},
         {"27", "19.5"},
         &TForm3::edtts1,
         false},
        {{&TForm3::edtt4}, {kMissing}, {&TForm3::edtt4}, {"13"}, &TForm3::edtt4, true},
        {{&TForm3::edtt4, &TForm3::edtts4},
         {kMissing, kMissing},
         {&TForm3::edtt4, &TForm3::edtts4},
         {"13", "12"},
         &TForm3::edtts4,
         false},
        {{&TForm3::edtxinfeng},
         {"请输入新风比！"},
         {&TForm3::edtxinfeng},
         {"30"},
         &TForm3::edtxinfeng,
         true},
        {{&TForm3::edtcmh}, {"请输入风量！"}, {&TForm3::edtcmh}, {"12345"}, &TForm3::edtcmh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages.join(" ").toStdString());
        Open();
        for (auto box : c.empty)
            Type(f()->*box, QString());
        boxes.clear();
        Calculate();
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const BoxRecord& box : boxes.boxes()) {
            EXPECT_EQ(box.caption, "提示");
            EXPECT_EQ(box.icon, BoxIcon::Information);
            EXPECT_EQ(box.owner, f());
        }
        for (size_t i = 0; i < c.refilled.size(); ++i)
            EXPECT_EQ((f()->*c.refilled[i])->text(), c.texts[i]);
        QLineEdit* focus = f()->*c.focus;
        EXPECT_TRUE(focus->hasFocus());
        EXPECT_EQ(focus->selectedText(), c.selected ? focus->text() : QString());
    }
    // The last case: the air volume refilled, and the results follow from it.
    EXPECT_EQ(Results(), QStringList({"122.25", "67.04", "55.21", "78.66", "29.16"}));
}

TEST_F(MainWindow, RefilledStatesShowTheirValues) {
    Type(f()->edtt1, QString());
    Type(f()->edtts1, QString());
    Type(f()->edtt4, QString());
    Calculate();
    EXPECT_EQ(Shown(1), kIndoorStart);
    EXPECT_EQ(Shown(4), QStringList({"13", "100", "9.486", "37.082", "13.088", "1.227"}));
    Open();
    Type(f()->edtt4, QString());
    Type(f()->edtts4, QString());
    Calculate();
    EXPECT_EQ(Shown(4), QStringList({"12", "89.21", "8.449", "34.462", "11.361", "1.227"}));
    Open();
    Type(f()->edtxinfeng, QString());
    Calculate();
    EXPECT_EQ(f()->edtxinfeng->text(), "30");
    EXPECT_EQ(Results(), kResultsStart);
}

TEST_F(MainWindow, ATextThatIsNoNumberEndsInTheErrorBox) {
    struct Case {
        QLineEdit* TForm3::*box;
        const char* typed;
    };
    const Case cases[] = {
        {&TForm3::edtt1, "-"},       {&TForm3::edtt1, "1.2.3"}, {&TForm3::edtts2, "5-"},
        {&TForm3::edtxinfeng, "--"}, {&TForm3::edtcmh, "5-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Type(f()->*c.box, c.typed);
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QString("'%1' is not a valid floating point value").arg(c.typed));
        EXPECT_EQ(boxes.boxes()[0].caption, "空气参数计算");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Error);
        EXPECT_TRUE(f()->rzbtbtn1->hasFocus()); // no box got the focus
        EXPECT_EQ(Results(), QStringList(5, ""));
        if (c.box == &TForm3::edtt1) {
            EXPECT_EQ(Shown(1), QStringList({"19.5", "", "", "", "", ""}));
        }
    }
    // A bad air volume: the new mixed state beside the old results.
    EXPECT_EQ(Mixed(), kMixedStart);
}

TEST_F(MainWindow, FloatingPointErrorsAndTheRangeWarningEndTheCalculation) {
    // pv = 0 passes the check, and the dew point then divides by zero.
    const std::pair<QLineEdit * TForm3::*, QStringList> zero[] = {
        {&TForm3::edtxd1, {"19.5", "0", "", "", "", ""}},
        {&TForm3::edtd1, {"19.5", "", "0", "", "", ""}},
    };
    for (const auto& [box, shown] : zero) {
        Open();
        Type(f()->*box, "0");
        boxes.clear();
        Calculate();
        EXPECT_EQ(boxes.texts(), QStringList({"Floating point division by zero"}));
        EXPECT_EQ(Shown(1), shown);
    }
    // A dry bulb out of range is reported before the given box is read: the
    // empty wet bulb is not refilled.
    Open();
    Type(f()->edtt1, "200");
    Type(f()->edtts1, QString());
    boxes.clear();
    Calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "数据超出范围，请重新输入t！");
    EXPECT_EQ(boxes.boxes()[0].caption, "警告");
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(f()->edtts1->text(), "");
    EXPECT_EQ(f()->edtmidu1->text(), "");
    // A state at -70 °C given by phi: the wet-bulb search leaves the range.
    Open();
    Type(f()->edtt2, "-70");
    Type(f()->edtxd2, "50");
    boxes.clear();
    Calculate();
    EXPECT_EQ(boxes.texts(), QStringList({"数据超出范围，请重新输入t！"}));
    EXPECT_EQ(Shown(1), kIndoorStart);
    EXPECT_EQ(f()->edtmidu2->text(), "");
}
