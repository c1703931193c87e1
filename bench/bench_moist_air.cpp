// Cost of the moist-air functions: one saturation pressure, and the wet-bulb
// search in its fast form and as the plain loop (one saturation pressure per
// candidate) on the same states.

#include "moist_air/moist_air.h"
#include "moist_air/wet_bulb_search.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SaturationPressure(benchmark::State& state, double t) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(moist_air::SaturationPressure(t));
    }
}
BENCHMARK_CAPTURE(BM_SaturationPressure, water_27C, 27.0);
BENCHMARK_CAPTURE(BM_SaturationPressure, ice_minus20C, -20.0);

template <double (*Search)(double, double, long&, long)>
void BM_WetBulb(benchmark::State& state, double t, double phi) {
    const double pv = moist_air::VapourPressureFromRelHumidity(t, phi);
    long candidates = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(t, pv, candidates, moist_air::kMaxWetBulbIterations));
    state.counters["candidates"] = static_cast<double>(candidates);
}

void BM_WetBulbFast(benchmark::State& state, double t, double phi) {
    BM_WetBulb<moist_air::WetBulbFast>(state, t, phi);
}
void BM_WetBulbPlain(benchmark::State& state, double t, double phi) {
    BM_WetBulb<moist_air::WetBulbPlain>(state, t, phi);
}

// 27 °C / 50 %: a usual indoor state. 180 °C / 1 %: a short search at a high
// dry bulb. 194.51 °C / 1.3 %: the longest search on a grid of 0.5 K and 0.1 %.
BENCHMARK_CAPTURE(BM_WetBulbFast, 27C_50pc, 27.0, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WetBulbPlain, 27C_50pc, 27.0, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WetBulbFast, 180C_1pc, 180.0, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WetBulbPlain, 180C_1pc, 180.0, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WetBulbFast, 194_51C_1_3pc, 194.51, 0.013)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WetBulbPlain, 194_51C_1_3pc, 194.51, 0.013)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
