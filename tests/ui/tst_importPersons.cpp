// The person pane's register exchange: the import preview of a file of persons, and the
// exports of the person pane and the report pane. With HALVORET_SCREENSHOTS naming a
// folder, the preview is saved there as pictures.
#include "PersonsUiSupport.h"
#include "Screenshots.h"
#include "analysis/AnalysisRun.h"
#include "common/Clock.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CImportPersons.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/FileDialog.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>
#include <fstream>

using namespace persons_ui;

namespace {

// Reads the display text through the model; an index out of range gives an invalid QVariant and so
// an empty string.
QString Cell(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

// Reads the whole file in binary mode, so the BOM and CRLF line ends stay; a file that cannot be
// opened gives an empty string.
std::string Slurp(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class TestImportPersons : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thePreviewShowsEveryRowAndImportsTheValidOnes();
    void importNothingLeavesTheGroupAsItWas();
    void aFileThatCannotBeReadOffersNoImport();
    void aLargeFileFillsThePreviewWithProgress();
    void importNeedsAGroup();
    void thePanesWriteTheirFiles();

private:
    QString WriteFile(const QString& name, const std::string& bytes);
    void Select(const QString& text);

    // Per-test installation whose folder holds every written file.
    std::unique_ptr<hv::test::TestInstallation> m_install;
    // Collects the messages the code posts, so tests can check them without a window.
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::FixedClock> m_clock;
    // Holds the fixed clock by reference, so cleanup must reset it before m_clock.
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
    std::unique_ptr<CChildList> m_pane;
    int m_group = 0;
};

void TestImportPersons::init() {
    m_install = std::make_unique<hv::test::TestInstallation>();
    m_sink = std::make_unique<hv::test::RecordingSink>();
    m_clock = std::make_unique<hv::FixedClock>(
        std::chrono::system_clock::from_time_t(1718445600)); // 15 June 2024, 10:00 UTC
    m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    // Acme holds Anna Berg, whom the import must see as a duplicate; Other starts empty for the
    // large import.
    m_group = AddGroup("Acme");
    AddPerson(m_group, "Anna Berg", false, {{"Birthday", hv::ToOleDate({1980, 2, 3})}});
    AddGroup("Other");
    m_pane = std::make_unique<CChildList>();
    m_pane->resize(1200, 800);
    m_pane->show();
}

void TestImportPersons::cleanup() {
    m_pane.reset();
    // Reverse of the order of creation, so nothing outlives what it refers to.
    m_scopedClock.reset();
    m_clock.reset();
    m_sink.reset();
    m_install.reset();
}

QString TestImportPersons::WriteFile(const QString& name, const std::string& bytes) {
    const QString path = QString::fromStdString((m_install->path() / name.toStdString()).string());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is handed out.
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
}

void TestImportPersons::Select(const QString& text) {
    QTreeWidgetItem* item = ItemNamed(*m_pane->Tree(), text);
    QVERIFY(item);
    m_pane->Tree()->setCurrentItem(item);
}

void TestImportPersons::thePreviewShowsEveryRowAndImportsTheValidOnes() {
    FileDialog::setNextFileName(
        WriteFile("staff.csv", "\xEF\xBB\xBFName;Sex;Birthday;Height;Weight;Job\r\n"
                               "Jörg Müller;M;1970-04-01;180;80;Welder\r\n"
                               ";F;1985-05-05;160;54;\r\n"
                               "Anna Berg;F;1980-02-03;165;60;Nurse\r\n"
                               "Carl Dahl;X;1975-01-01;175;70;\r\n"
                               "Eva Fors;Female;1990-13-01;170;60;\r\n"
                               "Gustav Holm;male;2024-01-01;50;10;\r\n"
                               "Ida Jung;F;1992-11-30;0;52;\r\n"
                               "Karl Lund;M;1966-06-06;182;0;\r\n"
                               "\"Lena \"\"Lo\"\" Mark\";F;1999-09-09;168;58;\"Sales; North\"\r\n"
                               "Nils Olsson;M;1988-08-08;178;77\r\n"
                               "Paula Quist;f;1990-02-30;165;55;\r\n"));
    Select("Acme");
    QStringList statusNotes;
    m_pane->setShowStatus([&](const QString& text) { statusNotes << text; });
    bool checked = false;
    // The lambda works the preview dialog that the Import button opens; driver->Handled()
    // afterwards shows it ran.
    auto driver = Drive<CImportPersons>([&](CImportPersons& preview) {
        // Reading the file runs after the dialog opens, so the check polls until ReadingDone.
        QTRY_VERIFY(preview.ReadingDone());
        QTableView& table = *preview.Table();
        // Eleven data rows: the header is not a row, and every data row is shown, valid or not.
        QCOMPARE(table.model()->rowCount(), 11);
        const QStringList status = {"Valid",     "Not valid", "Duplicate", "Not valid",
                                    "Not valid", "Not valid", "Not valid", "Not valid",
                                    "Valid",     "Not valid", "Not valid"};
        // Every row shows its sex, whatever else is wrong with it.
        const QStringList sex = {"M", "F", "F", "X", "F", "M", "F", "M", "F", "M", "F"};
        for (int r = 0; r < 11; ++r) {
            QCOMPARE(Cell(table, r, 1), status[r]);
            QCOMPARE(Cell(table, r, 3), sex[r]);
        }
        QCOMPARE(Cell(table, 10, 7), QStringLiteral("The birthday \"1990-02-30\" is not a date: "
                                                    "the day does not exist."));
        QCOMPARE(Cell(table, 0, 2), QString::fromUtf8("Jörg Müller"));
        QCOMPARE(Cell(table, 1, 7), QStringLiteral("The name can not be null!"));
        QCOMPARE(Cell(table, 3, 7),
                 QStringLiteral("The sex must be M, F, Male or Female, not \"X\"."));
        QCOMPARE(Cell(table, 6, 7), QStringLiteral("The height can not be null!"));
        QCOMPARE(Cell(table, 9, 0), QStringLiteral("11"));
        QCOMPARE(Cell(table, 9, 7), QStringLiteral("The row has 5 fields; the header has 6."));
        QCOMPARE(preview.StatusLabel()->text(),
                 QStringLiteral("Rows that can be imported: 2. Not valid: 8. Duplicates: 1."));
        QVERIFY(preview.ImportButton()->isEnabled());
        SaveScreenshot(preview, "import-preview");
        checked = true;
        preview.ImportButton()->click();
    });
    m_pane->Button(CChildList::ImportPersons)->click();
    QVERIFY(driver->Handled());
    QVERIFY(checked);
    // Anna Berg plus the two valid rows; the duplicate is skipped.
    QCOMPARE(Count("SELECT count(*) FROM Examer WHERE GroupID=?", {m_group}), 3L);
    QTreeWidgetItem* group = ItemNamed(*m_pane->Tree(), "Acme");
    QCOMPARE(group->childCount(), 3);
    QCOMPARE(group->child(2)->text(0), QStringLiteral("Lena \"Lo\" Mark"));
    QCOMPARE(m_pane->GetSelectedExamerID() != 0, true);
    // After the import the tree selects Jörg Müller, the first valid row of the file.
    QCOMPARE(m_pane->Tree()->currentItem()->text(0), QString::fromUtf8("Jörg Müller"));
    // The import ends with a word in the status strip, not in a window.
    QCOMPARE(statusNotes, QStringList{QStringLiteral(
                              "2 persons were imported into the group Acme; 1 duplicates were "
                              "skipped.")});
    QVERIFY(m_sink->messages.empty());
}

void TestImportPersons::importNothingLeavesTheGroupAsItWas() {
    FileDialog::setNextFileName(WriteFile("two.csv", "Name,Sex,Birthday,Height,Weight\n"
                                                     "New One,M,1970-04-01,180,80\n"));
    Select("Anna Berg"); // a person's group is the group
    auto driver = Drive<CImportPersons>([](CImportPersons& preview) {
        QTRY_VERIFY(preview.ReadingDone());
        QVERIFY(preview.ImportButton()->isEnabled());
        // Rejecting the preview with import still enabled must write nothing.
        preview.reject();
    });
    m_pane->Button(CChildList::ImportPersons)->click();
    QVERIFY(driver->Handled());
    // Only the seeded Anna Berg remains.
    QCOMPARE(Count("SELECT count(*) FROM Examer"), 1L);
}

void TestImportPersons::aFileThatCannotBeReadOffersNoImport() {
    FileDialog::setNextFileName(WriteFile(
        "open.csv", "Name,Sex,Birthday,Height,Weight\nA,M,1970-04-01,180,80\n\"B,M,1970,1,1\n"));
    Select("Acme");
    auto driver = Drive<CImportPersons>([](CImportPersons& preview) {
        QTRY_VERIFY(preview.ReadingDone());
        QCOMPARE(preview.StatusLabel()->text(),
                 QStringLiteral("Line 3: A quoted field that begins in this row is never closed."));
        QVERIFY(!preview.ImportButton()->isEnabled());
        SaveScreenshot(preview, "import-unclosed-quote");
        preview.reject();
    });
    m_pane->Button(CChildList::ImportPersons)->click();
    QVERIFY(driver->Handled());
    QCOMPARE(Count("SELECT count(*) FROM Examer"), 1L);
}

void TestImportPersons::aLargeFileFillsThePreviewWithProgress() {
    std::string file = "Name\tSex\tBirthday\tHeight\tWeight\r\n";
    for (int i = 0; i < 30000; ++i)
        file += "Person " + std::to_string(i) + "\tF\t1980-01-01\t160\t" +
                std::to_string(i % 97 ? 54 : 0) + "\r\n";
    FileDialog::setNextFileName(WriteFile("large.tsv", file));
    Select("Other");
    auto driver = Drive<CImportPersons>([](CImportPersons& preview) {
        QSignalSpy finished(&preview, &CImportPersons::readingFinished);
        // The spy covers reading that finishes by signal; the flag covers reading that finished
        // before the spy existed. Up to 60 s is allowed for 30000 rows.
        QTRY_VERIFY_WITH_TIMEOUT(preview.ReadingDone() || finished.count() == 1, 60000);
        QCOMPARE(preview.Table()->model()->rowCount(), 30000);
        QCOMPARE(preview.Progress()->value(), 1000);
        QCOMPARE(preview.Summary().invalid, 310L);
        preview.ImportButton()->click();
    });
    m_pane->Button(CChildList::ImportPersons)->click();
    QVERIFY(driver->Handled());
    // The seeded person plus 30000 - 310 = 29690 imported rows.
    QCOMPARE(Count("SELECT count(*) FROM Examer"), 1L + 30000 - 310);
}

void TestImportPersons::importNeedsAGroup() {
    m_pane->Tree()->clearSelection();
    m_pane->Tree()->setCurrentItem(nullptr);
    // With no group or person current, Import opens no preview and posts exactly one message.
    m_pane->Button(CChildList::ImportPersons)->click();
    QCOMPARE(m_sink->messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(m_sink->messages[0]),
             QStringLiteral("Select the group the persons are to be imported into, then choose "
                            "Import again."));
}

void TestImportPersons::thePanesWriteTheirFiles() {
    const QString persons = QString::fromStdString((m_install->path() / "p.csv").string());
    FileDialog::setNextFileName(persons);
    Select("Acme");
    QStringList statusNotes;
    m_pane->setShowStatus([&](const QString& text) { statusNotes << text; });
    m_pane->Button(CChildList::ExportPersons)->click();
    // The status text shows the path with native separators.
    QCOMPARE(statusNotes, QStringList{"Saved to " + QDir::toNativeSeparators(persons)});
    QVERIFY(Slurp(persons).starts_with("\xEF\xBB\xBFName,Sex,Birthday,"));
    QVERIFY(Slurp(persons).find("Anna Berg,F,1980-02-03") != std::string::npos);

    const QString summary = QString::fromStdString((m_install->path() / "s.csv").string());
    FileDialog::setNextFileName(summary);
    m_pane->Button(CChildList::ExportSummary)->click();
    QCOMPARE(statusNotes.last(), "Saved to " + QDir::toNativeSeparators(summary));
    // Anna Berg has no tests, so her summary fields are empty and end in "no test".
    QVERIFY(Slurp(summary).find("Anna Berg,1980-02-03,,,,,,no test") != std::string::npos);

    const int examer = AddPerson(m_group, "Tested");
    const int measId = AddTest(examer, {2024, 6, 1, 9, 0, 0});
    CChildReport report;
    report.resize(1400, 800);
    QVERIFY(report.LoadReportList(measId));
    const QString results = QString::fromStdString((m_install->path() / "r.csv").string());
    FileDialog::setNextFileName(results);
    QSignalSpy saved(&report, &CChildReport::saved);
    report.Button(ctl::view::ExportResults)->click();
    // Before analysis the export is refused: no saved signal, one message naming the MeasID, no
    // file.
    QVERIFY(saved.isEmpty());
    QCOMPARE(QString::fromStdString(m_sink->messages.back()),
             QStringLiteral("Test %1 has not been analysed yet, so it has no results to export. "
                            "Get its report first.")
                 .arg(measId));
    QVERIFY(!QFile::exists(results));
    hv::CAnalysisRun run(measId);
    // Analysis must prepare as Ready before Run, or no results exist to export.
    QCOMPARE(run.Prepare(), hv::PrepareResult::Ready);
    run.Run();
    // Sets a file name again for the second export.
    FileDialog::setNextFileName(results);
    report.Button(ctl::view::ExportResults)->click();
    const std::string written = Slurp(results);
    QVERIFY(written.starts_with("\xEF\xBB\xBFName,Test date,Test number,Report,Item,Normal "
                                "range,Value,Grade\r\n"));
    // The first row of results names the person and the test.
    const std::string firstRow = written.substr(written.find("\r\n") + 2);
    QVERIFY2(firstRow.starts_with("Tested,2024-06-01 09:00," + std::to_string(measId) + ","),
             firstRow.substr(0, 60).c_str());
    // The saved signal carries the written path as its only argument.
    QCOMPARE(saved.takeFirst(), QVariantList({results}));
}

QTEST_MAIN(TestImportPersons)
#include "tst_importPersons.moc"
