/*
 * Checks the coil calculations against fixed figures and against a second evaluation in double.
 * ComputeCoilSet turns a module size into a coil set, and that set then feeds the face velocity,
 * the air volume and the heat-exchange area, so the later tests build their input with the same
 * call. Floats are compared with EXPECT_EQ, without a tolerance, because the point at which a
 * value is rounded to 32 bits is part of what must hold. Loops over heights and widths extend this
 * beyond the few sizes with written-out results.
 */
#include "selection/coil_geometry.h"

#include "platform/core/errors.h"
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace selection;
using platform::FormatFloat;

namespace {

// One module size with its expected set. For 16 by 42, two coils across times two stacked give
// coilcount 4, heisum is 698.5 + 698.5 = 1397, and the face area is 1397 * 1977.25 * 2 / 1e6,
// about 5.524 m².
struct Reference {
    ModuleSize size;
    std::int32_t coilsacross, coilshigh, coilcount, tubes1, tubes2, tubes3;
    float finhei1, finhei2, finhei3, heisum, coillen, facearea;
};

// Float literals identify the stored floats exactly.
const Reference kReferences[] = {
    {{6, 9}, 1, 1, 1, 14, 0, 0, 444.5f, 0, 0, 444.5f, 689.5f, 0.30648276f},
    {{6, 6}, 1, 1, 1, 14, 0, 0, 444.5f, 0, 0, 444.5f, 389.5f, 0.17313275f},
    {{6, 41}, 1, 1, 1, 14, 0, 0, 444.5f, 0, 0, 444.5f, 3889.5f, 1.7288828f},
    {{6, 42}, 2, 1, 2, 14, 0, 0, 444.5f, 0, 0, 444.5f, 1977.25f, 1.7577753f},
    {{15, 25}, 1, 1, 1, 42, 0, 0, 1333.5f, 0, 0, 1333.5f, 2289.5f, 3.0530481f},
    {{16, 42}, 2, 2, 4, 22, 22, 0, 698.5f, 698.5f, 0, 1397, 1977.25f, 5.5244365f},
    {{22, 30}, 1, 2, 2, 30, 32, 0, 952.5f, 1016, 0, 1968.5f, 2789.5f, 5.491131f},
    {{30, 30}, 1, 3, 3, 28, 28, 30, 889, 889, 952.5f, 2730.5f, 2789.5f, 7.6167297f},
    {{36, 50}, 2, 3, 6, 34, 36, 36, 1079.5f, 1143, 1143, 3365.5f, 2377.25f, 16.00127f},
    {{38, 76}, 2, 3, 6, 36, 36, 38, 1143, 1143, 1206.5f, 3492.5f, 3677.25f, 25.68559f},
};

TEST(CoilSet, ReferenceSizes) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(testing::Message() << "H " << r.size.height << " W " << r.size.width);
        const CoilSet s = ComputeCoilSet(r.size);
        EXPECT_EQ(s.coilsacross, r.coilsacross);
        EXPECT_EQ(s.coilshigh, r.coilshigh);
        EXPECT_EQ(s.coilcount, r.coilcount);
        EXPECT_EQ(s.tubes1, r.tubes1);
        EXPECT_EQ(s.tubes2, r.tubes2);
        EXPECT_EQ(s.tubes3, r.tubes3);
        EXPECT_EQ(s.finhei1, r.finhei1);
        EXPECT_EQ(s.finhei2, r.finhei2);
        EXPECT_EQ(s.finhei3, r.finhei3);
        EXPECT_EQ(s.heisum, r.heisum);
        EXPECT_EQ(s.coillen, r.coillen);
        EXPECT_EQ(s.facearea, r.facearea);
    }
}

TEST(TubeTable, StepsBetweenOneTwoAndThreeCoils) {
    struct Step {
        std::int32_t height, tubes1, tubes2, tubes3, coilshigh;
    };
    // The heights sit on both sides of each change: 15 has one coil and 16 has two, 29 has two and
    // 30 has three.
    const Step steps[] = {
        {6, 14, 0, 0, 1},   {15, 42, 0, 0, 1},   {16, 22, 22, 0, 2},
        {29, 42, 42, 0, 2}, {30, 28, 28, 30, 3}, {38, 36, 36, 38, 3},
    };
    for (const Step& s : steps) {
        const TubeRow& row = TubeRowOf(s.height);
        EXPECT_EQ(row.tubes1, s.tubes1) << s.height;
        EXPECT_EQ(row.tubes2, s.tubes2) << s.height;
        EXPECT_EQ(row.tubes3, s.tubes3) << s.height;
        EXPECT_EQ(row.coilshigh, s.coilshigh) << s.height;
    }
    // Every row: coils stacked = non-zero tube counts, and a missing coil has
    // no fin height; every coil of a set has the one fin length.
    for (std::int32_t h = kFirstHeight; h <= kLastHeight; ++h) {
        const TubeRow& row = TubeRowOf(h);
        EXPECT_EQ(row.coilshigh, (row.tubes1 > 0) + (row.tubes2 > 0) + (row.tubes3 > 0)) << h;
        const CoilSet s = ComputeCoilSet({h, 20});
        // Comparing the two conditions tests both directions: a fin height without tubes fails
        // just as tubes without a fin height do.
        EXPECT_EQ(s.finhei2 == 0, s.tubes2 == 0) << h;
        EXPECT_EQ(s.finhei3 == 0, s.tubes3 == 0) << h;
    }
}

TEST(CoilSet, FaceAreaIsRoundedOnceAfterTheDivision) {
    // Rounding once at the end matches a double evaluation for every accepted
    // size; rounding the product first would change hundreds of them.
    int productRoundingDiffers = 0;
    for (std::int32_t h = kFirstHeight; h <= kLastHeight; ++h) {
        for (std::int32_t w = 6; w <= 76; ++w) {
            const CoilSet s = ComputeCoilSet({h, w});
            // The cast comes first so that the products are taken in double, which holds these
            // half and quarter millimetre values exactly.
            const double exact = static_cast<double>(s.heisum) * s.coillen * s.coilsacross / 1e6;
            ASSERT_EQ(s.facearea, static_cast<float>(exact)) << h << " x " << w;
            // Storing this product in a float is the extra rounding. The rest stays in double, so
            // a difference comes from this step.
            const float product = s.heisum * s.coillen;
            if (static_cast<float>(static_cast<double>(product) * s.coilsacross / 1e6) !=
                s.facearea)
                ++productRoundingDiffers;
        }
    }
    // Guards the test itself: if the two ways seldom differed, the comparison above would prove
    // little about the order of rounding.
    EXPECT_GT(productRoundingDiffers, 100);
}

TEST(CoilSet, HeightOutsideTheTableGivesNoSet) {
    EXPECT_EQ(ComputeCoilSet({5, 9}), CoilSet{});
    EXPECT_EQ(ComputeCoilSet({39, 9}), CoilSet{});
}

TEST(FaceVelocity, AtThirtyThousand) {
    EXPECT_EQ(ComputeFaceVelocity(30000, ComputeCoilSet({15, 25}).facearea), 2.7295127f);
    EXPECT_EQ(ComputeFaceVelocity(30000, ComputeCoilSet({6, 9}).facearea), 27.190218f);
    EXPECT_EQ(ComputeFaceVelocity(30000, ComputeCoilSet({16, 42}).facearea), 1.5084494f);
    // 2.7295127 becomes 2.730 at three decimals, and the # places drop the final zero.
    EXPECT_EQ(FormatFloat("0.###", ComputeFaceVelocity(30000, 3.0530481f)), "2.73");
}

TEST(FaceVelocity, ZeroFaceAreaIsADivisionError) {
    // A volume over zero area and zero over zero are different floating point errors, so each has
    // its own exception type.
    EXPECT_THROW(ComputeFaceVelocity(30000, 0), platform::EZeroDivide);
    EXPECT_THROW(ComputeFaceVelocity(0, 0), platform::EInvalidOp);
}

TEST(AirVolume, StoredAsFloatThenShownWhole) {
    const float q = AirVolumeFromFaceVelocity(2.6f, ComputeCoilSet({6, 9}).facearea);
    EXPECT_EQ(q, 2868.6785f);
    EXPECT_EQ(FormatFloat("#0", q), "2869");
    // The stored half rounds away from zero when shown.
    const float half = AirVolumeFromFaceVelocity(2.6f, ComputeCoilSet({19, 37}).facearea);
    // Rounding a half to the even digit would show 53924 instead.
    EXPECT_EQ(half, 53924.5f);
    EXPECT_EQ(FormatFloat("#0", half), "53925");
    EXPECT_THROW(AirVolumeFromFaceVelocity(std::numeric_limits<float>::max(), 25.68559f),
                 platform::EOverflow);
}

TEST(HeatExchange, WorkedStepsOfTheInitialSize) {
    // The 689.5 mm coil is 27.1 inches long, counted as 27, and 27 * 9 fins per inch give 243
    // fins. These times finface give rowfaces, six rows give allfaces, and the total is (2 *
    // allfaces + tubesurface) / 1e6.
    const HeatExchange a = ComputeHeatExchange(ComputeCoilSet({6, 9}), 6, 9);
    EXPECT_EQ(a.inches, 27);
    EXPECT_EQ(a.fincount, 243);
    EXPECT_EQ(a.finface, 10450.2734f);
    EXPECT_EQ(a.rowfaces, 2539416.5f);
    EXPECT_EQ(a.allfaces, 15236499.0f);
    EXPECT_EQ(a.tuberun, 27509.826f);
    EXPECT_EQ(a.tubesurface, 2310825.5f);
    EXPECT_EQ(a.total, 32.783825f);
}

TEST(HeatExchange, ShownAreas) {
    struct Case {
        ModuleSize size;
        std::int32_t rows, fins;
        std::int32_t inches, fincount;
        const char* shown;
    };
    // 35 by 35 and 30 by 53 are here for the count of inches: 3289.5 / 25.4 is 129.508 and goes up
    // to 130, while 2527.25 / 25.4 is 99.498 and goes down to 99. Their null text skips the check
    // of the area.
    const Case cases[] = {
        {{6, 9}, 6, 9, 27, 243, "32.784"},
        {{15, 25}, 6, 9, 90, 810, "327.749"},
        {{16, 42}, 6, 9, 78, 1404, "595.004"},
        // The 32-bit stores show in the last digit: unrounded steps give 22.787.
        {{6, 13}, 2, 12, 43, 516, "22.786"},
        {{35, 35}, 1, 4, 130, 520, nullptr},
        {{30, 53}, 1, 4, 99, 792, nullptr},
        {{38, 76}, 25, 18, 145, 5220, "22237.463"},
        {{6, 6}, 1, 4, 15, 60, "1.472"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.size.height << " W " << c.size.width << " R "
                                        << c.rows << " F " << c.fins);
        const HeatExchange a = ComputeHeatExchange(ComputeCoilSet(c.size), c.rows, c.fins);
        EXPECT_EQ(a.inches, c.inches);
        EXPECT_EQ(a.fincount, c.fincount);
        if (c.shown) {
            EXPECT_EQ(FormatFloat("#0.###", a.total), c.shown);
        }
    }
    // Equal to the value at 6 by 9, since the fin face depends on the tubes and fin heights, not
    // on the width.
    EXPECT_EQ(ComputeHeatExchange(ComputeCoilSet({6, 13}), 2, 12).finface, 10450.2734f);
}

TEST(HeatExchange, DoubleEvaluationGivesTheSameStores) {
    // For every accepted input the stored steps equal a double evaluation of
    // the same expressions.
    const double pi = kAreaPi;
    for (std::int32_t h = kFirstHeight; h <= kLastHeight; ++h) {
        for (std::int32_t w = 6; w <= 76; ++w) {
            const CoilSet s = ComputeCoilSet({h, w});
            // Counts the tubes of the stacked coils. Coils side by side enter through coilsacross,
            // in the fin count and in tuberun.
            const std::int32_t n = s.tubes1 + s.tubes2 + s.tubes3;
            const auto inches = static_cast<std::int32_t>(std::nearbyint(s.coillen / 25.4));
            // The area of n circles of radius 6.35 is taken off the fin rectangle.
            const float finface =
                static_cast<float>((static_cast<double>(s.finhei1) + s.finhei2 + s.finhei3) * 27.5 -
                                   6.35 * pi * 6.35 * n);
            const float tuberun = static_cast<float>(12.7 * pi * s.coillen * s.coilsacross);
            for (std::int32_t rows = 1; rows <= 25; ++rows) {
                for (std::int32_t fins = 4; fins <= 18; ++fins) {
                    const HeatExchange a = ComputeHeatExchange(s, rows, fins);
                    // Each step starts from the float stored before it. Carrying doubles through
                    // to the end could change the last digit shown.
                    const float rowfaces = static_cast<float>(
                        static_cast<double>(inches * s.coilsacross * fins) * finface);
                    const float allfaces = static_cast<float>(static_cast<double>(rows) * rowfaces);
                    const float tubesurface =
                        static_cast<float>(static_cast<double>(n) * tuberun * rows);
                    const float total =
                        static_cast<float>((static_cast<double>(allfaces) * 2 + tubesurface) / 1e6);
                    ASSERT_EQ(a.finface, finface);
                    ASSERT_EQ(a.tuberun, tuberun);
                    ASSERT_EQ(a.total, total) << h << " x " << w << " " << rows << " " << fins;
                }
            }
        }
    }
}

TEST(HeatExchange, NoSetGivesZero) {
    // With zero tubes and lengths the products are zero, and no step divides by a value of the
    // set.
    EXPECT_EQ(ComputeHeatExchange(CoilSet{}, 6, 9).total, 0.0f);
}

} // namespace
