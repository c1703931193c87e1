#pragma once
// Moist-air states of the main window and how one is derived from its dry bulb
// and one given property. Values in the units of the moist-air functions:
// temperatures °C, pressures Pa, humidity ratio kg/kg, enthalpy kJ/kg.

namespace calculator {

// One moist-air state at the fixed barometric pressure.
struct AirState {
    double t = 0;   // dry bulb
    double ts = 0;  // wet bulb
    double tl = 0;  // dew point
    double phi = 0; // relative humidity, 0 to 1
    double d = 0;   // humidity ratio
    double h = 0;   // specific enthalpy
    double rho = 0; // density, kg/m³
    double ps = 0;  // saturation pressure at t
    double pv = 0;  // vapour pressure
    double pts = 0; // saturation pressure at the wet bulb
};

// The input of a state besides its dry bulb, in the order the window tests
// its radio buttons.
enum class GivenProperty { ts, phi, d, h, tl };
inline constexpr int kGivenPropertyCount = 5;

// Takes the given property's value as typed (phi in %, d in g/kg) into its
// member and works out pv from it. state.t and state.ps must be set.
void ApplyGivenProperty(AirState& state, GivenProperty given, long double typed);

// The thermodynamic check: 0 <= pv <= ps, and below the barometric pressure
// (at or above it the humidity ratio is negative or infinite).
bool IsPhysical(const AirState& state);

// Works out the members the given property and pv leave open, and rho.
void CompleteState(AirState& state, GivenProperty given);

} // namespace calculator
