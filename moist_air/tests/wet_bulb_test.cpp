// The wet-bulb search: its reference results and candidate counts, and the
// fast search against the plain loop, candidate for candidate.

#include "moist_air/moist_air.h"
#include "moist_air/tests/fixed.h"
#include "moist_air/wet_bulb_search.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <typeinfo>

using moist_air::ETemperatureOutOfRange;
using moist_air::EWetBulbNoConvergence;
using moist_air::SaturationPressure;
using moist_air::StepDown;
using moist_air::StepsDown;
using moist_air::VapourPressureFromRelHumidity;
using moist_air::VapourPressureFromWetBulb;
using moist_air::WetBulbFast;
using moist_air::WetBulbFromVapourPressure;
using moist_air::WetBulbPlain;

namespace {

// How one search ended: its value or its error, and the candidates it tested.
struct Outcome {
    double value = 0;
    std::string error; // the error's type, "" for a value
    long iterations = 0;
};

template <class Search> Outcome Run(Search search, double t, double pv, long limit) {
    Outcome o;
    try {
        o.value = search(t, pv, o.iterations, limit);
    } catch (const std::exception& e) {
        o.error = typeid(e).name();
    }
    return o;
}

Outcome Plain(double t, double pv, long limit = moist_air::kMaxWetBulbIterations) {
    return Run(WetBulbPlain, t, pv, limit);
}

Outcome Fast(double t, double pv, long limit = moist_air::kMaxWetBulbIterations) {
    return Run(WetBulbFast, t, pv, limit);
}

::testing::AssertionResult Same(const Outcome& fast, const Outcome& plain) {
    if (fast.error == plain.error && fast.iterations == plain.iterations &&
        std::memcmp(&fast.value, &plain.value, sizeof(double)) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "fast " << Fixed(fast.value, 12) << " " << fast.error << " (" << fast.iterations
           << "), plain " << Fixed(plain.value, 12) << " " << plain.error << " ("
           << plain.iterations << ")";
}

double Saturated(double t) {
    return SaturationPressure(t);
}

// Sanitizer and unoptimised builds run the plain loop several times slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

TEST(WetBulb, ReferenceSearches) {
    const struct {
        const char* state;
        double t, pv;
        int decimals;
        const char* shown; // nullptr: only the count is known
        long iterations;
    } rows[] = {
        {"27 °C, 50 %", 27, 1810.822146, 9, "19.568715625", 5618},
        {"27 °C / 19.5 °C", 27, VapourPressureFromWetBulb(27, 19.5), 6, "19.499997", 5852},
        {"35 °C / 28 °C", 35, VapourPressureFromWetBulb(35, 28), 6, "28.000000", 2505},
        {"14 °C / 13 °C", 14, VapourPressureFromWetBulb(14, 13), 6, "13.000003", 1290},
        {"saturated at 27 °C", 27, Saturated(27), 6, "26.999997", 26},
        {"saturated at -10 °C", -10, Saturated(-10), 6, "-10.000007", 24},
        // The balance met at the halving points -19, 4, 15.5.
        {"27 °C / 15.5 °C", 27, VapourPressureFromWetBulb(27, 15.5), 6, "15.500000", 4},
        // The halving creeps up to 0 through subnormal values.
        {"saturated at 0 °C", 0, Saturated(0), 6, "0.000000", 1082},
        {"-68 °C, 50 %", -68, VapourPressureFromRelHumidity(-68, 0.5), 7, "-68.0025875", 10015},
        {"150 °C, 5 %", 150, VapourPressureFromRelHumidity(150, 0.05), 0, nullptr, 94453},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        const Outcome plain = Plain(row.t, row.pv);
        EXPECT_EQ(plain.error, "");
        // A negative zero would print as "-0.000000".
        if (row.shown) {
            EXPECT_EQ(Fixed(plain.value == 0 ? 0.0 : plain.value, row.decimals), row.shown);
        }
        EXPECT_EQ(plain.iterations, row.iterations);
        EXPECT_TRUE(Same(Fast(row.t, row.pv), plain));
    }
    EXPECT_EQ(Fixed(VapourPressureFromWetBulb(27, 15.5), 6), "1012.270024");
    EXPECT_EQ(Fixed(WetBulbFromVapourPressure(27, 1810.822146), 9), "19.568715625");
}

TEST(WetBulb, CandidateBelowSeventyWarns) {
    // At -70 °C the 16,668th candidate lies below the range, whatever the
    // humidity.
    for (double phi : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(phi);
        const double pv = VapourPressureFromRelHumidity(-70, phi);
        const Outcome plain = Plain(-70, pv);
        EXPECT_EQ(plain.error, typeid(ETemperatureOutOfRange).name());
        EXPECT_EQ(plain.iterations, 16668);
        EXPECT_TRUE(Same(Fast(-70, pv), plain));
    }
    EXPECT_THROW(WetBulbFromVapourPressure(-70, 0.1), ETemperatureOutOfRange);
}

TEST(WetBulb, BalanceInsideTheStepAtZero) {
    // No temperature meets the balance: the search ends at once at 0 °C.
    const struct {
        double t, pv;
    } inside[] = {
        {5, 272.3},  {5, VapourPressureFromRelHumidity(5, 0.31)},
        {5, 283.59}, {1, 548.0},
        {9.19, 0},   {20, 615 - 67.583775 * 20}, // a negative pv at a higher dry bulb
    };
    for (const auto& row : inside) {
        SCOPED_TRACE(row.t);
        SCOPED_TRACE(row.pv);
        const Outcome plain = Plain(row.t, row.pv);
        EXPECT_EQ(plain.error, "");
        EXPECT_EQ(plain.value, 0);
        EXPECT_FALSE(std::signbit(plain.value));
        EXPECT_EQ(plain.iterations, 0);
        EXPECT_TRUE(Same(Fast(row.t, row.pv), plain));
    }
    // Just outside the band the balance is met next to 0 °C.
    for (double pv : {272.28, 283.61}) {
        const Outcome plain = Plain(5, pv);
        EXPECT_EQ(plain.error, "");
        EXPECT_NE(plain.value, 0);
        EXPECT_LT(std::fabs(plain.value), 0.001);
        EXPECT_GT(plain.iterations, 0);
        EXPECT_TRUE(Same(Fast(5, pv), plain)) << pv;
    }
}

TEST(WetBulb, GivesUpAtTheBound) {
    // Air above saturation has its balance above the dry bulb, where the
    // search never looks: it halves up to t and stays there.
    const double pv = Saturated(27) + 10;
    const Outcome plain = Plain(27, pv);
    EXPECT_EQ(plain.error, typeid(EWetBulbNoConvergence).name());
    EXPECT_EQ(plain.iterations, moist_air::kMaxWetBulbIterations);
    EXPECT_TRUE(Same(Fast(27, pv), plain));
    EXPECT_THROW(WetBulbFromVapourPressure(27, pv), EWetBulbNoConvergence);
}

TEST(StepsDown, EqualsRepeatedSubtraction) {
    // Across every binade the descent passes through, with and without ties:
    // every step count from the top of the range (in a fast build), a sample of
    // them from the other starts.
    const double starts[] = {195,    128.0001, 64, 1.0000003, 0.25,    0.0007,  1e-10,
                             1e-300, 4e-320,   0,  -1e-5,     -3.9999, -63.9999};
    for (double start : starts) {
        SCOPED_TRACE(start);
        double tw = start;
        long failures = 0;
        for (long k = 0; tw >= -70; ++k, tw = StepDown(tw)) {
            if ((start != 195 || kSlowBuild) && k > 3000 && k % 61 != 0)
                continue;
            if (StepsDown(start, k) != tw && ++failures < 5)
                ADD_FAILURE() << "k = " << k;
        }
    }
}

long SampleSize() {
    if (const char* size = std::getenv("MOIST_AIR_SAMPLE"))
        return std::atol(size);
    return kSlowBuild ? 100 : 400;
}

TEST(WetBulb, FastEqualsPlainOnRandomStates) {
    std::mt19937_64 random(20261221);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const long n = SampleSize();
    for (long i = 0; i < n; ++i) {
        double t, pv;
        switch (i % 5) {
        case 0: // near the lower end, where candidates leave the range
            t = uniform(-70, -69.99);
            pv = VapourPressureFromRelHumidity(t, uniform(0, 1));
            break;
        case 1: // around the step at 0 °C
            t = uniform(0, 10);
            pv = uniform(600, 630) - 67.583775 * t;
            break;
        case 2: // saturated or dry
            t = uniform(-70, 195);
            pv = i % 2 ? Saturated(t) : 0;
            break;
        default:
            t = uniform(-70, 195);
            pv = VapourPressureFromRelHumidity(t, uniform(0, 1));
        }
        SCOPED_TRACE(Fixed(t, 17) + " °C, " + Fixed(pv, 17) + " Pa");
        const Outcome plain = Plain(t, pv);
        ASSERT_TRUE(Same(Fast(t, pv), plain));
        // A lower bound, reached in any phase of the search.
        const long limit = 1 + static_cast<long>(uniform(0, 1.2) * plain.iterations);
        ASSERT_TRUE(Same(Fast(t, pv, limit), Plain(t, pv, limit))) << "limit " << limit;
    }
}

} // namespace
