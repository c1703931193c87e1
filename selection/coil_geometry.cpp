/*
 * Turns a module size into coil dimensions, and these into face velocity, air volume and
 * heat-exchange area. ComputeCoilSet combines the tube table with the width rules; SelectModules
 * runs it and ComputeFaceVelocity over a grid of sizes and keeps those within the limits.
 * ComputeHeatExchange works from a finished CoilSet. The functions share only constants and the
 * constant table, so calls do not affect each other.
 */
#include "selection/coil_geometry.h"

#include "platform/core/errors.h"
#include "platform/core/narrowing.h"

#include <algorithm>
#include <cmath>

namespace selection {

namespace {

constexpr std::int32_t kModule = 100;             // mm
constexpr long double kWidthDeduction = 210.5L;   // mm, from the unit width to the fin length
constexpr long double kMiddleDeduction = 35.0L;   // mm, between two coils side by side
constexpr std::int32_t kTwoCoilWidth = 42;        // modules: from here two coils across
constexpr long double kFinHeightPerTube = 31.75L; // mm
constexpr long double kAreaScale = 1000000.0L;    // mm² per m²
constexpr long double kSecondsPerHour = 3600.0L;
constexpr std::int32_t kLastSelectedWidth = 70; // modules

constexpr long double kMmPerInch = 25.4L;
constexpr long double kRowDepth = 27.5L;     // mm of fin depth per tube row
constexpr long double kHoleRadius = 6.35L;   // mm
constexpr long double kTubeDiameter = 12.7L; // mm, outside
constexpr long double kFinFaces = 2.0L;

} // namespace

// Indexed by height minus kFirstHeight, so the rows must stay in order without gaps: height 30 is
// row 24, with 28, 28 and 30 tubes. The last number must match the count of non-zero tube entries,
// because the coil count is computed from it.
const std::array<TubeRow, kLastHeight - kFirstHeight + 1> TubeTable = {{
    {14, 0, 0, 1},   // 6
    {16, 0, 0, 1},   // 7
    {20, 0, 0, 1},   // 8
    {24, 0, 0, 1},   // 9
    {26, 0, 0, 1},   // 10
    {30, 0, 0, 1},   // 11
    {32, 0, 0, 1},   // 12
    {36, 0, 0, 1},   // 13
    {38, 0, 0, 1},   // 14
    {42, 0, 0, 1},   // 15
    {22, 22, 0, 2},  // 16
    {22, 24, 0, 2},  // 17
    {24, 26, 0, 2},  // 18
    {26, 26, 0, 2},  // 19
    {28, 28, 0, 2},  // 20
    {30, 30, 0, 2},  // 21
    {30, 32, 0, 2},  // 22
    {32, 34, 0, 2},  // 23
    {34, 34, 0, 2},  // 24
    {36, 36, 0, 2},  // 25
    {38, 38, 0, 2},  // 26
    {38, 40, 0, 2},  // 27
    {40, 42, 0, 2},  // 28
    {42, 42, 0, 2},  // 29
    {28, 28, 30, 3}, // 30
    {30, 30, 30, 3}, // 31
    {30, 30, 32, 3}, // 32
    {32, 32, 32, 3}, // 33
    {32, 32, 34, 3}, // 34
    {34, 34, 34, 3}, // 35
    {34, 36, 36, 3}, // 36
    {36, 36, 36, 3}, // 37
    {36, 36, 38, 3}, // 38
}};

// The index is not checked, so the caller must have tested the height, as ComputeCoilSet does
// before its call.
const TubeRow& TubeRowOf(std::int32_t height) {
    return TubeTable[static_cast<std::size_t>(height - kFirstHeight)];
}

CoilSet ComputeCoilSet(ModuleSize size) {
    CoilSet set;
    if (size.height < kFirstHeight || size.height > kLastHeight)
        return set;
    using platform::StoreSingle;

    const std::int32_t unitWidth = size.width * kModule;
    // Width 41 gives one coil of 4100 - 210.5 = 3889.5 mm; width 42 gives two of (4200 - 210.5 -
    // 35) / 2 = 1977.25 mm each.
    if (size.width < kTwoCoilWidth) {
        set.coilsacross = 1;
        set.coillen = StoreSingle(unitWidth - kWidthDeduction);
    } else {
        set.coilsacross = 2;
        set.coillen = StoreSingle((unitWidth - kWidthDeduction - kMiddleDeduction) / 2);
    }

    const TubeRow& row = TubeRowOf(size.height);
    set.tubes1 = row.tubes1;
    set.tubes2 = row.tubes2;
    set.tubes3 = row.tubes3;
    set.coilshigh = row.coilshigh;
    set.coilcount = set.coilshigh * set.coilsacross;

    set.finhei1 = StoreSingle(set.tubes1 * kFinHeightPerTube);
    set.finhei2 = StoreSingle(set.tubes2 * kFinHeightPerTube);
    set.finhei3 = StoreSingle(set.tubes3 * kFinHeightPerTube);
    // This is the height of one stack, even with two coils across; the second stack enters the
    // area through coilsacross.
    set.heisum = StoreSingle((set.tubes1 + set.tubes2 + set.tubes3) * kFinHeightPerTube);

    // One rounding, after the division: rounding the product first changes
    // the area of several hundred sizes.
    set.facearea = StoreSingle(static_cast<long double>(set.heisum) * set.coillen *
                               set.coilsacross / kAreaScale);
    return set;
}

float ComputeFaceVelocity(float airvolume, float facearea) {
    // Tested before dividing, since a plain floating-point division would normally give infinity
    // or NaN and raise nothing.
    if (facearea == 0) {
        if (airvolume == 0)
            throw platform::EInvalidOp();
        throw platform::EZeroDivide();
    }
    return platform::StoreSingle(static_cast<long double>(airvolume) / facearea / kSecondsPerHour);
}

// Tries each height of the table with its permitted widths. Both stay in the range that gives a
// positive face area, so the division errors do not arise here.
std::vector<SuitableSize> SelectModules(float airvolume, std::int32_t difference, float vmin,
                                        float vmax) {
    std::vector<SuitableSize> found;
    for (std::int32_t h = kFirstHeight; h <= kLastHeight; ++h) {
        // In 64 bits: any difference up to the largest 32-bit one reaches 70.
        const std::int64_t last =
            std::min<std::int64_t>(std::int64_t{h} + difference, kLastSelectedWidth);
        // Width starts at the height, so no listed size is narrower than it is high. Height 38
        // with a difference of 12 runs from 38 to 50; a negative difference leaves no widths.
        for (std::int32_t w = h; w <= last; ++w) {
            const float v = ComputeFaceVelocity(airvolume, ComputeCoilSet({h, w}).facearea);
            if (v >= vmin && v <= vmax)
                found.push_back({{h, w}, v});
        }
    }
    return found;
}

// The inverse of ComputeFaceVelocity. It only multiplies, so a zero face area gives 0 and needs no
// test.
float AirVolumeFromFaceVelocity(float facevelocity, float facearea) {
    return platform::StoreSingle(static_cast<long double>(facevelocity) * facearea *
                                 kSecondsPerHour);
}

// For size 6 by 9 with 6 rows and 9 fins per inch: 689.5 mm is 27 inches, giving 243 fins; one fin
// face is about 10450 mm², and the total comes to about 32.78 m².
HeatExchange ComputeHeatExchange(const CoilSet& set, std::int32_t rows, std::int32_t fins) {
    using platform::StoreSingle;
    HeatExchange a;
    const std::int32_t tubes = set.tubes1 + set.tubes2 + set.tubes3; // one row through all coils
    const long double pi = kAreaPi;

    // Rounding to nearest, ties to even: the default rounding mode.
    a.inches = static_cast<std::int32_t>(std::nearbyint(set.coillen / kMmPerInch));
    a.fincount = a.inches * set.coilsacross * fins;
    // The fin area of one tube row less a round hole for each of its tubes. Two coils across do
    // not enter here, as they already double fincount.
    a.finface = StoreSingle((static_cast<long double>(set.finhei1) + set.finhei2 + set.finhei3) *
                                kRowDepth -
                            kHoleRadius * pi * kHoleRadius * tubes);
    a.rowfaces = StoreSingle(static_cast<long double>(a.fincount) * a.finface);
    a.allfaces = StoreSingle(static_cast<long double>(rows) * a.rowfaces);
    a.tuberun = StoreSingle(kTubeDiameter * pi * set.coillen * set.coilsacross);
    a.tubesurface = StoreSingle(static_cast<long double>(tubes) * a.tuberun * rows);
    a.total = StoreSingle((a.allfaces * kFinFaces + a.tubesurface) / kAreaScale);
    return a;
}

} // namespace selection
