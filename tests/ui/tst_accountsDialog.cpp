/*
 * Qt UI tests for the accounts dialog. Each test starts from a fresh installation that holds one
 * administrator account, signed in, with accounts required. The test then drives CDlgAccounts
 * through its handlers and reads the list back as text rows. Forms that the dialog opens are
 * filled inside a ModalDriver callback, and refusals are checked through the recording message
 * sink. cleanup undoes the sign-in and the accounts requirement before dropping the installation,
 * so no test inherits another's session.
 */
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "access/Accounts.h"
#include "access/Session.h"
#include "data/AdoDb.h"
#include "ui/settings/CDlgAccountForm.h"
#include "ui/settings/CDlgAccounts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

// The one account every test starts with: init adds it to the fresh database and signs it in with
// the administrator role.
const std::string kAdmin = "Ada Admin";
const std::string kAdminPassword = "admin-password-1";

// The rows of the list as "name|role|active".
QStringList Rows(const CDlgAccounts& dialog) {
    QStringList rows;
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog.List()->topLevelItem(i);
        // Columns 0, 1 and 2 are joined with '|', so the fresh list compares equal to the single
        // row for the administrator, with role administrator and active yes.
        rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    }
    return rows;
}

// findItems searches column 0, the name column. If nothing matches, QVERIFY returns from this
// helper only, so the caller goes on, with the test already marked failed.
void Choose(CDlgAccounts& dialog, const QString& name) {
    const QList<QTreeWidgetItem*> found = dialog.List()->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    dialog.List()->setCurrentItem(found.front());
}

// Types the password and its repeat, then submits; callers read form.Message() afterwards to learn
// why a submission was refused.
void Fill(CDlgAccountForm& form, const QString& password, const QString& again) {
    form.PasswordEdit()->setText(password);
    form.AgainEdit()->setText(again);
    form.Submit();
}

} // namespace

class TestAccountsDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addsAnAccountAfterRefusingBadPasswords();
    void disablesAndEnablesButKeepsAnActiveAdministrator();
    void setsAPasswordThatSignsIn();

private:
    // The installation owns the database that init fills; cleanup drops it after the sink.
    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
};

void TestAccountsDialog::init() {
    m_install = std::make_unique<hv::test::TestInstallation>();
    m_sink = std::make_unique<hv::test::RecordingSink>();
    hv::CAdoDb db;
    QVERIFY(db.Open());
    // The account must exist before any dialog is built, since a new dialog already lists it.
    QVERIFY(hv::AddAccount(db, kAdmin, hv::Role::Administrator, kAdminPassword).ok);
    hv::SetAccountsRequired(true);
    hv::SetSignedInOperator(hv::SignedInOperator{1, kAdmin, hv::Role::Administrator});
}

void TestAccountsDialog::cleanup() {
    // Undoes init in reverse order: the session, then the requirement, then the sink and the
    // installation.
    hv::SetSignedInOperator(std::nullopt);
    hv::SetAccountsRequired(false);
    m_sink.reset();
    m_install.reset();
}

void TestAccountsDialog::addsAnAccountAfterRefusingBadPasswords() {
    CDlgAccounts dialog;
    QCOMPARE(Rows(dialog), QStringList{"Ada Admin|administrator|yes"});
    QStringList messages;
    // Runs on the form that OnAdd opens and makes three submissions in turn on that one form; only
    // the last one matches and is long enough.
    ModalDriver driver([&messages](QWidget* modal) {
        auto* form = qobject_cast<CDlgAccountForm*>(modal);
        QVERIFY(form);
        // The quotes inside the name check that it reaches the list unchanged.
        form->NameEdit()->setText(QStringLiteral("Nina \"Night\" Nurse"));
        form->RoleBox()->setCurrentIndex(form->RoleBox()->findText("operator"));
        Fill(*form, "nine-char", "nine-char"); // one short of the least
        messages << form->Message();
        Fill(*form, "long-enough-1", "long-enough-2");
        messages << form->Message();
        // Still visible after both refusals, so neither of them closed the form.
        QVERIFY(form->isVisible());
        Fill(*form, "long-enough-1", "long-enough-1");
    });
    dialog.OnAdd();
    QVERIFY(driver.Handled());
    QCOMPARE(messages.size(), 2);
    // The short-password message is only checked for being non-empty; the mismatch message is
    // checked word for word.
    QVERIFY(!messages[0].isEmpty());
    QCOMPARE(messages[1], QStringLiteral("The two passwords differ."));
    // The new account comes after the administrator, with the chosen role, and active.
    QCOMPARE(Rows(dialog),
             (QStringList{"Ada Admin|administrator|yes", "Nina \"Night\" Nurse|operator|yes"}));
}

void TestAccountsDialog::disablesAndEnablesButKeepsAnActiveAdministrator() {
    {
        // The braces end this CAdoDb before the dialog is built.
        hv::CAdoDb db;
        QVERIFY(db.Open());
        QVERIFY(hv::AddAccount(db, "Olaf", hv::Role::Operator, "olaf-password").ok);
    }
    CDlgAccounts dialog;
    Choose(dialog, "Olaf");
    dialog.OnDisable();
    QVERIFY(Rows(dialog).contains("Olaf|operator|no"));
    Choose(dialog, "Olaf");
    dialog.OnEnable();
    QVERIFY(Rows(dialog).contains("Olaf|operator|yes"));
    // Neither disabling nor enabling an ordinary operator put up a message.
    QVERIFY(m_sink->messages.empty());

    // The last active administrator stays: the refusal is shown and nothing changes.
    Choose(dialog, QString::fromStdString(kAdmin));
    dialog.OnDisable();
    // Exactly one message, the refusal; its wording is not checked here.
    QCOMPARE(m_sink->messages.size(), std::size_t{1});
    QVERIFY(Rows(dialog).contains("Ada Admin|administrator|yes"));

    // Nothing chosen: the dialog says so.
    m_sink->messages.clear();
    // Clearing the current item is the nothing-chosen case.
    dialog.List()->setCurrentItem(nullptr);
    dialog.OnDisable();
    QCOMPARE(m_sink->messages, std::vector<std::string>{"Choose an account in the list first."});
}

void TestAccountsDialog::setsAPasswordThatSignsIn() {
    {
        hv::CAdoDb db;
        QVERIFY(db.Open());
        QVERIFY(hv::AddAccount(db, "Olaf", hv::Role::Operator, "olaf-password").ok);
    }
    CDlgAccounts dialog;
    Choose(dialog, "Olaf");
    ModalDriver driver([](QWidget* modal) {
        auto* form = qobject_cast<CDlgAccountForm*>(modal);
        QVERIFY(form);
        // For an existing account the form shows the name read-only, so only the password can
        // change.
        QCOMPARE(form->NameEdit()->text(), QStringLiteral("Olaf"));
        QVERIFY(form->NameEdit()->isReadOnly());
        Fill(*form, "a-new-password", "a-new-password");
    });
    dialog.OnPassword();
    QVERIFY(driver.Handled());
    // Signs the administrator out before the changed account is tried, so each SignIn starts with
    // no session.
    hv::SetSignedInOperator(std::nullopt);
    QVERIFY(!hv::SignIn("Olaf", "olaf-password").ok);
    // The old password no longer works and the new one does.
    QVERIFY(hv::SignIn("Olaf", "a-new-password").ok);
}

// QTEST_MAIN, not the GUI-less form, because the dialogs are widgets.
QTEST_MAIN(TestAccountsDialog)
#include "tst_accountsDialog.moc"
