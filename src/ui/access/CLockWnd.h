#pragma once

#include "access/Session.h"

#include <QWidget>

class QLabel;
class SignInForm;

// Covers every screen while the station is locked, above every window of the program
// (open dialogs included), so that no person's data shows; work already running goes on
// underneath. The operator who locked it signs in again to go on; an administrator may
// sign in instead and take over.
class CLockWnd : public QWidget {
    Q_OBJECT

public:
    explicit CLockWnd(const hv::SignedInOperator& lockedFor, QWidget* parent = nullptr);

    // Covers the screens and takes the keyboard.
    void Cover();
    const hv::SignedInOperator& LockedFor() const { return m_lockedFor; }
    SignInForm* Form() const { return m_pForm; }
    static QColor Background();
    // Closes the window after a sign-in that lets the station go on.
    void Release();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The lock window closes only by a sign-in.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether a name other than the locked operator's belongs to an active administrator.
    std::optional<QString> CheckName(const std::string& name) const;

    hv::SignedInOperator m_lockedFor;
    SignInForm* m_pForm;
    bool m_bReleased = false;
};
