// The property functions against the program's reference figures, compared as
// the texts they print to the digits given.

#include "moist_air/moist_air.h"
#include "moist_air/tests/fixed.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace moist_air;

namespace {

// One table line for the single-argument functions: the argument and the text Fixed must return
// for it. Fixed returns a std::string, so EXPECT_EQ compares characters, not pointers.
struct Row {
    double x;
    const char* shown; // six decimals
};

// The negative double closest to zero. It selects the branch below zero, yet adding 273.15 rounds
// to the same T as for 0, so the 610.207270 and 621.516357 Pa in the first table differ only by
// the formula used.
constexpr double kBelowZero = -std::numeric_limits<double>::denorm_min();

TEST(SaturationPressure, ReferenceValuesOverIceAndWater) {
    const Row rows[] = {
        {-70, "0.261099"},    {-40, "12.817816"},     {-20, "103.074204"},
        {-10, "259.471371"},  {-1, "561.794996"},     {kBelowZero, "610.207270"},
        {0, "621.516357"},    {-0.0, "621.516357"},   {10, "1248.148998"},
        {20, "2375.718302"},  {27, "3621.644293"},    {35, "5709.267479"},
        {50, "12505.756410"}, {100, "101478.658402"}, {195, "1312835.170289"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Fixed(SaturationPressure(row.x), 6), row.shown) << row.x;
    // -0.0 >= 0 holds, so both zeros take the water formula; this compares all bits of the
    // results, where the table sees six decimals.
    EXPECT_EQ(SaturationPressure(-0.0), SaturationPressure(0.0));
}

TEST(SaturationPressure, OutsideTheRangeWarns) {
    // The first doubles beyond each limit. Together with the rows for -70 and 195 above, they pin
    // both limits as inclusive.
    for (double t : {std::nextafter(-70.0, -100.0), std::nextafter(195.0, 200.0), -1e300,
                     std::numeric_limits<double>::infinity()}) {
        try {
            SaturationPressure(t);
            // Reached only when nothing was thrown; without it a missing exception would let the
            // test pass.
            ADD_FAILURE() << t << " accepted";
        } catch (const platform::EWarning& warning) {
            EXPECT_STREQ(warning.what(), "数据超出范围，请重新输入t！");
            // The catch takes the base class, as a general warning handler would, so the exact
            // type has to be checked separately.
            EXPECT_NE(dynamic_cast<const ETemperatureOutOfRange*>(&warning), nullptr);
        }
    }
    // The functions built on it pass the warning on.
    EXPECT_THROW(VapourPressureFromRelHumidity(195.5, 0.5), ETemperatureOutOfRange);
    // Here the wet bulb is out of range. The dry bulb enters only the linear psychrometer term and
    // is not checked against the limits.
    EXPECT_THROW(VapourPressureFromWetBulb(20, -70.5), ETemperatureOutOfRange);
}

TEST(DewPoint, VapourPressureFromDewPoint) {
    const Row rows[] = {
        {-40, "12.968803"},         {-20, "102.115459"}, {-10, "257.800792"},  {-1, "566.481179"},
        {kBelowZero, "616.781617"}, {0, "604.770398"},   {-0.0, "604.770398"}, {10, "1239.234214"},
        {20, "2359.359551"},        {30, "4252.904002"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Fixed(VapourPressureFromDewPoint(row.x), 6), row.shown) << row.x;
}

TEST(DewPoint, DewPointFromVapourPressure) {
    // At 1 Pa the logarithm is 0, which leaves just the constant of the low-range fit, -60.45. The
    // rows for 616.7 and 616.8 stand on either side of the jump between the fits.
    const Row rows[] = {
        {1, "-60.450000"},          {12.968803, "-40.000000"},  {604.770398, "-0.231649"},
        {616.7, "-0.001560"},       {616.8, "0.258483"},        {1796.329982, "15.647394"},
        {2359.359551, "20.000000"}, {5709.267479, "35.302205"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Fixed(DewPointFromVapourPressure(row.x), 6), row.shown) << row.x;
}

TEST(DewPoint, SwitchPointsAndGap) {
    // Low-range fit up to 616.7816 Pa, just below 0; then the high-range fit
    // from 0.2581: no pv gives a dew point in between.
    const double below = DewPointFromVapourPressure(616.7816);
    EXPECT_LT(below, 0);
    EXPECT_GT(below, -1e-6);
    EXPECT_EQ(Fixed(DewPointFromVapourPressure(616.7817), 4), "0.2581");
    // Far down the low-range fit turns positive again and the high-range fit
    // takes over.
    EXPECT_LT(DewPointFromVapourPressure(9.04e-12), 0);
    // The low-range fit is a parabola in ln pv with zeros near 6.42 and -25.43, that is 616.78 Pa
    // and about 9.03e-12 Pa. Below the second zero it is positive, so the result jumps to the
    // high-range fit.
    EXPECT_GT(DewPointFromVapourPressure(9.02e-12), 700);
    EXPECT_EQ(Fixed(DewPointFromVapourPressure(1e-12), 3), "908.209");
}

TEST(DewPoint, RoundTrip) {
    // Exact to rounding below 0 and from 0.2581 on ...
    for (double tl : {-60.0, -40.0, -10.0, -0.5, -0.001, 0.2581, 0.3, 5.0, 20.0, 35.0, 60.0})
        EXPECT_EQ(Fixed(DewPointFromVapourPressure(VapourPressureFromDewPoint(tl)), 6),
                  Fixed(tl, 6))
            << tl;
    // ... but the high-range root of a dew point in the gap is read back by
    // the low-range fit.
    const Row gap[] = {{0, "-0.231649"}, {0.1, "-0.141832"}, {0.2, "-0.052094"}};
    // For 0 the high-range root is 604.770398 Pa. That is under 616.78 Pa, where the low-range fit
    // is still negative, so it is returned as -0.231649.
    for (const Row& row : gap)
        EXPECT_EQ(Fixed(DewPointFromVapourPressure(VapourPressureFromDewPoint(row.x)), 6),
                  row.shown)
            << row.x;
}

TEST(DewPoint, AgainstSaturationPressure) {
    // VapourPressureFromDewPoint(x) lies above SaturationPressure(x) between
    // -57.5695 and -30.924 °C, between -5.1327 and 0 °C and above 70.9186 °C.
    const struct {
        double x;
        // Whether the dew point function gives the larger pressure. Each crossing is bracketed by
        // two rows 0.0002 to 0.002 °C apart. At 0 both functions jump in opposite directions:
        // 616.78 against 610.21 Pa just below, 604.77 against 621.52 Pa at 0.
        bool above;
    } rows[] = {
        {-65, false},    {-57.5696, false}, {-57.5694, true},   {-40, true},
        {-30.925, true}, {-30.923, false},  {-10, false},       {-5.1328, false},
        {-5.1326, true}, {-1, true},        {kBelowZero, true}, {0, false},
        {20, false},     {70.9185, false},  {70.9187, true},    {80, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VapourPressureFromDewPoint(row.x) > SaturationPressure(row.x), row.above)
            << row.x;
    EXPECT_EQ(Fixed(VapourPressureFromDewPoint(80), 2), "48687.52");
    EXPECT_EQ(Fixed(SaturationPressure(80), 2), "47729.57");
}

TEST(WorkedExample, InputStatesFromWetBulb) {
    const struct {
        double t, ts;
        const char *ps, *pts, *pv, *phi, *d, *h, *tl, *rho;
    } rows[] = {
        {27, 19.5, "3621.644293", "2303.208295", "1796.329982", "0.49599846", "0.011226084",
         "55.904149", "15.647394", "1.168113"},
        {35, 28, "5709.267479", "3839.482910", "3366.396485", "0.58963720", "0.021375342",
         "90.186301", "25.935556", "1.130960"},
        {14, 13, "1624.539668", "1522.139155", "1454.555380", "0.89536464", "0.009059071",
         "37.030098", "12.397502", "1.222592"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.t);
        const double ps = SaturationPressure(row.t);
        // First row: 2303.208295 - 67.583775 * (27 - 19.5) = 1796.329982 Pa. The unrounded pv and
        // d feed the later calls, so an error here shows up in several of the figures below.
        const double pv = VapourPressureFromWetBulb(row.t, row.ts);
        const double d = HumidityRatioFromVapourPressure(pv);
        EXPECT_EQ(Fixed(ps, 6), row.ps);
        EXPECT_EQ(Fixed(SaturationPressure(row.ts), 6), row.pts);
        EXPECT_EQ(Fixed(pv, 6), row.pv);
        EXPECT_EQ(Fixed(RelativeHumidity(pv, ps), 8), row.phi);
        EXPECT_EQ(Fixed(d, 9), row.d);
        EXPECT_EQ(Fixed(EnthalpyFromHumidityRatio(row.t, d), 6), row.h);
        EXPECT_EQ(Fixed(DewPointFromVapourPressure(pv), 6), row.tl);
        EXPECT_EQ(Fixed(AirDensity(row.t, pv), 6), row.rho);
    }
}

TEST(AirDensity, DryAir) {
    // With pv = 0 the vapour term vanishes and 353.0163 / 273.15 remains.
    EXPECT_EQ(Fixed(AirDensity(0, 0), 6), "1.292390");
    EXPECT_EQ(Fixed(AirDensity(20, 0), 6), "1.204217");
}

// Within two units in the last place.
::testing::AssertionResult AlmostSame(double a, double b) {
    // The spacing of doubles just above |b|. For b = 0 it is the smallest subnormal, so a zero
    // must be matched almost exactly. A NaN on either side makes the comparison false and fails.
    const double ulp = std::nextafter(std::fabs(b), INFINITY) - std::fabs(b);
    if (std::fabs(a - b) <= 2 * ulp)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

TEST(InversePairs, UndoEachOther) {
    // The worked example's state at 27 °C: d 0.011226084 <-> h 55.904149.
    const double d = HumidityRatioFromVapourPressure(VapourPressureFromWetBulb(27, 19.5));
    const double h = EnthalpyFromHumidityRatio(27, d);
    EXPECT_EQ(Fixed(h, 6), "55.904149");
    EXPECT_TRUE(AlmostSame(HumidityRatioFromEnthalpy(27, h), d));
    EXPECT_EQ(Fixed(VapourPressureFromHumidityRatio(0.01), 6), "1603.243671");
    for (double x : {0.0, 1e-6, 0.001, 0.01, 0.05, 0.3}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(
            AlmostSame(HumidityRatioFromVapourPressure(VapourPressureFromHumidityRatio(x)), x));
        // The humidity ratio is the small part of the enthalpy: compare there.
        for (double t : {-40.0, 0.0, 27.0, 150.0}) {
            // At t = 150 and x = 1e-6 the enthalpy is about 151.5028, where doubles are about
            // 2.8e-14 apart. Divided by 2777, that is 1e-17 in the ratio, far coarser than the
            // 2e-22 spacing near 1e-6, so comparing the ratios themselves would fail.
            const double hx = EnthalpyFromHumidityRatio(t, x);
            EXPECT_TRUE(
                AlmostSame(EnthalpyFromHumidityRatio(t, HumidityRatioFromEnthalpy(t, hx)), hx));
        }
    }
}

// The message of the error a call raises, or "" without one.
template <class Error> std::string ErrorOf(const std::function<void()>& call) {
    // Only Error and types derived from it are caught; another exception leaves the function
    // instead of being mistaken for a wrong message.
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(Errors, FloatingPointFailures) {
    // NaN is caught at different points: some functions test their argument, Ln and Sqrt test
    // their operand, and elsewhere it travels through the arithmetic until StoreDouble.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string zeroDivide = "Floating point division by zero";
    const std::string invalid = "Invalid floating point operation";
    const std::string overflow = "Floating point overflow";
    const struct {
        const char* call;
        std::function<void()> run;
        // A reference to one of the three strings above, which must outlive the table.
        const std::string& message;
    } rows[] = {
        {"ln 0", [] { DewPointFromVapourPressure(0); }, zeroDivide},
        {"ln of negative", [] { DewPointFromVapourPressure(-1); }, invalid},
        {"sqrt of negative", [] { VapourPressureFromDewPoint(-93.8635); }, invalid},
        {"pv = 101325", [] { HumidityRatioFromVapourPressure(101325); }, zeroDivide},
        {"ps = 0", [] { RelativeHumidity(1, 0); }, zeroDivide},
        {"0 / 0", [] { RelativeHumidity(0, 0); }, invalid},
        {"exp beyond long double", [] { VapourPressureFromDewPoint(1e300); }, overflow},
        {"result beyond double", [] { VapourPressureFromDewPoint(1e6); }, overflow},
        {"product beyond double", [] { EnthalpyFromHumidityRatio(1e308, 1e308); }, overflow},
        {"balance beyond double", [] { WetBulbFromVapourPressure(1e307, 0); }, overflow},
        {"NaN t", [nan] { SaturationPressure(nan); }, invalid},
        {"NaN pv", [nan] { DewPointFromVapourPressure(nan); }, invalid},
        {"NaN tl", [nan] { VapourPressureFromDewPoint(nan); }, invalid},
        {"NaN phi", [nan] { VapourPressureFromRelHumidity(20, nan); }, invalid},
        {"NaN d", [nan] { VapourPressureFromHumidityRatio(nan); }, invalid},
        {"NaN ps", [nan] { RelativeHumidity(1, nan); }, invalid},
        {"NaN h", [nan] { HumidityRatioFromEnthalpy(20, nan); }, invalid},
        {"NaN density", [nan] { AirDensity(nan, 0); }, invalid},
        {"NaN search t", [nan] { WetBulbFromVapourPressure(nan, 1000); }, invalid},
        {"NaN search pv", [nan] { WetBulbFromVapourPressure(20, nan); }, invalid},
    };
    // The two dew point overflows differ: 1e300 exceeds long double inside Exp, while 1e6 gives an
    // exponent near 926, which long double can hold but a double, ending near 709.8, cannot.
    for (const auto& row : rows)
        EXPECT_EQ(ErrorOf<platform::EMathError>(row.run), row.message) << row.call;
}

TEST(Errors, QuietCases) {
    // The edge of the square root's domain, a pressure above the barometric
    // one, and underflow to a subnormal number.
    EXPECT_EQ(Fixed(VapourPressureFromDewPoint(-93.8633), 4), "0.0001");
    // The divisor is -1, not zero, so Quotient divides and the result is about -63024.8.
    EXPECT_LT(HumidityRatioFromVapourPressure(101326), 0);
    const double tiny = RelativeHumidity(4e-320, 2);
    EXPECT_EQ(std::fpclassify(tiny), FP_SUBNORMAL);
    // 1e-600 still fits a long double and becomes 0 only when stored as a double.
    EXPECT_EQ(RelativeHumidity(1e-300, 1e300), 0);
}

} // namespace
