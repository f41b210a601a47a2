#pragma once

#include "access/Outcome.h"
#include "common/WorkFiles.h"
#include "history/History.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hv {

// A person's record: one new folder holding everything the register stores about a tested
// person, for handing to that person. The folder is assembled in a work folder beside the
// target and renamed into place only when complete, so a failure or a cancel leaves neither
// the target nor the work folder; an existing target is never written over.
//
// person.csv  every stored field of the person, with the group's name
// tests.csv   each test with its date and time
// values.csv  every stored value of every report of every test, with item, range and grade
// summary.csv the abnormal-item summary rows of each test
// access.csv  the trail entries about the person
// README.txt  what each file holds
// The whole-test documents (one PDF per analysed test) are added by the print layer into
// Folder() between Start and Finish.

// A test of the person: an analysed one has stored values and gets a whole-test document.
using RecordedTest = HistoryTest;

// The name of a test's whole-test document within the record ("test-<MeasID>.pdf").
std::string TestDocumentName(std::int32_t measId);

class PersonRecordFolder {
public:
    // Reads the person's data and writes the CSV files and README.txt into a new work folder
    // beside target. Refused when target exists or the person does not; not ok with the
    // sentence for the operator on any failure, and then nothing is left behind.
    Outcome Start(std::int32_t examerId, const std::filesystem::path& target);

    const std::vector<RecordedTest>& Tests() const { return m_tests; }
    std::vector<std::int32_t> AnalysedTests() const;
    // The work folder the documents are written into; empty before Start.
    const std::filesystem::path& Folder() const { return m_work.path(); }
    const std::filesystem::path& Target() const { return m_target; }

    // Records the writing in the trail, then renames the work folder into place (refused
    // when something has taken the target's name meanwhile). Not ok with the sentence for
    // the operator; the work folder is then removed.
    Outcome Finish();
    // Removes the work folder (the object's end does the same when Finish did not succeed).
    void Discard() { m_work.Discard(); }

    // The sentence for a failure of a step outside this class (a document that could not
    // be written), naming the target.
    std::string NotWritten(const std::string& reason) const;

private:
    std::int32_t m_examerId = 0;
    std::filesystem::path m_target;
    std::vector<RecordedTest> m_tests;
    WorkFolder m_work;
};

} // namespace hv
