/*
 * Tests the PDF commands of the command-line admin program by running it through Admin, whose
 * result carries the exit status and both output streams, and by checking the files it leaves
 * behind. AddTest writes one person and one measurement straight into the database, and the
 * analyze command is run first wherever a command needs analysed tests. Each test gets a fresh
 * installation and an out folder; FilesIn counts that folder to prove that a command wrote its
 * target and nothing beside it. PDF contents are checked through page counts and extracted text,
 * page by page for the history.
 */
#include "AdminRun.h"
#include "PdfText.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "history/History.h"
#include "printing/PdfAssembly.h"

#include <QProcess>
#include <QtTest>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Returns the new MeasData key, or 0 if the open or either insert fails, so callers compare the
// result with 0. The Examer row goes in first because its key links the measurement to the person.
int AddTest() {
    hv::CAdoDb db;
    if (!db.Open() || !db.AddRow("Examer", {{"GroupID", 0},
                                            {"Name", std::string("Ann")},
                                            {"Sex", 0},
                                            {"Birthday", hv::ToOleDate({1979, 5, 4, 0, 0, 0})},
                                            {"Height", std::string("165")},
                                            {"Weight", std::string("60")},
                                            {"Result", std::string("Standard body weight")}}))
        return 0;
    // Read straight after the Examer insert, before the MeasData insert replaces the last key.
    const int examer = db.LastInsertKey();
    if (!db.AddRow("MeasData", {{"ExamerID", examer},
                                {"MeasDate", hv::ToOleDate({2021, 6, 1, 9, 30, 0})},
                                {"MeasValue", std::string("1-2-")}}))
        return 0;
    return db.LastInsertKey();
}

// The whole file as raw bytes, for proving that a file was left untouched; a file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts only the entries directly inside folder, not those in its subfolders; directory_iterator
// throws if the folder does not exist.
int FilesIn(const fs::path& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

class TestAdminPdf : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_install = std::make_unique<hv::test::TestInstallation>();
        // Every command here writes under the relative folder out; create_directory leaves an
        // existing folder as it is.
        fs::create_directory("out");
    }
    void cleanup() { m_install.reset(); }

    void writesAWholeTestWithoutADisplayOrEnvironment();
    void aMissingTestWritesNothing();
    void wrongArgumentsAndAMissingFolder();
    void aPersonsRecordHasADocumentPerAnalysedTest();
    void aHistoryHasEveryReportAndTheNoticeOnEveryPage();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
};

void TestAdminPdf::writesAWholeTestWithoutADisplayOrEnvironment() {
    QVERIFY(hv::CAdoDb().Open());
    const int meas = AddTest();
    QVERIFY(meas != 0);
    // A file already at the target checks that the command replaces it instead of refusing or
    // writing beside it.
    std::ofstream("out/test.pdf") << "an earlier file";

    const AdminRun first =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("out/test.pdf")});
    QVERIFY2(first.status == 0, qPrintable(first.err));
    const int pages = hv::PdfPageCount("out/test.pdf");
    // A single test's full report set runs to more than 30 pages.
    QVERIFY(pages > 30);
    // The page count printed on stdout must equal the count taken from the file itself.
    QCOMPARE(first.out, QStringLiteral("wrote out/test.pdf (%1 pages)\n").arg(pages));
    QCOMPARE(first.err, QString());
    // Only test.pdf is in out, so no temporary or side files are left there.
    QCOMPARE(FilesIn("out"), 1);
    QVERIFY(fs::exists("Reports/00-Compositive Report.htm"));
    const std::string text = hv::test::PdfText("out/test.pdf");
    // The footers of the first and the last page both carry the total, so the numbering runs over
    // the whole document.
    QVERIFY(text.find("Page 1 of " + std::to_string(pages)) != std::string::npos);
    QVERIFY(text.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)) !=
            std::string::npos);
    QVERIFY(text.find("Comprehensive Report Card") != std::string::npos);

    // Made again: the test's stored values are read back, so the document says the same.
    const AdminRun second =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("out/again.pdf")});
    QVERIFY2(second.status == 0, qPrintable(second.err));
    // The second run's text must equal the first run's text exactly.
    QCOMPARE(hv::test::PdfText("out/again.pdf"), text);
}

void TestAdminPdf::aMissingTestWritesNothing() {
    std::ofstream("out/test.pdf") << "an earlier file";
    const AdminRun run =
        Admin({QStringLiteral("pdf"), QStringLiteral("999"), QStringLiteral("out/test.pdf")});
    // Status 1 marks a failure to make the report, as opposed to status 2 for wrong arguments.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
             QStringLiteral("There is no test 999 in the database, so no report was made.\n"));
    QCOMPARE(run.out, QString());
    // The earlier file keeps its bytes: nothing was written over it.
    QCOMPARE(Bytes("out/test.pdf"), std::string("an earlier file"));
    QCOMPARE(FilesIn("out"), 1);
    // Reports must exist, or FilesIn would throw, yet it holds nothing, because no report was
    // rendered for the missing test.
    QCOMPARE(FilesIn("Reports"), 0);
}

void TestAdminPdf::wrongArgumentsAndAMissingFolder() {
    const QString usage = QStringLiteral("usage: halvoret-admin pdf MEASID FILE.pdf\n");
    // Four malformed calls: two with too few arguments, one whose id is not a number, and one with
    // an extra file. Each must give status 2 and the usage line on stderr.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("pdf")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("1")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("x1"), QStringLiteral("a.pdf")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("1"), QStringLiteral("a.pdf"),
                      QStringLiteral("b.pdf")}}) {
        const AdminRun run = Admin(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, usage);
    }
    // A real test, but a target inside a folder that does not exist: status 1, and an error that
    // names the target.
    const int meas = AddTest();
    const AdminRun run =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("gone/test.pdf")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("halvoret-admin: The PDF file was not saved to "
                                               "gone/test.pdf: the pages could not be put "
                                               "together (")),
             qPrintable(run.err));
    // The command does not create the missing folder.
    QVERIFY(!fs::exists("gone"));
}

void TestAdminPdf::aPersonsRecordHasADocumentPerAnalysedTest() {
    const int analysed = AddTest();
    QVERIFY(analysed != 0);
    // Only this test is analysed; the second test added below for the same person is not.
    QCOMPARE(Admin({QStringLiteral("analyze"), QString::number(analysed)}).status, 0);
    hv::CAdoDb db;
    QVERIFY(db.Open() &&
            db.OpenRecordset("SELECT ExamerID FROM MeasData WHERE MeasID=?", {analysed}));
    // The person's key is read back from the analysed measurement's row.
    const int examer = db.GetLong("ExamerID");
    db.CloseRecordset();
    QVERIFY(db.AddRow("MeasData", {{"ExamerID", examer},
                                   {"MeasDate", hv::ToOleDate({2021, 7, 1, 8, 0, 0})},
                                   {"MeasValue", std::string("1-2-")}}));
    const int unanalysed = db.LastInsertKey();

    const AdminRun run = Admin(
        {QStringLiteral("person-record"), QString::number(examer), QStringLiteral("out/Ann")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("The person's record was written to out/Ann.\n"));
    QCOMPARE(run.err, QString());
    // Each analysed test becomes test-<id>.pdf in the person's folder, and the unanalysed one
    // becomes nothing.
    QVERIFY(hv::PdfPageCount("out/Ann/test-" + std::to_string(analysed) + ".pdf") > 30);
    QVERIFY(!fs::exists("out/Ann/test-" + std::to_string(unanalysed) + ".pdf"));
    // Seven entries in out/Ann in all; the test does not check what the six besides the PDF are.
    QCOMPARE(FilesIn("out/Ann"), 7);
    // The record goes into the named folder alone, and nothing else appears in out.
    QCOMPARE(FilesIn("out"), 1);
}

// A second analysed test of the person, on a later day, and one never analysed.
void TestAdminPdf::aHistoryHasEveryReportAndTheNoticeOnEveryPage() {
    const int first = AddTest();
    QCOMPARE(Admin({QStringLiteral("analyze"), QString::number(first)}).status, 0);
    hv::CAdoDb db;
    QVERIFY(db.Open() && db.OpenRecordset("SELECT ExamerID FROM MeasData WHERE MeasID=?", {first}));
    const int examer = db.GetLong("ExamerID");
    db.CloseRecordset();
    const QString person = QString::number(examer);
    // With a single analysed test the history is refused and no file is made.
    const AdminRun lone = Admin({QStringLiteral("history"), person, QStringLiteral("out/h.pdf")});
    QCOMPARE(lone.status, 1);
    QVERIFY2(lone.err.contains(QStringLiteral("a history needs two")), qPrintable(lone.err));
    QVERIFY(!fs::exists("out/h.pdf"));
    QVERIFY(db.AddRow("MeasData", {{"ExamerID", examer},
                                   {"MeasDate", hv::ToOleDate({2022, 3, 15, 14, 0, 0})},
                                   {"MeasValue", std::string("1-2-")}}));
    const int second = db.LastInsertKey();
    QCOMPARE(Admin({QStringLiteral("analyze"), QString::number(second)}).status, 0);
    // A third test, on a later day and never analysed, must stay out of the history.
    QVERIFY(db.AddRow("MeasData", {{"ExamerID", examer},
                                   {"MeasDate", hv::ToOleDate({2022, 9, 1, 8, 0, 0})},
                                   {"MeasValue", std::string("1-2-")}}));

    const AdminRun run =
        Admin({QStringLiteral("history"), person, QStringLiteral("out/history.pdf")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(FilesIn("out"), 1);
    const int pages = hv::PdfPageCount("out/history.pdf");
    // LoadHistory supplies the reports that the history is built from, for comparison with the
    // PDF.
    const hv::HistoryLoad load = hv::LoadHistory(examer);
    QVERIFY(load.status == hv::HistoryLoad::Status::Loaded);
    // At least one page for each report.
    QVERIFY(pages >= static_cast<int>(load.history.reports.size()));
    const std::string text = hv::test::PdfText("out/history.pdf");
    for (const hv::HistoryReport& report : load.history.reports)
        QVERIFY2(text.find(report.name) != std::string::npos, report.name.c_str());
    // The dates of both analysed tests appear, and the unanalysed test's day does not.
    for (const char* date : {"2021-06-01 09:30", "2022-03-15 14:00"})
        QVERIFY2(text.find(date) != std::string::npos, date);
    QVERIFY(text.find("2022-09-01") == std::string::npos);
    // Collapsing runs of whitespace to one space lets the notice match even where the PDF text
    // breaks it across lines.
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString notice =
        QString::fromUtf8(hv::texts::kGeneratedValuesNotice.data(),
                          static_cast<int>(hv::texts::kGeneratedValuesNotice.size()));
    // Each page, checked one by one, must carry the notice and its own number out of the total.
    for (int page = 1; page <= pages; ++page) {
        QString onPage = QString::fromStdString(hv::test::PdfText("out/history.pdf", page));
        onPage.replace(blanks, QStringLiteral(" "));
        QVERIFY2(onPage.contains(notice), qPrintable(QString::number(page)));
        QVERIFY(onPage.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
    }
    // Only when HALVORET_SCREENSHOTS names a folder is page 1 rendered to a PNG there with
    // pdftoppm; when it is unset, nothing runs.
    const QString keep = qEnvironmentVariable("HALVORET_SCREENSHOTS");
    if (!keep.isEmpty())
        hv::test::CommandOutput("pdftoppm -png -r 60 -f 1 -l 1 out/history.pdf '" +
                                keep.toStdString() + "/history-pdf'");

    // Passing --report 1 gives a shorter history that still holds the name of the first loaded
    // report.
    const AdminRun one = Admin({QStringLiteral("history"), person, QStringLiteral("out/one.pdf"),
                                QStringLiteral("--report"), QStringLiteral("1")});
    QVERIFY2(one.status == 0, qPrintable(one.err));
    const std::string oneText = hv::test::PdfText("out/one.pdf");
    QVERIFY(oneText.find(load.history.reports.front().name) != std::string::npos);
    QVERIFY(hv::PdfPageCount("out/one.pdf") < pages);
    // Without a target file the history command is a usage error.
    QCOMPARE(Admin({QStringLiteral("history"), person}).status, 2);
}

// GUI-less main, because the PDFs must be made without a display.
QTEST_GUILESS_MAIN(TestAdminPdf)
#include "tst_adminPdf.moc"
