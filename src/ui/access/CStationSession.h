#pragma once

#include "access/SignInGuard.h"
#include "ui/access/CDlgSignIn.h"
#include "ui/access/CLockWnd.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CMainFrame;
class QTimer;

// The operator's session at this station while the register has accounts: the sign-in
// window before the main frame, the lock (after a span without input, by the toolbar's
// "Lock" or Ctrl+L), the takeover by an administrator and "Sign out". Without accounts it
// only shows the frame: nobody signs in and nothing locks.
class CStationSession : public QObject {
    Q_OBJECT

public:
    // showFrame puts the main frame on screen (once the splash has gone).
    CStationSession(CMainFrame* frame, std::function<void()> showFrame);
    ~CStationSession() override;

    // Reads whether the register has accounts; then shows the sign-in window or the frame.
    void Begin();
    // Locks the station for the operator signed in; nothing without one or when locked.
    void Lock();
    // Ends the operator's session and returns to the sign-in window.
    void SignOut();
    // Locks the station when the span without input has passed (the timer asks every few
    // seconds; tests ask at once).
    void CheckIdle();

    CDlgSignIn* SignInWindow() const { return m_pSignIn; }
    CLockWnd* LockWindow() const { return m_pLock; }
    bool IsLocked() const { return m_pLock != nullptr; }
    const hv::IdleLock& Idle() const { return m_idle; }

    // The key that locks the station from any window.
    static QKeySequence LockKey();

protected:
    // Records input anywhere in the program and catches the lock key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSignIn();
    void OnSignedIn();
    void OnUnlocked(const hv::SignedInOperator& who);
    // An administrator ends another operator's session: every open dialog is cancelled,
    // so that nothing of it is half saved.
    void TakeOver(const std::string& previous);
    // The frame as the session now allows: toolbar, gated buttons, the status strip.
    void ShowSessionInFrame();

    CMainFrame* m_pFrame;
    std::function<void()> m_showFrame;
    hv::IdleLock m_idle;
    QTimer* m_pIdleTimer;
    QPointer<CDlgSignIn> m_pSignIn;
    QPointer<CLockWnd> m_pLock;
};
