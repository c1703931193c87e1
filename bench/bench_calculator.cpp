// The main window's calculate handler end to end on the offscreen window:
// three input states, the mixture and the cooling load, shown in the boxes.

#include "calculator/gongkuang.h"
#include "platform/ui/application.h"
#include "platform/ui/bindings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void Calculate(benchmark::State& state, TForm3& form) {
    for (auto _ : state)
        form.rzbtbtn1->click();
    benchmark::DoNotOptimize(form.edtquan->text());
}

void BM_CalculateStartTexts(benchmark::State& state) {
    TForm3 form;
    Calculate(state, form);
    if (form.edtquan->text() != QStringLiteral("99.03"))
        state.SkipWithError("unexpected result");
}
BENCHMARK(BM_CalculateStartTexts)->Unit(benchmark::kMicrosecond);

// The longest wet-bulb searches: hot and very dry air in all three states.
void BM_CalculateHotDry(benchmark::State& state) {
    TForm3 form;
    for (QLineEdit* t : {form.edtt1, form.edtt2, form.edtt4})
        platform::SetText(t, QStringLiteral("180"));
    for (QLineEdit* phi : {form.edtxd1, form.edtxd2, form.edtxd4})
        platform::SetText(phi, QStringLiteral("1"));
    for (QRadioButton* radio : {form.rbxd1, form.rbxd2, form.rbxd4})
        radio->setChecked(true);
    Calculate(state, form);
    if (form.edtquan->text().isEmpty())
        state.SkipWithError("no result");
}
BENCHMARK(BM_CalculateHotDry)->Unit(benchmark::kMicrosecond);

} // namespace
