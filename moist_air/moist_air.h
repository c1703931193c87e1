#pragma once
// Properties of moist air at the fixed barometric pressure of 101325 Pa.
//
// Stateless functions, 64-bit values in and out, extended precision inside.
// Units: temperatures °C, pressures Pa, relative humidity a fraction 0..1,
// humidity ratio kg water per kg dry air, enthalpy kJ per kg dry air,
// density kg/m³.
//
// Failures are exceptions (platform/errors.h): a temperature outside
// -70..195 °C given to SaturationPressure raises ETemperatureOutOfRange (a
// warning: the handler guard shows its box and ends the calculation quietly);
// division by zero, invalid operations (logarithm or square root of a negative
// number, a NaN argument) and overflow raise EZeroDivide, EInvalidOp and
// EOverflow. Underflow and inexact results pass silently.

#include "platform/core/errors.h"

namespace moist_air {

// The barometric pressure of every state, Pa.
inline constexpr long double kBarometricPressure = 101325;

// The psychrometer term of the wet-bulb balance, Pa/K: 0.000667 K⁻¹ times the
// barometric pressure.
inline constexpr long double kPsychrometer = 67.583775L;

// A temperature outside the range of SaturationPressure.
class ETemperatureOutOfRange : public platform::EWarning {
public:
    ETemperatureOutOfRange()
        : EWarning("数据超出范围，请重新输入t！") {}
};

// The wet-bulb search gave up after its largest number of candidates.
class EWetBulbNoConvergence : public platform::Exception {
public:
    EWetBulbNoConvergence()
        : Exception("湿球温度求解不收敛，请检查输入！") {}
};

// Saturation pressure of water vapour (Pa) over water for t >= 0, over ice
// below; t: temperature (°C), -70..195, else ETemperatureOutOfRange.
double SaturationPressure(double t);

// Vapour pressure (Pa) from the psychrometer relation; t: dry bulb (°C),
// ts: wet bulb (°C).
double VapourPressureFromWetBulb(double t, double ts);

// Vapour pressure (Pa); t: dry bulb (°C), phi: relative humidity (0..1).
double VapourPressureFromRelHumidity(double t, double phi);

// Vapour pressure (Pa); d: humidity ratio (kg/kg).
double VapourPressureFromHumidityRatio(double d);

// Vapour pressure (Pa) that DewPointFromVapourPressure maps to tl;
// tl: dew point (°C).
double VapourPressureFromDewPoint(double tl);

// Wet bulb (°C) by search on the psychrometer balance, to 0.001 Pa;
// t: dry bulb (°C), pv: vapour pressure (Pa). When the balance falls into the
// step of SaturationPressure at 0 °C, where it has no solution, the result is
// 0 °C. EWetBulbNoConvergence after 1,000,000 candidates.
double WetBulbFromVapourPressure(double t, double pv);

// Dew point (°C) from two quadratic fits in ln pv; pv: vapour pressure (Pa).
double DewPointFromVapourPressure(double pv);

// Relative humidity (0..1); pv: vapour pressure (Pa), ps: saturation
// pressure (Pa).
double RelativeHumidity(double pv, double ps);

// Humidity ratio (kg/kg); pv: vapour pressure (Pa).
double HumidityRatioFromVapourPressure(double pv);

// Humidity ratio (kg/kg); t: dry bulb (°C), h: enthalpy (kJ/kg).
double HumidityRatioFromEnthalpy(double t, double h);

// Specific enthalpy (kJ/kg dry air); t: dry bulb (°C), d: humidity ratio
// (kg/kg).
double EnthalpyFromHumidityRatio(double t, double d);

// Density of the moist air (kg/m³); t: dry bulb (°C), pv: vapour pressure (Pa).
double AirDensity(double t, double pv);

} // namespace moist_air
