#pragma once

// What the register benchmarks share: messages stop the program (they would only slow the
// measurement down, and mean that something failed), a statement that builds a benchmark
// register must succeed, and persons with tests as analysing every test left them.

#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/Schema.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace bench {

class FailingSink final : public hv::MessageSink {
public:
    explicit FailingSink(std::string program) : m_program(std::move(program)) {}
    void ShowMessage(const std::string& text) override {
        std::cerr << m_program << ": " << text << '\n';
        std::exit(1);
    }
    bool AskYesNo(const std::string&) override { return false; }

private:
    std::string m_program;
};

inline void Run(hv::CAdoDb& db, const std::string& sql, const hv::DbParams& params = {}) {
    if (!db.Execute(sql, params))
        throw std::runtime_error("cannot build the benchmark database: " + sql);
}

// A value for every column: a spread around the item ranges' usual sizes. The engines'
// random() differ: an integer in the file, a fraction below 1 on the server.
inline std::string ValueColumnsSelect(int reportNumber, hv::DbEngine engine) {
    const char* random = engine == hv::DbEngine::PostgreSQL ? ", floor(random() * 100000) / 1000.0"
                                                            : ", abs(random() % 100000) / 1000.0";
    std::string columns = "MeasID";
    std::string values = "m.MeasID";
    for (int item = 1; item <= hv::ValueColumnCount(reportNumber); ++item) {
        columns += ", " + hv::ValueColumnName(item);
        values += reportNumber == 9 ? ", 'u0.15'" : random;
    }
    return "INSERT INTO " + hv::ValueTableName(reportNumber) + " (" + columns + ") SELECT " +
           values + " FROM MeasData m";
}

// Persons 1 to persons in group 1, tests spread over them in turn, and a value row of every
// report for each test, inside the caller's transaction.
inline void FillAnalysedTests(hv::CAdoDb& db, int persons, int tests) {
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO Examer (GroupID, Name, Sex, Birthday, Height, Weight, Result) "
        "SELECT 1, 'Person ' || i, i % 2, 25000 + i % 15000, '172', '66', "
        "'Standard body weight' FROM n",
        {persons});
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
        "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) "
        "SELECT i % ? + 1, 44000 + i * 0.02, '12-200-7-' FROM n",
        {tests, persons});
    for (int number : hv::ValueReportNumbers())
        Run(db, ValueColumnsSelect(number, db.Engine()));
}

} // namespace bench
