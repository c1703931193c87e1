// A fogged mixture in the main window: shown saturated in red, and the fog
// search at its edges.

#include "main_window_fixture.h"

#include <string>

TEST_F(MainWindow, FoggedMixtureIsShownSaturatedInRed) {
    Type(f()->edtts1, "27");
    Type(f()->edtt2, "35");
    Type(f()->edtts2, "35");
    Type(f()->edtxinfeng, "50");
    Calculate();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Mixed(),
              QStringList({"31.358", "31.358", "100", "29.962", "108.336", "31.611", "1.139"}));
    EXPECT_EQ(Results(), QStringList({"242.16", "62.79", "179.37", "255.56", "71.31"}));
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(f()->RzEdit1->text(), "31.049");

    // Red stays through a reset, until an unsaturated mixture.
    QTest::mouseClick(f()->rzbtbtn3, Qt::LeftButton);
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    Type(f()->edtcmh, "10000");
    Calculate();
    EXPECT_EQ(Mixed(), kMixedStart);
    EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
}

// Mixing saturated air with itself fogs by rounding alone; where the dew-point
// fit puts tdm below the answer, the search starts higher and still finds it.
TEST_F(MainWindow, FogSearchFindsAnAnswerBelowItsFirstStart) {
    for (const char* t : {"-5", "-4.5"}) {
        SCOPED_TRACE(t);
        Open();
        for (QLineEdit* box : {f()->edtt1, f()->edtts1, f()->edtt2, f()->edtts2})
            Type(box, t);
        Calculate();
        EXPECT_TRUE(boxes.boxes().empty());
        const QStringList indoor = Shown(1);
        EXPECT_EQ(Mixed(), QStringList({t, t, "100"}) + indoor.mid(2, 4));
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_FALSE(f()->edtquan->text().isEmpty());
    }
}

// Near the boiling point the dew-point fit puts tdm below the answer, and
// raising the start by 2 K would pass the boiling point: the search starts just
// below it instead.
TEST_F(MainWindow, FogSearchNearTheBoilingPointStartsJustBelowIt) {
    struct Case {
        const char *indoor, *outdoor, *tm;
        QStringList mixed, results;
    };
    const Case cases[] = {
        {"80",
         "99",
         "97.935",
         {"98.133", "98.133", "100", "9286.44", "25001.312", "96.128", "0.608"},
         {"84780.9", "5170.77", "79610.13", "113424.49", "24964.28"}},
        {"85",
         "99",
         "98.027",
         {"98.16", "98.16", "100", "9429.27", "25384.807", "96.152", "0.608"},
         {"86083.28", "5247.52", "80835.76", "115170.71", "25347.78"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.indoor) + " " + c.outdoor);
        Open();
        Type(f()->edtt1, c.indoor);
        Type(f()->edtxd1, "100");
        Type(f()->edtt2, c.outdoor);
        Type(f()->edtxd2, "100");
        Type(f()->edtxinfeng, "50");
        Calculate();
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(f()->RzEdit1->text(), c.tm);
        EXPECT_EQ(Mixed(), c.mixed);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::red));
    }
}

// Where the balance falls into the step of the saturation curve at 0 °C there
// is no saturated state to show.
TEST_F(MainWindow, FogSearchWithoutAnswerStopsWithAWarning) {
    struct Case {
        const char *indoor, *outdoor, *ratio;
    };
    for (const Case& c : {Case{"-10", "8", "50"}, Case{"-54", "64.3", "10"}}) {
        SCOPED_TRACE(std::string(c.indoor) + " " + c.outdoor);
        Open();
        Calculate();
        Type(f()->edtt1, c.indoor);
        Type(f()->edtts1, c.indoor);
        Type(f()->edtt2, c.outdoor);
        Type(f()->edtts2, c.outdoor);
        Type(f()->edtxinfeng, c.ratio);
        boxes.clear();
        Calculate();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "混合状态无法求解，请检查输入参数！");
        EXPECT_EQ(boxes.boxes()[0].caption, "警告");
        EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
        EXPECT_EQ(boxes.boxes()[0].owner, f());
        EXPECT_EQ(Shown(2)[0], c.outdoor);
        EXPECT_EQ(Mixed(), kMixedStart);
        EXPECT_EQ(Results(), kResultsStart);
        EXPECT_EQ(f()->edtxd3->palette().color(QPalette::Text), QColor(Qt::black));
    }
}
