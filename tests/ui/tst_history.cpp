/*
 * UI tests for the history pane, CChildHistory. init seeds one person, "Ben", with six analysed
 * tests and one later test that has no values, then builds a pane whose return handler only counts
 * its calls. Each test calls ShowPerson first and then checks one part of the pane: the grid,
 * charts and table, the notes, the CSV export, the PDF, printing, and the case of a person deleted
 * in the meantime. The last two tests open the pane from CTabPage1 and from CMainFrame. cleanup
 * destroys the pane before the environment.
 */
#include "PdfText.h"
#include "Screenshots.h"
#include "ViewingTestSupport.h"
#include "history/HistoryTexts.h"
#include "printing/PdfAssembly.h"
#include "ui/app/CMainFrame.h"
#include "ui/history/CChildHistory.h"
#include "ui/history/ItemChart.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CTabPage1.h"
#include "ui/viewing/CExplorer.h"
#include "ui/widgets/FileDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <fstream>
#include <memory>

using namespace viewing_test;

namespace {

// Puts MeasID in front of the given columns and writes them as one row through a fresh CAdoDb;
// false if opening or adding fails, which the QVERIFY callers turn into a failed test.
bool AddValues(const char* table, int measId, const hv::DbColumns& values) {
    hv::DbColumns columns{{"MeasID", measId}};
    columns.insert(columns.end(), values.begin(), values.end());
    hv::CAdoDb db;
    return db.Open() && db.AddRow(table, columns);
}

QString Cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

// The index in Shown().reports is also the grid column and the report list row for that report; -1
// means the report is not shown, as the guard on report 09 allows.
int GridColumnOf(const CChildHistory& pane, int reportNumber) {
    const auto& reports = pane.Shown().reports;
    for (std::size_t c = 0; c < reports.size(); ++c)
        if (reports[c].reportNumber == reportNumber)
            return static_cast<int>(c);
    return -1;
}

// "Blood Viscosity" of report 01 is rising: normal 48.264 to 65.371, mild up to 69.645,
// moderate up to 73.673, severe beyond.
struct Visit {
    double date;
    double viscosity;
    // False only for the 2023-09-15 visit, which then has no ReportValue01 row, so its grid cell
    // is a dash, its table cell says no values are stored and its chart has no point.
    bool withReport01;
};

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheGridChartsAndTableOfAnalysedTests();
    void theGridOpensAReportAndTheTableNamesAMissingRow();
    void oneAnalysedTestAsksForASecond();
    void aPersonDeletedMeanwhileClosesThePane();
    void exportsTheHistory();
    void savesThePdfOfEveryReport();
    void printsEveryReportOnThePrinterChosen();
    void theRecordPageOpensTheListedPersonsHistory();
    void theFrameSwitchesToTheHistoryAndBack();

private:
    std::unique_ptr<Environment> m_env;
    std::unique_ptr<CChildHistory> m_pane;
    int m_person = 0;
    // MeasIDs of the seeded tests, in the order of the visits.
    std::vector<int> m_tests;
    // MeasID of the test without any stored values, which the notes must name.
    int m_unanalysed = 0;
    // Counts calls of the pane's return handler.
    int m_returns = 0;
};

void TestHistory::init() {
    m_env = std::make_unique<Environment>();
    m_person = AddPerson(false, Date(1975, 4, 12), "Ben");
    // With the ranges above: 50.0 is normal, 66.0 mild, 70.5 moderate, 80.2 severe but never
    // stored, 60.0 normal and 72.0 moderate. The two visits on 2023-04-02 test ordering within one
    // day.
    const Visit visits[] = {
        {Date(2023, 1, 10, 9, 0), 50.0, true}, {Date(2023, 4, 2, 10, 30), 66.0, true},
        {Date(2023, 4, 2, 16, 0), 70.5, true}, {Date(2023, 9, 15, 8, 45), 80.2, false},
        {Date(2024, 2, 1, 11, 0), 60.0, true}, {Date(2024, 6, 20, 14, 15), 72.0, true},
    };
    m_tests.clear();
    for (const Visit& v : visits) {
        const int measId = AddTest(m_person, v.date);
        m_tests.push_back(measId);
        if (v.withReport01)
            QVERIFY(AddValues("ReportValue01", measId,
                              {{"Value01", v.viscosity}, {"Value02", 60.0}, {"Value03", 2.0}}));
        // Every visit gets rows in reports 02 and 09, so the fourth test still counts as analysed
        // even without report 01.
        QVERIFY(AddValues("ReportValue02", measId, {{"Value01", 1.0}}));
        QVERIFY(AddValues("ReportValue09", measId,
                          {{"Value01", std::string("x")}, {"Value02", std::string("Negative")}}));
    }
    // Added after the loop with no rows at all, so it stays out of the grid (6 rows, not 7) and is
    // named in the notes.
    m_unanalysed = AddTest(m_person, Date(2024, 7, 1, 9, 0));
    m_pane = std::make_unique<CChildHistory>();
    m_returns = 0;
    m_pane->SetReturnHandler([this] { ++m_returns; });
    m_pane->resize(1900, 1000);
}

void TestHistory::cleanup() {
    // The pane goes first, while the environment it was built in still exists.
    m_pane.reset();
    m_env.reset();
}

void TestHistory::showsTheGridChartsAndTableOfAnalysedTests() {
    QVERIFY(m_pane->ShowPerson(m_person));
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    QTableWidget& grid = *m_pane->Grid();
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(grid.verticalHeaderItem(0)->text(), QStringLiteral("2023-01-10 09:00"));
    // Rows run in time order, so the 16:00 visit comes after the 10:30 visit of the same day.
    QCOMPARE(grid.verticalHeaderItem(2)->text(), QStringLiteral("2023-04-02 16:00"));
    const int r01 = GridColumnOf(*m_pane, 1);
    QVERIFY(r01 >= 0);
    // Moderately or severely abnormal items per test; "Blood Fat" (2.0) is severely high.
    const QStringList counts{"1", "1", "2", "\u2013", "1", "2"};
    // Each count is Blood Fat (1) plus viscosity when at least moderate: 50.0 gives 1, 66.0 (only
    // mild) gives 1, 70.5 gives 2, 72.0 gives 2; the fourth test has no report 01 row and shows a
    // dash.
    for (int row = 0; row < counts.size(); ++row)
        QCOMPARE(Cell(grid, row, r01), counts[row]);
    // The unanalysed test is named, the generated-values notice stands on the view.
    QVERIFY(m_pane->Notes()->text().contains(QStringLiteral("2024-07-01 09:00")));
    QVERIFY(m_pane->Notes()->text().contains(QString::number(m_unanalysed)));
    const auto* notice = m_pane->findChild<QLabel*>(QStringLiteral("historyNotice"));
    QVERIFY(notice && notice->isVisible());
    // Built from the constant's data and size, so the notice must match it byte for byte as UTF-8.
    QCOMPARE(notice->text(),
             QString::fromUtf8(hv::texts::kHistoryGeneratedNotice.data(),
                               static_cast<int>(hv::texts::kHistoryGeneratedNotice.size())));

    QVERIFY(m_pane->ShowReport(1));
    QCOMPARE(m_pane->ShownReport(), 1);
    const auto& report = m_pane->Shown().reports.at(static_cast<std::size_t>(r01));
    // One chart per item of report 01.
    QCOMPARE(m_pane->Charts().size(), report.items.size());
    // One point per stored value; the hover names value, date and grade.
    QCOMPARE(m_pane->Charts()[0]->PointTip(1),
             QStringLiteral("66.000\n2023-04-02 10:30\nMildly Abnormal(+)"));
    // Points are counted over stored values only, five in all: 50, 66, 70.5, 60, 72. So index 4 is
    // the sixth test and index 5 is past the end.
    QCOMPARE(m_pane->Charts()[0]->PointTip(4),
             QStringLiteral("72.000\n2024-06-20 14:15\nModerately Abnormal(++)"));
    // The test without a row has no point.
    QVERIFY(m_pane->Charts()[0]->PointTip(5).isEmpty());
    SaveScreenshot(*m_pane, QStringLiteral("history-1920"));
    m_pane->resize(1366, 768);
    // The short wait lets the layout follow the resize before the second screenshot.
    QTest::qWait(50);
    SaveScreenshot(*m_pane, QStringLiteral("history-1366"));
}

void TestHistory::theGridOpensAReportAndTheTableNamesAMissingRow() {
    QVERIFY(m_pane->ShowPerson(m_person));
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    QTableWidget& grid = *m_pane->Grid();
    const int r01 = GridColumnOf(*m_pane, 1);
    const int r02 = GridColumnOf(*m_pane, 2);
    QVERIFY(r02 >= 0);
    // Scrolling first puts the cell inside the viewport, so the centre of its visual rect is a
    // point the click can hit.
    grid.scrollToItem(grid.item(0, r02));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualItemRect(grid.item(0, r02)).center());
    QCOMPARE(m_pane->ShownReport(), 2);
    grid.scrollToItem(grid.item(0, r01));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualItemRect(grid.item(0, r01)).center());
    QCOMPARE(m_pane->ShownReport(), 1);
    const QTableWidget& table = *m_pane->Table();
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("Blood Viscosity"));
    QCOMPARE(Cell(table, 0, 1), QStringLiteral("48.264 - 65.371"));
    // Test columns start at column 2: column 2 is the first test, column 5 the fourth (no row),
    // column 7 the sixth.
    QCOMPARE(Cell(table, 0, 2), QStringLiteral("50.000 Normal(-)"));
    QCOMPARE(Cell(table, 0, 5), QStringLiteral("no values stored"));
    QCOMPARE(Cell(table, 0, 7), QStringLiteral("72.000 Moderately Abnormal(++)"));
    // The text report has a table and no charts.
    const int r09 = GridColumnOf(*m_pane, 9);
    // Report 09 is checked only when the pane lists it.
    if (r09 >= 0) {
        QVERIFY(m_pane->ShowReport(9));
        QVERIFY(m_pane->Charts().empty());
        QCOMPARE(Cell(*m_pane->Table(), 0, 2), QStringLiteral("Negative"));
    }
    // The report list opens a report too.
    QListWidget& list = *m_pane->Reports();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(r02)).center());
    QCOMPARE(m_pane->ShownReport(), 2);
}

void TestHistory::oneAnalysedTestAsksForASecond() {
    const int lone = AddPerson(true, Date(1980, 1, 1), "Cara");
    QVERIFY(AddValues("ReportValue01", AddTest(lone, Date(2024, 1, 1)), {{"Value01", 50.0}}));
    QVERIFY(m_pane->ShowPerson(lone));
    // The expected text is read as Latin-1 here, unlike the UTF-8 notice above.
    QCOMPARE(m_pane->Notes()->text(),
             QString::fromLatin1(hv::texts::kHistoryNeedsTwo.data(),
                                 static_cast<int>(hv::texts::kHistoryNeedsTwo.size())));
    QVERIFY(m_pane->Charts().empty());
    // A second person with no tests at all gives a different note and an empty grid.
    const int none = AddPerson(true, Date(1980, 1, 1), "Dana");
    QVERIFY(m_pane->ShowPerson(none));
    QCOMPARE(m_pane->Notes()->text(), QStringLiteral("This person has no analysed tests."));
    QCOMPARE(m_pane->Grid()->rowCount(), 0);
}

void TestHistory::aPersonDeletedMeanwhileClosesThePane() {
    QVERIFY(m_pane->ShowPerson(m_person));
    QCOMPARE(m_returns, 0);
    // Another station deletes the person while the pane is open.
    QVERIFY(Exec("DELETE FROM Examer WHERE ExamerID=?", {m_person}));
    // Any call that reloads the deleted person fails, reports kHistoryNoPerson and calls the
    // return handler once.
    QVERIFY(!m_pane->ShowReport(2));
    QCOMPARE(m_env->sink.messages.back(), std::string(hv::texts::kHistoryNoPerson));
    QCOMPARE(m_returns, 1);
    // ShowPerson fails the same way, so the handler count reaches 2.
    QVERIFY(!m_pane->ShowPerson(m_person));
    QCOMPARE(m_returns, 2);
}

void TestHistory::exportsTheHistory() {
    QVERIFY(m_pane->ShowPerson(m_person));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("history.csv"));
    FileDialog::setNextFileName(file);
    QSignalSpy saved(m_pane.get(), &CChildHistory::saved);
    m_pane->findChild<QPushButton*>(QStringLiteral("btnHistoryExport"))->click();
    QCOMPARE(saved.count(), 1);
    std::ifstream in(file.toStdString());
    std::string header;
    std::getline(in, header);
    // Drops a carriage return so the check holds whether the file ends lines with CRLF or LF.
    if (header.ends_with('\r'))
        header.pop_back();
    QCOMPARE(header,
             std::string("\xEF\xBB\xBF") + "Date,MeasID,Report,Item,Value,Unit,Range,Grade");
    std::string line;
    int viscosityRows = 0;
    while (std::getline(in, line))
        if (line.find("Blood Viscosity") != std::string::npos)
            ++viscosityRows;
    // One viscosity row per stored value: six tests minus the fourth, which has no report 01 row.
    QCOMPARE(viscosityRows, 5);
}

void TestHistory::savesThePdfOfEveryReport() {
    QVERIFY(m_pane->ShowPerson(m_person));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("history.pdf"));
    FileDialog::setNextFileName(file);
    QSignalSpy saved(m_pane.get(), &CChildHistory::saved);
    m_pane->findChild<QPushButton*>(QStringLiteral("btnHistorySavePdf"))->click();
    QCOMPARE(saved.count(), 1);
    const std::string text = hv::test::PdfText(file.toStdString());
    // Every report the pane shows must be named somewhere in the PDF's text.
    for (const hv::HistoryReport& report : m_pane->Shown().reports)
        QVERIFY2(text.find(report.name) != std::string::npos, report.name.c_str());
    QVERIFY(text.find("History of Ben") != std::string::npos);
    QVERIFY(text.find("2024-06-20 14:15") != std::string::npos);
    // The unanalysed test is left out.
    QVERIFY(text.find("2024-07-01") == std::string::npos);
    // Nothing of the pages is left beside the file.
    QCOMPARE(QDir::current().entryList({QStringLiteral("history.pdf*")}, QDir::AllEntries),
             QStringList{QStringLiteral("history.pdf")});
}

void TestHistory::printsEveryReportOnThePrinterChosen() {
    QVERIFY(m_pane->ShowPerson(m_person));
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("printed.pdf"));
    // The first click is answered with a rejected dialog, and nothing may be printed.
    bool cancel = true;
    // Stands in for running each dialog; any dialog other than the print dialog is rejected as
    // well.
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr || cancel)
            return false;
        // The operator picks printing to a PDF file, at a low resolution to be quick.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        print->printer()->setResolution(75);
        return true;
    });
    auto* print = m_pane->findChild<QPushButton*>(QStringLiteral("btnHistoryPrint"));
    print->click();
    QVERIFY(!QFileInfo::exists(pdf));
    cancel = false;
    print->click();
    // Restores dialog running and clears the shared printer's output file, so later prints do not
    // write to printed.pdf.
    CExplorer::SetDialogRunner({});
    CExplorer::SharedPrinter().setOutputFileName(QString());
    // One sheet per page of the history's document, the same as its PDF.
    const QString saved = QDir::current().absoluteFilePath(QStringLiteral("saved.pdf"));
    FileDialog::setNextFileName(saved);
    m_pane->findChild<QPushButton*>(QStringLiteral("btnHistorySavePdf"))->click();
    QVERIFY(hv::PdfPageCount(pdf.toStdString()) > 0);
    // The printed file and the saved PDF must have the same page count, and at least one page.
    QCOMPARE(hv::PdfPageCount(pdf.toStdString()), hv::PdfPageCount(saved.toStdString()));
    // Neither the printing nor the saving may post a message.
    QVERIFY(m_env->sink.messages.empty());
}

void TestHistory::theRecordPageOpensTheListedPersonsHistory() {
    CTabPage1 page;
    std::vector<int> opened;
    page.SetShowHistoryPane([&](int examerId) { opened.push_back(examerId); });
    auto* button = page.findChild<QPushButton*>(QStringLiteral("btnHistory"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("History(&H)"));
    // With no record listed, the click only posts kHistorySelectPerson and opens nothing.
    button->click();
    QVERIFY(opened.empty());
    QCOMPARE(m_env->sink.messages.back(), std::string(hv::texts::kHistorySelectPerson));
    page.FillRecordList(m_person);
    page.resize(1200, 360);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SaveScreenshot(page, QStringLiteral("history-record-page"));
    // With the person listed, the handler gets that person's ExamerID.
    button->click();
    QCOMPARE(opened, std::vector<int>{m_person});
    // A group selected: no person listed, none opened.
    page.FillRecordList(0);
    button->click();
    // Still only the one earlier opening.
    QCOMPARE(opened.size(), std::size_t{1});
}

void TestHistory::theFrameSwitchesToTheHistoryAndBack() {
    CMainFrame frame;
    frame.show();
    frame.ShowPersonPane();
    frame.ShowHistoryPane(m_person);
    QVERIFY(frame.HistoryPane()->isVisible());
    QVERIFY(!frame.PersonPane()->isVisible());
    // The history pane replaces the person pane and does not count as the home view.
    QVERIFY(!frame.IsHomeShown());
    QCOMPARE(frame.HistoryPane()->ExamerID(), m_person);
    SaveScreenshot(frame, QStringLiteral("history-frame"));
    // The return button brings back the person pane.
    frame.HistoryPane()->findChild<QPushButton*>(QStringLiteral("btnHistoryReturn"))->click();
    QVERIFY(frame.PersonPane()->isVisible());
    QVERIFY(!frame.HistoryPane()->isVisible());
    frame.ShowHistoryPane(m_person);
    // Going home hides the history pane as well.
    frame.ShowHome();
    QVERIFY(!frame.HistoryPane()->isVisible());
    // A person deleted by another station: the message, and the persons stay in view.
    frame.ShowPersonPane();
    QVERIFY(Exec("DELETE FROM Examer WHERE ExamerID=?", {m_person}));
    // The deleted person makes the frame post kHistoryNoPerson and keep the person pane in view.
    frame.ShowHistoryPane(m_person);
    QCOMPARE(m_env->sink.messages.back(), std::string(hv::texts::kHistoryNoPerson));
    QVERIFY(frame.PersonPane()->isVisible());
    QVERIFY(!frame.HistoryPane()->isVisible());
}

HALVORET_WEBENGINE_TEST_MAIN(TestHistory)
#include "tst_history.moc"
