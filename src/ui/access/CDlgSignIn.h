#pragma once

#include <QDialog>

class QPushButton;
class SignInForm;

// The window that stands before the main frame while the register has operator accounts:
// the program's name, the sign-in form and "Exit". It closes once someone has signed in;
// "Exit" or closing it ends the program.
class CDlgSignIn : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSignIn(QWidget* parent = nullptr);

    SignInForm* Form() const { return m_pForm; }
    QPushButton* ExitButton() const { return m_pExit; }

private:
    SignInForm* m_pForm;
    QPushButton* m_pExit;
};
