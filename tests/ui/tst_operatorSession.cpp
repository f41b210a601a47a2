/*
 * Drives the station's operator sign-in through its real windows. It covers the sign-in window
 * shown before the main frame, one neutral message for every wrong answer, a growing wait after
 * repeated failures, locking by idle time, button and key, unlocking and takeover by an
 * administrator, sign-out, and the trail entries these leave. Each test gets a fresh installation
 * whose register holds one administrator and two operators with nobody signed in, and a fixed
 * clock that moves only when the test advances it. Station builds the main frame with a
 * CStationSession over it the way start-up does, and Answer fills a SignInForm and clicks its
 * button, the same path a user takes. The station throttle is shared by every form, so init and
 * cleanup clear it, and Trail and TrailHas read the trail back through a fresh connection after
 * the fact.
 */
#include "ModalDriver.h"
#include "PersonsUiSupport.h"
#include "RecordingSink.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "access/Accounts.h"
#include "access/Session.h"
#include "access/Trail.h"
#include "common/Clock.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/PasswordPrompt.h"
#include "data/StationRights.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/access/CDlgSignIn.h"
#include "ui/access/CLockWnd.h"
#include "ui/access/CStationSession.h"
#include "ui/access/SignInForm.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CPelmoraApp.h"
#include "ui/app/CStusBar.h"
#include "ui/app/ControlIds.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CEditGroup.h"
#include "ui/widgets/CBtnIcon.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

namespace {

using namespace std::chrono_literals;

const std::string kAdmin = "Ada Admin";
const std::string kAdminPassword = "admin-password-1";
const std::string kOperator = "Otto O'Neill";
const std::string kOperatorPassword = "operator-password-1";
const std::string kOtherOperator = "Olga Other";
const std::string kOtherPassword = "other-password-1";

// A register with an administrator and two operators, nobody signed in.
bool SeedAccounts() {
    hv::SetSignedInOperator(std::nullopt);
    hv::SetAccountsRequired(false);
    hv::CAdoDb db;
    if (!db.Open() || !hv::AddAccount(db, kAdmin, hv::Role::Administrator, kAdminPassword))
        return false;
    // The first account makes the register one that requires a sign-in: the others are
    // added by its administrator.
    hv::SetSignedInOperator(hv::SignedInOperator{0, kAdmin, hv::Role::Administrator});
    const bool added = hv::AddAccount(db, kOperator, hv::Role::Operator, kOperatorPassword).ok &&
                       hv::AddAccount(db, kOtherOperator, hv::Role::Operator, kOtherPassword).ok;
    // Cleared and flagged in this order, so each test starts with sign-in required and nobody
    // signed in.
    hv::SetSignedInOperator(std::nullopt);
    hv::SetAccountsRequired(true);
    return added;
}

// Opens its own connection on each call. If the connection cannot open or the read fails, the list
// is empty, so TrailHas answers false instead of failing.
std::vector<hv::TrailEntry> Trail() {
    hv::CAdoDb db;
    if (!db.Open())
        return {};
    return hv::ReadTrail(db).value_or(std::vector<hv::TrailEntry>{});
}

// An empty detail matches any detail. A given detail must match exactly; the takeover check relies
// on this to require the replaced operator's name.
bool TrailHas(const std::string& action, const std::string& operatorName,
              const std::string& detail = {}) {
    for (const hv::TrailEntry& entry : Trail())
        if (entry.action == action && entry.operatorName == operatorName &&
            (detail.empty() || entry.detail == detail))
            return true;
    return false;
}

// Both fields are set before the click. The click goes through the button as a user's would, so
// the form's own handling of the press runs.
void Answer(SignInForm& form, const std::string& name, const std::string& password) {
    form.NameEdit()->setText(QString::fromStdString(name));
    form.PasswordEdit()->setText(QString::fromStdString(password));
    form.SignInButton()->click();
}

// The main frame with a session over it, as start-up makes them once the splash has gone.
struct Station {
    CMainFrame frame;
    CStationSession* session = new CStationSession(&frame, [this] { frame.show(); });

    // Signs in through the sign-in window.
    bool SignInAs(const std::string& name, const std::string& password) {
        // Begin makes a sign-in window only when accounts are required; without one, this returns
        // false.
        session->Begin();
        CDlgSignIn* window = session->SignInWindow();
        if (!window)
            return false;
        Answer(*window->Form(), name, password);
        // Success is judged by who is now the current operator, not by the window closing.
        return hv::CurrentOperator() && hv::CurrentOperator()->name == name;
    }
};

} // namespace

class TestOperatorSession : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signInWindowStandsBeforeTheFrame();
    void withoutAccountsTheFrameComesAtOnce();
    void wrongAnswersGetOneNeutralMessage_data();
    void wrongAnswersGetOneNeutralMessage();
    void fiveWrongAnswersMakeTheNextWait();
    void anUnreachableRegisterIsSaidAndAskedAgain();
    void locksAfterTheSpanWithoutInput();
    void locksByTheButtonAndTheKey_data();
    void locksByTheButtonAndTheKey();
    void theLockCoversAnOpenEditor();
    void anotherOperatorCannotGoOn();
    void anAdministratorTakesOverAndTheEditorIsCancelled();
    void signOutReturnsToTheSignInWindow();
    void viewsGoToTheTrail();
    void aServerStationReadsThePersonsOnlyAfterTheSignIn();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    // m_scopedClock refers to m_clock and is declared after it, so it is destroyed first, both in
    // cleanup and by the members' own order.
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
};

void TestOperatorSession::init() {
    m_install = std::make_unique<hv::test::TestInstallation>();
    m_sink = std::make_unique<hv::test::RecordingSink>();
    // Any fixed instant works here: time then moves only when a test calls Advance, so waits and
    // idle spans come out exact.
    m_clock = std::make_unique<hv::FixedClock>(hv::Clock::TimePoint{} + 20000 * 24h);
    m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    // The throttle outlives each test; clearing it keeps one test's wrong answers from making the
    // next one wait.
    SignInForm::StationThrottle().RecordSuccess();
    QVERIFY(SeedAccounts());
}

void TestOperatorSession::cleanup() {
    // Otherwise a test that leaves someone signed in would hand that operator to the next test.
    if (hv::CurrentOperator())
        hv::SignOut();
    hv::SetAccountsRequired(false);
    SignInForm::StationThrottle().RecordSuccess();
    m_scopedClock.reset();
    m_sink.reset();
    m_install.reset();
}

void TestOperatorSession::signInWindowStandsBeforeTheFrame() {
    CPelmoraApp app(CPelmoraApp::Options{0});
    QVERIFY(app.InitInstance());
    // The sign-in window appears from the event loop after InitInstance, so the check is retried
    // until it shows.
    QTRY_VERIFY(app.Session()->SignInWindow() && app.Session()->SignInWindow()->isVisible());
    QVERIFY(!app.MainFrame()->isVisible());
    SaveScreenshot(*app.Session()->SignInWindow(), QStringLiteral("sign-in"));

    Answer(*app.Session()->SignInWindow()->Form(), kOperator, kOperatorPassword);
    QTRY_VERIFY(app.MainFrame()->isVisible());
    QVERIFY(!app.Session()->SignInWindow());
    QCOMPARE(app.MainFrame()->StatusStrip()->OperatorText(),
             QStringLiteral("Signed in: Otto O'Neill (operator)"));
    QVERIFY(app.MainFrame()->ButtonsBar()->Button(ctl::Lock)->isVisible());
    QVERIFY(app.MainFrame()->ButtonsBar()->Button(ctl::SignOut)->isVisible());
    QVERIFY(TrailHas("sign-in", kOperator));
    SaveScreenshot(*app.MainFrame(), QStringLiteral("signed-in"));
}

void TestOperatorSession::withoutAccountsTheFrameComesAtOnce() {
    // A register of its own, without accounts.
    m_install = std::make_unique<hv::test::TestInstallation>();
    Station station;
    station.session->Begin();
    QVERIFY(!hv::AccountsRequired());
    QVERIFY(!station.session->SignInWindow());
    QVERIFY(station.frame.isVisible());
    QVERIFY(station.frame.StatusStrip()->OperatorText().isEmpty());
    QVERIFY(!station.frame.ButtonsBar()->Button(ctl::Lock)->isVisible());
    // Nobody is signed in, so nothing locks.
    station.session->Lock();
    QVERIFY(!station.session->IsLocked());
}

void TestOperatorSession::wrongAnswersGetOneNeutralMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password")
        << QString::fromStdString(kOperator) << QStringLiteral("not-the-password");
    QTest::newRow("unknown name") << QStringLiteral("Nobody Here")
                                  << QString::fromStdString(kOperatorPassword);
    // Names are matched with their case, so a name that differs only in case is a wrong answer
    // too.
    QTest::newRow("name in other case")
        << QStringLiteral("otto o'neill") << QString::fromStdString(kOperatorPassword);
    QTest::newRow("empty answers") << QString() << QString();
}

void TestOperatorSession::wrongAnswersGetOneNeutralMessage() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    // The message a wrong password gets is the one every wrong answer gets.
    CDlgSignIn reference;
    Answer(*reference.Form(), kOperator, "certainly-wrong");
    const QString neutral = reference.Form()->Message();
    QVERIFY(!neutral.isEmpty());

    CDlgSignIn window;
    QSignalSpy signedIn(window.Form(), &SignInForm::signedIn);
    Answer(*window.Form(), name.toStdString(), password.toStdString());
    QCOMPARE(signedIn.count(), 0);
    QVERIFY(!hv::CurrentOperator());
    QCOMPARE(window.Form()->Message(), neutral);
    // A wrong answer empties the password field.
    QVERIFY(window.Form()->PasswordEdit()->text().isEmpty());
}

void TestOperatorSession::fiveWrongAnswersMakeTheNextWait() {
    CDlgSignIn window;
    SignInForm& form = *window.Form();
    // Five wrong answers in a row start the first wait, 30 s long.
    for (int i = 0; i < 5; ++i)
        Answer(form, kOperator, "wrong-" + std::to_string(i));
    QVERIFY(!form.SignInButton()->isEnabled());
    QCOMPARE(form.Message(),
             QStringLiteral("Too many wrong answers. The next attempt is possible in 30 s."));
    // Even the right answer is not tried while the wait lasts.
    form.NameEdit()->setText(QString::fromStdString(kOperator));
    form.PasswordEdit()->setText(QString::fromStdString(kOperatorPassword));
    // The button is disabled, so a click would do nothing. Attempt is called directly to show that
    // the form itself refuses to try during the wait.
    form.Attempt();
    QVERIFY(!hv::CurrentOperator());

    // 29 s of the 30 s have passed, so 1 s remains. One more second ends the wait, and RefreshWait
    // then enables the button.
    m_clock->Advance(29s);
    form.RefreshWait();
    QVERIFY(form.Message().endsWith(QStringLiteral("in 1 s.")));
    m_clock->Advance(1s);
    form.RefreshWait();
    QVERIFY(form.SignInButton()->isEnabled());
    // Another wrong answer waits twice as long.
    Answer(form, kOperator, "wrong-again");
    // The sixth failure in a row doubles the wait, from 30 s to 60 s.
    QVERIFY(form.Message().endsWith(QStringLiteral("in 60 s.")));
    // The countdown follows the clock alone: the timer only repaints.
    m_clock->Advance(60s);
    // The clock already stands past the wait. QTRY_VERIFY only lets the event loop run, so the
    // form's timer can notice and enable the button.
    QTRY_VERIFY(form.SignInButton()->isEnabled());
    Answer(form, kOperator, kOperatorPassword);
    QVERIFY(hv::CurrentOperator());
    // A successful sign-in resets the count of failures in a row.
    QCOMPARE(SignInForm::StationThrottle().FailuresInARow(), 0);
}

void TestOperatorSession::anUnreachableRegisterIsSaidAndAskedAgain() {
    const std::string file = m_install->databasePath();
    const std::string aside = file + ".aside";
    CDlgSignIn window;
    // Moving the database file away makes the register unreachable while the window stays open.
    std::filesystem::rename(file, aside);
    Answer(*window.Form(), kOperator, kOperatorPassword);
    QVERIFY(!hv::CurrentOperator());
    QVERIFY(!window.Form()->Message().isEmpty());
    // That failure is reported, but it does not count as a wrong answer: no failures in a row and
    // no wait.
    QCOMPARE(SignInForm::StationThrottle().FailuresInARow(), 0);
    QVERIFY(window.Form()->SignInButton()->isEnabled());

    // With the file back in place, the same answer signs in.
    std::filesystem::rename(aside, file);
    Answer(*window.Form(), kOperator, kOperatorPassword);
    QVERIFY(hv::CurrentOperator());
}

void TestOperatorSession::locksAfterTheSpanWithoutInput() {
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    // The idle span is 5 minutes. After 4 minutes it does not lock. Input then restarts the span,
    // so another 4 minutes (8 since sign-in, 4 since input) still does not lock. One more minute
    // makes 5 since input, and it locks.
    QCOMPARE(station.session->Idle().After(), 5min);

    m_clock->Advance(4min);
    station.session->CheckIdle();
    QVERIFY(!station.session->IsLocked());
    // Input anywhere starts the span again.
    QTest::mouseMove(station.frame.PersonPane(), QPoint(20, 20));
    QTest::keyClick(station.frame.ButtonsBar(), Qt::Key_Shift);
    m_clock->Advance(4min);
    station.session->CheckIdle();
    QVERIFY(!station.session->IsLocked());

    m_clock->Advance(1min);
    station.session->CheckIdle();
    QVERIFY(station.session->IsLocked());
    QVERIFY(TrailHas("lock", kOperator));
    // Signing in again goes on where the operator left off.
    Answer(*station.session->LockWindow()->Form(), kOperator, kOperatorPassword);
    QTRY_VERIFY(!station.session->IsLocked());
    QCOMPARE(hv::CurrentOperator()->name, kOperator);
}

void TestOperatorSession::locksByTheButtonAndTheKey_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("toolbar button") << false;
    QTest::newRow("Ctrl+L") << true;
}

void TestOperatorSession::locksByTheButtonAndTheKey() {
    QFETCH(bool, byKey);
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    CBtnIcon* lock = station.frame.ButtonsBar()->Button(ctl::Lock);
    QVERIFY(lock->toolTip().contains(QStringLiteral("Ctrl+L")));
    if (byKey)
        QTest::keyClick(station.frame.PersonPane(), Qt::Key_L, Qt::ControlModifier);
    else
        lock->click();
    QVERIFY(station.session->IsLocked());
    CLockWnd* window = station.session->LockWindow();
    QTRY_VERIFY(window->isVisible());
    // The union of every screen's area; the lock window must cover all of them.
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens = screens.united(screen->geometry());
    QVERIFY(window->geometry().contains(screens));
    // The window does not close but by a sign-in.
    window->close();
    QVERIFY(station.session->IsLocked());
}

void TestOperatorSession::theLockCoversAnOpenEditor() {
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    station.frame.ShowPersonPane();
    bool stillOpenAfterUnlock = false;
    bool coveredOnScreen = true;
    // The lambda runs while the group editor that OnAddGroup opens is showing. OnAddGroup returns
    // only once the lambda closes the editor, and Handled then confirms the lambda ran.
    auto driver = persons_ui::Drive<CEditGroup>([&](CEditGroup& editor) {
        // Ctrl+L sent to the modal editor still locks the station.
        QTest::keyClick(&editor, Qt::Key_L, Qt::ControlModifier);
        CLockWnd* lock = station.session->LockWindow();
        QVERIFY(lock);
        QTRY_VERIFY(lock->isVisible());
        QVERIFY(lock->geometry().contains(editor.frameGeometry()));
        // The lock window, not the editor, is the active modal widget, so input goes to it.
        QCOMPARE(QApplication::activeModalWidget(), lock);
        QVERIFY(editor.isVisible()); // the editor waits underneath, untouched
        // On a real display, what the screen shows where the editor lies is the lock
        // window's own picture.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            SaveScreenshot(*lock, QStringLiteral("lock-over-editor"));
            const QRect area = editor.frameGeometry();
            const auto screenShowsLock = [&] {
                const QImage shown =
                    lock->screen()
                        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
                const QImage painted =
                    lock->grab(QRect(lock->mapFromGlobal(area.topLeft()), area.size()))
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
                // Equal images mean the screen shows, over the editor's area, exactly what the
                // lock window paints there.
                return shown == painted;
            };
            // The X server draws the window when it gets to it: a busy machine may show the
            // screen a moment before.
            coveredOnScreen = QTest::qWaitFor(screenShowsLock, 5000);
        }
        Answer(*lock->Form(), kOperator, kOperatorPassword);
        QTRY_VERIFY(!station.session->IsLocked());
        stillOpenAfterUnlock = editor.isVisible();
        // Closing the editor ends its modal run, so OnAddGroup returns.
        editor.reject();
    });
    station.frame.PersonPane()->OnAddGroup();
    QVERIFY(driver->Handled());
    QVERIFY(stillOpenAfterUnlock);
    QVERIFY(coveredOnScreen);
}

void TestOperatorSession::anotherOperatorCannotGoOn() {
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    station.session->Lock();
    SignInForm& form = *station.session->LockWindow()->Form();
    Answer(form, kOtherOperator, kOtherPassword);
    // The other operator's right answer is refused, and the station stays locked for the operator
    // who locked it.
    QVERIFY(station.session->IsLocked());
    QCOMPARE(form.Message(), QStringLiteral("Only the operator who locked the station or an "
                                            "administrator may go on here."));
    QCOMPARE(hv::CurrentOperator()->name, kOperator);
}

void TestOperatorSession::anAdministratorTakesOverAndTheEditorIsCancelled() {
    // Rows counted before the editor opens; the takeover must not save the half-typed group.
    const int before = persons_ui::Count("SELECT COUNT(*) FROM GroupList");
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    station.frame.ShowPersonPane();
    bool lockGone = false;
    auto driver = persons_ui::Drive<CEditGroup>([&](CEditGroup& editor) {
        // Every text field is filled, so an editor that saved on its way out would add a row.
        for (QLineEdit* edit : editor.findChildren<QLineEdit*>())
            edit->setText(QStringLiteral("Half typed"));
        station.session->Lock();
        Answer(*station.session->LockWindow()->Form(), kAdmin, kAdminPassword);
        // Read inside the lambda, while the editor is still open.
        lockGone = !station.session->IsLocked();
    });
    station.frame.PersonPane()->OnAddGroup();
    QVERIFY(driver->Handled());
    QVERIFY(lockGone);
    // The count is unchanged: the editor was cancelled, not saved.
    QCOMPARE(persons_ui::Count("SELECT COUNT(*) FROM GroupList"), before);
    QCOMPARE(hv::CurrentOperator()->name, kAdmin);
    QCOMPARE(station.frame.StatusStrip()->OperatorText(),
             QStringLiteral("Signed in: Ada Admin (administrator)"));
    // After the takeover the frame is back at its home view.
    QVERIFY(station.frame.IsHomeShown());
    // The takeover entry names the administrator as operator and the replaced operator as detail.
    QVERIFY(TrailHas("takeover", kAdmin, kOperator));
}

void TestOperatorSession::signOutReturnsToTheSignInWindow() {
    Station station;
    QVERIFY(station.SignInAs(kAdmin, kAdminPassword));
    station.frame.ShowPersonPane();
    station.frame.ButtonsBar()->Button(ctl::SignOut)->click();
    QVERIFY(!hv::CurrentOperator());
    // Sign-out hides the frame, returns it to home and shows the sign-in window again.
    QVERIFY(!station.frame.isVisible());
    QVERIFY(station.frame.IsHomeShown());
    QVERIFY(station.session->SignInWindow() && station.session->SignInWindow()->isVisible());
    QVERIFY(TrailHas("sign-out", kAdmin));
    // The next operator signs in to a frame that names them.
    Answer(*station.session->SignInWindow()->Form(), kOperator, kOperatorPassword);
    QVERIFY(station.frame.isVisible());
    QCOMPARE(station.frame.StatusStrip()->OperatorText(),
             QStringLiteral("Signed in: Otto O'Neill (operator)"));
}

void TestOperatorSession::viewsGoToTheTrail() {
    const int group = persons_ui::AddGroup("Morning");
    const int examer = persons_ui::AddPerson(group, "Rosa Trail");
    const int meas = persons_ui::AddTest(examer, {2024, 6, 2, 10, 0, 0});
    Station station;
    QVERIFY(station.SignInAs(kOperator, kOperatorPassword));
    station.frame.ShowPersonPane();
    // Filling the tree and selecting the person through the pane writes a person.opened entry
    // carrying the person's key.
    station.frame.PersonPane()->FillTree();
    station.frame.PersonPane()->SelectExamer(examer);
    bool found = false;
    for (const hv::TrailEntry& entry : Trail())
        if (entry.action == "person.opened" && entry.examerId == examer &&
            entry.operatorName == kOperator)
            found = true;
    QVERIFY(found);
    // Opening the report pane for the measurement writes a reports.opened entry carrying its key.
    station.frame.ShowReportPane(meas);
    found = false;
    for (const hv::TrailEntry& entry : Trail())
        if (entry.action == "reports.opened" && entry.measId == meas &&
            entry.operatorName == kOperator)
            found = true;
    QVERIFY(found);
    // The trail names the keys, never the person.
    for (const hv::TrailEntry& entry : Trail())
        QVERIFY(entry.detail.find("Rosa") == std::string::npos);
}

// On a server register with accounts the station's own role may not read the persons: the
// station asks for the sign-in without a refusal, and the tree is filled once an operator
// has signed in.
void TestOperatorSession::aServerStationReadsThePersonsOnlyAfterTheSignIn() {
    // The test skips only when no server is configured and none is required. If a server is
    // required but missing, the test goes on and fails at the ready check.
    if (!hv::test::TestServerUrl() && !hv::test::TestServerRequired())
        QSKIP("no PostgreSQL server for the tests");
    m_install = std::make_unique<hv::test::TestInstallation>(hv::DbEngine::PostgreSQL);
    QVERIFY2(m_install->ready(), m_install->problem().c_str());
    // Roles belong to the whole server, which other tests share: names of this test's own.
    const std::string stationRole = m_install->schema() + "_station";
    const std::string admin = m_install->schema() + " admin";
    // The destructor runs when the test function returns, including an early return from a failed
    // check, so the roles are dropped either way. Idle connections are closed first. DROP OWNED BY
    // then removes what each role owns and its privileges, which must be gone before DROP ROLE
    // succeeds.
    struct DropRoles {
        const hv::test::TestInstallation& install;
        std::vector<std::string> roles;
        ~DropRoles() {
            hv::CAdoDb::CloseIdleConnections();
            for (const std::string& role : roles)
                install.RunOnServer("DROP OWNED BY \"" + role + "\"; DROP ROLE \"" + role + "\"");
        }
    } drop{*m_install, {stationRole, admin}};
    {
        // The owner connection uses the installation's own address. It adds one group and creates
        // the station role with the rights a station gets.
        hv::CAdoDb owner;
        QVERIFY(owner.Open(m_install->databaseUrl()));
        QVERIFY(owner.AddRow("GroupList", {{"Name", "Ward 7"}}));
        QVERIFY(owner.Execute("CREATE ROLE " + stationRole + " LOGIN PASSWORD 'pw'"));
        std::string error;
        QVERIFY2(hv::GrantStationRights(owner, stationRole, error), error.c_str());
    }
    // The station connects as its own role. Its password is remembered so that opening does not
    // prompt, and the environment variable makes every default Open use this address for the rest
    // of the test.
    const std::string stationUrl =
        hv::test::WithParameter(m_install->databaseUrl(), "user=" + stationRole);
    hv::RememberPassword(stationUrl, "pw");
    hv::test::ScopedEnvironment configured(hv::kDatabaseEnvironment, stationUrl);
    {
        // The administrator account is added through the station's connection.
        hv::CAdoDb db;
        QVERIFY(db.Open());
        const hv::Outcome added =
            hv::AddAccount(db, admin, hv::Role::Administrator, kAdminPassword);
        QVERIFY2(added.ok, added.message.c_str());
    }
    // Clears the flag left from init, so the station has to learn from this register that accounts
    // are required.
    hv::SetAccountsRequired(false);
    // Pooled connections are closed so the station opens fresh ones as its own role.
    hv::CAdoDb::CloseIdleConnections();

    Station station;
    QCOMPARE(station.frame.PersonPane()->Tree()->topLevelItemCount(), 0);
    QVERIFY(station.SignInAs(admin, kAdminPassword));
    // After the sign-in the tree holds the one group added above.
    QCOMPARE(station.frame.PersonPane()->Tree()->topLevelItemCount(), 1);
    QCOMPARE(station.frame.PersonPane()->Tree()->topLevelItem(0)->text(0),
             QStringLiteral("Ward 7"));
    // An empty sink shows nothing was reported to the user along the way.
    QCOMPARE(m_sink->messages, std::vector<std::string>{});
}

QTEST_MAIN(TestOperatorSession)
#include "tst_operatorSession.moc"
