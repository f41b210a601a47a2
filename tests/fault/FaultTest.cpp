// The long operations of halvoret-admin under faults: the file system fills up in the middle
// of each, or the process is killed at one of several moments of its work. Whatever
// happens, the register is whole with its rows as before or complete, the target is as
// before or complete, the exit status and the message say what happened, no work file is
// left once the operation has run again, and every file written is its owner's only.
//
// Each operation runs first without a fault; that run tells how much it writes and how many
// changes it makes, and the faults are placed within those.

#include "ChildRun.h"
#include "FaultSpace.h"
#include "RegisterDump.h"
#include "TestDatabase.h"
#include "backup/BackupArchive.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseFiles.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/Schema.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace hv::fault {
namespace {
namespace fs = std::filesystem;
using test::ScopedWorkingDir;
using test::TestInstallation;

// The program under test: the one this build made, or another one (an older build, to see
// how it fared) named by HALVORET_FAULT_ADMIN.
std::string AdminProgram() {
    const char* other = std::getenv("HALVORET_FAULT_ADMIN");
    return other && *other ? other : HALVORET_ADMIN_PROGRAM;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// Everything a trial starts from belongs to its owner only, so a file readable by others
// afterwards was written by the program.
void OwnerOnly(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), entry.is_directory()
                                          ? fs::perms::owner_all
                                          : fs::perms::owner_read | fs::perms::owner_write);
}

// ---------------------------------------------------------------------------------------
// A trial: the station's folder on its own small file system, and the register.

struct Trial {
    DbEngine engine = DbEngine::SQLite;
    FaultSpace space;
    std::string location; // the register: its file, or its URL
    std::map<std::string, std::string> env;
    std::int32_t measId = 0;
    std::string group;
    std::map<std::string, std::string> pagesBefore;
    std::string targetBefore;
    std::string dumpBefore;
    std::string dumpRestored;

    fs::path Path(const std::string& name) const { return space.root() / name; }
};

// What the operation run without faults showed: the yardsticks of its faults.
struct Baseline {
    long changes = 0;
    long looks = 0;
    std::uint64_t peak = 0;
    long rows = 0; // value rows of an analysed test, persons imported, lines exported
    std::set<std::string> newPages; // the names of the pages an analysis writes
};

struct Verdict {
    std::vector<std::string> problems;
    void Fail(const std::string& what) { problems.push_back(what); }
    bool intact() const { return problems.empty(); }
};

long CountRows(const Trial& t, const std::string& sql, const DbParams& params = {}) {
    CAdoDb db;
    long count = -1;
    if (db.Open(t.location) && db.OpenRecordset(sql, params) && !db.IsEOF())
        count = static_cast<long>(db.Field(0).AsInt64());
    db.Close();
    CAdoDb::CloseIdleConnections();
    return count;
}

long ValueRowsOf(const Trial& t, std::int32_t measId) {
    long rows = 0;
    for (const TableDef& table : SchemaTables())
        if (table.name.starts_with("ReportValue") && table.name != kSummaryTable)
            rows +=
                CountRows(t, "SELECT count(*) FROM " + table.name + " WHERE MeasID=?", {measId});
    return rows;
}

// The register's rows but its trail, to which a backup and a restore add their entries.
std::string Dump(const Trial& t) {
    const std::string dump = test::DumpRegister(t.location, test::DumpTrail::Without);
    CAdoDb::CloseIdleConnections();
    return dump;
}

std::int32_t AddRow(const Trial& t, const std::string& table, const DbColumns& columns) {
    CAdoDb db;
    std::int32_t key = 0;
    if (db.Open(t.location) && db.AddRow(table, columns))
        key = db.LastInsertKey();
    db.Close();
    CAdoDb::CloseIdleConnections();
    return key;
}

std::map<std::string, std::string> Pages(const Trial& t) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(t.Path("Reports")))
        if (entry.path().extension() == ".htm")
            pages[entry.path().filename().string()] = ReadBytes(entry.path());
    return pages;
}

bool EndsWith(const std::string& bytes, const std::string& end) {
    return bytes.size() >= end.size() &&
           bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

// A page written whole: the byte-order mark, and the end of the page's text.
bool CompletePage(const std::string& bytes) {
    static const std::string end("<\0/\0h\0t\0m\0l\0>\0", 14);
    return bytes.starts_with("\xFF\xFE") && EndsWith(bytes, end);
}

// The pages are the set from before, untouched, or a complete new set; never a mixture.
// Returns "old", "new", or what is wrong.
// "old", "new", or what is wrong with the pages. A whole new set has the pages the run
// without faults wrote, taken as the yardstick when it is that run.
std::string PageSetState(const Trial& t, Baseline& b, bool clean) {
    const auto now = Pages(t);
    if (now == t.pagesBefore)
        return "old";
    std::set<std::string> names;
    for (const auto& [name, bytes] : now) {
        names.insert(name);
        const auto old = t.pagesBefore.find(name);
        if (!CompletePage(bytes))
            return "the page " + name + " is cut (" + std::to_string(bytes.size()) + " bytes)";
        if (old != t.pagesBefore.end() && old->second == bytes)
            return "the pages mix the old set and the new one (" + name + " is old)";
    }
    if (clean)
        b.newPages = names;
    return names == b.newPages ? "new"
                               : "the set of pages is neither the old one nor a whole new one";
}

bool ReadablePdf(const fs::path& file, int& pages) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(file.string().c_str());
        pages = static_cast<int>(QPDFPageDocumentHelper(pdf).getAllPages().size());
        return !pdf.anyWarnings() && pages > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool RestorableArchive(const fs::path& archive) {
    test::TempDir scratch;
    const fs::path copy = scratch.path() / "copy.mdb";
    std::string error;
    const bool ok =
        ExtractBackupEntry(archive, kBackupEntryName, copy, {}, error) == ArchiveProblem::None &&
        CheckRestorableDatabase(copy, error);
    CAdoDb::CloseIdleConnections();
    return ok;
}

// ---------------------------------------------------------------------------------------
// The operations.

struct Operation {
    std::string name;
    bool serverOnly = false; // only where the register is on a server
    std::function<void(Trial&)> prepare;
    std::function<std::vector<std::string>(const Trial&)> args;
    // The operation's own checks; done says whether its run ended well.
    std::function<void(const Trial&, const ChildResult&, Baseline&, bool clean, Verdict&)> check;
    std::set<std::string> outputs; // files it may leave in the station's folder
};

// Whether the exit status and the messages tell the truth about the outcome.
void CheckTold(const ChildResult& r, bool complete, bool unchanged, const std::string& what,
               Verdict& v) {
    if (r.killed)
        return;
    if (r.exitCode == 0 && !complete)
        v.Fail(what + ": exit status 0 without a complete result");
    if (r.exitCode != 0 && r.err.empty())
        v.Fail(what + ": failed without a message");
    if (r.exitCode != 0 && !unchanged && !complete)
        v.Fail(what + ": failed and left neither the old state nor a complete one");
}

// The template's tested man, and a child, whose tests make a short set of pages and a short
// document (the reports for children and the composite report); the pages of the child's
// first test are in Reports/.
constexpr std::int32_t kTestedMan = 1;
constexpr std::int32_t kTestedChild = 1501;

void PrepareNewTest(Trial& t, std::int32_t person) {
    t.measId = AddRow(t, "MeasData",
                      {{"ExamerID", person},
                       {"MeasDate", ToOleDate({2024, 6, 2, 9, 0, 0})},
                       {"MeasValue", "1-2-3-"}});
    t.pagesBefore = Pages(t);
}

void CheckAnalysis(const Trial& t, const ChildResult& r, Baseline& b, bool clean, Verdict& v) {
    const std::string pages = PageSetState(t, b, clean);
    const long rows = ValueRowsOf(t, t.measId);
    if (clean)
        b.rows = rows;
    if (pages != "old" && pages != "new")
        v.Fail(pages);
    if (rows != 0 && rows != b.rows)
        v.Fail("the test has " + std::to_string(rows) + " value rows of " + std::to_string(b.rows));
    // A failed analysis may leave a whole new set of pages that show what the register holds,
    // or the old set; the message says which.
    CheckTold(r, pages == "new" && rows == b.rows, rows == 0 || pages == "old", "analysis", v);
    const bool saysKept = r.err.find("keeps the pages it held before") != std::string::npos;
    if (!r.killed && r.exitCode != 0 && pages == "old" && rows == b.rows && !saysKept)
        v.Fail("the message does not say that the old pages were kept");
    if (!r.killed && pages == "new" && saysKept)
        v.Fail("the message says the old pages were kept, but they were replaced");
}

std::vector<Operation> Operations() {
    std::vector<Operation> ops;
    ops.push_back({"analysis",
                   false,
                   [](Trial& t) { PrepareNewTest(t, kTestedMan); },
                   [](const Trial& t) {
                       return std::vector<std::string>{"analyze", std::to_string(t.measId)};
                   },
                   CheckAnalysis,
                   {}});
    ops.push_back({"backup",
                   false,
                   [](Trial& t) {
                       WriteBytes(t.Path("Backup.zip"), "the archive made before");
                       t.targetBefore = ReadBytes(t.Path("Backup.zip"));
                       t.dumpBefore = Dump(t);
                   },
                   [](const Trial&) {
                       return std::vector<std::string>{"backup", "Backup.zip"};
                   },
                   [](const Trial& t, const ChildResult& r, Baseline&, bool, Verdict& v) {
                       const bool unchanged = ReadBytes(t.Path("Backup.zip")) == t.targetBefore;
                       const bool complete = !unchanged && RestorableArchive(t.Path("Backup.zip"));
                       if (!unchanged && !complete)
                           v.Fail("the archive is neither the old one nor a complete new one");
                       if (Dump(t) != t.dumpBefore)
                           v.Fail("the register changed");
                       CheckTold(r, complete, unchanged, "backup", v);
                   },
                   {"Backup.zip"}});
    ops.push_back({"restore",
                   false,
                   [](Trial& t) {
                       const ScopedWorkingDir cwd(t.space.root());
                       const DatabaseLocation where{t.engine, t.location};
                       ASSERT_TRUE(BackupDatabase(where, t.Path("Input.zip").string()).ok);
                       CAdoDb::CloseIdleConnections();
                       fs::permissions(t.Path("Input.zip"),
                                       fs::perms::owner_read | fs::perms::owner_write);
                       t.dumpRestored = Dump(t);
                       AddRow(t, "GroupList", {{"Name", "Made after the backup"}});
                       t.dumpBefore = Dump(t);
                   },
                   [](const Trial&) {
                       return std::vector<std::string>{"restore", "--yes", "Input.zip"};
                   },
                   [](const Trial& t, const ChildResult& r, Baseline&, bool, Verdict& v) {
                       const std::string now = Dump(t);
                       const bool unchanged = now == t.dumpBefore, complete = now == t.dumpRestored;
                       if (!unchanged && !complete)
                           v.Fail("the register is neither the old one nor the restored one");
                       CheckTold(r, complete, unchanged, "restore", v);
                   },
                   {"Input.zip"}});
    ops.push_back({"import",
                   false,
                   [](Trial& t) {
                       static int groups = 0;
                       t.group = "Imported " + std::to_string(++groups);
                       std::string csv = "Name,Sex,Birthday,Height,Weight,Address,Remark\n";
                       for (int i = 0; i < 3000; ++i)
                           csv += "Person " + std::to_string(i) + ",F,1980-01-01,165,60,Street " +
                                  std::to_string(i) + " of a town with a long name,a remark\n";
                       WriteBytes(t.Path("persons.csv"), csv);
                   },
                   [](const Trial& t) {
                       return std::vector<std::string>{"import-persons", "--create-group", t.group,
                                                       "persons.csv"};
                   },
                   [](const Trial& t, const ChildResult& r, Baseline& b, bool clean, Verdict& v) {
                       const long rows = CountRows(
                           t,
                           "SELECT count(*) FROM Examer e JOIN GroupList g ON e.GroupID=g.GroupID "
                           "WHERE g.Name=?",
                           {t.group});
                       if (clean)
                           b.rows = rows;
                       if (rows != 0 && rows != b.rows)
                           v.Fail("the group holds " + std::to_string(rows) + " persons of " +
                                  std::to_string(b.rows));
                       CheckTold(r, rows == b.rows, rows == 0, "import", v);
                   },
                   {"persons.csv"}});
    ops.push_back(
        {"export",
         false,
         [](Trial& t) {
             WriteBytes(t.Path("persons-export.csv"), "the export made before");
             t.targetBefore = ReadBytes(t.Path("persons-export.csv"));
         },
         [](const Trial&) {
             return std::vector<std::string>{"export", "persons", "#1", "persons-export.csv"};
         },
         [](const Trial& t, const ChildResult& r, Baseline& b, bool clean, Verdict& v) {
             const std::string now = ReadBytes(t.Path("persons-export.csv"));
             const long lines = std::count(now.begin(), now.end(), '\n');
             if (clean)
                 b.rows = lines;
             const bool unchanged = now == t.targetBefore;
             const bool complete = !unchanged && now.starts_with("\xEF\xBB\xBF") &&
                                   EndsWith(now, "\r\n") && lines == b.rows;
             if (!unchanged && !complete)
                 v.Fail("the file is neither the old one nor a complete new one (" +
                        std::to_string(now.size()) + " bytes)");
             CheckTold(r, complete, unchanged, "export", v);
         },
         {"persons-export.csv"}});
    // The register of a file copied into an empty database on the server: every row, or the
    // server database stays empty.
    ops.push_back(
        {"migrate",
         true,
         [](Trial& t) {
             static int schemas = 0;
             const std::string schema =
                 "hv_fault_" + std::to_string(::getpid()) + "_" + std::to_string(++schemas);
             CAdoDb server;
             ASSERT_TRUE(server.Open(*test::TestServerUrl()) &&
                         server.Execute("CREATE SCHEMA " + schema));
             server.Close();
             t.group = schema;
             t.env["FAULT_TARGET"] =
                 test::WithParameter(*test::TestServerUrl(), "options=-csearch_path%3D" + schema);
             const std::string file = t.Path("Source.mdb").string();
             fs::copy_file(t.Path("DataBase/DataBase.mdb.source"), file,
                           fs::copy_options::overwrite_existing);
             t.dumpRestored = test::DumpRegister(file);
             CAdoDb::CloseIdleConnections();
         },
         [](const Trial& t) {
             return std::vector<std::string>{"migrate", "Source.mdb", t.env.at("FAULT_TARGET")};
         },
         [](const Trial& t, const ChildResult& r, Baseline&, bool, Verdict& v) {
             CAdoDb server;
             long tables = -1;
             if (server.Open(*test::TestServerUrl()) &&
                 server.OpenRecordset(
                     "SELECT count(*) FROM information_schema.tables WHERE table_schema=?",
                     {t.group}) &&
                 !server.IsEOF())
                 tables = static_cast<long>(server.Field(0).AsInt64());
             server.Close();
             const bool unchanged = tables == 0;
             const bool complete =
                 tables > 0 && test::DumpRegister(t.env.at("FAULT_TARGET")) == t.dumpRestored;
             CAdoDb::CloseIdleConnections();
             if (!unchanged && !complete)
                 v.Fail("the server database is neither empty nor a complete copy");
             CheckTold(r, complete, unchanged, "migrate", v);
         },
         {"Source.mdb", "DataBase/DataBase.mdb.source"}});
#if HALVORET_ADMIN_HAS_PDF
    ops.push_back(
        {"pdf",
         false,
         [](Trial& t) {
             PrepareNewTest(t, kTestedChild);
             WriteBytes(t.Path("report.pdf"), "the document made before");
             t.targetBefore = ReadBytes(t.Path("report.pdf"));
         },
         [](const Trial& t) {
             return std::vector<std::string>{"pdf", std::to_string(t.measId), "report.pdf"};
         },
         [](const Trial& t, const ChildResult& r, Baseline& b, bool clean, Verdict& v) {
             const std::string pages = PageSetState(t, b, clean);
             if (pages != "old" && pages != "new")
                 v.Fail(pages);
             int count = 0;
             const bool unchanged = ReadBytes(t.Path("report.pdf")) == t.targetBefore;
             const bool readable = !unchanged && ReadablePdf(t.Path("report.pdf"), count);
             // The values, and so the length of some reports, differ from run to run.
             const bool complete = readable;
             if (!unchanged && !complete)
                 v.Fail("the PDF file is neither the old one nor a complete new one (" +
                        std::to_string(count) + " pages)");
             CheckTold(r, complete, unchanged, "pdf", v);
             if (!r.killed && !complete && r.out.find("wrote") != std::string::npos)
                 v.Fail("it said it wrote a document it did not write");
         },
         {"report.pdf"}});
#endif
    return ops;
}

// ---------------------------------------------------------------------------------------
// Checks every trial shares.

bool HoldsPersonsData(const fs::path& relative) {
    const std::string name = relative.filename().string();
    const std::string ext = relative.extension().string();
    return name.starts_with("halvoret") || ext == ".pdf" || ext == ".htm" || ext == ".mdb" ||
           ext == ".zip" || ext == ".csv";
}

bool AllowedEntry(const fs::path& relative, const Operation& op) {
    if (*relative.begin() == "tmp" && relative != "tmp")
        return !HoldsPersonsData(relative);
    const std::string first = relative.begin()->string();
    const std::string name = relative.filename().string();
    if (relative == FaultSpace::kFiller || op.outputs.count(relative.string()) ||
        relative == "Reports" || relative == "DataBase" || relative == "tmp")
        return true;
    // The pages, their pictures, and the note of the test the pages are of.
    if (first == "Reports" && std::distance(relative.begin(), relative.end()) == 2)
        return name.ends_with(".htm") || name.ends_with(".gif") || name.ends_with(".jpg") ||
               name == ".test";
    if (first == "DataBase")
        return name.starts_with("DataBase.mdb.source") || name == "DataBase.mdb" ||
               name == "DataBase.mdb-wal" || name == "DataBase.mdb-shm" ||
               name == "DataBase.mdb-journal";
    return false;
}

void CheckLeftovers(const Trial& t, const Operation& op, Verdict& v) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(t.space.root(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), t.space.root());
        if ((relative == ".work" || relative == "tmp") && fs::is_empty(it->path()))
            continue;
        // The browser engine keeps files of its own in the temporary folder; what would hold
        // persons' data is ours: documents, pages, registers and their folders.
        if (*relative.begin() == "tmp" && relative != "tmp" && !HoldsPersonsData(relative))
            continue;
        if (!AllowedEntry(relative, op)) {
            v.Fail("left behind: " + relative.string());
            it.disable_recursion_pending();
        }
    }
}

void CheckModes(const Trial& t, Verdict& v) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(t.space.root(), ec), end; !ec && it != end;
         it.increment(ec)) {
        struct stat s {};
        if (::lstat(it->path().c_str(), &s) != 0 || (s.st_mode & 077) == 0 ||
            it->path().filename() == FaultSpace::kFiller)
            continue;
        std::ostringstream mode;
        mode << std::oct << (s.st_mode & 0777);
        v.Fail("mode " + mode.str() + ": " + fs::relative(it->path(), t.space.root()).string());
    }
}

void CheckRegister(const Trial& t, Verdict& v) {
    if (t.engine != DbEngine::SQLite)
        return;
    std::string error;
    if (!CheckRestorableDatabase(t.location, error))
        v.Fail("the register is damaged: " + error);
    CAdoDb::CloseIdleConnections();
}

// ---------------------------------------------------------------------------------------
// The tally the program prints at its end.

struct Tally {
    int trials = 0;
    int intact = 0;
};
std::map<std::tuple<std::string, std::string, std::string>, Tally>& Tallies() {
    static std::map<std::tuple<std::string, std::string, std::string>, Tally> tallies;
    return tallies;
}

class PrintTally : public ::testing::Environment {
public:
    void TearDown() override {
        std::ostringstream table;
        table << "| operation | engine | fault | trials | intact |\n|---|---|---|---|---|\n";
        for (const auto& [key, tally] : Tallies())
            table << "| " << std::get<0>(key) << " | " << std::get<1>(key) << " | "
                  << std::get<2>(key) << " | " << tally.trials << " | " << tally.intact << " |\n";
        std::cout << "\n" << table.str();
        if (const char* file = std::getenv("HALVORET_FAULT_TABLE"))
            std::ofstream(file) << table.str();
    }
};
const auto* const kTally = ::testing::AddGlobalTestEnvironment(new PrintTally);

// ---------------------------------------------------------------------------------------

// Fewer changes than this, and the moments of the kills are set by time.
constexpr long kFewChanges = 10;

struct Case {
    DbEngine engine;
    std::string op;
};

class FaultTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        for (const Operation& op : Operations())
            if (op.name == GetParam().op)
                m_op = op;
        if (GetParam().engine == DbEngine::PostgreSQL && !test::TestServerUrl()) {
            if (test::TestServerRequired())
                GTEST_FAIL() << "no test server";
            GTEST_SKIP() << "no PostgreSQL server for the tests";
        }
        m_template = std::make_unique<TestInstallation>(GetParam().engine);
        ASSERT_TRUE(m_template->ready()) << m_template->problem();
        for (const auto& picture : fs::directory_iterator(fs::path(HALVORET_STAGE_DIR) / "Reports"))
            fs::copy_file(picture.path(),
                          m_template->path() / "Reports" / picture.path().filename());
        FillTemplate();
    }

    // Persons enough to make every operation take a while, one tested man, a tested child and
    // the pages of the child's first test.
    void FillTemplate() {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // The group of the persons is the first group: #1.
        ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "Station"}}));
        ASSERT_EQ(db.LastInsertKey(), 1);
        ASSERT_TRUE(db.Execute("BEGIN"));
        for (int i = 0; i < 1500; ++i)
            ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", 1},
                                             {"Name", "Person " + std::to_string(i)},
                                             {"Sex", i == 0 ? 1 : i % 2},
                                             {"Birthday", ToOleDate({1970, 3, 4, 0, 0, 0})},
                                             {"Height", 175},
                                             {"Weight", 70},
                                             {"Result", "Standard body weight"}}));
        ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", 1},
                                         {"Name", "Tested child"},
                                         {"Sex", 0},
                                         {"Birthday", ToOleDate({2018, 3, 4, 0, 0, 0})},
                                         {"Height", 120},
                                         {"Weight", 22}}));
        ASSERT_EQ(db.LastInsertKey(), kTestedChild);
        ASSERT_TRUE(db.Execute("COMMIT"));
        ASSERT_TRUE(db.AddRow("MeasData", {{"ExamerID", kTestedChild},
                                           {"MeasDate", ToOleDate({2024, 6, 1, 9, 0, 0})},
                                           {"MeasValue", "1-2-3-"}}));
        const std::int32_t first = db.LastInsertKey();
        db.Close();
        CAdoDb::CloseIdleConnections();
        if (m_template->server()) {
            // A register file with persons, for the migration to the server.
            const fs::path source = m_template->path() / "DataBase/DataBase.mdb.source";
            std::string error;
            ASSERT_TRUE(CreateDeliveredDatabase(source.string(), error)) << error;
            CAdoDb file;
            ASSERT_TRUE(file.Open(source.string()) && file.Execute("BEGIN"));
            for (int i = 0; i < 1500; ++i)
                ASSERT_TRUE(
                    file.AddRow("Examer", {{"GroupID", 1},
                                           {"Name", "Person " + std::to_string(i)},
                                           {"Sex", i % 2},
                                           {"Birthday", ToOleDate({1970, 3, 4, 0, 0, 0})}}));
            ASSERT_TRUE(file.Execute("COMMIT"));
            file.Close();
            CAdoDb::CloseIdleConnections();
        }
        ChildSpec spec;
        spec.args = {AdminProgram(), "analyze", std::to_string(first)};
        spec.cwd = m_template->path();
        spec.env = Environment();
        ASSERT_EQ(RunChild(spec).exitCode, 0);
    }

    std::map<std::string, std::string> Environment() const {
        std::map<std::string, std::string> env{{"QTWEBENGINE_DISABLE_SANDBOX", "1"},
                                               {"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"},
                                               {"QT_QPA_PLATFORM", "offscreen"},
                                               {"TZ", "UTC"},
                                               {"LC_ALL", "C"}};
        if (m_template->server())
            env["HALVORET_DATABASE"] = m_template->databaseUrl();
        return env;
    }

    std::unique_ptr<Trial> NewTrial() {
        auto t = std::make_unique<Trial>();
        t->engine = GetParam().engine;
        fs::copy(m_template->path(), t->space.root(), fs::copy_options::recursive);
        fs::create_directory(t->Path("tmp"));
        OwnerOnly(t->space.root());
        t->location = m_template->server() ? m_template->databaseUrl()
                                           : t->Path("DataBase/DataBase.mdb").string();
        t->env = Environment();
        m_op.prepare(*t);
        return t;
    }

    ChildResult Run(const Trial& t, std::optional<long> killAt) {
        // Work that changes few files here is stopped by how long it has run instead.
        const bool byLooks = m_base.changes < kFewChanges;
        ChildSpec spec;
        spec.args = {AdminProgram()};
        for (const std::string& arg : m_op.args(t))
            spec.args.push_back(arg);
        spec.cwd = t.space.root();
        spec.env = t.env;
        // The system's temporary folder, as the program sees it, is one of the trial's own.
        spec.env["TMPDIR"] = t.Path("tmp").string();
        spec.watched = t.space.root();
        (byLooks ? spec.killAtLook : spec.killAtChange) = killAt;
        spec.fileLimit = t.space.FileLimit();
        spec.usage = [&t] { return t.space.Used(); };
        return RunChild(spec);
    }

    // One trial: prepared, run with its fault, checked, run again without one, checked for
    // what the faulty run left.
    Verdict RunTrial(const std::string& fault, std::optional<std::uint64_t> leaveFree,
                     std::optional<long> killAt, bool clean = false) {
        auto t = NewTrial();
        Verdict v;
        if (::testing::Test::HasFatalFailure())
            return v;
        const std::uint64_t usedBefore = t->space.Used();
        if (leaveFree)
            t->space.Fill(*leaveFree);
        ChildResult r = Run(*t, killAt);
        fs::remove(t->Path(FaultSpace::kFiller));
        if (std::getenv("HALVORET_FAULT_VERBOSE"))
            std::cout << GetParam().op << " " << fault << ": "
                      << (r.killed ? "killed" : "exit " + std::to_string(r.exitCode)) << " after "
                      << r.changes << " changes; " << r.err.substr(0, r.err.find('\n')) << "\n";
        if (clean) {
            m_base.changes = r.changes;
            m_base.looks = r.looks;
            m_base.peak = r.peakUsage > usedBefore ? r.peakUsage - usedBefore : 0;
            if (r.exitCode != 0)
                v.Fail("without a fault it failed: " + r.err);
        }
        if (r.hung)
            v.Fail("it did not end");
        m_op.check(*t, r, m_base, clean, v);
        CheckRegister(*t, v);
        CheckModes(*t, v);
        // The next run of the same operation, as an operator would start it again.
        m_op.prepare(*t);
        if (Run(*t, std::nullopt).hung)
            v.Fail("its next run did not end");
        CheckLeftovers(*t, m_op, v);
        auto& tally = Tallies()[{GetParam().op,
                                 GetParam().engine == DbEngine::SQLite ? "file" : "server", fault}];
        ++tally.trials;
        tally.intact += v.intact() ? 1 : 0;
        for (const std::string& problem : v.problems)
            ADD_FAILURE() << GetParam().op << ", " << fault << ": " << problem << "\n" << r.err;
        return v;
    }

    Operation m_op;
    Baseline m_base;
    std::unique_ptr<TestInstallation> m_template;
};

TEST_P(FaultTest, FullDiskAndKillsLeaveEverythingWholeAndTold) {
    RunTrial("none", std::nullopt, std::nullopt, true);
    const long span = m_base.changes < kFewChanges ? m_base.looks : m_base.changes;
    ASSERT_GT(span, 0);
    for (const double share : {0.1, 0.4, 0.7, 0.95})
        RunTrial("disk full", static_cast<std::uint64_t>(static_cast<double>(m_base.peak) * share),
                 std::nullopt);
    std::set<long> moments{1};
    for (const double share : {0.2, 0.4, 0.6, 0.8, 0.95})
        moments.insert(
            std::max(1L, static_cast<long>(static_cast<double>(m_base.changes) * share)));
    for (const long moment : moments)
        RunTrial("killed", std::nullopt, moment);
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const DbEngine engine : {DbEngine::SQLite, DbEngine::PostgreSQL})
        for (const Operation& op : Operations())
            if (!op.serverOnly || engine == DbEngine::PostgreSQL)
                cases.push_back({engine, op.name});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.op + "_" +
                                    (info.param.engine == DbEngine::SQLite ? "file" : "server");
                         });

} // namespace
} // namespace hv::fault
