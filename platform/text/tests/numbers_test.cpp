/*
 * Pins down the exact texts that number formatting yields, which texts the parsers take or refuse
 * and with what message, and when narrowing stores raise. Most cases sit in tables whose failure
 * output names the row. Expected texts use '.' unless a SeparatorScope is alive, so a test that
 * changes the separator must put it back for those that follow.
 */
#include "platform/core/errors.h"
#include "platform/core/narrowing.h"
#include "platform/text/numbers.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// Sets the separator for one block. The old one is saved in the initializer list, before the body
// overwrites it, and the destructor restores it even if the test leaves early.
struct SeparatorScope {
    explicit SeparatorScope(QChar sep)
        : old(DecimalSeparator()) {
        SetDecimalSeparator(sep);
    }
    ~SeparatorScope() { SetDecimalSeparator(old); }
    QChar old;
};

// Returns the error text, or "(parsed)" if the text was accepted. No conversion message reads like
// that, so a wrongly accepted text shows up as a plain mismatch.
std::string ConvertMessage(const QString& text, LoneSeparator lone = LoneSeparator::Zero) {
    try {
        StrToFloat(text, lone);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "(parsed)";
}

} // namespace

// The rows include halves away from zero (-0.5 to -1), a carry through all digits (999.9996 to
// 1000), a small negative that loses its sign, and least digit counts before and after the point.
TEST(FormatFloat, PictureCases) {
    struct Case {
        const char* picture;
        long double value;
        const char* shown;
    } cases[] = {
        {"0.###", 19.50L, "19.5"},
        {"0.###", 50.00L, "50"},
        {"0.###", 2.7295127L, "2.73"},
        {"0.###", 19.5678L, "19.568"},
        {"0.###", -70.6959L, "-70.696"},
        {"0.###", 0.0004L, "0"},
        {"0.###", -0.0004L, "0"},
        {"0.###", 0.0L, "0"},
        {"0.###", 999.9996L, "1000"},
        {"0.##", 33.333L, "33.33"},
        {"0.##", 100.0L, "100"},
        {"0.##", -24.0L, "-24"},
        {"#0", 53924.5L, "53925"},
        {"#0", 689.5L, "690"},
        {"#0", 1977.25L, "1977"},
        {"#0", -0.5L, "-1"},
        {"#0", 0.4L, "0"},
        {"#0.###", 0.30648276L, "0.306"},
        {"#0.###", 22237.4629L, "22237.463"},
        {"0#", 6.0L, "06"},
        {"0#", 15.0L, "15"},
        {"0.#####", 3621.644293L, "3621.64429"},
        {"0.0##%", 100.0L, "100.0%"},
        {"0.0##%", 0.5L, "0.5%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.picture), c.value),
                  QString::fromLatin1(c.shown))
            << c.picture << " " << static_cast<double>(c.value);
}

TEST(FormatFloat, HalvesAreDecidedOnEighteenDigits) {
    // 2.0005 is stored a little below the half; taken to 18 digits it is the half
    // and rounds away from zero.
    EXPECT_EQ(FormatFloat("0.###", 2.0005), "2.001");
    // The sign plays no part in rounding the digits, so a negative half also moves away from zero.
    // These literals carry no L on purpose: what is tested is the error a double already holds.
    EXPECT_EQ(FormatFloat("0.###", -2.0005), "-2.001");
    // 1.005 is 1.00499999999999989... even at 18 digits: no half, rounded down.
    EXPECT_EQ(FormatFloat("0.##", 1.005), "1");
}

TEST(FormatFloat, UsesTheUserSeparator) {
    SeparatorScope comma(QLatin1Char(','));
    EXPECT_EQ(FormatFloat("0.###", 19.5L), "19,5");
    EXPECT_EQ(FloatToStr(19.5L), "19,5");
}

// 1e20 and 1.5e-7 fall outside the plain range and take an exponent. 2.6f is really
// 2.599999904632568..., so fifteen digits reveal the float's error instead of hiding it.
TEST(FloatToStr, GeneralFormat) {
    struct Case {
        long double value;
        const char* shown;
    } cases[] = {
        {19.5L, "19.5"},
        {30000.0L, "30000"},
        {2.6L, "2.6"},
        {6.0L, "6"},
        {0.0L, "0"},
        {-12.0L, "-12"},
        {444.5L, "444.5"},
        {0.001L, "0.001"},
        {1e20L, "1E20"},
        {1.5e-7L, "1.5E-7"},
        {2.6f, "2.59999990463257"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.shown))
            << static_cast<double>(c.value);
}

TEST(StrToFloat, AcceptedTexts) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"27", 27.0L},     {"-10", -10.0L}, {"+5", 5.0L},   {"19.5", 19.5L},
        {".5", 0.5L},      {"5.", 5.0L},    {"-.5", -0.5L}, {"1e3", 1000.0L},
        {"2.5E-1", 0.25L}, {"007", 7.0L},   {".", 0.0L},    {"-.", 0.0L},
    };
    // -0.0 equals 0.0 in this comparison, so the "-." row does not check the sign of its zero.
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StrToFloat, RejectedTextsNameThemselves) {
    // The texts fail at different points: "-" and "+" have no digit, "e5" has an exponent without
    // a mantissa, "1e" lacks exponent digits, and "5-", "5 " and "1,5" leave characters unread.
    for (const char* text : {"-", "5-", "1.2.3", "a", " 5", "5 ", "1e", "e5", "--1", "1,5", "+"}) {
        const QString q = QString::fromLatin1(text);
        EXPECT_EQ(ConvertMessage(q),
                  "'" + std::string(text) + "' is not a valid floating point value")
            << text;
    }
    EXPECT_EQ(ConvertMessage(".", LoneSeparator::Invalid),
              "'.' is not a valid floating point value");
}

TEST(StrToFloat, UsesTheUserSeparator) {
    SeparatorScope comma(QLatin1Char(','));
    EXPECT_EQ(StrToFloat("19,5"), 19.5L);
    // The user's separator replaces the point, so '.' is refused while the comma is set.
    EXPECT_THROW(StrToFloat("19.5"), EConvertError);
}

TEST(StrToInt, Cases) {
    EXPECT_EQ(StrToInt("6"), 6);
    EXPECT_EQ(StrToInt("-12"), -12);
    EXPECT_EQ(StrToInt("+3"), 3);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int literal.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    for (const char* text : {"", ".", "6.5", "2147483648", "-2147483649", "1e3", " 6", "-", "x"}) {
        try {
            StrToInt(QString::fromLatin1(text));
            // ADD_FAILURE records the miss and lets the loop go on to the remaining texts; FAIL
            // would leave the test.
            ADD_FAILURE() << text << " parsed";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// 1e39 exceeds the largest float, about 3.4e38, and 1e309 the largest double, about 1.8e308. The
// second needs a long double with more range than a double. Losing digits, as with 2.6, raises
// nothing.
TEST(Store, OverflowingStoresRaise) {
    EXPECT_THROW(StoreSingle(1e39L), EOverflow);
    EXPECT_THROW(StoreDouble(1e309L), EOverflow);
    EXPECT_EQ(StoreSingle(2.6L), 2.6f);
    try {
        // Thirty-nine nines, just under 1e39, parse without trouble as a long double; the failure
        // comes from the store.
        StoreSingle(StrToFloat(QString(39, QLatin1Char('9'))));
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}
