#include "calculator/mixing.h"

#include "moist_air/moist_air.h"
#include "platform/core/narrowing.h"

#include <algorithm>
#include <cmath>

namespace calculator {

using namespace moist_air;
using platform::StoreDouble;

namespace {

// Specific heat of liquid water, kJ/(kg·K).
constexpr long double kWaterHeat = 4.19L;
constexpr long double kBalanceTolerance = 1e-6L; // kJ/kg
// A start below the answer is raised in 2 K steps, this many times at most.
constexpr int kMaxRaises = 50;
constexpr int kMaxCandidates = 100000;

// The enthalpy that saturated air at tf carries together with the mixture's
// surplus water as liquid at tf.
long double CarriedEnthalpy(const Mixture& m, double tf) {
    const double psf = SaturationPressure(tf);
    const double ds = HumidityRatioFromVapourPressure(psf);
    const double hs = EnthalpyFromHumidityRatio(tf, ds);
    return hs + kWaterHeat * tf * std::fabs(static_cast<long double>(ds) - m.dm);
}

// The warmest temperature at which air can be saturated: the last double
// below the one at which the saturation pressure reaches the barometric
// pressure.
double WarmestSaturated() {
    static const double warmest = [] {
        double below = 99, above = 101;
        for (;;) {
            const double mid = below + (above - below) / 2;
            if (mid == below || mid == above)
                return below;
            (SaturationPressure(mid) < kBarometricPressure ? below : above) = mid;
        }
    }();
    return warmest;
}

} // namespace

Mixture Mix(const AirState& indoor, const AirState& outdoor, double x) {
    Mixture m;
    const long double stay = 1.0L - x;
    m.hm = StoreDouble(stay * indoor.h + static_cast<long double>(x) * outdoor.h);
    m.dm = StoreDouble(stay * indoor.d + static_cast<long double>(x) * outdoor.d);
    // The enthalpy relation solved for the temperature.
    m.tm = StoreDouble((m.hm - 2501.0L * m.dm) / (1.84L * m.dm + 1.01L));
    m.psm = SaturationPressure(m.tm);
    m.pvm = VapourPressureFromHumidityRatio(m.dm);
    m.tdm = DewPointFromVapourPressure(m.pvm);
    return m;
}

void SetUnsaturated(AirState& s, const Mixture& m) {
    s.t = m.tm;
    s.ts = WetBulbFromVapourPressure(m.tm, m.pvm);
    s.phi = RelativeHumidity(m.pvm, m.psm);
    s.d = m.dm;
    s.h = m.hm;
    s.tl = DewPointFromVapourPressure(m.pvm);
    s.rho = AirDensity(m.tm, m.pvm);
}

// The search steps down 2 K from every candidate found too warm and halves
// back toward the last such one otherwise. It needs a start that is too warm:
// where the dew-point fit puts tdm at or below the answer (around the step of
// the saturation curve at 0 °C, and above about 70.9 °C) the start is raised
// first, but not past the boiling point, where no air is saturated: a raise
// that would pass it stops just below it, where saturated air holds so much
// water that the start is always too warm. A halving that stands still means
// the balance cannot be met (at the step at 0 °C).
std::optional<double> FogTemperature(const Mixture& m) {
    const double warmest = WarmestSaturated();
    double tf = m.tdm;
    long double carried = CarriedEnthalpy(m, tf);
    for (int raise = 0; carried <= m.hm && raise < kMaxRaises; ++raise) {
        if (tf >= warmest)
            return std::nullopt;
        tf = std::min(StoreDouble(tf + 2.0L), warmest);
        carried = CarriedEnthalpy(m, tf);
    }
    const double start = tf;
    double hi = tf;
    for (int candidate = 1; candidate < kMaxCandidates; ++candidate) {
        if (m.tm < tf && tf < start && std::fabs(carried - m.hm) < kBalanceTolerance)
            return tf;
        double next;
        if (carried > m.hm) {
            hi = tf;
            next = StoreDouble(tf - 2.0L);
        } else {
            next = StoreDouble((static_cast<long double>(tf) + hi) / 2);
            if (next == tf || next == hi)
                return std::nullopt;
        }
        tf = next;
        carried = CarriedEnthalpy(m, tf);
    }
    return std::nullopt;
}

void SetSaturated(AirState& s, double tf) {
    s.t = tf;
    s.ts = tf;
    s.ps = SaturationPressure(tf);
    s.phi = 1;
    s.d = HumidityRatioFromVapourPressure(s.ps);
    s.h = EnthalpyFromHumidityRatio(tf, s.d);
    s.tl = DewPointFromVapourPressure(s.ps);
    s.rho = AirDensity(tf, s.ps);
}

CoolingLoad ComputeCoolingLoad(const AirState& in, const AirState& out, double airVolume) {
    const long double rho = out.rho;
    const long double L = airVolume;
    CoolingLoad load;
    load.total = StoreDouble((static_cast<long double>(in.h) - out.h) * rho * L / 3600);
    // Moist air's specific heat at the inlet's humidity ratio.
    load.sensible = StoreDouble((1.01L + 1.84L * in.d) * rho *
                                (static_cast<long double>(in.t) - out.t) * L / 3600);
    load.latent = StoreDouble(static_cast<long double>(load.total) - load.sensible);
    load.dehumidification = StoreDouble((static_cast<long double>(in.d) - out.d) * rho * L);
    load.enthalpydiff = StoreDouble(static_cast<long double>(in.h) - out.h);
    return load;
}

} // namespace calculator
