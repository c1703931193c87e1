// The fog search over a spread of fogged mixtures: it always ends, and every
// temperature it gives meets the enthalpy balance above the mixture's dry bulb.

#include "calculator/mixing.h"
#include "moist_air/moist_air.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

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

// Input state of the grid: phi in %, or below 0 for saturated air given by
// its wet bulb.
AirState GridState(double t, double phi) {
    if (phi < 0)
        return Saturated(t);
    AirState s;
    s.t = t;
    s.ps = SaturationPressure(t);
    ApplyGivenProperty(s, GivenProperty::phi, phi);
    CompleteState(s, GivenProperty::phi);
    return s;
}

struct GridCase {
    std::string key; // "t1 phi1 t2 phi2 x"
    Mixture m;
    std::string answer; // tf in hex, "none" or "range"
};

// Every fogged mixture of a grid of nearly saturated states from deep frost to
// the boiling point.
std::vector<GridCase> FogGrid() {
    const double temps[] = {-60, -10, -4, -1, 0,  0.5, 2,  20,   50,
                            68,  71,  74, 80, 88, 94,  97, 98.5, 99.5};
    const double phis[][2] = {{-1, -1}, {100, 96}, {96, 100}};
    std::vector<GridCase> cases;
    char text[160];
    for (std::size_t i = 0; i < std::size(temps); ++i)
        for (std::size_t j = i; j < std::size(temps); ++j)
            for (const auto& p : phis)
                for (double x : {0.1, 0.5, 0.9}) {
                    GridCase c;
                    c.m = Mix(GridState(temps[i], p[0]), GridState(temps[j], p[1]), x);
                    if (IsUnsaturated(c.m))
                        continue;
                    std::snprintf(text, sizeof text, "%g %g %g %g %g", temps[i], p[0], temps[j],
                                  p[1], x);
                    c.key = text;
                    try {
                        const std::optional<double> tf = FogTemperature(c.m);
                        if (tf)
                            std::snprintf(text, sizeof text, "%a", *tf);
                        c.answer = tf ? text : "none";
                    } catch (const ETemperatureOutOfRange&) {
                        c.answer = "range";
                    }
                    cases.push_back(c);
                }
    return cases;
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
                    // Only where the answer would lie in the step at 0 °C, or
                    // where the dew point itself lies past the boiling point.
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

// The answers of the grid as the search gave them before it learnt to start
// just below the boiling point: every answer stays to the last bit, and
// mixtures it stopped on near the boiling point now meet the balance.
TEST(FogSearch, KeepsEveryEarlierAnswerToTheLastBit) {
    std::ifstream in(FOG_ANSWERS);
    ASSERT_TRUE(in) << FOG_ANSWERS;
    std::map<std::string, std::string> recorded;
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(" : ");
        if (line.empty() || line[0] == '#' || colon == std::string::npos)
            continue;
        recorded[line.substr(0, colon)] = line.substr(colon + 3);
    }
    const std::vector<GridCase> grid = FogGrid();
    EXPECT_EQ(grid.size(), recorded.size());
    for (const GridCase& c : grid) {
        SCOPED_TRACE(c.key);
        const auto was = recorded.find(c.key);
        if (was == recorded.end()) {
            ADD_FAILURE() << "not recorded";
            continue;
        }
        if (was->second != "none") {
            EXPECT_EQ(c.answer, was->second);
            continue;
        }
        char* end = nullptr;
        const double tf = std::strtod(c.answer.c_str(), &end);
        if (end == c.answer.c_str()) {
            ADD_FAILURE() << "still " << c.answer;
            continue;
        }
        EXPECT_LT(c.m.tm, tf);
        EXPECT_LT(std::fabs(Imbalance(c.m, tf)), 1e-6L);
    }
}
