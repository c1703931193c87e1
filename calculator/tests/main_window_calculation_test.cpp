// The main window's calculation: the states derived from each given
// property, the fresh-air ratio and the cooling load.

#include "main_window_fixture.h"

// Drives the real window as a user would: the tests type into the input boxes, click the
// calculation button and compare the texts the window writes back. The window keeps its state
// between calculations, so a rewritten box feeds the next run, and typing into a property box
// makes that property the given one. A test that needs the start values again calls Open() or
// types them back.
TEST_F(MainWindow, CalculatesTheStartTexts) {
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Shown(1), kIndoorStart);
    EXPECT_EQ(Shown(2), kOutdoorStart);
    EXPECT_EQ(Shown(4), kSupplyStart);
    EXPECT_EQ(Mixed(), kMixedStart);
    EXPECT_EQ(Results(), kResultsStart);
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
    // Hidden boxes: the indoor ps and pts, and the mixture before its test.
    EXPECT_EQ(Texts({f()->Edit1, f()->Edit2}), QStringList({"3621.64429", "2303.20829"}));
    // Humidity ratio and enthalpy mix linearly by the fresh-air share: 0.7 * 11.226 + 0.3 * 21.375
    // = 14.271. The temperature does not: linearly it would be 29.4.
    EXPECT_EQ(Texts({f()->RzEdit1, f()->RzEdit4, f()->RzEdit5}),
              QStringList({"29.43", "14.271", "66.189"}));
    EXPECT_FALSE(f()->RzEdit3->text().isEmpty());
    // The inputs are read, not rewritten.
    EXPECT_EQ(Texts({f()->edtcmh, f()->edtxinfeng, f()->edtt1, f()->edtt4}),
              QStringList({"10000", "30", "27", "14"}));
}

TEST_F(MainWindow, DerivesAStateFromEachGivenProperty) {
    struct Case {
        QLineEdit* TForm3::*box;
        const char* t;
        const char* typed;
        QStringList shown; // ts, phi, d, h, tl, rho
    };
    // The dew point comes from a fit, so saturated air at 27 °C shows 27.193, above its dry bulb.
    // Typing 27 as the dew point therefore gives 98.89 % and not 100 %.
    const Case cases[] = {
        {&TForm3::edtxd1, "27", "50", {"19.569", "50", "11.318", "56.139", "15.773", "1.168"}},
        {&TForm3::edtd1, "27", "10", {"18.568", "44.27", "10", "52.777", "13.883", "1.169"}},
        {&TForm3::edth1, "27", "50", {"17.709", "39.52", "8.911", "50", "12.152", "1.17"}},
        {&TForm3::edttl1, "27", "12", {"17.636", "39.12", "8.821", "49.769", "12", "1.17"}},
        // Saturation passes: pv = ps.
        {&TForm3::edtxd1, "27", "100", {"27", "100", "23.056", "86.079", "27.193", "1.16"}},
        {&TForm3::edtts1, "27", "27", {"27", "100", "23.056", "86.079", "27.193", "1.16"}},
        {&TForm3::edttl1, "27", "27", {"26.856", "98.89", "22.791", "85.403", "27", "1.16"}},
        {&TForm3::edtts1,
         "27",
         "19.5678",
         {"19.568", "49.99", "11.317", "56.136", "15.772", "1.168"}},
        {&TForm3::edtts1, "-70", "-70", {"-70", "100", "0.002", "-70.696", "-69.226", "1.738"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t) + " / " + c.typed);
        Type(f()->edtt1, c.t);
        Type(f()->*c.box, c.typed);
        Calculate();
        EXPECT_EQ(Shown(1), c.shown);
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // Just below the dew point's limit at 27 °C.
    Type(f()->edtt1, "27");
    Type(f()->edttl1, "27.19");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(f()->edttl1->text(), "27.19");

    // The rewritten wet bulb is the next input.
    Type(f()->edtts1, "19.5678");
    Calculate();
    Calculate();
    // The first run rounds 19.5678 to 19.568 in the box and the second reads that, which moves phi
    // from 49.99 to 50 and h from 56.136 to 56.137.
    EXPECT_EQ(Shown(1), QStringList({"19.568", "50", "11.317", "56.137", "15.772", "1.168"}));
    Type(f()->edtxd1, "33.333");
    Calculate();
    EXPECT_EQ(f()->edtxd1->text(), "33.33");
}

TEST_F(MainWindow, FreshAirRatio) {
    Type(f()->edtxinfeng, "0");
    Calculate();
    EXPECT_EQ(Mixed(), QStringList({"27", "19.5", "49.6", "11.226", "55.904", "15.647", "1.168"}));
    Type(f()->edtxinfeng, "100");
    Calculate();
    EXPECT_EQ(Mixed(), QStringList({"35", "28", "58.96", "21.375", "90.186", "25.936", "1.131"}));
    Type(f()->edtxinfeng, ".");
    Calculate(); // a lone point reads as 0
    EXPECT_EQ(Mixed()[0], "27");
    EXPECT_TRUE(boxes.boxes().empty());

    Type(f()->edtxinfeng, "30");
    Calculate();
    for (const char* ratio : {"-1", "100.5"}) {
        // A changed dry bulb shows where the stop comes: the states are written before the ratio
        // is refused, while the mixture and the results keep their texts from the run at 30 %.
        Type(f()->edtt1, "26");
        Type(f()->edtxinfeng, ratio);
        // Focus leaves the ratio box first, so the focus and selection checked below must come
        // from the refusal itself.
        f()->edtcmh->setFocus();
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "新风比数据错误，请重新输入！");
        EXPECT_EQ(boxes.boxes()[0].caption, "警告");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
        EXPECT_EQ(boxes.boxes()[0].owner, f());
        EXPECT_TRUE(f()->edtxinfeng->hasFocus());
        EXPECT_EQ(f()->edtxinfeng->selectedText(), ratio);
        EXPECT_EQ(Mixed(), kMixedStart);
        EXPECT_EQ(Results(), kResultsStart);
        EXPECT_NE(Shown(1), kIndoorStart); // the states were shown anew
    }
}

// Supply air equal to the outdoor air is warmer than the mixture, so each difference turns
// negative: 66.189 - 90.186 gives the -24 shown last.
TEST_F(MainWindow, CoolingLoadHasNoSignCheck) {
    Type(f()->edtt4, "35");
    Type(f()->edtts4, "28");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Results(), QStringList({"-75.39", "-18.13", "-57.26", "-80.35", "-24"}));
    Open();
    // The enthalpy difference does not depend on the air volume and stays at 29.16 while the other
    // four results fall to 0.
    Type(f()->edtcmh, "0");
    Calculate();
    EXPECT_EQ(Results(), QStringList({"0", "0", "0", "0", "29.16"}));
}
