#pragma once
// A value with as many decimals as the reference figures show, for exact
// comparison with them.

#include <cstdio>
#include <string>

inline std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
