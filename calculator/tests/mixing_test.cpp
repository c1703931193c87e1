// The fog search over a spread of fogged mixtures: it always ends, and every
// temperature it gives meets the enthalpy balance above the mixture's dry bulb.

#include "calculator/mixing.h"
#include "moist_air/moist_air.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace calculator;
using namespace moist_air;
using platform::FormatFloat;

namespace {

// Saturated air at t, given by its wet bulb as the window derives it.
AirState Saturated(double t) {
    AirState s;
    s.t = t;
    s.ps = SaturationPressure(t);
    ApplyGivenProperty(s, GivenProperty::ts, t);
    CompleteState(s, GivenProperty::ts);
    return s;
}

long double Imbalance(const Mixture& m, double tf) {
    const double ds = HumidityRatioFromVapourPressure(SaturationPressure(tf));
    const double hs = EnthalpyFromHumidityRatio(tf, ds);
    return hs + 4.19L * tf * std::fabs(static_cast<long double>(ds) - m.dm) - m.hm;
}

} // namespace

TEST(FogSearch, EndsForEveryMixtureAndAnswersMeetTheBalance) {
    int fogged = 0, answered = 0;
    for (double t1 = -60; t1 <= 96; t1 += 6) {
        for (double t2 = t1; t2 <= 99; t2 += 7.5) {
            for (double x : {0.2, 0.5, 0.8}) {
                SCOPED_TRACE(testing::Message() << t1 << " / " << t2 << " at " << x);
                const Mixture m = Mix(Saturated(t1), Saturated(t2), x);
                if (IsUnsaturated(m))
                    continue;
                ++fogged;
                const std::optional<double> tf = FogTemperature(m);
                if (!tf) {
                    // Only where the answer would lie in the step at 0 °C or
                    // past the boiling point.
                    EXPECT_TRUE(m.tm < 0.3 || m.tm > 97) << m.tm;
                    continue;
                }
                ++answered;
                EXPECT_LT(m.tm, *tf);
                EXPECT_LT(std::fabs(Imbalance(m, *tf)), 1e-6L);
                // Where tdm itself lies above the answer, so does every
                // candidate of the search's first descent.
                if (Imbalance(m, m.tdm) > 0) {
                    EXPECT_LT(*tf, m.tdm);
                }
            }
        }
    }
    EXPECT_GT(fogged, 500);
    EXPECT_GT(answered, fogged * 9 / 10);
}

TEST(FogSearch, MixtureOfTheWorkedExample) {
    const Mixture m = Mix(Saturated(27), Saturated(35), 0.5);
    EXPECT_FALSE(IsUnsaturated(m));
    EXPECT_EQ(FormatFloat("0.###", m.tm), "31.049");
    EXPECT_EQ(FormatFloat("0.###", m.tdm), "31.688");
    EXPECT_EQ(FormatFloat("0.#", m.psm), "4575.4");
    EXPECT_EQ(FormatFloat("0.#", m.pvm), "4676.7");
    const std::optional<double> tf = FogTemperature(m);
    ASSERT_TRUE(tf);
    EXPECT_EQ(FormatFloat("0.###", *tf), "31.358");
}
