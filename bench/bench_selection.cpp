// The module selection over every height and width, end to end in the window,
// and the heat-exchange area of one coil set.

#include "platform/ui/application.h"
#include "platform/ui/bindings.h"
#include "selection/Mselect.h"
#include "selection/coil_geometry.h"
#include "selection/panguan.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The selection window with an air volume of 100000 and a difference of 64:
// every height tries every width up to 70.
struct Windows {
    TForm2 form2;
    TForm1 form1;
    Windows() {
        Form2 = &form2;
        Form1 = &form1;
        platform::SetText(form1.cmhinput, QStringLiteral("100000"));
        platform::SetText(form1.chainput, QStringLiteral("64"));
    }
    ~Windows() {
        Form1 = nullptr;
        Form2 = nullptr;
    }
};

void BM_SelectionRunInTheWindow(benchmark::State& state) {
    Windows w;
    for (auto _ : state)
        w.form1.Button1->click();
    state.counters["lines"] = w.form1.ListBox1->count();
}
BENCHMARK(BM_SelectionRunInTheWindow)->Unit(benchmark::kMicrosecond);

void BM_SelectionSearchOnly(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto found = selection::SelectModules(100000, 64, 2.55f, 2.75f);
        lines = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SelectionSearchOnly)->Unit(benchmark::kMicrosecond);

void BM_HeatExchangeArea(benchmark::State& state) {
    const selection::CoilSet set = selection::ComputeCoilSet({38, 76});
    for (auto _ : state) {
        benchmark::DoNotOptimize(set);
        benchmark::DoNotOptimize(selection::ComputeHeatExchange(set, 25, 18).total);
    }
}
BENCHMARK(BM_HeatExchangeArea);

// The area button of the coil window: its own coil set first, then the area.
void BM_HeatExchangeAreaInTheWindow(benchmark::State& state) {
    Windows w;
    for (auto _ : state)
        w.form2.Button3->click();
}
BENCHMARK(BM_HeatExchangeAreaInTheWindow)->Unit(benchmark::kMicrosecond);

} // namespace
