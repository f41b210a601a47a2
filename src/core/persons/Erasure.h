#pragma once

#include "data/AdoDb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Erasing persons and tests from the register: the tests, every value and summary row stored
// under their MeasIDs and (for persons) the person's row, in one transaction with the trail's
// entries; then, in a file register, the freed space and the write-ahead log no longer hold
// the erased text; then the report and comparison pages of the erased tests are removed.
// The trail keeps its entries: they name keys only.

struct ErasedTests {
    std::int32_t examerId = 0; // the person, 0 for tests of nobody
    std::vector<std::int32_t> measIds;
    long valueRows = 0; // value and summary rows under those tests
};

struct ErasureResult {
    bool erased = false;
    // Why nothing was erased; or, when erased, what could not be removed afterwards (the
    // register's change stands).
    std::string message;
    std::vector<ErasedTests> persons;  // one per person (ErasePersons)
    ErasedTests tests;                 // every test (EraseTests)
    std::vector<std::int32_t> unknown; // persons asked for that are not in the register
    int pagesRemoved = 0;
};

// Whether the person is still in the register, read on db (inside the caller's transaction,
// so that an erasure cannot come between). When not, notStored is shown; a failed query has
// been shown by the database layer. False in both cases.
bool PersonStillStored(CAdoDb& db, std::int32_t examerId, std::string_view notStored);

// Every table besides MeasData that stores rows under a test's MeasID, the trail aside.
const std::vector<std::string>& RowsByTestTables();

// What erasing would do, or does. A dry run counts inside the same transaction and changes
// nothing. A person asked for that is not in the register makes the whole erasure fail.
ErasureResult ErasePersons(CAdoDb& db, const std::vector<std::int32_t>& examerIds,
                           bool dryRun = false);
// Erases the given tests; keys that are not in the register are passed over.
ErasureResult EraseTests(CAdoDb& db, const std::vector<std::int32_t>& measIds);

} // namespace hv

namespace hv {

// The persons not tested since a day: those whose newest test is older, and those without
// tests whose first entry in the trail (their registration, as far as the register knows) is
// older. The register keeps no date of registration of its own, so a person with neither a
// test nor a trail entry has no date and is listed apart, never among those to erase.
struct PersonsNotTested {
    std::vector<std::int32_t> older;   // in key order
    std::vector<std::int32_t> undated; // in key order
};

// day is "YYYY-MM-DD": a test's day as the station's clock wrote it, a trail entry's in UTC.
// nullopt with the reason in error when the register could not be read.
std::optional<PersonsNotTested> FindPersonsNotTestedSince(CAdoDb& db, const std::string& day,
                                                          std::string& error);

} // namespace hv
