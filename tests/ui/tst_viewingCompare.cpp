/*
 * Checks the comparison pane, which shows two tests of one person in an upper and a lower browser.
 * Each browser has a date label beside it, and the pane has Print, Save and Return buttons. init
 * builds a fresh Environment with one person and two tests for every test function, and cleanup
 * tears it down and drops any dialog runner. Pages are checked through their text and through
 * scripts run inside them. Printing and saving are answered by a dialog runner and queued file
 * names in place of the user.
 */
#include "PdfText.h"
#include "TempDir.h"
#include "ViewingTestSupport.h"
#include "print/DocumentJob.h"
#include "printing/PdfAssembly.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/FileDialog.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>
#include <memory>

using namespace viewing_test;

namespace {

// Waits for both browsers of a comparison to load; false when either page did not load.
struct BothLoads {
    // Both spies are made here, so the object must exist before Compare or an early loadFinished
    // is missed. Wait checks the upper page first and skips the lower one if the upper one failed.
    explicit BothLoads(CChildPara& pane)
        : upper(pane.UpperBrowser(), &CExplorer::loadFinished),
          lower(pane.LowerBrowser(), &CExplorer::loadFinished) {}
    bool Wait() { return WaitForLoad(upper) && WaitForLoad(lower); }
    QSignalSpy upper;
    QSignalSpy lower;
};

// Resolves against the current folder, where the pane's pages are expected as Contrast01.htm and
// Contrast02.htm.
QString Here(const char* file) {
    return QDir::current().absoluteFilePath(QString::fromLatin1(file));
}

// The rows of the comparison table (the page's end holds a table of its own).
const char* const kCountRows = "document.querySelectorAll('table.table tr').length";
// A subject is the person's name, "test of" and the test's date and time to the minute, as set up
// in init.
const QString kFirstSubject = QStringLiteral("Ann, test of 2021-02-03 09:05");
const QString kSecondSubject = QStringLiteral("Ann, test of 2021-08-30 17:45");

} // namespace

class TestViewingCompare : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comparesAnAnalysedWithAnUnanalysedTest();
    void gradePicturesLieBesideThePages();
    void aSideThatCannotBeBuiltIsEmptyAndKeepsItsDate();
    void printsBothPagesInTurn();
    void printedPagesSayWhoseTheyAre();
    void savesBothPagesInTurn();
    void layoutLabelsAndReturn();

private:
    // Rebuilt by init for every test function, so tests share no database rows.
    std::unique_ptr<Environment> m_env;
    int m_first = 0;
    int m_second = 0;
};

void TestViewingCompare::init() {
    m_env = std::make_unique<Environment>();
    WriteReportPictures();
    const int woman = AddPerson(true, Date(1975, 4, 12), "Ann");
    m_first = AddTest(woman, Date(2021, 2, 3, 9, 5));
    m_second = AddTest(woman, Date(2021, 8, 30, 17, 45));
}

void TestViewingCompare::cleanup() {
    // The runner set by printsBothPagesInTurn captures that test's locals by reference. Clearing
    // it keeps a later dialog from reaching them after they are gone.
    CExplorer::SetDialogRunner({});
    m_env.reset();
}

void TestViewingCompare::comparesAnAnalysedWithAnUnanalysedTest() {
    // Three items under Blood Lipids and one under Skin, all for the first test; the second test
    // gets none, so it stays unanalysed.
    QVERIFY(AddSummaryRow(m_first, "Blood Lipids", "Triglyceride", "0.560 - 1.700", 2.31));
    QVERIFY(AddSummaryRow(m_first, "Blood Lipids", "Total Cholesterol", "2.800 - 5.170", 6.02));
    QVERIFY(AddSummaryRow(m_first, "Blood Lipids", "HDL", "1.160 - 1.420", 0.81));
    QVERIFY(AddSummaryRow(m_first, "Skin", "Skin Moisture", "40.000 - 60.000", 31.5));

    CChildPara pane;
    pane.resize(1200, 800);
    pane.show();
    BothLoads loads(pane);
    pane.Compare(m_first, m_second);
    QVERIFY(loads.Wait());

    QCOMPARE(pane.FirstMeasID(), m_first);
    QCOMPARE(pane.SecondMeasID(), m_second);
    QCOMPARE(pane.UpperBrowser()->Address(), QUrl::fromLocalFile(Here("Contrast01.htm")));
    QCOMPARE(pane.LowerBrowser()->Address(), QUrl::fromLocalFile(Here("Contrast02.htm")));
    QCOMPARE(pane.DateLabel(1)->text(), QStringLiteral("2021-02-03 09:05"));
    QCOMPARE(pane.DateLabel(2)->text(), QStringLiteral("2021-08-30 17:45"));
    QCOMPARE(pane.UpperBrowser()->Subject(), kFirstSubject);
    QCOMPARE(pane.LowerBrowser()->Subject(), kSecondSubject);

    const QString upper = PageText(pane.UpperBrowser());
    QVERIFY2(upper.startsWith(kFirstSubject), qPrintable(upper));
    for (const char* shown : {"Triglyceride", "2.31", "Total Cholesterol", "6.02", "HDL", "0.81",
                              "Skin Moisture", "31.5", "Moderately Abnormal(++)"})
        QVERIFY2(upper.contains(QString::fromLatin1(shown)), shown);
    // The three items of one report: three rows, its name spanning them.
    QCOMPARE(RunScript(pane.UpperBrowser(), QString::fromLatin1(kCountRows)).toInt(), 1 + 4);
    QCOMPARE(RunScript(pane.UpperBrowser(),
                       QStringLiteral("Array.from(document.querySelectorAll('td[rowspan]')).map("
                                      "c => c.textContent + ':' + c.rowSpan).join('|')"))
                 .toString(),
             QStringLiteral("Skin:1|Blood Lipids:3"));
    // The unanalysed test: the table head and a line that says what to do.
    QCOMPARE(RunScript(pane.LowerBrowser(), QString::fromLatin1(kCountRows)).toInt(), 2);
    const QString lower = PageText(pane.LowerBrowser());
    QVERIFY(lower.startsWith(kSecondSubject));
    QVERIFY(lower.contains(QStringLiteral("Testing Item")));
    QVERIFY2(lower.contains(QStringLiteral("This test has not been analysed yet: pick it on the "
                                           "Tested Record tab and choose Get Report first.")),
             qPrintable(lower));
    SaveScreenshot(&pane, QStringLiteral("compare-pane"));
    // Building either page reported no error message.
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingCompare::gradePicturesLieBesideThePages() {
    QVERIFY(Exec("UPDATE SetValue SET IfCanChu=1"));
    QVERIFY(AddSummaryRow(m_second, "Blood Sugar", "Below", "4.000 - 6.000", 3.25));
    QVERIFY(AddSummaryRow(m_second, "Blood Sugar", "Above", "4.000 - 6.000", 7.5));
    CChildPara pane;
    pane.resize(1200, 800);
    pane.show();
    BothLoads loads(pane);
    pane.Compare(m_first, m_second);
    // The script keeps the last two parts of each image path and tests naturalWidth > 0, which
    // holds only for an image that was decoded.
    QVERIFY(loads.Wait());
    // The pictures are named relative to the page's folder and were found there.
    QCOMPARE(
        RunScript(pane.LowerBrowser(),
                  QStringLiteral("Array.from(document.images).map(i => i.src.split('/')"
                                 ".slice(-2).join('/') + ':' + (i.naturalWidth > 0)).join('|')"))
            .toString(),
        QStringLiteral("Reports/YC02.gif:true|Reports/YC06.gif:true"));
    SaveScreenshot(&pane, QStringLiteral("compare-pane-pictures"));
}

void TestViewingCompare::aSideThatCannotBeBuiltIsEmptyAndKeepsItsDate() {
    CChildPara pane;
    pane.show();
    {
        // Scoped so these spies are gone before the next Compare, whose upper load is caught by a
        // fresh spy.
        BothLoads loads(pane);
        pane.Compare(m_first, m_second);
        QVERIFY(loads.Wait());
    }
    // A test that no longer exists: no page, and the date of the last comparison stays.
    QSignalSpy upperLoads(pane.UpperBrowser(), &CExplorer::loadFinished);
    // No test has id 4711, so only the upper page loads. The lower side is emptied and shows
    // about:blank, and its date label keeps its old text, yet 4711 is recorded as its id.
    pane.Compare(m_first, 4711);
    QVERIFY(WaitForLoad(upperLoads));
    QVERIFY(pane.LowerBrowser()->Address().isEmpty());
    QTRY_COMPARE(pane.LowerBrowser()->View()->url(), QUrl(QStringLiteral("about:blank")));
    QCOMPARE(pane.DateLabel(2)->text(), QStringLiteral("2021-08-30 17:45"));
    QCOMPARE(pane.SecondMeasID(), 4711);

    // Without the database neither side can be built: both addresses stay empty, the first date
    // label keeps its text, and the connection error is reported twice.
    m_env->RemoveDatabase();
    pane.Compare(m_second, m_first);
    QVERIFY(pane.UpperBrowser()->Address().isEmpty());
    QVERIFY(pane.LowerBrowser()->Address().isEmpty());
    QCOMPARE(pane.DateLabel(1)->text(), QStringLiteral("2021-02-03 09:05"));
    QCOMPARE(m_env->sink.messages, std::vector<std::string>(2, "Database connection error!"));

    // A pane that never showed a page does not start the browser for an empty one.
    CChildPara fresh;
    // This pane was never shown and never loaded a page, so emptying it must not create a web
    // view.
    fresh.Compare(m_first, m_second);
    QVERIFY(fresh.UpperBrowser()->Address().isEmpty());
    QVERIFY(fresh.UpperBrowser()->findChild<QWebEngineView*>() == nullptr);
}

void TestViewingCompare::printsBothPagesInTurn() {
    QVERIFY(AddSummaryRow(m_first, "Skin", "Skin Moisture", "40.000 - 60.000", 31.5));
    CChildPara pane;
    pane.resize(1200, 800);
    pane.show();
    BothLoads loads(pane);
    pane.Compare(m_first, m_second);
    QVERIFY(loads.Wait());

    hv::test::TempDir target;
    QStringList files;
    QStringList titles;
    // A dialog that is not a print dialog gets false. A print dialog records its title and prints
    // to side1.pdf, then side2.pdf, numbered from files.size() + 1 before the name is appended.
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr)
            return false;
        titles << print->windowTitle();
        files << QString::fromStdString(
            target.file("side" + std::to_string(files.size() + 1) + ".pdf"));
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(files.back());
        return true;
    });
    QSignalSpy upperDone(pane.UpperBrowser(), &CExplorer::commandFinished);
    QSignalSpy lowerDone(pane.LowerBrowser(), &CExplorer::commandFinished);
    // One click prints both pages. The checks right after it rely on both dialogs and both
    // commandFinished signals happening before click returns.
    pane.Button(ctl::view::ComparePrint)->click();

    QCOMPARE(files.size(), 2);
    QCOMPARE(upperDone.takeFirst(), QVariantList({CExplorer::Print, true}));
    QCOMPARE(lowerDone.takeFirst(), QVariantList({CExplorer::Print, true}));
    for (const QString& pdf : files) {
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
    }
    // Each dialog says whose page it prints.
    QCOMPARE(titles, QStringList({QStringLiteral("Print - ") + kFirstSubject,
                                  QStringLiteral("Print - ") + kSecondSubject}));
}

// Every printed page of a comparison names the person and the test, also where the page
// runs onto a second sheet.
void TestViewingCompare::printedPagesSayWhoseTheyAre() {
    // Sixty rows make the first page need at least two sheets; the second test has none and fits
    // on one.
    for (int i = 0; i < 60; ++i)
        QVERIFY(AddSummaryRow(m_first, "Skin", "Item " + std::to_string(i), "40.000 - 60.000", i));
    CChildPara pane;
    pane.resize(1200, 800);
    pane.show();
    BothLoads loads(pane);
    pane.Compare(m_first, m_second);
    QVERIFY(loads.Wait());

    hv::test::TempDir target;
    for (auto [browser, subject] : {std::pair{pane.UpperBrowser(), kFirstSubject},
                                    std::pair{pane.LowerBrowser(), kSecondSubject}}) {
        // Both sides use the same file name, so the second job overwrites the first.
        const QString pdf = QString::fromStdString(target.file("side.pdf"));
        hv::DocumentJob job(browser->Plan(),
                            hv::StationPrintOptions(CExplorer::SharedPrinter().pageLayout()), pdf);
        QSignalSpy finished(&job, &hv::DocumentJob::finished);
        job.Start();
        QVERIFY(finished.wait(kEngineTimeout));
        QCOMPARE(finished.takeFirst().at(0).toBool(), true);
        const int pages = hv::PdfPageCount(pdf.toStdString());
        QVERIFY(pages >= (browser == pane.UpperBrowser() ? 2 : 1));
        for (int page = 1; page <= pages; ++page) {
            const QString text =
                QString::fromStdString(hv::test::PdfText(pdf.toStdString(), page)).simplified();
            QVERIFY2(text.contains(subject), qPrintable(text));
        }
    }
}

void TestViewingCompare::savesBothPagesInTurn() {
    CChildPara pane;
    pane.show();
    BothLoads loads(pane);
    pane.Compare(m_first, m_second);
    QVERIFY(loads.Wait());

    hv::test::TempDir target;
    const QString upperFile = QString::fromStdString(target.file("first.htm"));
    const QString lowerFile = QString::fromStdString(target.file("second.mhtml"));
    // Queued in order, one name for each Save As dialog the click opens: the upper page first,
    // then the lower.
    FileDialog::setNextFileName(upperFile);
    FileDialog::setNextFileName(lowerFile);
    QSignalSpy upperDone(pane.UpperBrowser(), &CExplorer::commandFinished);
    QSignalSpy lowerDone(pane.LowerBrowser(), &CExplorer::commandFinished);
    pane.Button(ctl::view::CompareSave)->click();
    // The dialog names whose page it saves and proposes a name that says it, on the desktop.
    QCOMPARE(FileDialog::lastRequest().caption, QStringLiteral("Save As - ") + kSecondSubject);
    QCOMPARE(FileDialog::lastRequest().path,
             FileDialog::OnDesktop(QStringLiteral("Ann, test of 2021-08-30 17-45.htm")));

    // Saving can end after the click returns, so both signals are awaited together.
    QTRY_COMPARE_WITH_TIMEOUT(upperDone.size() + lowerDone.size(), 2, kEngineTimeout);
    QCOMPARE(upperDone.takeFirst(), QVariantList({CExplorer::SaveAs, true}));
    QCOMPARE(lowerDone.takeFirst(), QVariantList({CExplorer::SaveAs, true}));
    QVERIFY(QFileInfo(upperFile).size() > 0);
    QVERIFY(QFileInfo(lowerFile).size() > 0);
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingCompare::layoutLabelsAndReturn() {
    CChildPara pane;
    int returns = 0;
    pane.SetReturnHandler([&] { ++returns; });
    pane.resize(1200, 800);
    pane.show();
    // With cx = 1200 and cy = 800: q = 199, r = 598 (2394 / 4 rounded down) and h = 398. The upper
    // browser is then (150, 1, 960, 398), the lower starts at y = 402, and the date labels sit at
    // y = 202 and 601.
    const int cx = 1200, cy = 800;
    const int q = (cy - 2) / 4, r = (3 * cy - 6) / 4, h = (cy - 4) / 2;
    QCOMPARE(pane.UpperBrowser()->geometry(), QRect(150, 1, cx - 240, h));
    QCOMPARE(pane.LowerBrowser()->geometry(), QRect(150, h + 4, cx - 240, h));
    QCOMPARE(pane.DateLabel(1)->geometry(), QRect(23, q + 3, 120, 20));
    QCOMPARE(pane.DateLabel(2)->geometry(), QRect(23, r + 3, 120, 20));
    for (int id : {ctl::view::UpperLabel, ctl::view::LowerLabel}) {
        // Each label is found by the object name "label" followed by its control id.
        auto* label = pane.findChild<QLabel*>(QStringLiteral("label%1").arg(id));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("Test datetime:"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QVERIFY(label->font().bold());
    }
    QCOMPARE(pane.DateLabel(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const int ids[] = {ctl::view::ComparePrint, ctl::view::CompareSave, ctl::view::CompareReturn};
    const char* texts[] = {"Print(&P)", "Save(&S)", "Return(&E)"};
    for (int i = 0; i < 3; ++i) {
        CBtnIcon* button = pane.Button(ids[i]);
        // Each button is 65 × 73 at x = 1124, placed 88 apart from y = 22: 22, 110, 198.
        QCOMPARE(button->geometry(), QRect(cx - 76, 22 + 88 * i, 65, 73));
        QCOMPARE(button->text(), QString::fromLatin1(texts[i]));
        QCOMPARE(button->CurrentFaceId(), 224);
    }
    // Neither Escape nor Return calls the return handler, since the count is still 1 after the
    // button click. Only the Return button calls it.
    QTest::keyClick(&pane, Qt::Key_Escape);
    QTest::keyClick(&pane, Qt::Key_Return);
    QVERIFY(pane.isVisible());
    pane.Button(ctl::view::CompareReturn)->click();
    QCOMPARE(returns, 1);
}

HALVORET_WEBENGINE_TEST_MAIN(TestViewingCompare)
#include "tst_viewingCompare.moc"
