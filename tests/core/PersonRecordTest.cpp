/*
 * Tests that writing one person's record produces a folder of CSV files and a README that read
 * back exactly as the register stores them. MakeRows builds a person with hostile text, three
 * tests of hers, another person's test and trail entries. Write then drives PersonRecordFolder
 * through Start and Finish. ReadStrict parses each file with libcsv in strict mode, and the tests
 * compare every cell with rows read over a fresh CAdoDb connection. Other tests check that
 * refusals, a race on the target name, a refusing trail and a full disk leave no folder behind,
 * and check the halvoret-admin command line.
 */
#include "AdminProgram.h"
#include "ExchangeFixture.h"
#include "FaultTriggers.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "access/Trail.h"
#include "analysis/AnalysisRun.h"
#include "analysis/PageFragments.h"
#include "data/Schema.h"
#include "exchange/FormulaGuard.h"
#include "exchange/PersonRecordFolder.h"
#include "exchange/PersonRecordTexts.h"

#include <csv.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

// The tests share one compilation with others: nothing here leaks a name out of the
// namespace.
namespace hv::test {
namespace {

namespace fs = std::filesystem;

using Records = std::vector<std::vector<std::string>>;

// Splits a file as RFC 4180 has it (libcsv, strict), every byte of a field kept, a NUL too:
// what a person's own tools read, rather than the program's import, which refuses a NUL.
Records ReadStrict(const fs::path& file) {
    // The record files must begin with the UTF-8 byte order mark; it is removed so libcsv does not
    // take it into the first header name.
    std::string bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << file;
    bytes.erase(0, 3);
    // Records holds finished rows and row holds the row being filled; libcsv hands both callbacks
    // this struct through its void* argument.
    struct Split {
        Records records;
        std::vector<std::string> row;
    } split;
    csv_parser parser;
    // CSV_STRICT makes a stray quote an error, and CSV_STRICT_FINI makes a quoted field still open
    // at the end an error in csv_fini, so badly quoted output fails the test instead of being read
    // leniently.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // An empty field builds an empty string without reading data, so the pointer is never used
    // when size is zero.
    const auto field = [](void* data, std::size_t size, void* out) {
        static_cast<Split*>(out)->row.push_back(
            size == 0 ? std::string() : std::string(static_cast<const char*>(data), size));
    };
    // The row is moved into records, then cleared, because a moved-from vector is only valid with
    // an unspecified value.
    const auto row = [](int, void* out) {
        auto* s = static_cast<Split*>(out);
        s->records.push_back(std::move(s->row));
        s->row.clear();
    };
    // csv_parse returns how many bytes it consumed, so a count below the total means it stopped at
    // an error; csv_strerror names that error.
    EXPECT_EQ(csv_parse(&parser, bytes.data(), bytes.size(), field, row, &split), bytes.size())
        << file << ": " << csv_strerror(csv_error(&parser));
    // csv_fini emits the last field and row when the file does not end in a line break, and in
    // strict mode reports an unclosed quote.
    EXPECT_EQ(csv_fini(&parser, field, row, &split), 0) << file;
    csv_free(&parser);
    return split.records;
}

// The column of a header row by name.
std::size_t ColumnOf(const Records& records, const std::string& name) {
    // at(0) throws on a file with no rows at all, instead of reading past the end.
    const auto& header = records.at(0);
    const auto found = std::find(header.begin(), header.end(), name);
    // A missing name is reported, but the index returned then equals the header's size.
    EXPECT_NE(found, header.end()) << name;
    return static_cast<std::size_t>(found - header.begin());
}

// What a folder holds besides the given names: a work folder left behind shows here.
std::set<std::string> Entries(const fs::path& folder) {
    // A std::set ignores the directory's order, so whole listings compare directly against
    // expected sets.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A stored value as the record's cell must hold it.
void ExpectCell(const std::string& cell, const DbValue& stored, const std::string& where) {
    switch (stored.type()) {
    case DbValue::Type::Null:
        EXPECT_EQ(cell, "") << where;
        break;
    case DbValue::Type::Integer:
        EXPECT_EQ(cell, std::to_string(stored.AsInt64())) << where;
        break;
    case DbValue::Type::Real:
        // A real value is compared after strtod parses the cell, so the check is on the number and
        // not its spelling; it must still round-trip exactly.
        EXPECT_EQ(std::strtod(cell.c_str(), nullptr), stored.AsDouble()) << where << ' ' << cell;
        break;
    case DbValue::Type::Text:
        // Text cells go through UnguardedCell before the comparison, because a written cell may
        // differ from the stored text; the hostile name, for example, starts with '='.
        EXPECT_EQ(UnguardedCell(cell), stored.AsText()) << where;
        break;
    }
}

// Fixture that builds the register rows, writes a record and reads stored rows back; the target
// lies in an "out" folder that SetUp creates.
class PersonRecordTest : public ExchangeFixture {
protected:
    // The keys MakeRows creates: the two persons and the four tests, so each test can tell hers
    // from his and analysed from not.
    struct Keys {
        int person = 0;
        int other = 0;
        std::int32_t analysed = 0;
        std::int32_t later = 0;
        std::int32_t unanalysed = 0;
        std::int32_t othersTest = 0;
    };

    // Text that breaks naive CSV and naive readers: quotes, commas, line breaks, a formula,
    // right-to-left marks; a NUL where the engine can hold one (the server's text cannot).
    std::string Hostile() const {
        // The text holds two multi-byte marks. The four-byte NUL piece is built with an explicit
        // length, since a plain C string would stop at the NUL and add nothing.
        std::string text = "=\"Quote\", comma\r\nline\nbreak \xE2\x80\x8F\xE2\x80\xAEmark";
        if (!OnServer())
            text += std::string("\0nul", 4);
        return text;
    }

    // Prepare must report Ready before Run is called; the MeasID is returned even if either step
    // fails, and the EXPECTs record that failure.
    std::int32_t Analysed(int person, const DateTime& when) {
        const std::int32_t measId = AddTest(person, ToOleDate(when));
        CAnalysisRun run(measId);
        EXPECT_EQ(run.Prepare(), PrepareResult::Ready);
        EXPECT_TRUE(run.Run());
        return measId;
    }

    // The other person and his analysed test act as a control: none of their rows may appear in
    // her record. Her Remark "-1+2" is formula-like text.
    Keys MakeRows() {
        Keys k;
        // A comma and quotes in the group name test the quoting of the GroupName cell.
        const int group = AddGroup("Group, \"A\"");
        k.person = AddPerson(group, Hostile(), false,
                             {{"Birthday", Date(1984, 5, 20)},
                              {"Height", "165"},
                              {"Weight", "60"},
                              {"Result", "Standard body weight"},
                              {"Address", Hostile()},
                              {"Remark", "-1+2"}});
        k.other = AddPerson(group, "Other", true,
                            {{"Birthday", Date(1970, 1, 1)},
                             {"Height", "180"},
                             {"Weight", "80"},
                             {"Result", "Standard body weight"}});
        k.analysed = Analysed(k.person, {2024, 3, 1, 9, 5, 7});
        k.later = Analysed(k.person, {2024, 6, 1, 14, 30, 0});
        // This test is added but never analysed, so it has no values and no document, and the
        // README must mention it.
        k.unanalysed = AddTest(k.person, Date(2024, 6, 10, 8, 0, 0));
        k.othersTest = Analysed(k.other, {2024, 6, 2, 10, 0, 0});
        // Two trail entries name her and one names him; access.csv must hold only hers.
        for (const auto& [examer, action] : {std::pair{k.person, TrailAction::PersonOpened},
                                             {k.other, TrailAction::PersonOpened},
                                             {k.person, TrailAction::PersonChanged}})
            EXPECT_TRUE(AppendTrail({action, examer, std::nullopt, std::nullopt, {}}));
        return k;
    }

    // The outcome of Start is passed on unchanged when it fails, so Finish is called only on a
    // started folder.
    Outcome Write(int examerId, const fs::path& target) {
        PersonRecordFolder folder;
        const Outcome started = folder.Start(examerId, target);
        return started ? folder.Finish() : started;
    }

    // The stored row of a report of a test, by value column.
    std::vector<DbValue> StoredRow(int reportNumber, std::int32_t measId) {
        // Each call opens its own connection. Any result but Failed is accepted, so values may
        // come back empty.
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        std::vector<DbValue> values;
        EXPECT_NE(ReadValueRow(db, reportNumber, measId, values), RowQuery::Failed);
        return values;
    }

    // Only the parent "out" folder exists beforehand; the writer itself must create Record.
    fs::path target() const { return install.path() / "out" / "Record"; }

    void SetUp() override {
        ExchangeFixture::SetUp();
        fs::create_directory(install.path() / "out");
    }
};

HV_ON_BOTH_ENGINES(PersonRecordTest);

TEST_P(PersonRecordTest, PersonAndTestsReadBackAsStored) {
    const Keys k = MakeRows();
    const Outcome written = Write(k.person, target());
    ASSERT_TRUE(written) << written.message;
    // Only Record may be in "out": no work folder left beside it.
    EXPECT_EQ(Entries(install.path() / "out"), std::set<std::string>{"Record"});
    EXPECT_EQ(Entries(target()), (std::set<std::string>{"README.txt", "access.csv", "person.csv",
                                                        "summary.csv", "tests.csv", "values.csv"}));
    // The folder must be owner-only (rwx) and the files owner read/write only.
    EXPECT_EQ(fs::status(target()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(target() / "person.csv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Every stored field of the person, hostile text included, and the group's name.
    const Records person = ReadStrict(target() / "person.csv");
    // One header row and one data row.
    ASSERT_EQ(person.size(), 2u);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.OpenRecordset("SELECT * FROM Examer WHERE ExamerID=?", {k.person}));
    // The header must have exactly two more columns than the Examer row has fields.
    ASSERT_EQ(person[0].size(), static_cast<std::size_t>(db.FieldCount()) + 2);
    for (int f = 0; f < db.FieldCount(); ++f) {
        // CanonicalColumnName maps the database's field name to the name used in the header.
        const std::string column = CanonicalColumnName(db.FieldName(f));
        ExpectCell(person[1].at(ColumnOf(person, column)), db.Field(f), column);
    }
    EXPECT_EQ(UnguardedCell(person[1][ColumnOf(person, "Name")]), Hostile());
    EXPECT_EQ(person[1][ColumnOf(person, "GroupName")], "Group, \"A\"");
    EXPECT_EQ(person[1][ColumnOf(person, "BirthdayDate")], "1984-05-20");

    // Exactly the person's tests, oldest first, with ISO dates.
    const Records tests = ReadStrict(target() / "tests.csv");
    // Expected in date order; the unanalysed test reads "no" and has an empty Document cell.
    const Records expected{{std::to_string(k.analysed), "2024-03-01T09:05:07", "yes",
                            "test-" + std::to_string(k.analysed) + ".pdf"},
                           {std::to_string(k.later), "2024-06-01T14:30:00", "yes",
                            "test-" + std::to_string(k.later) + ".pdf"},
                           {std::to_string(k.unanalysed), "2024-06-10T08:00:00", "no", ""}};
    // The one extra row is the header.
    ASSERT_EQ(tests.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& row = tests[i + 1];
        EXPECT_EQ((std::vector<std::string>{
                      row[ColumnOf(tests, "MeasID")], row[ColumnOf(tests, "DateTime")],
                      row[ColumnOf(tests, "Analysed")], row[ColumnOf(tests, "Document")]}),
                  expected[i]);
    }

    const std::string readme = [&] {
        std::ifstream in(target() / "README.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The README must name the unanalysed test by key and ISO date.
    EXPECT_NE(readme.find("test " + std::to_string(k.unanalysed) + " of 2024-06-10T08:00:00"),
              std::string::npos)
        << readme;
    EXPECT_NE(readme.find("not measured"), std::string::npos);
    EXPECT_NE(readme.find("not a medical device"), std::string::npos);
}

TEST_P(PersonRecordTest, EveryStoredValueAndSummaryRowIsInTheRecord) {
    const Keys k = MakeRows();
    const Outcome written = Write(k.person, target());
    ASSERT_TRUE(written) << written.message;

    // Each cell is the stored value of its report, test and column; and every stored value
    // of the person's tests is there once.
    const Records values = ReadStrict(target() / "values.csv");
    // Columns are looked up by header name, so a change in column order does not break the test.
    const std::size_t meas = ColumnOf(values, "MeasID"), report = ColumnOf(values, "ReportNo"),
                      column = ColumnOf(values, "Column"), value = ColumnOf(values, "Value"),
                      grade = ColumnOf(values, "Grade"), range = ColumnOf(values, "NormalRange"),
                      shown = ColumnOf(values, "Shown");
    // Each (MeasID, report number, column) triple is kept to catch duplicates, and to check
    // completeness in the second pass.
    std::set<std::tuple<std::int32_t, int, int>> seen;
    for (std::size_t r = 1; r < values.size(); ++r) {
        const auto& row = values[r];
        const std::int32_t measId = std::stoi(row[meas]);
        const int number = std::stoi(row[report]), col = std::stoi(row[column]);
        // Only the two analysed tests of hers may carry values: not the unanalysed one, and not
        // his.
        EXPECT_TRUE(measId == k.analysed || measId == k.later) << measId;
        EXPECT_TRUE(seen.insert({measId, number, col}).second) << "a value twice";
        const std::vector<DbValue> stored = StoredRow(number, measId);
        // Column numbers are 1-based, so col - 1 indexes the stored row; the check keeps that
        // index within its size.
        ASSERT_LE(static_cast<std::size_t>(col), stored.size()) << number << ' ' << col;
        ExpectCell(row[value], stored[static_cast<std::size_t>(col - 1)],
                   std::to_string(number) + "/" + std::to_string(col));
        // A graded item carries its value, range and grade as the page shows them.
        if (number != 9 && number != 99) {
            // Every report except numbers 9 and 99 must have a grade and a normal range, and its
            // Shown cell must equal the stored value formatted by page::FormatFixed3.
            EXPECT_FALSE(row[grade].empty() || row[range].empty()) << number << ' ' << col;
            EXPECT_EQ(row[shown],
                      page::FormatFixed3(stored[static_cast<std::size_t>(col - 1)].AsDouble()));
        }
    }
    // The reverse direction: every non-null stored value of either analysed test must appear among
    // the rows seen.
    for (const std::int32_t measId : {k.analysed, k.later})
        for (const int number : ValueReportNumbers()) {
            const std::vector<DbValue> stored = StoredRow(number, measId);
            for (std::size_t c = 0; c < stored.size(); ++c) {
                if (!stored[c].IsNull()) {
                    EXPECT_TRUE(seen.count({measId, number, static_cast<int>(c) + 1}))
                        << measId << ' ' << number << ' ' << c + 1;
                }
            }
        }

    // The summary rows of each test, as stored, in their order.
    const Records summary = ReadStrict(target() / "summary.csv");
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    // One running row index across all three tests makes their order, and the order of rows within
    // each, part of the check.
    std::size_t row = 1;
    for (const std::int32_t measId : {k.analysed, k.later, k.unanalysed}) {
        // Rows of each test are taken in rowid order. The record's first column is the MeasID,
        // followed by these six fields.
        ASSERT_TRUE(db.OpenRecordset("SELECT System, Item, ValueRange, Value, ValueResult, Type "
                                     "FROM ReportValueAll WHERE MeasID=? ORDER BY rowid",
                                     {measId}));
        for (; !db.IsEOF(); db.MoveNext(), ++row) {
            ASSERT_LT(row, summary.size());
            EXPECT_EQ(summary[row][0], std::to_string(measId));
            for (int f = 0; f < db.FieldCount(); ++f)
                ExpectCell(summary[row][static_cast<std::size_t>(f) + 1], db.Field(f),
                           db.FieldName(f));
        }
    }
    // Ending exactly at the file's size proves the file has no rows from another test.
    EXPECT_EQ(row, summary.size()) << "no row of another test";
}

TEST_P(PersonRecordTest, AccessHoldsExactlyThePersonsTrailAndTheWritingIsRecorded) {
    const Keys k = MakeRows();
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    // The trail is read before writing, because writing adds an entry that access.csv must not
    // contain.
    const auto before = ReadTrail(db, TrailFilter{k.person, std::nullopt});
    ASSERT_TRUE(before && !before->empty());
    ASSERT_TRUE(Write(k.person, target()));

    const Records access = ReadStrict(target() / "access.csv");
    // Header plus exactly the earlier entries, compared by time and action in the same order.
    ASSERT_EQ(access.size(), before->size() + 1);
    for (std::size_t i = 0; i < before->size(); ++i) {
        const TrailEntry& e = (*before)[i];
        EXPECT_EQ((std::vector<std::string>{access[i + 1][ColumnOf(access, "At")],
                                            access[i + 1][ColumnOf(access, "Action")]}),
                  (std::vector<std::string>{e.at, e.action}));
    }
    const auto after = ReadTrail(db, TrailFilter{k.person, std::nullopt});
    ASSERT_TRUE(after);
    // Writing the record adds exactly one trail entry for her, with the written action and the
    // fixed detail text.
    ASSERT_EQ(after->size(), before->size() + 1);
    EXPECT_EQ(after->back().action, TrailActionCode(TrailAction::PersonRecordWritten));
    EXPECT_EQ(after->back().detail, texts::kRecordTrailDetail);
}

TEST_P(PersonRecordTest, RefusalsAndFailuresLeaveNoTargetAndNoWorkFolder) {
    const Keys k = MakeRows();
    const fs::path out = install.path() / "out";
    fs::create_directory(out / "Taken");
    std::ofstream(out / "Taken" / "mine.txt") << "kept";
    // Each refusal message is kRecordNotWritten filled with the target path and the reason.
    const std::string refused = std::string(texts::kRecordTargetExists);
    const std::string noPerson = std::string(texts::kRecordNoPerson);
    const struct {
        int examerId;
        fs::path target;
        std::string reason;
    } cases[] = {
        {k.person, out / "Taken", refused},
        {k.person, out / "Taken" / "mine.txt", refused},
        {99999, out / "Nobody", noPerson},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Write(c.examerId, c.target);
        EXPECT_FALSE(outcome.ok) << c.target;
        EXPECT_EQ(outcome.message,
                  texts::FillText(texts::kRecordNotWritten, {c.target.string(), c.reason}));
    }
    // The refused targets are left as they were: the existing folder and its file survive, and no
    // Nobody folder is created.
    EXPECT_EQ(Entries(out), std::set<std::string>{"Taken"});
    EXPECT_EQ(Entries(out / "Taken"), std::set<std::string>{"mine.txt"});

    // Something takes the target's name while the record is being written.
    PersonRecordFolder folder;
    // Start succeeds, then the name is taken before Finish, which must fail without writing into
    // the folder it did not make.
    ASSERT_TRUE(folder.Start(k.person, out / "Raced"));
    fs::create_directory(out / "Raced");
    EXPECT_FALSE(folder.Finish());
    EXPECT_TRUE(fs::is_empty(out / "Raced"));
    fs::remove(out / "Raced");

    // The trail refuses the entry: the record is not put in place.
    ExecuteScript(RefusingTrigger(GetParam(), "RefuseTrail", "INSERT", "Trail",
                                  "the trail is full for this test"));
    // A trigger now refuses inserts into Trail. The writing must fail with the trigger's text, and
    // no Unrecorded folder may be left.
    const Outcome unrecorded = Write(k.person, out / "Unrecorded");
    EXPECT_FALSE(unrecorded.ok);
    EXPECT_NE(unrecorded.message.find("the trail is full for this test"), std::string::npos)
        << unrecorded.message;
    EXPECT_EQ(Entries(out), std::set<std::string>{"Taken"});
}

TEST_P(PersonRecordTest, AFullDiskMidwayLeavesNoTargetAndNoWorkFolder) {
    const Keys k = MakeRows();
    const fs::path out = install.path() / "out" / "small";
    fs::create_directory(out);
    // A 1 MiB filesystem is mounted at "small"; where that cannot be done, the test is skipped
    // with the reason FullDisk gives.
    FullDisk disk(out, 1024 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    // Room for the person and the tests, not for every value.
    disk.Fill(12 * 1024);
    const Outcome outcome = Write(k.person, out / "Record");
    EXPECT_FALSE(outcome.ok);
    // The values are what the disk has no room for; the record says so, naming the file.
    const std::string told =
        texts::FillText(texts::kRecordFileNotWritten, {(out / "Record").string(), "The file "});
    EXPECT_TRUE(outcome.message.starts_with(told)) << outcome.message;
    EXPECT_TRUE(outcome.message.ends_with(
        "values.csv could not be written: no space left on the disk. Nothing was written."))
        << outcome.message;
    // Only the filler files may remain: no target and no work folder.
    for (const std::string& name : Entries(out))
        EXPECT_TRUE(name.starts_with("filler-")) << name;
}

// halvoret-admin person-record at the command line; the documents themselves are checked
// where the browser engine runs (tests/ui).
class PersonRecordAdminTest : public PersonRecordTest {
protected:
    // Runs halvoret-admin; its exit status, with what it said on stderr kept.
    int Admin(const std::string& arguments) {
        // Whatever the program wrote to stderr is read back from admin.err after it exits.
        const int status = RunAdmin(arguments);
        err = ReadBytes("admin.err");
        return status;
    }
    std::string err;
};

HV_ON_BOTH_ENGINES(PersonRecordAdminTest);

TEST_P(PersonRecordAdminTest, CommandLineCases) {
    // A build without PDF rendering cannot write a record, so the cases are skipped.
    if (!HALVORET_ADMIN_HAS_PDF)
        GTEST_SKIP() << "this halvoret-admin renders no documents";
    const int person = AddPerson(AddGroup("Acme"), "Anna");
    // The paths are relative to the working directory, as the arguments are.
    fs::create_directory("out/Taken");
    // Bad argument lists end with status 2 and this usage line: a missing argument, a non-number,
    // the key 0, an extra argument. A refused write ends with status 1 and its message.
    const std::string usage = "usage: halvoret-admin person-record EXAMERID FOLDER\n";
    const struct {
        std::string arguments;
        int status;
        std::string err;
    } cases[] = {
        {"person-record", 2, usage},
        {"person-record 1", 2, usage},
        {"person-record x out/R", 2, usage},
        {"person-record 0 out/R", 2, usage},
        {"person-record 1 out/R extra", 2, usage},
        {"person-record 99999 out/R", 1,
         "halvoret-admin: " +
             texts::FillText(texts::kRecordNotWritten, {"out/R", texts::kRecordNoPerson}) + "\n"},
        {"person-record " + std::to_string(person) + " out/Taken", 1,
         "halvoret-admin: " +
             texts::FillText(texts::kRecordNotWritten, {"out/Taken", texts::kRecordTargetExists}) +
             "\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Admin(c.arguments), c.status) << c.arguments;
        EXPECT_EQ(err, c.err) << c.arguments;
    }
    // None of the cases may leave a folder behind, and the taken folder stays empty.
    EXPECT_EQ(Entries("out"), std::set<std::string>{"Taken"});
    EXPECT_TRUE(fs::is_empty("out/Taken"));
}

} // namespace
} // namespace hv::test
