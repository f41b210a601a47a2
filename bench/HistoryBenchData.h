#pragma once

// The register the history benchmarks work on: person 1 with a given number of analysed
// tests (a value row of every report for each) among 200 other persons with 1,000 tests.

#include "BenchRegister.h"
#include "PersonsBenchData.h"
#include "data/MessageSink.h"

#include <string>

namespace history_bench {

inline constexpr int kOtherPersons = 200;
inline constexpr int kOtherTests = 1000;

// Person 1 gets the given tests, besides the five of the 1,000 that fall to it.
inline void FillRegister(int tests) {
    hv::CAdoDb db;
    persons_bench::Check(db.Open());
    bench::Run(db, "BEGIN");
    bench::FillAnalysedTests(db, kOtherPersons + 1, kOtherTests);
    bench::Run(db,
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
               "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) "
               "SELECT 1, 45000 + i * 7.3, '12-200-7-' FROM n",
               {tests});
    for (int number : hv::ValueReportNumbers()) {
        // The value rows of person 1's new tests only: the others have theirs.
        std::string sql = bench::ValueColumnsSelect(number, db.Engine());
        sql += " WHERE m.MeasID NOT IN (SELECT MeasID FROM " + hv::ValueTableName(number) + ")";
        bench::Run(db, sql);
    }
    bench::Run(db, "COMMIT");
}

// The register while a benchmark runs, the working directory; a message stops the program.
class HistoryRegister {
public:
    explicit HistoryRegister(int tests) : m_sink("history_bench") {
        hv::SetMessageSink(&m_sink);
        FillRegister(tests);
    }
    ~HistoryRegister() { hv::SetMessageSink(nullptr); }
    HistoryRegister(const HistoryRegister&) = delete;
    HistoryRegister& operator=(const HistoryRegister&) = delete;

private:
    persons_bench::Installation m_install;
    bench::FailingSink m_sink;
};

} // namespace history_bench
