/*
 * Checks that the report pane opens on the composite report of the test it was handed, however the
 * operator reached it. Each data row pairs a list of Steps with the name and test time the page
 * must show. Each Step is a closure that drives a CMainFrame and returns whether it got where it
 * meant to. init adds two persons with three tests and stores their ids in Tests, so steps built
 * in the _data function can name a test by member pointer before any id exists. The test function
 * replays the steps in order on a fresh frame, then checks the browser's address, the pane's Url,
 * the tree selection and the page text.
 */
#include "ViewingTestSupport.h"
#include "analysis/AnalysisRun.h"
#include "analysis/CReportWriter.h"
#include "common/Clock.h"
#include "ui/app/CMainFrame.h"
#include "ui/persons/CChildList.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

using namespace viewing_test;

namespace {

// The tests of the fixture, by the names the steps use.
struct Tests {
    // Ids of the tests added in init. They are zero until init runs. The Step closures read them
    // only when they run, through member pointers.
    int anna1 = 0;
    int anna2 = 0;
    int asa = 0;
};

// What the page's person block must show for the test that the last step of a row handed over.
struct Expected {
    const char* name;
    const char* testTime; // as the page's person block shows it
};

// One thing the operator does on the way to the report pane.
using Step = std::function<bool(CMainFrame&, const Tests&)>;
using Steps = QList<Step>;

// "Get Report" on the test-record tab: the analysis of the test, then the hand-over.
Step GetReport(int Tests::*test) {
    // Only the member pointer is captured, so a row can be built before init has filled in the
    // ids. tests.*test picks the id when the step runs.
    return [test](CMainFrame& frame, const Tests& tests) {
        hv::CAnalysisRun run(tests.*test);
        // A test whose analysis is not Ready fails the step before anything reaches the frame.
        if (run.Prepare() != hv::PrepareResult::Ready)
            return false;
        run.Run();
        frame.ShowReportPane(tests.*test);
        // The step succeeds only when WaitForPage reports that the report pane's browser has its
        // page.
        return WaitForPage(frame.ReportPane()->Browser());
    };
}

// Picks a report in the list and waits for its page.
Step PickReport(int row) {
    // Picks a tree row by its top-level index.
    return [row](CMainFrame& frame, const Tests&) {
        CChildReport* pane = frame.ReportPane();
        // The spy is attached before the selection changes, so a loadFinished emitted during
        // setCurrentItem is still counted for WaitForLoad.
        QSignalSpy loads(pane->Browser(), &CExplorer::loadFinished);
        pane->Tree()->setCurrentItem(pane->Tree()->topLevelItem(row));
        return WaitForLoad(loads);
    };
}

// Presses the report pane's Return button; the step succeeds only if the person pane is visible
// afterwards.
Step Return() {
    return [](CMainFrame& frame, const Tests&) {
        frame.ReportPane()->Button(ctl::view::Return)->click();
        return frame.PersonPane()->isVisible();
    };
}

// "Comparative" with two tests, then back to the persons.
Step CompareAndReturn(int Tests::*first, int Tests::*second) {
    // Leaves the compare pane at once by its own return button, so the next GetReport starts from
    // the person pane and not from the comparison.
    return [first, second](CMainFrame& frame, const Tests& tests) {
        frame.ShowComparePane(tests.*first, tests.*second);
        frame.ComparePane()->Button(ctl::view::CompareReturn)->click();
        return frame.PersonPane()->isVisible();
    };
}

} // namespace

// Registering Step and Expected lets Steps and Expected serve as QTest data columns read back by
// QFETCH.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Expected)

class TestReportHandOver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theBrowserShowsTheTestNamed_data();
    void theBrowserShowsTheTestNamed();

private:
    std::unique_ptr<Environment> m_env;
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
    Tests m_tests;
};

// init runs before every data row, so each row starts from a new Environment and new tests.
// cleanup releases the clock objects in the reverse order of their creation.
void TestReportHandOver::init() {
    m_env = std::make_unique<Environment>();
    m_clock = std::make_unique<hv::FixedClock>(std::chrono::system_clock::from_time_t(1700000000));
    m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    WriteReportPictures();
    const int anna = AddPerson(true, Date(1975, 4, 12), "Anna Normal");
    const int asa = AddPerson(true, Date(1990, 9, 3), "\xC3\x85sa Lind");
    // Both of Anna's tests have the same name but different times, so rows that switch between
    // anna1 and anna2 are told apart only by the Testing Time.
    m_tests.anna1 = AddTest(anna, Date(2021, 2, 3, 9, 5));
    m_tests.anna2 = AddTest(anna, Date(2021, 8, 30, 17, 45));
    m_tests.asa = AddTest(asa, Date(2021, 5, 10, 11, 20));
}

void TestReportHandOver::cleanup() {
    m_scopedClock.reset();
    m_clock.reset();
    m_env.reset();
}

void TestReportHandOver::theBrowserShowsTheTestNamed_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Expected>("expected");
    // Each expected time is the Date given in init, written as year/month/day and 24-hour time;
    // for example Date(2021, 8, 30, 17, 45) reads "2021/08/30 17:45".
    const Expected anna1{"Anna Normal", "2021/02/03 09:05"};
    const Expected anna2{"Anna Normal", "2021/08/30 17:45"};
    const Expected asa{"\xC3\x85sa Lind", "2021/05/10 11:20"};

    // Every row ends with the GetReport whose test its Expected describes. The steps before it set
    // up what was on screen: another person, another test of the same person, the same test, a
    // chosen report, or a detour through Return or Comparative.
    QTest::newRow("first Get Report") << Steps{GetReport(&Tests::anna1)} << anna1;
    QTest::newRow("person to person, a report chosen")
        << Steps{GetReport(&Tests::anna1), PickReport(2), GetReport(&Tests::asa)} << asa;
    QTest::newRow("person to person, the composite on screen")
        << Steps{GetReport(&Tests::asa), GetReport(&Tests::anna2)} << anna2;
    QTest::newRow("test to test of one person, a report chosen")
        << Steps{GetReport(&Tests::anna1), PickReport(0), GetReport(&Tests::anna2)} << anna2;
    QTest::newRow("test to test of one person, the composite on screen")
        << Steps{GetReport(&Tests::anna2), GetReport(&Tests::anna1)} << anna1;
    QTest::newRow("the same test again")
        << Steps{GetReport(&Tests::anna1), PickReport(4), GetReport(&Tests::anna1)} << anna1;
    QTest::newRow("after Return") << Steps{GetReport(&Tests::anna1), PickReport(1), Return(),
                                           GetReport(&Tests::asa)}
                                  << asa;
    QTest::newRow("after Comparative")
        << Steps{GetReport(&Tests::anna1), PickReport(3), Return(),
                 CompareAndReturn(&Tests::anna1, &Tests::anna2), GetReport(&Tests::anna2)}
        << anna2;
}

// Whatever was on screen before, the report pane opens on the composite report of the test
// it was handed, with no report chosen, and prints what it shows.
void TestReportHandOver::theBrowserShowsTheTestNamed() {
    QFETCH(Steps, steps);
    QFETCH(Expected, expected);
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The first step that fails stops the row, and the message gives its position counted from 1.
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(steps[i](frame, m_tests), qPrintable(QStringLiteral("step %1").arg(i + 1)));

    CChildReport* pane = frame.ReportPane();
    QVERIFY(pane->isVisible());
    const QUrl composite =
        QUrl::fromLocalFile(QString::fromStdString(hv::PagePath(hv::CompositePageName()).string()));
    // Only the file names are compared, so the check holds whichever folder PagePath resolves to.
    QCOMPARE(pane->Browser()->Address().fileName(), composite.fileName());
    // The pane's own Url must match what its browser shows.
    QCOMPARE(pane->Url(), pane->Browser()->Address());
    // No report stays chosen after a hand-over, even after a PickReport step chose one earlier.
    QCOMPARE(pane->Tree()->currentItem(), nullptr);
    const QString text = PageText(pane->Browser());
    QVERIFY2(text.contains(QStringLiteral("Comprehensive Report Card")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Name: %1").arg(QString::fromUtf8(expected.name))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Testing Time: %1").arg(expected.testTime)),
             qPrintable(text));
    // The data tag goes into the picture's name, so each row leaves its own screenshot.
    SaveScreenshot(
        &frame, QStringLiteral("hand-over %1").arg(QString::fromLatin1(QTest::currentDataTag())));
    // No step may have sent a message to the operator.
    QVERIFY(m_env->sink.messages.empty());
}

HALVORET_WEBENGINE_TEST_MAIN(TestReportHandOver)
#include "tst_reportHandOver.moc"
