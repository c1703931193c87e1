/*
 * Derives a moist-air state from its dry bulb and one given property, with the vapour pressure pv
 * as the link between them. ApplyGivenProperty turns the typed value into pv, IsPhysical judges
 * pv, and CompleteState computes the rest from it. They have to run in that order, as
 * CompleteState makes no check itself.
 */
#include "calculator/air_state.h"

#include "moist_air/moist_air.h"
#include "platform/core/narrowing.h"

namespace calculator {

using namespace moist_air;
using platform::StoreDouble;

void ApplyGivenProperty(AirState& s, GivenProperty given, long double typed) {
    switch (given) {
    case GivenProperty::ts:
        s.ts = StoreDouble(typed);
        s.pts = SaturationPressure(s.ts);
        s.pv = VapourPressureFromWetBulb(s.t, s.ts);
        break;
    case GivenProperty::phi:
        // 50 typed as percent is stored as 0.5.
        s.phi = StoreDouble(typed / 100);
        s.pv = VapourPressureFromRelHumidity(s.t, s.phi);
        break;
    case GivenProperty::d:
        s.d = StoreDouble(typed / 1000);
        s.pv = VapourPressureFromHumidityRatio(s.d);
        break;
    case GivenProperty::h:
        s.h = StoreDouble(typed);
        s.d = HumidityRatioFromEnthalpy(s.t, s.h);
        s.pv = VapourPressureFromHumidityRatio(s.d);
        break;
    case GivenProperty::tl:
        s.tl = StoreDouble(typed);
        s.pv = VapourPressureFromDewPoint(s.tl);
        break;
    }
}

bool IsPhysical(const AirState& s) {
    // A NaN pv fails each comparison and so counts as not physical.
    return s.pv >= 0 && s.pv <= s.ps && s.pv < kBarometricPressure;
}

void CompleteState(AirState& s, GivenProperty given) {
    if (given != GivenProperty::ts)
        s.ts = WetBulbFromVapourPressure(s.t, s.pv);
    if (given != GivenProperty::phi)
        s.phi = RelativeHumidity(s.pv, s.ps);
    if (given != GivenProperty::d && given != GivenProperty::h)
        s.d = HumidityRatioFromVapourPressure(s.pv);
    // Needs d, so it follows the step that computes it.
    if (given != GivenProperty::h)
        s.h = EnthalpyFromHumidityRatio(s.t, s.d);
    if (given != GivenProperty::tl)
        s.tl = DewPointFromVapourPressure(s.pv);
    s.rho = AirDensity(s.t, s.pv);
}

} // namespace calculator
