#pragma once
// Coil geometry of an air-handling unit built on 100 mm modules with 12.7 mm
// tubes: the coil set of a module size, its face velocity and its total
// heat-exchange area. Standard library only; both selection windows and the
// benchmarks use these.
//
// Every expression is evaluated in long double (the x87 extended format) and
// rounded to float only where a result is stored; the shown digits depend on
// exactly those stores.

#include <array>
#include <cstdint>
#include <vector>

namespace selection {

// A unit size counted in modules of 100 mm.
struct ModuleSize {
    std::int32_t height = 0; // 6 to 38, the heights the tube table holds
    std::int32_t width = 0;
};

// Tubes of the up to three coils stacked in one module height.
struct TubeRow {
    std::int32_t tubes1, tubes2, tubes3;
    std::int32_t coilshigh; // coils stacked: the non-zero tube counts
};

constexpr std::int32_t kFirstHeight = 6;
constexpr std::int32_t kLastHeight = 38;

// One row per module height from kFirstHeight to kLastHeight.
extern const std::array<TubeRow, kLastHeight - kFirstHeight + 1> TubeTable;

// The row of a height from kFirstHeight to kLastHeight.
const TubeRow& TubeRowOf(std::int32_t height);

// The coil geometry of one module size; all zero means no set computed yet.
struct CoilSet {
    float facearea = 0;           // m²
    float coillen = 0;            // mm, fin length of every coil of the set
    float heisum = 0;             // mm, total fin height of the stacked coils
    std::int32_t tubes1 = 0;      // tubes of coil #1
    std::int32_t tubes2 = 0;      // 0 = no such coil
    std::int32_t tubes3 = 0;      // 0 = no such coil
    std::int32_t coilsacross = 0; // 1 or 2
    std::int32_t coilshigh = 0;   // 1, 2 or 3
    std::int32_t coilcount = 0;   // coilshigh × coilsacross
    float finhei1 = 0;            // mm
    float finhei2 = 0;            // mm, 0 = no such coil
    float finhei3 = 0;            // mm, 0 = no such coil

    bool operator==(const CoilSet&) const = default;
};

// The coil set of a size. A height outside the tube table gives the all-zero
// set; the callers hold the height within it and the width within 6 to 76.
CoilSet ComputeCoilSet(ModuleSize size);

// Face velocity in m/s of an air volume in m³/h through a face area in m².
// A zero face area raises the division error (EZeroDivide, or EInvalidOp for a
// zero air volume).
float ComputeFaceVelocity(float airvolume, float facearea);

// A module size whose face velocity suits the required air volume.
struct SuitableSize {
    ModuleSize size;
    float facevelocity = 0; // m/s
};

// Every size, heights ascending and for each height the widths from the
// height up to min(height + difference, 70), whose face velocity at
// `airvolume` lies within [vmin, vmax], in the order found.
std::vector<SuitableSize> SelectModules(float airvolume, std::int32_t difference, float vmin,
                                        float vmax);

// Air volume in m³/h that a face velocity in m/s carries through a face area.
// Raises EOverflow when the result exceeds the float range.
float AirVolumeFromFaceVelocity(float facevelocity, float facearea);

// The program's value of π for the heat-exchange area: the float nearest to
// 3.1415926, one step below the float nearest to π.
constexpr float kAreaPi = 3.1415926f;

// The steps of the total heat-exchange area, each as it is stored.
struct HeatExchange {
    std::int32_t inches = 0;   // fin length in whole inches, half to even
    std::int32_t fincount = 0; // fins along the fin length of all coils across
    float finface = 0;         // mm², one face of one fin, one row deep, less the tube holes
    float rowfaces = 0;        // mm², fin faces of one row
    float allfaces = 0;        // mm², fin faces of all rows
    float tuberun = 0;         // mm², outside of one tube along the fin length, all coils across
    float tubesurface = 0;     // mm², outside of all tubes
    float total = 0;           // m², both faces of every fin plus the tube surface
};

// The heat-exchange area of a coil set for `rows` tube rows (1 to 25) and
// `fins` fins per inch (4 to 18). The all-zero set gives an area of 0.
HeatExchange ComputeHeatExchange(const CoilSet& set, std::int32_t rows, std::int32_t fins);

} // namespace selection
