// The kernel's part of putting an analysis's pages in place: a set of 38 pages (UTF-16, the
// size of real ones) for a Reports folder holding the 16 pictures the pages show, written
// through to the disk and exchanged with the old set. As in the program, the process keeps
// the folder each exchange leaves holding the old set and makes the next set in it, writing
// over the pages of two sets before; the first two repetitions make a new folder and new
// files, the others are the steady state of a station analysing test after test. CPU time
// includes the system time of the calls; wall time includes waiting for the disk.
//   pageset_bench                     (in a folder on the disk the program uses)

#include "analysis/PageSet.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 38;
constexpr int kPictures = 16;

class ReportsFolder {
public:
    ReportsFolder() : m_root(fs::absolute("pageset-bench-data")) {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Reports");
        for (int i = 0; i < kPictures; ++i)
            std::ofstream(m_root / "Reports" / ("YC" + std::to_string(i) + ".gif"))
                << std::string(4096, 'p');
    }
    ~ReportsFolder() { fs::remove_all(m_root); }
    fs::path reports() const { return m_root / "Reports"; }

private:
    fs::path m_root;
};

void BM_PutPageSet(benchmark::State& state) {
    // One folder for every repetition (each is a call of its own): each set replaces the one
    // the repetition before put in place.
    static const ReportsFolder folder;
    // A page is about 9,000 characters of HTML.
    const std::string page(9000, 'x');
    for (auto _ : state) {
        hv::PageSet pages(folder.reports());
        std::string error;
        bool ok = pages.Begin(error) && pages.Own(1, error);
        for (int i = 0; ok && i < kPages; ++i)
            ok = pages.Write(std::to_string(10 + i) + "-Report", page, error);
        if (!ok || !pages.Commit(error))
            throw std::runtime_error(error);
    }
}

BENCHMARK(BM_PutPageSet)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
