/*
 * Drives the report-viewing pane and its full-page view through a fresh environment per test. The
 * tests cover listing a test's reports by age, sex and show flags, opening each page in the
 * embedded browser, archiving the report files, saving and printing whole-test PDFs, previewing,
 * keyboard use, and the geometry and colours of the striped button band. init pins the clock and
 * writes the report pictures before any pane exists. cleanup clears the dialog runner and the
 * shared printer settings; these are reached through static CExplorer calls and would otherwise
 * carry into the next test. Every dialog a click would open is answered in advance by FileDialog's
 * next file name, a dialog runner or a ModalDriver, so each must be set before the click.
 */
#include "ModalDriver.h"
#include "PdfText.h"
#include "TempDir.h"
#include "ViewingTestSupport.h"
#include "access/Trail.h"
#include "analysis/AnalysisRun.h"
#include "analysis/CReportWriter.h"
#include "common/Clock.h"
#include "print/DocumentJob.h"
#include "printing/DocumentPlan.h"
#include "printing/PdfAssembly.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/CFullPage.h"
#include "ui/viewing/DocumentPrinting.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/FileDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <memory>

using namespace viewing_test;
namespace fs = std::filesystem;

namespace {

// The action and test of the newest entry in the register's trail.
std::pair<std::string, int> NewestTrailEntry() {
    // Opens its own connection rather than sharing the pane's. When it cannot open, or the trail
    // is unreadable or empty, the result is an empty action with test 0, which matches none of the
    // expected pairs, so the comparison fails rather than the helper. An entry without a test also
    // reads as 0.
    hv::CAdoDb db;
    if (!db.Open())
        return {};
    const std::optional<std::vector<hv::TrailEntry>> trail = hv::ReadTrail(db);
    if (!trail || trail->empty())
        return {};
    return {trail->back().action, trail->back().measId.value_or(0)};
}

QStringList TreeTexts(const CChildReport& pane) {
    QStringList texts;
    for (int i = 0; i < pane.Tree()->topLevelItemCount(); ++i)
        texts << pane.Tree()->topLevelItem(i)->text(0);
    return texts;
}

// Each entry's UserRole value in column 0 as an int, which the tests read as the report number:
// R03 hidden for men shows up as 3 being absent. A value that does not convert gives 0.
QList<int> TreeNumbers(const CChildReport& pane) {
    QList<int> numbers;
    for (int i = 0; i < pane.Tree()->topLevelItemCount(); ++i)
        numbers << pane.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return numbers;
}

// Whether the list shows an entry's whole text: broken into lines, it fits into the room its
// row gives the text beside the icon.
bool ShowsWholeText(QTreeWidget* tree, QTreeWidgetItem* item) {
    // Fills a style option as an item view would for this row, with text, icon and word wrap, so
    // the style's text sub-rectangle is the width left beside the icon within the row's current
    // visual rectangle.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration |
                      QStyleOptionViewItem::WrapText;
    option.decorationSize = tree->iconSize();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.text = item->text(0);
    option.icon = item->icon(0);
    option.font = tree->font();
    option.fontMetrics = QFontMetrics(option.font);
    const QRect room = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree);
    // Each side of the text room loses the focus frame margin plus one pixel, so the text is
    // measured in the narrower strip it is drawn in; without it a line a few pixels too wide would
    // still pass.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const QRect text = room.adjusted(margin, 0, -margin, 0);
    // The 10000 pixel height only keeps height from limiting the measurement, so width alone
    // decides where lines break. TextWrapAnywhere lets a single word wider than the strip break
    // inside, as the compound name in reportNamesAreNeverCut needs. The last condition also
    // rejects an entry whose right edge lies past the viewport.
    const QRect needed =
        option.fontMetrics.boundingRect(QRect(text.topLeft(), QSize(text.width(), 10000)),
                                        Qt::TextWordWrap | Qt::TextWrapAnywhere, item->text(0));
    // The style measures the text's height without the breaks the list allows inside a word
    // wider than a line, so the entry's own height is the room.
    return needed.width() <= text.width() && needed.height() <= option.rect.height() &&
           option.rect.right() <= tree->viewport()->width();
}

// Only the last path part of the pane's URL, such as "00-Compositive Report.htm", so comparisons
// do not depend on the working folder.
QString ShownFile(const CChildReport& pane) {
    return pane.Url().fileName();
}

// The pages of the document a plan makes on the shared printer's paper as it is set up now.
int DocumentPages(const hv::DocumentPlan& plan) {
    // Makes the plan's document into a PDF in a throwaway folder, using the shared printer's
    // current page layout, and returns its page count, so an orientation change on that printer
    // changes the count. The isEmpty check covers a job that already finished inside Start, before
    // wait would begin listening. If no finish arrives within kEngineTimeout the result is -1,
    // which no real page count equals.
    hv::test::TempDir folder;
    hv::DocumentJob job(plan, hv::StationPrintOptions(CExplorer::SharedPrinter().pageLayout()),
                        QString::fromStdString(folder.file("count.pdf")));
    QSignalSpy finished(&job, &hv::DocumentJob::finished);
    job.Start();
    if (finished.isEmpty() && !finished.wait(kEngineTimeout))
        return -1;
    return job.PageCount();
}

// A page's text with every run of blanks and line breaks made one space.
QString PdfPageText(const QString& pdf, int page) {
    // Whitespace runs are collapsed because the extracted text breaks lines where the page layout
    // did, so a phrase such as "Page 1 of 6" could otherwise come out split across lines or
    // padded.
    return QString::fromStdString(hv::test::PdfText(pdf.toStdString(), page))
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The operator picks printing to a PDF file in the print dialog.
CExplorer::DialogRunner PrintToFile(const QString& pdf) {
    // The runner accepts only a QPrintDialog; any other dialog gets false, which the print paths
    // treat as cancelled. It points the dialog's printer at a PDF file and returns true, so the
    // dialog counts as accepted. The path is captured by value, so the runner may outlive the
    // caller's string.
    return [pdf](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr)
            return false;
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return true;
    };
}

// Calls a handler once while a whole test's document is being made: when its progress
// dialog shows that the first report is done.
class WhileMaking {
public:
    // A 5 ms timer polls for the pane's child progress dialog named "printProgress" and fires once
    // that dialog is visible with a value of at least 1. It stops the timer first, so the handler
    // never runs twice. Polling happens only while events are processed, which here means inside
    // the button click while the document job runs. The lambda keeps a reference to the pane, so a
    // WhileMaking must not outlive its pane; the tests declare it after the pane.
    WhileMaking(CChildReport& pane, std::function<void(QProgressDialog*)> handler)
        : m_handler(std::move(handler)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &pane] {
            auto* progress = pane.findChild<QProgressDialog*>(QStringLiteral("printProgress"));
            if (progress == nullptr || !progress->isVisible() || progress->value() < 1)
                return;
            m_timer.stop();
            m_handled = true;
            m_handler(progress);
        });
        m_timer.start();
    }
    // False means the progress dialog never showed a finished first report while the timer was
    // polling.
    bool Handled() const { return m_handled; }

private:
    std::function<void(QProgressDialog*)> m_handler;
    QTimer m_timer;
    // Set just before the handler is called, so it is already true if the handler itself asks.
    bool m_handled = false;
};

} // namespace

// One test object serves every slot. QtTest calls init before each slot and cleanup after it, so
// the members below only ever hold the environment and clock of a single test.
class TestViewingReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheReportsOfAgeSexAndShowFlags();
    void eachEntryOpensItsOwnPage();
    void compositeThenTheSameReportAgain();
    void missingPageAndDatabaseFailureKeepThePane();
    void saveReportArchivesEveryReportFile();
    void saveReportTellsWhatFailed();
    void printsTheShownReportToPdf();
    void previewShowsWhatPrintsAndFollowsTheOrientation();
    void printAllAndSavePdfMakeTheWholeTestOneDocument();
    void savePdfCancelsRefusesASecondAndSaysWhatFailed();
    void fullPageViewShowsThePageWithItsCommands();
    void fullPageViewWithoutAPageIsEmpty();
    void returnHandsBackAndKeysDoNotClose();
    void keysChooseReportsAndReachTheButtons();
    void layoutAndStripedButtonBand();
    void buttonsReflowIntoTheBand_data();
    void buttonsReflowIntoTheBand();
    void reportNamesAreNeverCut();

private:
    // A person's test, analysed as "Get Report" does it.
    int AnalysedTest(bool female, double birthday, double tested);
    // Shows the pane with the reports of a test and waits for a chosen entry's page.
    bool ShowEntry(CChildReport& pane, int row);

    // Owned per test: cleanup releases the scoped clock before the clock it was built on, and both
    // before the environment.
    std::unique_ptr<Environment> m_env;
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
};

// The clock is made before the ScopedClock that installs it, so "now" is the fixed instant
// 1700000000 seconds after the epoch for everything the test does. The report pictures are written
// after the new environment exists.
void TestViewingReport::init() {
    m_env = std::make_unique<Environment>();
    m_clock = std::make_unique<hv::FixedClock>(std::chrono::system_clock::from_time_t(1700000000));
    m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    WriteReportPictures();
}

// Undoes what tests set on state shared by every pane: an empty runner, no output file and
// portrait paper, so a landscape preview or a PDF path from one test cannot leak into the next.
// The clock and environment then go in the reverse order of init.
void TestViewingReport::cleanup() {
    CExplorer::SetDialogRunner({});
    CExplorer::SharedPrinter().setOutputFileName(QString());
    CExplorer::SharedPrinter().setPageOrientation(QPageLayout::Portrait);
    m_scopedClock.reset();
    m_clock.reset();
    m_env.reset();
}

// Female people are named "Ann", male ones "Bob". When preparation is not Ready the result is 0,
// which callers check for; otherwise the analysis runs to its end before the id is returned.
int TestViewingReport::AnalysedTest(bool female, double birthday, double tested) {
    const int meas = AddTest(AddPerson(female, birthday, female ? "Ann" : "Bob"), tested);
    hv::CAnalysisRun run(meas);
    if (run.Prepare() != hv::PrepareResult::Ready)
        return 0;
    run.Run();
    return meas;
}

// The spy exists before the selection changes, so a load that finishes at once is still counted.
// The result is false when the page cannot be loaded, as for a test that was never analysed.
bool TestViewingReport::ShowEntry(CChildReport& pane, int row) {
    QSignalSpy loads(pane.Browser(), &CExplorer::loadFinished);
    pane.Tree()->setCurrentItem(pane.Tree()->topLevelItem(row));
    return WaitForLoad(loads);
}

void TestViewingReport::listsTheReportsOfAgeSexAndShowFlags() {
    // IfShow_M=0 hides R03 from men only; the girl's list is unaffected and the man's must lack
    // report 3.
    QVERIFY(Exec("UPDATE ReportList SET IfShow_M=0 WHERE ReportNo='R03'"));
    // The two people differ in sex, and in age by one day: the girl is a day short of 13 on the
    // test day, while the man has just turned 13.
    const int girl = AddTest(AddPerson(true, Date(2008, 6, 2), "Girl"), Date(2021, 6, 1));
    const int man = AddTest(AddPerson(false, Date(2008, 6, 1), "Man"), Date(2021, 6, 1));

    CChildReport pane;
    QVERIFY(pane.LoadReportList(girl));
    QCOMPARE(pane.MeasID(), girl);
    QCOMPARE(TreeTexts(pane), QStringList({"1.Trace Elements", "2.Vitamins", "3.Amino Acids",
                                           "4.Coenzymes", "5.Neurotransmitters"}));
    QCOMPARE(TreeNumbers(pane), QList<int>({15, 23, 24, 30, 39}));
    // Loading fills the list but selects nothing, so no page starts loading by itself.
    QCOMPARE(pane.Tree()->currentItem(), nullptr);

    QVERIFY(pane.LoadReportList(man));
    const QList<int> numbers = TreeNumbers(pane);
    QVERIFY(!numbers.contains(3));  // hidden for men
    QVERIFY(numbers.contains(16));  // a report for men
    QVERIFY(!numbers.contains(18)); // a report for women
    QCOMPARE(TreeTexts(pane).first(), QStringLiteral("1.Cardiovascular and Cerebrovascular"));
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingReport::eachEntryOpensItsOwnPage() {
    // Male Hormones (report 17) is listed first, so entry 1 opens page 17.
    QVERIFY(Exec("UPDATE ReportList SET ShowOrder=0 WHERE ReportNo='R17'"));
    QVERIFY(Exec("UPDATE SetValue SET IfCanChu=1"));
    // The birthday falls earlier in the year than the test day, so the age on the page is the
    // plain difference of years, 41.
    const int meas = AnalysedTest(false, Date(1980, 1, 1), Date(2021, 6, 1, 10, 30));
    QVERIFY(meas != 0);

    CChildReport pane;
    pane.resize(1200, 800);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QCOMPARE(pane.Tree()->topLevelItem(0)->text(0), QStringLiteral("1.Male Hormones"));

    QVERIFY(ShowEntry(pane, 0));
    // Page files live in Reports under the working folder, named by report number and name. The
    // browser's address must be the same URL the pane holds.
    QCOMPARE(pane.Url(), QUrl::fromLocalFile(QDir::current().filePath(
                             QStringLiteral("Reports/17-Male Hormones.htm"))));
    QCOMPARE(pane.Browser()->Address(), pane.Url());
    // The page is UTF-16LE after its byte-order mark, whatever its meta tag says.
    QCOMPARE(RunScript(pane.Browser(), QStringLiteral("document.characterSet")).toString(),
             QStringLiteral("UTF-16LE"));
    const QString text = PageText(pane.Browser());
    QVERIFY2(text.contains(QStringLiteral("(Male Hormones) Analysis Report Card")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Sex: Male")));
    QVERIFY(text.contains(QStringLiteral("Age: 41")));
    // The grade pictures are found beside the page.
    QCOMPARE(
        RunScript(pane.Browser(),
                  QStringLiteral("Array.from(document.images).filter(i => "
                                 "/YC\\d\\d\\.gif$/.test(i.src) && i.naturalWidth > 0).length"))
                .toInt() > 0,
        true);
    SaveScreenshot(&pane, QStringLiteral("report-pane"));

    QVERIFY(ShowEntry(pane, 1));
    // section('.', 1) drops the list's "2." numbering to leave the bare report name, which both
    // the page file name and its heading carry.
    const QString second = pane.Tree()->topLevelItem(1)->text(0).section('.', 1);
    QCOMPARE(ShownFile(pane), QStringLiteral("01-%1.htm").arg(second));
    QVERIFY(
        PageText(pane.Browser()).contains(QStringLiteral("(%1) Analysis Report Card").arg(second)));
}

void TestViewingReport::compositeThenTheSameReportAgain() {
    const int meas = AnalysedTest(true, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1000, 700);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    // Entry 2 is chosen first so that, after the composite report clears the selection, choosing
    // it again is a real change of current item and loads the page once more.
    QVERIFY(ShowEntry(pane, 2));
    const QString report = ShownFile(pane);

    QSignalSpy loads(pane.Browser(), &CExplorer::loadFinished);
    pane.CompositeButton()->click();
    QVERIFY(WaitForLoad(loads));
    // Showing the composite page clears the list's selection, and its file carries the 00 prefix.
    QCOMPARE(ShownFile(pane), QStringLiteral("00-Compositive Report.htm"));
    QCOMPARE(pane.Tree()->currentItem(), nullptr);
    QVERIFY(PageText(pane.Browser()).contains(QStringLiteral("Comprehensive Report Card")));

    QVERIFY(ShowEntry(pane, 2));
    QCOMPARE(ShownFile(pane), report);
}

void TestViewingReport::missingPageAndDatabaseFailureKeepThePane() {
    const int meas = AddTest(AddPerson(true, Date(1980, 1, 1), "Ann"), Date(2021, 6, 1));
    CChildReport pane;
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    const QStringList listed = TreeTexts(pane);

    // Never analysed: the page is not there; the browser says so itself.
    QVERIFY(!ShowEntry(pane, 0));
    QVERIFY(m_env->sink.messages.empty());

    // After the database is removed, loading another test's list fails. The pane still takes the
    // new id, keeps the entries it already had, and reports a single connection error.
    m_env->RemoveDatabase();
    QVERIFY(!pane.LoadReportList(meas + 1));
    QCOMPARE(pane.MeasID(), meas + 1);
    QCOMPARE(TreeTexts(pane), listed);
    QCOMPARE(m_env->sink.messages, std::vector<std::string>({"Database connection error!"}));
}

void TestViewingReport::saveReportArchivesEveryReportFile() {
    const int meas = AnalysedTest(false, Date(1980, 1, 1), Date(2021, 6, 1));
    // A subfolder inside Reports: the expected map holds regular files only and the archive must
    // equal it exactly, so the folder must not appear in the archive.
    fs::create_directory("Reports/Older");
    CChildReport pane;
    QVERIFY(pane.LoadReportList(meas));

    hv::test::TempDir target;
    const QString archive = QString::fromStdString(target.file("Reports.zip"));
    // FileDialog hands back this name instead of asking, and records the request so its caption,
    // filter and suggested name can be checked afterwards.
    FileDialog::setNextFileName(archive);
    QSignalSpy saved(&pane, &CChildReport::saved);
    pane.Button(ctl::view::SaveReport)->click();
    // The saved signal carries the chosen archive path; takeFirst empties the spy for the cancel
    // case below.
    QCOMPARE(saved.takeFirst(), QVariantList({archive}));
    QCOMPARE(NewestTrailEntry(), std::make_pair(std::string("report.saved"), meas));

    const FileDialog::Request& asked = FileDialog::lastRequest();
    QCOMPARE(asked.caption, QStringLiteral("Save report to"));
    QCOMPARE(asked.filter, QStringLiteral("Report archive (*.zip)"));
    QCOMPARE(QFileInfo(asked.path).fileName(), QStringLiteral("Reports.zip"));

    std::map<std::string, std::string> expected;
    for (const auto& entry : fs::directory_iterator("Reports"))
        if (entry.is_regular_file())
            expected[entry.path().filename().string()] = FileBytes(entry.path());
    QVERIFY(expected.count("00-Compositive Report.htm") == 1);
    QVERIFY(expected.count("Pagebg.jpg") == 1);
    QVERIFY(ArchiveEntries(archive.toStdString()) == expected);
    QVERIFY(m_env->sink.messages.empty());

    // Cancelling the dialog writes nothing.
    fs::remove(archive.toStdString());
    // An empty next name plays a cancelled dialog: no file, no message and no saved signal may
    // follow.
    FileDialog::setNextFileName(QString());
    pane.Button(ctl::view::SaveReport)->click();
    QVERIFY(!fs::exists(archive.toStdString()));
    QVERIFY(m_env->sink.messages.empty());
    QVERIFY(saved.isEmpty());
}

void TestViewingReport::saveReportTellsWhatFailed() {
    CChildReport pane;
    hv::test::TempDir target;
    // A plain file named "blocker" stands where the archive's folder would be, so the archive path
    // cannot be created. Exactly one message results; it must begin with the path, and the reason
    // that follows is not fixed by the test.
    std::ofstream(target.file("blocker")) << "a file where a folder should be";
    const std::string archive = target.file("blocker") + "/Reports.zip";
    FileDialog::setNextFileName(QString::fromStdString(archive));
    QSignalSpy saved(&pane, &CChildReport::saved);
    pane.Button(ctl::view::SaveReport)->click();
    QVERIFY(saved.isEmpty());
    QCOMPARE(m_env->sink.messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(m_env->sink.messages[0])
                .startsWith(QString::fromStdString("The reports were not saved to " + archive)));
}

void TestViewingReport::printsTheShownReportToPdf() {
    const int meas = AnalysedTest(true, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1000, 700);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QVERIFY(ShowEntry(pane, 0));

    hv::test::TempDir target;
    const QString pdf = QString::fromStdString(target.file("report.pdf"));
    // The first Print is cancelled by the runner returning false, so the command finishes false
    // and no file appears; the second is accepted.
    bool cancel = true;
    QStringList dialogs;
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        dialogs << (print != nullptr ? QStringLiteral("print") : QStringLiteral("other"));
        if (print == nullptr || cancel)
            return false;
        // The operator picks printing to a PDF file.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return true;
    });
    // commandFinished carries the command and whether it succeeded; each click must produce one,
    // which the test takes in turn.
    QSignalSpy finished(pane.Browser(), &CExplorer::commandFinished);

    pane.Button(ctl::view::Print)->click();
    // The pair is the command and false, because the dialog was declined.
    QCOMPARE(finished.takeFirst(), QVariantList({CExplorer::Print, false}));
    QVERIFY(!QFileInfo::exists(pdf));

    cancel = false;
    pane.Button(ctl::view::Print)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({CExplorer::Print, true}));
    QCOMPARE(dialogs, QStringList({"print", "print"}));
    // The print leaves the shared printer at 300 dpi.
    QCOMPARE(CExplorer::SharedPrinter().resolution(), 300);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 1000);
    // Every PDF file begins with "%PDF-", which shows the output is a real PDF and not an empty or
    // foreign file.
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    // The whole finished document is the file, as it was made: its text stays text.
    const int pages = DocumentPages(PagePlan(pane.Url()));
    // The expected page count comes from making the same page's document separately with the
    // current layout. The printed PDF must match that count, and its first page must carry the
    // total in its page numbering.
    QCOMPARE(hv::PdfPageCount(pdf.toStdString()), pages);
    QVERIFY(PdfPageText(pdf, 1).contains(QStringLiteral("Page 1 of %1").arg(pages)));
    // This is the paper's size in device pixels, written as pdfimages -list prints an image's
    // width and height between spaces. A whole-document print must contain no picture of that
    // size, which shows its pages were not turned into pictures.
    const QSize paper = CExplorer::SharedPrinter().paperRect(QPrinter::DevicePixel).size().toSize();
    const QString paperPicture = QStringLiteral(" %1  %2 ").arg(paper.width()).arg(paper.height());
    const auto pictures = [](const QString& file) {
        return QString::fromStdString(
            hv::test::CommandOutput("pdfimages -list '" + file.toStdString() + "'"));
    };
    QVERIFY(!pictures(pdf).contains(paperPicture));
    QVERIFY(m_env->sink.messages.empty());

    // Only some pages of it: they are drawn as pictures of the whole paper at the printer's
    // resolution.
    const QString firstPage = QString::fromStdString(target.file("first.pdf"));
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(firstPage);
        print->printer()->setPrintRange(QPrinter::PageRange);
        print->printer()->setFromTo(1, 1);
        return true;
    });
    pane.Button(ctl::view::Print)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({CExplorer::Print, true}));
    // The print dialog changed the range on the shared printer itself, and cleanup does not reset
    // it, so it is put back to all pages here; otherwise later prints would make only page 1.
    CExplorer::SharedPrinter().setPrintRange(QPrinter::AllPages);
    CExplorer::SharedPrinter().setFromTo(0, 0);
    QCOMPARE(hv::PdfPageCount(firstPage.toStdString()), 1);
    QVERIFY2(pictures(firstPage).contains(paperPicture), qPrintable(pictures(firstPage)));

    // A file that cannot be written: the operator is told what failed.
    const QString missing = pdf + QStringLiteral(".missing/report.pdf");
    // The folder "report.pdf.missing" does not exist, so the file cannot be opened; the single
    // message must name the full path.
    CExplorer::SetDialogRunner(PrintToFile(missing));
    pane.Button(ctl::view::Print)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({CExplorer::Print, false}));
    QCOMPARE(m_env->sink.messages,
             std::vector<std::string>({"The page could not be printed: the file " +
                                       missing.toStdString() + " could not be written."}));
}

void TestViewingReport::previewShowsWhatPrintsAndFollowsTheOrientation() {
    const int meas = AnalysedTest(true, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1000, 700);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QSignalSpy loads(pane.Browser(), &CExplorer::loadFinished);
    pane.CompositeButton()->click();
    QVERIFY(WaitForLoad(loads));
    // The composite page's plan is counted twice, portrait and landscape, and the counts must
    // differ; otherwise the preview's page count could not show which orientation it followed. The
    // printer is set back to portrait before the preview opens.
    const hv::DocumentPlan plan = PagePlan(pane.Url());
    const int upright = DocumentPages(plan);
    CExplorer::SharedPrinter().setPageOrientation(QPageLayout::Landscape);
    const int across = DocumentPages(plan);
    CExplorer::SharedPrinter().setPageOrientation(QPageLayout::Portrait);
    QVERIFY2(upright != across, qPrintable(QStringLiteral("%1 %2").arg(upright).arg(across)));

    int shownUpright = 0;
    int shownAcross = 0;
    bool painted = false;
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (preview == nullptr)
            return false;
        // The preview is shown and sized so its widget lays out and draws pages. painted stays
        // true only if both the first drawing and the final landscape count arrive in time.
        preview->resize(900, 700);
        preview->show();
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        painted = QTest::qWaitFor([&] { return pages->pageCount() > 0; }, kEngineTimeout);
        shownUpright = pages->pageCount();
        // The operator turns the page, back, and across again, each before the document
        // of the last turn is ready: the last one is what the preview ends up showing.
        pages->setLandscapeOrientation();
        pages->setPortraitOrientation();
        pages->setLandscapeOrientation();
        painted = painted &&
                  QTest::qWaitFor([&] { return pages->pageCount() == across; }, kEngineTimeout);
        QTest::qWait(500); // no late document of another page arrives
        shownAcross = pages->pageCount();
        SaveScreenshot(preview, QStringLiteral("print-preview-landscape"));
        // Rejecting and returning false ends the preview without printing. The orientation chosen
        // in it stays on the shared printer, which is why the check below finds landscape and why
        // cleanup sets portrait again.
        preview->reject();
        return false;
    });
    // The preview command must report success even though the preview itself is rejected.
    QVERIFY(pane.Browser()->ExecWB(CExplorer::PrintPreview));
    QVERIFY(painted);
    QCOMPARE(shownUpright, upright);
    QCOMPARE(shownAcross, across);
    QCOMPARE(CExplorer::SharedPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingReport::printAllAndSavePdfMakeTheWholeTestOneDocument() {
    // The header and footer set here must reach every page of the saved PDF; the page checks look
    // only for their words.
    QVERIFY(Exec("UPDATE SetValue SET PageHead='&bStation 3&b', PageFoot='&bHall B'"));
    // A child's test: the composite report and five reports, each of several pages (an
    // adult's whole test is made by the admin tool's test).
    const int meas = AnalysedTest(true, Date(2013, 6, 2), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1300, 800);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QSignalSpy finished(&pane, &CChildReport::documentFinished);

    hv::test::TempDir target;
    const QString saved = QString::fromStdString(target.file("test.pdf"));
    FileDialog::setNextFileName(saved);
    QSignalSpy written(&pane, &CChildReport::saved);
    pane.Button(ctl::view::SavePdf)->click();
    // documentFinished carries the button id and whether the job succeeded. A successful SavePdf
    // also emits saved with the chosen file and leaves a "report.pdf" trail entry for this test.
    QCOMPARE(finished.takeFirst(), QVariantList({ctl::view::SavePdf, true}));
    QCOMPARE(written.takeFirst(), QVariantList({saved}));
    QCOMPARE(NewestTrailEntry(), std::make_pair(std::string("report.pdf"), meas));
    QCOMPARE(FileDialog::lastRequest().caption, QStringLiteral("Save PDF"));
    // The suggested file name holds the test's id, for example "Reports of test 7.pdf" for test 7.
    QCOMPARE(QFileInfo(FileDialog::lastRequest().path).fileName(),
             QStringLiteral("Reports of test %1.pdf").arg(meas));

    // The composite report, then the reports in the order of the list.
    const int pages = hv::PdfPageCount(saved.toStdString());
    QStringList headings{QStringLiteral("Comprehensive Report Card")};
    for (const QString& entry : TreeTexts(pane))
        headings << QStringLiteral("(%1) Analysis Report Card").arg(entry.section('.', 1));
    // heading counts the expected headings met so far, in order: it moves on only when a page
    // holds the next one, so a report out of order leaves it short of headings.size(). Every page
    // must also carry its own "Page n of N", the header and footer words, and the closing notice.
    int heading = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(saved, page);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Station 3")) &&
                text.contains(QStringLiteral("Hall B")));
        QVERIFY(text.contains(QStringLiteral("nothing was measured. Not a medical device.")));
        if (heading < headings.size() && text.contains(headings[heading]))
            ++heading;
    }
    QCOMPARE(heading, headings.size());

    // Print All: one print job of the same pages.
    const QString printed = QString::fromStdString(target.file("printed.pdf"));
    CExplorer::SetDialogRunner(PrintToFile(printed));
    // Print All through the print dialog to a PDF file must make one job with the same page count
    // as the saved file and leave a "report.printed" trail entry.
    pane.Button(ctl::view::PrintAll)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({ctl::view::PrintAll, true}));
    QCOMPARE(hv::PdfPageCount(printed.toStdString()), pages);
    QCOMPARE(NewestTrailEntry(), std::make_pair(std::string("report.printed"), meas));
    QVERIFY(written.isEmpty()); // printing writes no file of the operator's
    KeepForLooking(saved, QStringLiteral("whole-test.pdf"));
    KeepForLooking(printed, QStringLiteral("whole-test-printed.pdf"));
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingReport::savePdfCancelsRefusesASecondAndSaysWhatFailed() {
    const int meas = AnalysedTest(true, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QSignalSpy finished(&pane, &CChildReport::documentFinished);
    hv::test::TempDir target;
    const QString pdf = QString::fromStdString(target.file("test.pdf"));

    // Cancelled while it is made: no file, no message.
    QSignalSpy written(&pane, &CChildReport::saved);
    FileDialog::setNextFileName(pdf);
    // The handler fires once the first report is done, so the cancel lands partway through the
    // job. The job then ends false, writes no file and shows no message.
    WhileMaking cancel(pane, [](QProgressDialog* progress) {
        progress->findChild<QPushButton*>()->click(); // its Cancel button
    });
    pane.Button(ctl::view::SavePdf)->click();
    QVERIFY(cancel.Handled());
    QCOMPARE(finished.takeFirst(), QVariantList({ctl::view::SavePdf, false}));
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(m_env->sink.messages.empty());
    QVERIFY(written.isEmpty());

    // A second click while the first runs is refused at once; the first goes on.
    FileDialog::setNextFileName(pdf);
    // While the first SavePdf job runs, a Print All and a second Save PDF are clicked. Each is
    // refused at once with its own false, which is why both signals arrive before the first job's
    // true, making three in all.
    WhileMaking twice(pane, [&](QProgressDialog*) {
        pane.Button(ctl::view::PrintAll)->click();
        pane.Button(ctl::view::SavePdf)->click();
    });
    pane.Button(ctl::view::SavePdf)->click();
    QVERIFY(twice.Handled());
    QCOMPARE(finished.size(), 3);
    QCOMPARE(finished[0], QVariantList({ctl::view::PrintAll, false}));
    QCOMPARE(finished[1], QVariantList({ctl::view::SavePdf, false}));
    QCOMPARE(finished[2], QVariantList({ctl::view::SavePdf, true}));
    // Despite the refused clicks, the first job's file is still written and has pages.
    QVERIFY(hv::PdfPageCount(pdf.toStdString()) > 0);
    finished.clear();

    // A folder that is not there.
    const QString nowhere = QString::fromStdString(target.file("gone")) + QStringLiteral("/x.pdf");
    // A path in a folder that does not exist fails when the pages are put together. Exactly one
    // message results, beginning with the path and the stated phrase up to "(", followed by a
    // reason the test does not fix.
    FileDialog::setNextFileName(nowhere);
    pane.Button(ctl::view::SavePdf)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({ctl::view::SavePdf, false}));
    QCOMPARE(m_env->sink.messages.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(m_env->sink.messages[0])
                 .startsWith(QStringLiteral("The PDF file was not saved to %1: the pages could not "
                                            "be put together (")
                                 .arg(nowhere)),
             m_env->sink.messages[0].c_str());

    // The file cannot be written: the reason is shown.
    m_env->sink.messages.clear();
    // The same missing path is used for Print All: the print dialog accepts it, the job fails on
    // writing, and the message names the file.
    CExplorer::SetDialogRunner(PrintToFile(nowhere));
    pane.Button(ctl::view::PrintAll)->click();
    QCOMPARE(finished.takeFirst(), QVariantList({ctl::view::PrintAll, false}));
    QCOMPARE(m_env->sink.messages,
             std::vector<std::string>({"The reports could not be printed: the file " +
                                       nowhere.toStdString() + " could not be written."}));
}

void TestViewingReport::fullPageViewShowsThePageWithItsCommands() {
    const int meas = AnalysedTest(true, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1000, 700);
    pane.show();
    QVERIFY(pane.LoadReportList(meas));
    QVERIFY(ShowEntry(pane, 0));

    hv::test::TempDir target;
    const QString saved = QString::fromStdString(target.file("page.htm"));
    QStringList dialogs;
    int previewPages = 0;
    bool previewLarge = false;
    // The runner records which dialogs open. A preview is checked, shown, drawn and rejected; a
    // page setup dialog is only noted. Both are answered false.
    CExplorer::SetDialogRunner([&](QDialog& dialog) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            dialogs << QStringLiteral("preview");
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            // It opens over the whole screen, its pages as wide as the window.
            previewLarge = preview->size() == preview->screen()->availableGeometry().size() &&
                           pages->zoomMode() == QPrintPreviewWidget::FitToWidth;
            preview->show();
            previewLarge = previewLarge && QTest::qWaitFor([&] {
                               return preview->windowState().testFlag(Qt::WindowMaximized);
                           });
            const bool painted = QTest::qWaitFor(
                [&] { return pages != nullptr && pages->pageCount() > 0; }, kEngineTimeout);
            previewPages = painted ? pages->pageCount() : 0;
            SaveScreenshot(preview, QStringLiteral("print-preview"));
            preview->reject();
            return false;
        }
        if (qobject_cast<QPageSetupDialog*>(&dialog) != nullptr)
            dialogs << QStringLiteral("page setup");
        return false;
    });

    bool checked = false;
    // ModalDriver hands the modal full-page view to this lambda. A failed check only returns from
    // the lambda, so checked is set at its very end and verified outside, proving the handler ran
    // all the way through.
    ModalDriver driver([&](QWidget* modal) {
        auto* view = qobject_cast<CFullPage*>(modal);
        QVERIFY(view != nullptr);
        QCOMPARE(view->windowTitle(), QStringLiteral("Full Page View"));
        QVERIFY(view->windowState() & Qt::WindowMaximized);
        QCOMPARE(view->url, pane.Url());
        QVERIFY(WaitForPage(view->Browser()));
        QCOMPARE(view->Browser()->Address(), pane.Url());
        // The window, frame and all, covers the working area of its screen; the page fills
        // it below the button band.
        QTRY_COMPARE(view->frameGeometry(), view->screen()->availableGeometry());
        QCOMPARE(view->Browser()->geometry(), QRect(0, CFullPage::kButtonBand, view->width(),
                                                    view->height() - CFullPage::kButtonBand));
        QCOMPARE(view->Button(ctl::view::FullPagePrint)->text(), QStringLiteral("Print(&P)"));
        QCOMPARE(view->Button(ctl::view::FullPagePreview)->text(), QStringLiteral("Preview(&V)"));
        QCOMPARE(view->Button(ctl::view::FullPageSave)->text(), QStringLiteral("Save(&S)"));
        QCOMPARE(view->Button(ctl::view::FullPagePageSet)->text(), QStringLiteral("Page Set"));
        QCOMPARE(view->Button(ctl::view::Cancel)->text(), QStringLiteral("Exit(&E)"));
        SaveScreenshot(view, QStringLiteral("full-page-view"));

        view->Button(ctl::view::FullPagePreview)->click();
        view->Button(ctl::view::FullPagePageSet)->click();
        QCOMPARE(dialogs, QStringList({"preview", "page setup"}));
        QVERIFY(previewPages > 0);
        QVERIFY(previewLarge);

        // Saving and printing the page each end well and leave their trail entry, naming
        // the test the page is of.
        const QString printed = QString::fromStdString(target.file("page.pdf"));
        // A table of the two commands that write files: the button that starts each one, the
        // browser command its finish signal names, the file it must leave and the trail action it
        // must log.
        const struct {
            int button;
            CExplorer::Command command;
            QString file;
            std::string action;
        } commands[] = {
            {ctl::view::FullPageSave, CExplorer::SaveAs, saved, "report.saved"},
            {ctl::view::FullPagePrint, CExplorer::Print, printed, "report.printed"},
        };
        QSignalSpy finished(view->Browser(), &CExplorer::commandFinished);
        // Save takes its file name from FileDialog and Print takes its file from the runner, so
        // both are set before the loop.
        FileDialog::setNextFileName(saved);
        CExplorer::SetDialogRunner(PrintToFile(printed));
        for (const auto& command : commands) {
            view->Button(command.button)->click();
            // The finish signal may already have come during the click, so the count is checked
            // before waiting.
            QVERIFY(finished.count() > 0 || finished.wait(kEngineTimeout));
            QCOMPARE(finished.takeFirst(), QVariantList({command.command, true}));
            QVERIFY2(QFileInfo(command.file).size() > 0, qPrintable(command.file));
            QCOMPARE(NewestTrailEntry(), std::make_pair(command.action, meas));
        }

        // Leaving the maximised state and waiting until the new size takes effect checks that the
        // browser follows the window below the band instead of keeping the maximised geometry.
        view->setWindowState(Qt::WindowNoState);
        view->resize(900, 600);
        QTRY_COMPARE(view->size(), QSize(900, 600));
        QCOMPARE(view->Browser()->geometry(),
                 QRect(0, CFullPage::kButtonBand, 900, 600 - CFullPage::kButtonBand));

        // Exit closes the view and ends its modal run, which lets the Full Page click below
        // return.
        view->Button(ctl::view::Cancel)->click();
        checked = true;
    });
    // The click runs the view modally, and the driver's lambda runs inside it; the click returns
    // only after the view closes.
    pane.Button(ctl::view::FullPage)->click();
    QVERIFY(driver.Handled());
    QVERIFY(checked);
    QVERIFY(m_env->sink.messages.empty());
}

void TestViewingReport::fullPageViewWithoutAPageIsEmpty() {
    CChildReport pane;
    ModalDriver driver([&](QWidget* modal) {
        auto* view = qobject_cast<CFullPage*>(modal);
        QVERIFY(view != nullptr);
        // With no page chosen, the view opens with an empty URL and its browser has no address.
        QVERIFY(view->url.isEmpty());
        QVERIFY(view->Browser()->Address().isEmpty());
        // Escape ends it.
        QTest::keyClick(view, Qt::Key_Escape);
    });
    pane.Button(ctl::view::FullPage)->click();
    QVERIFY(driver.Handled());
}

// Without a mouse: the list has the focus, arrows open one report after another, Tab goes on
// to the composite button and Space presses it.
void TestViewingReport::keysChooseReportsAndReachTheButtons() {
    const int meas = AnalysedTest(false, Date(1980, 1, 1), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1200, 800);
    pane.show();
    QApplication::setActiveWindow(&pane);
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    QVERIFY(pane.LoadReportList(meas));
    QTreeWidget* list = pane.Tree();
    QCOMPARE(QApplication::focusWidget(), list);
    QSignalSpy loads(pane.Browser(), &CExplorer::loadFinished);
    // With nothing current after loading, indexOfTopLevelItem gives -1 and first is 0, so the two
    // Down presses select rows 0 and 1, each loading its own page.
    const int first = list->indexOfTopLevelItem(list->currentItem()) + 1;
    for (int row : {first, first + 1}) {
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem(), list->topLevelItem(row));
        QVERIFY(WaitForPage(pane.Browser()));
        QCOMPARE(pane.Browser()->Address(), pane.Url());
    }
    const QUrl report = pane.Url();
    // Tab from the list moves focus straight to the composite button, and Space then presses it
    // like a click.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pane.CompositeButton());
    QTest::keyClick(pane.CompositeButton(), Qt::Key_Space);
    QVERIFY(WaitForPage(pane.Browser()));
    QVERIFY(pane.Url() != report);
    // CompositePageName gives the composite page's name without its extension.
    QCOMPARE(pane.Url().fileName(), QString::fromStdString(hv::CompositePageName()) + ".htm");
}

void TestViewingReport::returnHandsBackAndKeysDoNotClose() {
    CChildReport pane;
    int returns = 0;
    pane.SetReturnHandler([&] { ++returns; });
    pane.show();
    // Neither Escape nor Return may close the pane or reach the return handler; only a click on
    // the Return button calls it, once per click.
    QTest::keyClick(&pane, Qt::Key_Escape);
    QTest::keyClick(&pane, Qt::Key_Return);
    QVERIFY(pane.isVisible());
    QCOMPARE(returns, 0);
    pane.Button(ctl::view::Return)->click();
    QCOMPARE(returns, 1);
}

void TestViewingReport::layoutAndStripedButtonBand() {
    CChildReport pane;
    pane.resize(1500, 800);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Fixed geometry at 1500 by 800: the list sits at 6,51 and is 108 pixels shorter than the
    // pane, and the composite button starts 48 pixels above the bottom. The browser starts at x
    // 220, is 65 pixels shorter than the pane, and ends one pixel short of its right edge.
    QCOMPARE(pane.Tree()->geometry(), QRect(6, 51, 208, 800 - 108));
    QCOMPARE(pane.CompositeButton()->geometry(), QRect(16, 800 - 48, 188, 36));
    QCOMPARE(pane.CompositeButton()->text(), QStringLiteral("Compositive Report"));
    QCOMPARE(pane.Browser()->geometry(), QRect(220, 5, 1500 - 221, 800 - 65));
    const int ids[] = {ctl::view::FullPage,     ctl::view::Print,    ctl::view::SaveReport,
                       ctl::view::Return,       ctl::view::PrintAll, ctl::view::SavePdf,
                       ctl::view::ExportResults};
    const char* texts[] = {"Full Page(&F)", "Print(&P)", "Save Report(&S)", "Return(&R)",
                           "Print All",     "Save PDF",  "Export Results"};
    // The buttons are all as wide: 130, or wider where a text needs more room inside the
    // button's frame than that leaves; they stand 160 apart, or 30 between wider ones.
    const int width = pane.Button(ids[0])->width();
    QVERIFY(width >= 130);
    // Worked example: buttons 130 wide stand 160 apart, so the seventh starts at 260 + 6 × 160 =
    // 1220; buttons 145 wide would stand 175 apart.
    const int step = std::max(160, width + 30);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(pane.Button(ids[i])->geometry(), QRect(260 + step * i, 800 - 43, width, 30));
        QCOMPARE(pane.Button(ids[i])->text(), QString::fromLatin1(texts[i]));
        QVERIFY(pane.Button(ids[i])->font().bold());
    }

    const QImage band = pane.grab().toImage();
    const int cy = 800;
    // Buttons span rows 757 to 786, so at x 1100 the rows 744 to 746 lie above them and 792 to 794
    // below. On both sides the band shows a 160 grey edge, then a 240 line, then a 200 line
    // inward. Columns 220 and 1499 are the band's side borders.
    QCOMPARE(QColor(band.pixel(1100, cy - 55)), QColor(240, 240, 240));
    QCOMPARE(QColor(band.pixel(1100, cy - 54)), QColor(200, 200, 200));
    QCOMPARE(QColor(band.pixel(1100, cy - 7)), QColor(240, 240, 240));
    QCOMPARE(QColor(band.pixel(1100, cy - 8)), QColor(200, 200, 200));
    QCOMPARE(QColor(band.pixel(1100, cy - 56)), QColor(160, 160, 160));
    QCOMPARE(QColor(band.pixel(1100, cy - 6)), QColor(160, 160, 160));
    QCOMPARE(QColor(band.pixel(220, cy - 30)), QColor(160, 160, 160));
    QCOMPARE(QColor(band.pixel(1499, cy - 30)), QColor(160, 160, 160));
}

void TestViewingReport::buttonsReflowIntoTheBand_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    // Each width is the pane's, paired with the number of button rows it must produce: 1280 still
    // keeps one row, 1024 needs two and 700 needs three.
    QTest::newRow("full HD") << 1918 << 1;
    QTest::newRow("1366 wide") << 1362 << 1;
    QTest::newRow("closed up") << 1280 << 1;
    QTest::newRow("two rows") << 1024 << 2;
    QTest::newRow("three rows") << 700 << 3;
}

// However narrow the pane, every button stays in the striped band, clear of its right edge,
// in reading order and apart; where one row cannot hold them, the band grows by rows and the
// browser gives it the room.
void TestViewingReport::buttonsReflowIntoTheBand() {
    QFETCH(int, width);
    QFETCH(int, rows);
    constexpr int cy = 700;
    CChildReport pane;
    pane.resize(width, cy);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTRY_COMPARE(pane.size(), QSize(width, cy));

    const int top = pane.ButtonBandTop();
    // Each extra row of buttons raises the band's top by kButtonRow. The browser's height is the
    // band top less 9, so it shrinks by the same amount.
    QCOMPARE(top, cy - CChildReport::kButtonBand - (rows - 1) * CChildReport::kButtonRow);
    QCOMPARE(pane.Browser()->geometry(), QRect(220, 5, width - 221, top - 9));
    QRect previous;
    QSet<int> rowTops;
    // Buttons are walked in the pane's child order, taken as reading order. Each must lie below
    // the one before, or on the same row more than 4 pixels to its right. Each must also sit
    // inside the band, right of the list and at least 20 pixels clear of the pane's right edge.
    for (QPushButton* button : pane.findChildren<QPushButton*>()) {
        const QRect r = button->geometry();
        QVERIFY2(r.left() > 220 && r.right() <= width - 20 && r.top() > top && r.bottom() < cy - 6,
                 qPrintable(button->text()));
        if (!previous.isNull())
            QVERIFY2(r.top() > previous.bottom() ||
                         (r.top() == previous.top() && r.left() > previous.right() + 4),
                     qPrintable(button->text()));
        previous = r;
        rowTops.insert(r.top());
    }
    QCOMPARE(rowTops.size(), rows);

    // The stripes fill the band's full height.
    const QImage band = pane.grab().toImage();
    // At the band's top comes the 160 grey edge, then a 240 line and a 200 line, the same pattern
    // as at a fixed size. At x 221, halfway down the band, the pixel must be light, with a value
    // of 200 or more.
    QCOMPARE(QColor(band.pixel(width - 10, top)), QColor(160, 160, 160));
    QCOMPARE(QColor(band.pixel(width - 10, top + 1)), QColor(240, 240, 240));
    QCOMPARE(QColor(band.pixel(width - 10, top + 2)), QColor(200, 200, 200));
    QCOMPARE(QColor(band.pixel(width - 10, cy - 7)), QColor(240, 240, 240));
    QCOMPARE(QColor(band.pixel(221, (top + cy) / 2)).value() >= 200, true);
}

// On a small screen the list is narrow: a long report name breaks into lines, each entry
// shows its whole name, and its tool tip holds the name too.
void TestViewingReport::reportNamesAreNeverCut() {
    // A long name of several words must wrap between its words.
    QVERIFY(Exec("UPDATE ReportList SET ReportName='Basic Physical Condition and Constitution "
                 "Overview' WHERE ReportNo='R13'"));
    // One word wider than the list, as some languages compound their words: it breaks inside.
    QVERIFY(
        Exec("UPDATE ReportList SET ReportName='Bauchspeicheldr\u00fcsenfunktions\u00fcbersicht' "
             "WHERE ReportNo='R05'"));
    // No analysis is needed, because only the list's entries are measured.
    const int meas = AddTest(AddPerson(false, Date(1980, 1, 1), "Bob"), Date(2021, 6, 1));
    CChildReport pane;
    pane.resize(1362, 610);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(pane.LoadReportList(meas));
    QTreeWidget* tree = pane.Tree();
    // A row taller than two font lines less 2 pixels counts as wrapped; with a font 16 pixels
    // high, that means a row over 30 pixels.
    bool wrapped = false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QVERIFY2(ShowsWholeText(tree, item), qPrintable(item->text(0)));
        QCOMPARE(item->toolTip(0), item->text(0));
        wrapped =
            wrapped || tree->visualItemRect(item).height() > 2 * tree->fontMetrics().height() - 2;
    }
    QVERIFY(wrapped);
    const QList<QTreeWidgetItem*> compound =
        tree->findItems(QStringLiteral("sicht"), Qt::MatchEndsWith | Qt::MatchRecursive);
    QCOMPARE(compound.size(), 1);
    // The compound name, found by its ending, is wider on one line than the whole viewport. Yet
    // ShowsWholeText passed for it and its row holds several lines, so the name broke inside the
    // word.
    QVERIFY(tree->fontMetrics().horizontalAdvance(compound[0]->text(0)) >
            tree->viewport()->width());
    QVERIFY(tree->visualItemRect(compound[0]).height() > 2 * tree->fontMetrics().height() - 2);
    SaveScreenshot(&pane, QStringLiteral("report-list-small-screen"));
}

HALVORET_WEBENGINE_TEST_MAIN(TestViewingReport)
#include "tst_viewingReport.moc"
