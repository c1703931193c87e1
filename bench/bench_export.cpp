// One export through a server that only records the calls, and one through
// the real spreadsheet server up to the written workbook (the spreadsheet
// application is never started).

#include "export/spreadsheet_export.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <benchmark/benchmark.h>

// As the program's start-up does: our own spreadsheet server is "Excel.Application".
const platform::ServerRegistration kSpreadsheetServer(QStringLiteral("Excel.Application"),
                                                      &platform::CreateSpreadsheetApplication);

namespace {

const QHash<QString, QString> kTexts = {
    {"edtcmh", "10000"},    {"edtxinfeng", "30"},   {"edtt1", "27"},        {"edtts1", "19.5"},
    {"edtxd1", "49.6"},     {"edtd1", "11.081"},    {"edth1", "55.371"},    {"edttl1", "15.72"},
    {"edtmidu1", "1.1706"}, {"edtt2", "35"},        {"edtts2", "28"},       {"edtxd2", "59.9"},
    {"edtd2", "21.365"},    {"edth2", "89.928"},    {"edttl2", "25.92"},    {"edtmidu2", "1.1376"},
    {"edtt3", "29.4"},      {"edtts3", "22.3"},     {"edtxd3", "54.2"},     {"edtd3", "14.166"},
    {"edth3", "65.738"},    {"edttl3", "19.46"},    {"edtmidu3", "1.1604"}, {"edtt4", "14"},
    {"edtts4", "13"},       {"edtxd4", "89.5"},     {"edtd4", "9.049"},     {"edth4", "36.89"},
    {"edttl4", "12.33"},    {"edtmidu4", "1.2271"}, {"edtquan", "97.24"},   {"edtxian", "52.12"},
    {"edtqian", "45.12"},   {"edtshi", "62.48"},    {"edthancha", "28.85"},
};

QString TextOf(const QString& box) {
    return kTexts.value(box);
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
