#include "moist_air/wet_bulb_search.h"

#include "moist_air/moist_air.h"
#include "platform/core/narrowing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// The search looks for tw with SaturationPressure(tw) = pv + 67.583775 (t - tw)
// to 0.001 Pa. It starts at -65 °C with hi = t; at each candidate tw it
// compares A = SaturationPressure(tw) with B = (t - tw) 67.583775 + pv, and
// ends when |A - B| < 0.001 Pa; else it steps down by 0.0003 K while A > B
// (remembering tw as hi) and halves towards hi once A <= B. A, B, |A - B|,
// tw and hi are held as doubles.

namespace moist_air {
namespace {

using platform::StoreDouble;

constexpr long double kTolerance = 0.001L;
constexpr long double kStep = 0.0003L;
constexpr double kLowest = -70; // below it SaturationPressure refuses

struct Candidate {
    double A;
    double B;
    double r;
    bool Met() const { return r < kTolerance; }
    bool Above() const { return A > B; }
    // The descent goes on past this candidate.
    bool Descends() const { return !Met() && Above(); }
};

Candidate Evaluate(double t, double pv, double tw) {
    const double A = SaturationPressure(tw);
    const double B = StoreDouble((static_cast<long double>(t) - tw) * kPsychrometer + pv);
    const double r = StoreDouble(std::fabs(static_cast<long double>(A) - B));
    return {A, B, r};
}

double Midpoint(double tw, double hi) {
    return static_cast<double>((static_cast<long double>(tw) + hi) / 2);
}

// The balance lies inside the step of SaturationPressure at 0 °C: A - B is
// -0.001 Pa or less at the largest temperature below 0 and +0.001 Pa or more at
// 0. As A - B grows with tw, no candidate can meet the tolerance, and the
// search would circle round 0 °C for ever; 0 °C, the temperature of the step,
// is the answer.
bool InZeroStep(double t, double pv) {
    if (!(t >= 0))
        return false;
    const Candidate below = Evaluate(t, pv, -std::numeric_limits<double>::denorm_min());
    const Candidate at = Evaluate(t, pv, 0.0);
    return !below.Met() && !below.Above() && !at.Met() && at.Above();
}

void RequireNumbers(double t, double pv) {
    if (std::isnan(t) || std::isnan(pv))
        throw platform::EInvalidOp();
}

[[noreturn]] void GiveUp(long& iterations, long limit) {
    iterations = limit;
    throw EWetBulbNoConvergence();
}

constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;

// Sign and exponent: equal for two doubles in the same binade.
std::uint64_t Binade(std::uint64_t bits) {
    return bits >> 52;
}

bool SameBinade(double a, double b) {
    return std::isnormal(a) && std::isnormal(b) &&
           Binade(std::bit_cast<std::uint64_t>(a)) == Binade(std::bit_cast<std::uint64_t>(b));
}

} // namespace

double StepDown(double tw) {
    return static_cast<double>(tw - kStep);
}

// Within one binade of doubles the exact difference tw - 0.0003 has the same
// position relative to the grid of 64-bit and of 53-bit values at every step,
// so both roundings take off the same amount each time. The one exception, a
// tie at the 53-bit rounding, resolves to an even last bit, which makes every
// later step in the binade alike. So after one step inside a binade, the step
// that follows it is the step of the rest of the binade, and many steps are
// one integer multiply on the bit pattern.
double StepsDown(double tw, long n) {
    while (n > 0) {
        const double before = tw;
        tw = StepDown(tw);
        --n;
        if (n == 0 || !SameBinade(before, tw))
            continue;
        const double next = StepDown(tw);
        if (!SameBinade(tw, next))
            continue;
        // Inside a binade the significand is the low bits of the pattern.
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(tw);
        const std::uint64_t nextBits = std::bit_cast<std::uint64_t>(next);
        const bool positive = tw > 0; // positive values fall, negative ones grow
        const std::uint64_t step = positive ? bits - nextBits : nextBits - bits;
        const std::uint64_t fraction = bits & kFraction;
        // Steps that keep the exact difference inside the binade, one to spare.
        const std::uint64_t span = positive ? fraction : kFraction + 1 - fraction;
        if (span / step <= 2)
            continue;
        const std::uint64_t s = std::min<std::uint64_t>(span / step - 2, n);
        tw = std::bit_cast<double>(positive ? bits - s * step : bits + s * step);
        n -= static_cast<long>(s);
    }
    return tw;
}

double WetBulbPlain(double t, double pv, long& iterations, long limit) {
    iterations = 0;
    RequireNumbers(t, pv);
    if (InZeroStep(t, pv))
        return 0;
    double tw = -65;
    double hi = t;
    for (;;) {
        if (iterations == limit)
            GiveUp(iterations, limit);
        ++iterations;
        const Candidate c = Evaluate(t, pv, tw);
        if (c.Met())
            return tw;
        if (c.Above()) {
            hi = tw;
            tw = StepDown(tw);
        } else {
            tw = Midpoint(tw, hi);
        }
    }
}

namespace {

// The end of a descent from `start` (a candidate with A > B and no match): the
// first step count k >= 1 at which the plain loop stops descending, because
// its candidate meets the tolerance, has A <= B, lies below -70 °C, or is
// past the last of `allowed` candidates. Along a descent A falls (by far more
// than its rounding error from one step to the next) and B never falls, so
// "descends" holds for a run of step counts and then never again; a doubling
// probe followed by bisection finds the first k where it fails.
struct DescentEnd {
    long k;
    double tw;     // candidate k
    double before; // candidate k - 1, the new hi
    Candidate c;   // valid when tw is in range and k <= allowed
};

DescentEnd FindDescentEnd(double t, double pv, double start, long allowed) {
    // Candidate k, and whether the descent goes on past it.
    struct Probe {
        double tw;
        bool descends;
        Candidate c;
    };
    auto probe = [&](long k) {
        Probe p{StepsDown(start, k), false, {}};
        if (k > allowed || p.tw < kLowest)
            return p;
        p.c = Evaluate(t, pv, p.tw);
        p.descends = p.c.Descends();
        return p;
    };

    long good = 0; // the descent goes on past candidate `good`
    double goodTw = start;
    long bad = 1;
    Probe badProbe = probe(bad);
    while (badProbe.descends) {
        good = bad;
        goodTw = badProbe.tw;
        bad = std::min(2 * bad, allowed + 1);
        badProbe = probe(bad);
    }
    while (bad - good > 1) {
        const long mid = good + (bad - good) / 2;
        const Probe p = probe(mid);
        if (p.descends) {
            good = mid;
            goodTw = p.tw;
        } else {
            bad = mid;
            badProbe = p;
        }
    }
    return {bad, badProbe.tw, goodTw, badProbe.c};
}

} // namespace

double WetBulbFast(double t, double pv, long& iterations, long limit) {
    iterations = 0;
    RequireNumbers(t, pv);
    if (InZeroStep(t, pv))
        return 0;
    double tw = -65;
    double hi = t;
    for (;;) {
        if (iterations == limit)
            GiveUp(iterations, limit);
        ++iterations;
        const Candidate c = Evaluate(t, pv, tw);
        if (c.Met())
            return tw;
        if (!c.Above()) {
            const double next = Midpoint(tw, hi);
            // The same candidate again, and so for ever.
            if (next == tw)
                GiveUp(iterations, limit);
            tw = next;
            continue;
        }
        const long allowed = limit - iterations;
        const DescentEnd end = FindDescentEnd(t, pv, tw, allowed);
        if (end.k > allowed)
            GiveUp(iterations, limit);
        iterations += end.k;
        if (end.tw < kLowest)
            throw ETemperatureOutOfRange(); // where the plain loop asks SaturationPressure
        if (end.c.Met())
            return end.tw;
        hi = end.before;
        tw = Midpoint(end.tw, hi);
    }
}

} // namespace moist_air
