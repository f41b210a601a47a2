/*
 * Connects the operator's session to the main frame. Begin reads from the configuration whether
 * accounts are required, then shows either the sign-in dialog or the frame at once. After a
 * sign-in, the person tree is filled, the session buttons, status line and role gates are set, and
 * the idle timer starts. An event filter on the whole application marks every input as activity
 * and catches the lock key, while the timer checks every few seconds whether the idle limit has
 * passed. m_pSignIn and m_pLock point at the open sign-in and lock windows and also stop a second
 * one from being opened.
 */
#include "ui/access/CStationSession.h"

#include "access/Accounts.h"
#include "access/Session.h"
#include "common/Clock.h"
#include "data/OperatorTexts.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/access/CDlgSignIn.h"
#include "ui/access/CLockWnd.h"
#include "ui/access/SignInForm.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CStusBar.h"
#include "ui/app/ControlIds.h"
#include "ui/persons/CChildList.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowTrail.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <utility>

namespace {

// With a 5000 ms check, the idle lock comes at most about 5 seconds after the idle limit is
// reached.
constexpr int kIdleCheckMs = 5000;

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    // Mouse movement counts as activity, so moving the mouse alone keeps the station from locking.
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

CStationSession::CStationSession(CMainFrame* frame, std::function<void()> showFrame)
    : QObject(frame), m_pFrame(frame), m_showFrame(std::move(showFrame)),
      m_idle(hv::ConfiguredLockAfter()), m_pIdleTimer(new QTimer(this)) {
    m_pIdleTimer->setInterval(kIdleCheckMs);
    connect(m_pIdleTimer, &QTimer::timeout, this, &CStationSession::CheckIdle);
    CBtnsBar* bar = m_pFrame->ButtonsBar();
    connect(bar->Button(ctl::Lock), &QAbstractButton::clicked, this, &CStationSession::Lock);
    connect(bar->Button(ctl::SignOut), &QAbstractButton::clicked, this, &CStationSession::SignOut);
    // The first account made here asks the station to sign in before it goes on.
    connect(m_pFrame, &CMainFrame::commandEnded, this, [this] {
        // Checked after each frame command. The frame shows its home view before it hides, so it
        // reopens there after the sign-in.
        if (hv::AccountsRequired() && !hv::CurrentOperator() && !m_pSignIn) {
            m_pFrame->ShowHome();
            m_pFrame->hide();
            ShowSignIn();
        }
    });
    // Installed on the application, the filter sees input to every widget, including dialogs and
    // the lock window.
    qApp->installEventFilter(this);
}

CStationSession::~CStationSession() {
    qApp->removeEventFilter(this);
    // Both windows are created without a parent, so any that are still open are deleted here.
    delete m_pLock;
    delete m_pSignIn;
    if (hv::CurrentOperator())
        hv::SignOut();
}

QKeySequence CStationSession::LockKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_L);
}

void CStationSession::Begin() {
    const bool required = hv::ConfiguredRegisterHasAccounts();
    hv::SetAccountsRequired(required);
    if (required)
        ShowSignIn();
    else
        m_showFrame();
}

void CStationSession::ShowSignIn() {
    m_pSignIn = new CDlgSignIn;
    m_pSignIn->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pSignIn, &QDialog::accepted, this, &CStationSession::OnSignedIn);
    // Queued, so quit takes effect only after the dialog's rejection has been handled and the
    // event loop runs again.
    connect(m_pSignIn, &QDialog::rejected, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_pSignIn->show();
    m_pSignIn->raise();
    m_pSignIn->activateWindow();
}

void CStationSession::OnSignedIn() {
    // Clearing the pointer also lets the commandEnded check open a new sign-in window later.
    m_pSignIn = nullptr; // it closes itself

    m_pFrame->PersonPane()->FillTree();
    ShowSessionInFrame();
    // Activity is marked at sign-in, so the idle time counts from this moment and not from before
    // the sign-in.
    m_idle.Activity(hv::CurrentClock().Now());
    // When idle locking is switched off, the timer never starts and CheckIdle never runs, although
    // the filter still marks activity.
    if (m_idle.Enabled())
        m_pIdleTimer->start();
    m_showFrame();
}

void CStationSession::ShowSessionInFrame() {
    const std::optional<hv::SignedInOperator> who = hv::CurrentOperator();
    m_pFrame->ButtonsBar()->ShowSessionButtons(who.has_value());
    m_pFrame->StatusStrip()->ShowOperator(
        who ? UiFilled(hv::texts::kSignedInAs, {who->name, hv::RoleTitle(who->role)}) : QString());
    ApplyRoleGates(m_pFrame);
}

void CStationSession::Lock() {
    const std::optional<hv::SignedInOperator> who = hv::CurrentOperator();
    // Nobody is signed in, or a lock is already shown: pressing Ctrl+L twice opens only one lock
    // window.
    if (!who || m_pLock)
        return;
    m_pLock = new CLockWnd(*who);
    m_pLock->setAttribute(Qt::WA_DeleteOnClose);
    // The lock ends only through the form's signedIn signal.
    connect(m_pLock->Form(), &SignInForm::signedIn, this, &CStationSession::OnUnlocked);
    m_pLock->Cover();
    // A server password kept for reconnecting is not kept while nobody is at the station.
    hv::ForgetSignInPassword();
    // The station is covered first: an entry that cannot be written must not keep it open.
    RecordInTrail({hv::TrailAction::Lock, std::nullopt, std::nullopt, std::nullopt, {}}, false);
}

void CStationSession::OnUnlocked(const hv::SignedInOperator& who) {
    if (!m_pLock)
        return;
    const std::string previous = m_pLock->LockedFor().name;
    // A different name means an administrator signed in over the locked operator.
    if (who.name != previous)
        TakeOver(previous);
    // The window goes with the next turn of the event loop; the station is open now.
    std::exchange(m_pLock, nullptr)->Release();
    ShowSessionInFrame();
    // Unlocking counts as activity, so the idle time restarts from the unlock.
    m_idle.Activity(hv::CurrentClock().Now());
}

void CStationSession::TakeOver(const std::string& previous) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        // The sign-in dialog is left alone because rejecting it quits the program; every other
        // visible dialog is rejected, so none of the previous operator's dialogs stay open.
        if (dialog && dialog->isVisible() && dialog != m_pSignIn)
            dialog->reject();
    }
    m_pFrame->ShowHome();
    RecordInTrail({hv::TrailAction::Takeover, std::nullopt, std::nullopt, std::nullopt, previous});
}

void CStationSession::SignOut() {
    if (!hv::CurrentOperator())
        return;
    // The timer stays stopped while nobody is signed in; OnSignedIn starts it again.
    m_pIdleTimer->stop();
    hv::SignOut();
    m_pFrame->ShowHome();
    m_pFrame->hide();
    // Called after hv::SignOut, this hides the session buttons and clears the operator from the
    // status line.
    ShowSessionInFrame();
    ShowSignIn();
}

void CStationSession::CheckIdle() {
    // The idle lock is checked only while someone is signed in and no lock is shown.
    if (hv::CurrentOperator() && !m_pLock && m_idle.Due(hv::CurrentClock().Now()))
        Lock();
}

bool CStationSession::eventFilter(QObject* watched, QEvent* event) {
    // Activity is marked before the lock key is checked, so the lock key itself also counts as
    // input.
    if (IsInput(event->type()) && watched->isWidgetType()) {
        m_idle.Activity(hv::CurrentClock().Now());
        if (event->type() == QEvent::KeyPress && hv::CurrentOperator() && !m_pLock) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true consumes the key press, so the focused widget never receives Ctrl+L.
            if (QKeySequence(key->keyCombination()) == LockKey()) {
                Lock();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
