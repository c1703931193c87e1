// The moist-air functions over their whole input domain: every call returns,
// raises the range warning or a floating-point error; the wet-bulb search ends
// within its bound, and the fast search agrees with the plain loop.
#include "moist_air/moist_air.h"
#include "moist_air/wet_bulb_search.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <typeinfo>

using namespace moist_air;

namespace {

template <class F> void Survives(F&& f) {
    try {
        f();
    } catch (const ETemperatureOutOfRange&) {
    } catch (const platform::EMathError&) {
    }
}

// A value that is a temperature, a pressure or a ratio in the program's range
// most of the time, and any double now and then.
double Value(FuzzedDataProvider& in, double lo, double hi) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return in.ConsumeFloatingPoint<double>();
    case 1:
        return std::round(in.ConsumeFloatingPointInRange(lo, hi) * 100) / 100; // typed text
    default:
        return in.ConsumeFloatingPointInRange(lo, hi);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const double t = Value(in, -75, 200);
    const double x = Value(in, -100, 200);
    const double pv = Value(in, -10, 1.5e6);
    const double d = Value(in, -0.1, 2);

    Survives([&] { SaturationPressure(t); });
    Survives([&] { VapourPressureFromWetBulb(t, x); });
    Survives([&] { VapourPressureFromRelHumidity(t, x / 100); });
    Survives([&] { VapourPressureFromHumidityRatio(d); });
    Survives([&] { VapourPressureFromDewPoint(x); });
    Survives([&] { DewPointFromVapourPressure(pv); });
    Survives([&] { RelativeHumidity(pv, x); });
    Survives([&] { HumidityRatioFromVapourPressure(pv); });
    Survives([&] { HumidityRatioFromEnthalpy(t, x); });
    Survives([&] { EnthalpyFromHumidityRatio(t, d); });
    Survives([&] { AirDensity(t, pv); });

    // The search as the calculation runs it: on states that passed the check
    // 0 <= pv <= ps, where it always ends on its own.
    double ps = 0;
    try {
        ps = SaturationPressure(t);
    } catch (const ETemperatureOutOfRange&) {
        return 0;
    }
    const double state_pv = std::fmod(std::fabs(pv), ps + 1e-300);
    long fast_count = 0, plain_count = 0;
    double fast = NAN, plain = NAN;
    const char* fast_error = nullptr;
    const char* plain_error = nullptr;
    try {
        fast = moist_air::WetBulbFast(t, state_pv, fast_count);
    } catch (const EWetBulbNoConvergence&) {
        std::abort(); // a state below saturation always has an end
    } catch (const std::exception& e) {
        fast_error = typeid(e).name();
    }
    if (fast_count > moist_air::kMaxWetBulbIterations)
        std::abort();
    // The plain loop is the reference; keep the slow comparisons rare.
    const bool band = fast_count == 0 && fast == 0; // the no-solution band at 0 °C
    if (!band && fast_count < 20000 && in.ConsumeBool()) {
        try {
            plain = moist_air::WetBulbPlain(t, state_pv, plain_count);
        } catch (const std::exception& e) {
            plain_error = typeid(e).name();
        }
        const bool same_error = (fast_error == nullptr) == (plain_error == nullptr) &&
                                (!fast_error || std::string(fast_error) == plain_error);
        if ((!same_error || fast_count != plain_count ||
             (!fast_error && std::memcmp(&fast, &plain, sizeof fast) != 0)))
            std::abort();
    }
    return 0;
}
