// One export through a server that only records the calls, and one through
// the real spreadsheet server up to the written workbook (the spreadsheet
// application is never started).

#include "export/spreadsheet_export.h"
#include "export/tests/sample_texts.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

// As the program's start-up does: our own spreadsheet server is "Excel.Application".
const platform::ServerRegistration kSpreadsheetServer(QStringLiteral("Excel.Application"),
                                                      &platform::CreateSpreadsheetApplication);

namespace {

QString TextOf(const QString& box) {
    return exporting::testing::SampleTexts().value(box);
}

// Answers every read and get with a new object, and counts the calls.
class Counter : public platform::Dispatch {
public:
    explicit Counter(int& calls)
        : calls_(calls) {}
    platform::Variant Invoke(const QString&, platform::CallKind kind,
                             const platform::VariantList&) override {
        ++calls_;
        if (kind == platform::CallKind::Read || kind == platform::CallKind::Get)
            return platform::Variant::Object(platform::AutoObject(new Counter(calls_)));
        return {};
    }

private:
    int& calls_;
};

void BM_ExportThroughRecordingServer(benchmark::State& state) {
    int calls = 0;
    platform::ServerRegistration server("Excel.Application",
                                        [&] { return platform::AutoObject(new Counter(calls)); });
    for (auto _ : state)
        exporting::ExportToSpreadsheet(&TextOf);
    if (calls != int(state.iterations()) * 154)
        state.SkipWithError("unexpected number of calls");
}
BENCHMARK(BM_ExportThroughRecordingServer);

void BM_ExportToWorkbookFile(benchmark::State& state) {
    platform::SetSpreadsheetAppFinder([] { return platform::SpreadsheetApp{"spreadsheet", {}}; });
    QStringList written;
    platform::SetWorkbookOpener(
        [&](const platform::SpreadsheetApp&, const QString& file) { written << file; });
    for (auto _ : state) {
        exporting::ExportToSpreadsheet(&TextOf);
        state.PauseTiming();
        for (const QString& file : written)
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
        written.clear();
        state.ResumeTiming();
    }
    platform::SetSpreadsheetAppFinder(nullptr);
    platform::SetWorkbookOpener(nullptr);
}
BENCHMARK(BM_ExportToWorkbookFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
