#pragma once
// Mixing indoor and outdoor air by the fresh-air ratio, the saturated state of
// a fogged mixture, and the coil's cooling load between the mixture and the
// supply air.

#include "calculator/air_state.h"

#include <optional>

namespace calculator {

// The mixture before its saturation test.
struct Mixture {
    double hm = 0;  // enthalpy, kJ/kg
    double dm = 0;  // humidity ratio, kg/kg
    double tm = 0;  // dry bulb from hm and dm, °C
    double psm = 0; // saturation pressure at tm, Pa
    double pvm = 0; // vapour pressure of dm, Pa
    double tdm = 0; // dew point of pvm, °C
};

// x is the outdoor share of the mixture, 0 to 1.
Mixture Mix(const AirState& indoor, const AirState& outdoor, double x);

// psm > pvm: the mixture holds all its water as vapour.
inline bool IsUnsaturated(const Mixture& m) {
    return m.psm > m.pvm;
}

// Sets the members of an unsaturated mixture (ps, pv and pts stay).
void SetUnsaturated(AirState& mixed, const Mixture& m);

// The temperature at which saturated air, carrying the surplus water as liquid
// at the same temperature, holds the mixture's enthalpy; none where the
// search finds no such temperature.
std::optional<double> FogTemperature(const Mixture& m);

// Sets the members of saturated air at tf (pv and pts stay).
void SetSaturated(AirState& mixed, double tf);

// The coil's load between its inlet and outlet air.
struct CoolingLoad {
    double total = 0;            // kW
    double sensible = 0;         // kW
    double latent = 0;           // kW
    double dehumidification = 0; // kg/h
    double enthalpydiff = 0;     // kJ/kg
};

// airVolume in m³/h; the outlet's density turns it into the mass flow.
CoolingLoad ComputeCoolingLoad(const AirState& inlet, const AirState& outlet, double airVolume);

} // namespace calculator
