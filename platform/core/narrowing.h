#pragma once
// Narrowing an extended-precision intermediate to the 64-bit or 32-bit value it
// is held as, with the failures of a hardware store: a NaN is an invalid
// operation, and a finite value beyond the target's range an overflow.

#include "platform/core/errors.h"

#include <cmath>

namespace platform {

inline double StoreDouble(long double x) {
    if (std::isnan(x))
        throw EInvalidOp();
    const double d = static_cast<double>(x);
    if (std::isinf(d) && !std::isinf(x))
        throw EOverflow();
    return d;
}

inline float StoreSingle(long double x) {
    if (std::isnan(x))
        throw EInvalidOp();
    const float f = static_cast<float>(x);
    if (std::isinf(f) && !std::isinf(x))
        throw EOverflow();
    return f;
}

} // namespace platform
