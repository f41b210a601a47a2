#pragma once

#include "access/Roles.h"

#include <QDialog>
#include <functional>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for a new account (name, role, password twice) or for a new password of one account
// (twice). OK hands the answers to the action given; its refusal shows in the window, which
// stays open for another answer.
class CDlgAccountForm : public QDialog {
    Q_OBJECT

public:
    struct Answer {
        std::string name;
        hv::Role role = hv::Role::Operator;
        std::string password;
    };
    // Carries out the answer; the refusal's text, or an empty text when it was done.
    using Action = std::function<std::string(const Answer&)>;

    // A new account.
    CDlgAccountForm(Action action, QWidget* parent);
    // A new password for the account named.
    CDlgAccountForm(const QString& name, Action action, QWidget* parent);

    QLineEdit* NameEdit() const { return m_pName; }
    QComboBox* RoleBox() const { return m_pRole; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QLineEdit* AgainEdit() const { return m_pAgain; }
    QString Message() const;
    void Submit();

private:
    CDlgAccountForm(const QString* fixedName, Action action, QWidget* parent);

    Action m_action;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pRole = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pAgain = nullptr;
    QLabel* m_pMessage = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};
