// Speed of the History view as the operator sees it: a person with 50 or 100 analysed tests
// (bench/HistoryBenchData.h), the pane opened (the grid of every report filled, the first
// report's charts drawn) and one report opened from the grid (read again from the register,
// a chart per item and the table). Run by hand:
//   ./history_window_bench        (draws off screen unless QT_QPA_PLATFORM says otherwise)
#include "HistoryBenchData.h"
#include "WindowBenchMain.h"
#include "ui/history/CChildHistory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_HistoryPaneOpens(benchmark::State& state) {
    const history_bench::HistoryRegister data(static_cast<int>(state.range(0)));
    CChildHistory pane;
    pane.resize(1900, 1000);
    pane.show();
    for (auto _ : state) {
        if (!pane.ShowPerson(1))
            state.SkipWithError("the history could not be shown");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryPaneOpens)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HistoryReportOpens(benchmark::State& state) {
    const history_bench::HistoryRegister data(static_cast<int>(state.range(0)));
    CChildHistory pane;
    pane.resize(1900, 1000);
    pane.show();
    pane.ShowPerson(1);
    int report = 0;
    for (auto _ : state) {
        // Another report each time, as the operator goes down the grid.
        report = report == 1 ? 2 : 1;
        if (!pane.ShowReport(report))
            state.SkipWithError("the report could not be shown");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryReportOpens)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWindowBenchmarks(argc, argv);
}
