#pragma once

#include "access/Accounts.h"
#include "access/SignInGuard.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// Name, password and the "Sign in" button, as the sign-in and lock windows show them. A
// wrong answer shows the one neutral refusal; after too many in a row the button waits,
// counting down by the program's clock; an unreachable register is said so and another
// attempt may follow at once.
class SignInForm : public QWidget {
    Q_OBJECT

public:
    using SignInFunction =
        std::function<hv::SignInResult(const std::string& name, const std::string& password)>;

    // The station's guard against guessing, shared by every sign-in window of the process.
    static hv::SignInThrottle& StationThrottle();
    // How the form checks an answer; hv::SignIn unless a test replaces it.
    static void SetSignInFunction(SignInFunction signIn);

    explicit SignInForm(QWidget* parent = nullptr);

    // Checks the name and password entered. The password field is emptied either way.
    void Attempt();
    // Shows the wait left, if any, and enables the button once it is over.
    void RefreshWait();

    // A check of the name before the password is tried: the refusal, or nullopt to go on.
    // A refusal counts as a wrong answer.
    using NameCheck = std::function<std::optional<QString>(const std::string& name)>;
    void SetNameCheck(NameCheck check) { m_nameCheck = std::move(check); }

    void SetName(const QString& name);
    void Clear();
    QString Message() const;

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QPushButton* SignInButton() const { return m_pSignIn; }

signals:
    // The answer fitted an active account, now the signed-in operator.
    void signedIn(const hv::SignedInOperator& who);

private:
    void ShowMessage(const QString& text);

    QLineEdit* m_pName;
    QLineEdit* m_pPassword;
    QPushButton* m_pSignIn;
    QLabel* m_pMessage;
    QTimer* m_pWaitTimer;
    NameCheck m_nameCheck;
};
