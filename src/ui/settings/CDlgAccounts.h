#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// "Operator accounts": every account of the register with its role and whether it is
// active, and the commands to add one, disable or enable one and set its password. Accounts
// are never deleted, so the trail keeps naming them.
class CDlgAccounts : public QDialog {
    Q_OBJECT

public:
    explicit CDlgAccounts(QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_pList; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DisableButton() const { return m_pDisable; }
    QPushButton* EnableButton() const { return m_pEnable; }
    QPushButton* PasswordButton() const { return m_pPassword; }

    // Reads the accounts again; false (and said) when they could not be read.
    bool Reload();
    void OnAdd();
    void OnDisable();
    void OnEnable();
    void OnPassword();

private:
    void SetActive(bool active);
    // The name of the account chosen in the list; empty (and said) for none.
    QString ChosenName() const;

    QTreeWidget* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDisable;
    QPushButton* m_pEnable;
    QPushButton* m_pPassword;
    QPushButton* m_pClose;
};
