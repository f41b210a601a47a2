/*
 * Exercises the CProgress analysis dialog against a temporary installation, a recording message
 * sink and a fixed clock. Each test points m_MeasID at a test and runs exec(). A full run must
 * accept. A run that gets keys and close requests must still accept. An unknown test or a missing
 * database must reject with one sink message. Pacing between steps is a static setting, so init
 * sets it to zero and cleanup puts back 50 ms.
 */
#include "PersonsUiSupport.h"
#include "analysis/PageSet.h"
#include "common/Clock.h"
#include "ui/persons/CProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>
#include <filesystem>

using namespace persons_ui;

namespace {

// Lists the file names in folder that hv::IsPageFileName accepts, sorted because
// directory_iterator yields entries in no fixed order and the tests compare whole lists.
std::vector<std::string> PageFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (hv::IsPageFileName(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Notes that a window was shown, however briefly.
class ShowWatcher : public QObject {
public:
    // Once set it stays true, so a show followed quickly by a hide is still counted.
    bool shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        // Returning false lets every event go on to the dialog, so the filter only watches.
        return false;
    }
};

class TestCProgress : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_install = std::make_unique<hv::test::TestInstallation>();
        m_sink = std::make_unique<hv::test::RecordingSink>();
        m_clock = std::make_unique<hv::FixedClock>(
            std::chrono::sys_days{std::chrono::year{2024} / 6 / 1});
        m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
        // Zero pacing lets a full analysis finish quickly, and because the setting outlives the
        // dialog, cleanup resets it.
        CProgress::SetPacing(std::chrono::milliseconds(0));
    }
    void cleanup() {
        CProgress::SetPacing(std::chrono::milliseconds(50));
        m_scopedClock.reset();
        m_sink.reset();
        m_install.reset();
    }

    void runsTheAnalysisStepByStepAndClosesWithOk();
    void enterEscapeAndCloseDoNothingWhileItRuns();
    void aTestThatCannotBeAnalysedEndsWithCancelBeforeShowing();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
};

void TestCProgress::runsTheAnalysisStepByStepAndClosesWithOk() {
    // A child gets the five children's reports and the composite page.
    const int child =
        AddPerson(AddGroup("G"), "Kim", true, {{"Birthday", hv::ToOleDate({2015, 1, 1})}});
    const int test = AddTest(child, {2024, 5, 30, 10, 0, 0});
    CProgress progress;
    progress.m_MeasID = test;
    QList<int> values;
    connect(progress.ProgressBar(), &QProgressBar::valueChanged,
            [&values](int value) { values << value; });
    QVERIFY(!(progress.windowFlags() & Qt::WindowTitleHint));
    QCOMPARE(progress.findChild<QLabel*>(QStringLiteral("progressText"))->text(),
             QStringLiteral("Processing information, please wait..."));
    // Without pacing the dialog may close before a poll would see it: watch it show.
    ShowWatcher watcher;
    progress.installEventFilter(&watcher);
    QCOMPARE(progress.exec(), int(QDialog::Accepted));
    QVERIFY(watcher.shown);
    QList<int> expected;
    // Each of the 41 steps moves the bar by 2, so the recorded values run 2, 4, ... 82 with no
    // repeat or skip, and the next check makes 82 the bar's maximum.
    for (int step = 1; step <= 41; ++step)
        expected << step * 2;
    QCOMPARE(values, expected);
    QCOMPARE(progress.ProgressBar()->value(), progress.ProgressBar()->maximum());
    // One sorted page file per report: the composite page with prefix 00- and five reports with
    // the prefixes listed below.
    const std::vector<std::string> pages = PageFiles(m_install->path() / "Reports");
    QStringList prefixes;
    for (const std::string& page : pages)
        prefixes << QString::fromStdString(page.substr(0, 3));
    QCOMPARE(prefixes, QStringList({"00-", "15-", "23-", "24-", "30-", "39-"}));
    QCOMPARE(pages.front(), std::string("00-Compositive Report.htm"));
}

void TestCProgress::enterEscapeAndCloseDoNothingWhileItRuns() {
    const int person = AddPerson(AddGroup("G"), "Ann");
    const int test = AddTest(person, {2024, 5, 30, 10, 0, 0});
    // Slow enough that the keys arrive while the worker is still writing pages.
    CProgress::SetPacing(std::chrono::milliseconds(10));
    CProgress progress;
    progress.m_MeasID = test;
    bool stillRunning = false;
    // The driver sends Escape, Return, close() and reject() to the dialog, and exec() still
    // returning Accepted shows that none of them ended it.
    auto driver = Drive<CProgress>([&](CProgress& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        d.close();
        d.reject();
        // Read after the attempts: the dialog still visible and the bar short of its maximum prove
        // they arrived while the work ran.
        stillRunning = d.isVisible() && d.ProgressBar()->value() < d.ProgressBar()->maximum();
    });
    QCOMPARE(progress.exec(), int(QDialog::Accepted));
    QVERIFY(driver->Handled());
    QVERIFY(stillRunning);
}

void TestCProgress::aTestThatCannotBeAnalysedEndsWithCancelBeforeShowing() {
    CProgress progress;
    // No test was added under this ID, so there is nothing to analyse.
    progress.m_MeasID = 4711;
    auto driver = Drive<CProgress>([](CProgress&) {});
    QCOMPARE(progress.exec(), int(QDialog::Rejected));
    // The driver never ran, so the dialog rejected before it showed.
    QVERIFY(!driver->Handled());
    QCOMPARE(m_sink->messages.size(), 1u);
    QVERIFY(QString::fromStdString(m_sink->messages[0]).contains(QStringLiteral("4711")));
    QVERIFY(PageFiles(m_install->path() / "Reports").empty());

    // With the database file gone the same call fails to connect and reports a fixed text instead
    // of the ID.
    std::filesystem::remove(m_install->databasePath());
    m_sink->messages.clear();
    QCOMPARE(progress.exec(), int(QDialog::Rejected));
    QCOMPARE(m_sink->messages, std::vector<std::string>{"Database connection error!"});
}

QTEST_MAIN(TestCProgress)
#include "tst_CProgress.moc"
