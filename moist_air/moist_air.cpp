#include "moist_air/moist_air.h"

#include "moist_air/wet_bulb_search.h"
#include "platform/core/narrowing.h"

#include <cmath>

// All arithmetic here runs in long double (the 64-bit significand of the x87
// format) and is rounded to double where a value is stored: the results, and
// the few intermediates that are held as 64-bit values.
//
// Floating-point failures are found by explicit checks, not by the sticky
// flags, so that the compiler's freedom to schedule arithmetic and the
// library's internal flag traffic cannot move or hide them: a zero divisor, the
// logarithm of zero, a negative operand of a logarithm or square root, an
// exponential beyond the long double range, and the store of a NaN or a value
// beyond the double range (platform::StoreDouble).

namespace moist_air {

using platform::EInvalidOp;
using platform::EOverflow;
using platform::EZeroDivide;
using platform::StoreDouble;

namespace {

long double Quotient(long double n, long double d) {
    if (d == 0) {
        if (n == 0 || std::isnan(n))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return n / d;
}

long double Ln(long double x) {
    if (std::isnan(x) || x < 0)
        throw EInvalidOp();
    if (x == 0)
        throw EZeroDivide();
    return logl(x);
}

long double Sqrt(long double x) {
    if (std::isnan(x) || x < 0)
        throw EInvalidOp();
    return sqrtl(x);
}

long double Exp(long double x) {
    const long double y = expl(x);
    if (std::isinf(y) && !std::isinf(x))
        throw EOverflow();
    return y;
}

// exp10l is as accurate as powl(10, x) to well below a double's last bit, and
// about ten times faster; the wet-bulb search lives on it.
long double Pow10(long double x) {
    return exp10l(x);
}

} // namespace

double SaturationPressure(double t) {
    if (std::isnan(t))
        throw EInvalidOp();
    if (t < -70 || t > 195)
        throw ETemperatureOutOfRange();
    const long double T = static_cast<double>(t + 273.15L);
    long double X;
    if (t >= 0) {
        // Goff-Gratch over water; both correction terms raise 10 to (x - 1).
        static const long double kLog10_1013_246 = log10l(1013.246L);
        const long double Ts = 373.16L;
        X = 5.02808L * log10l(Ts / T) - 7.90298L * (Ts / T - 1) -
            1.3816e-7L * Pow10(11.344L * (1 - T / Ts) - 1) +
            0.0081328L * Pow10(-3.49149L * (Ts / T - 1) - 1) + kLog10_1013_246;
    } else {
        // Goff-Gratch over ice.
        static const long double kLog10_6_1071 = log10l(6.1071L);
        const long double T0 = 273.16L;
        X = -9.09718L * (T0 / T - 1) - 3.56654L * log10l(T0 / T) + 0.876793L * (1 - T / T0) +
            kLog10_6_1071;
    }
    // X is the logarithm of the pressure in hPa.
    return static_cast<double>(100 * Pow10(X));
}

double VapourPressureFromWetBulb(double t, double ts) {
    const long double pts = SaturationPressure(ts);
    return StoreDouble(pts - kPsychrometer * (static_cast<long double>(t) - ts));
}

double VapourPressureFromRelHumidity(double t, double phi) {
    const long double ps = SaturationPressure(t);
    return StoreDouble(ps * phi);
}

double VapourPressureFromHumidityRatio(double d) {
    return StoreDouble(Quotient(kBarometricPressure * d, 0.622L + d));
}

double VapourPressureFromDewPoint(double tl) {
    if (std::isnan(tl))
        throw EInvalidOp();
    // The roots of the two fits of DewPointFromVapourPressure, chosen by the
    // sign of tl.
    long double L;
    if (tl >= 0)
        L = (Sqrt(4.6756L * (tl + 35.957L) + 3.50663076L) + 1.8726L) / 2 / 1.1689L;
    else
        L = (Sqrt(1.48L * (tl + 60.45L) + 49.45183684L) - 7.0322L) / 2 / 0.37L;
    return StoreDouble(Exp(L));
}

double WetBulbFromVapourPressure(double t, double pv) {
    long iterations;
    return WetBulbFast(t, pv, iterations);
}

double DewPointFromVapourPressure(double pv) {
    const long double L = Ln(pv);
    const double td1 = StoreDouble(-60.45L + 7.0322L * L + 0.37L * (L * L));
    if (td1 < 0)
        return td1;
    return StoreDouble(-35.957L - 1.8726L * L + 1.1689L * (L * L));
}

double RelativeHumidity(double pv, double ps) {
    return StoreDouble(Quotient(pv, ps));
}

double HumidityRatioFromVapourPressure(double pv) {
    return StoreDouble(Quotient(0.622L * pv, kBarometricPressure - pv));
}

double HumidityRatioFromEnthalpy(double t, double h) {
    return StoreDouble(Quotient(h - 1.01L * t, 2501 + 1.84L * t));
}

double EnthalpyFromHumidityRatio(double t, double d) {
    return StoreDouble(1.01L * t + d * (2501 + 1.84L * t));
}

double AirDensity(double t, double pv) {
    const long double T = t + 273.15L;
    return StoreDouble(Quotient(353.0163L, T) - Quotient(0.00134L * pv, T));
}

} // namespace moist_air
