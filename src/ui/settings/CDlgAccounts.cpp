/*
 * Lists every account as name, role and active state, with buttons that change them. Each change
 * runs on a connection of its own through ChangeAccounts, whose result is reduced to a refusal
 * text, empty on success. Reload then reads the accounts again and rebuilds the list, keeping the
 * chosen row by its name. ChosenName guards disable, enable and new password: with no row chosen
 * it shows a message and returns an empty name, and the caller stops.
 */
#include "ui/settings/CDlgAccounts.h"

#include "access/Accounts.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/settings/CDlgAccountForm.h"
#include "ui/widgets/UiText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// In the order of the header labels set in the constructor.
enum Column { NameColumn, RoleColumn, ActiveColumn };

QPushButton* MakeButton(std::string_view caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(UiText(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Runs one change of the accounts on a connection of its own: the refusal's text, or empty.
template <typename Change> std::string ChangeAccounts(Change change) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    // A connection that cannot open is refused with its last error.
    if (!db.Open())
        return db.LastError();
    const hv::Outcome outcome = change(db);
    return outcome.ok ? std::string() : outcome.message;
}

} // namespace

CDlgAccounts::CDlgAccounts(QWidget* parent)
    : QDialog(parent), m_pList(new QTreeWidget(this)),
      m_pAdd(MakeButton(hv::texts::kAddAccountButton, QStringLiteral("addAccount"), this)),
      m_pDisable(
          MakeButton(hv::texts::kDisableAccountButton, QStringLiteral("disableAccount"), this)),
      m_pEnable(MakeButton(hv::texts::kEnableAccountButton, QStringLiteral("enableAccount"), this)),
      m_pPassword(
          MakeButton(hv::texts::kPasswordAccountButton, QStringLiteral("accountPassword"), this)),
      m_pClose(MakeButton(hv::texts::kCloseButton, QStringLiteral("closeAccounts"), this)) {
    setObjectName(QStringLiteral("accountsDialog"));
    setWindowTitle(UiText(hv::texts::kAccountsTitle));
    m_pList->setObjectName(QStringLiteral("accountList"));
    m_pList->setAccessibleName(UiText(hv::texts::kAccountsTitle));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({UiText(hv::texts::kAccountsColumnName),
                              UiText(hv::texts::kAccountsColumnRole),
                              UiText(hv::texts::kAccountsColumnActive)});
    m_pList->header()->setStretchLastSection(false);
    // The name column takes the spare width; the other two keep theirs.
    m_pList->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_pList->setMinimumSize(420, 240);

    connect(m_pAdd, &QPushButton::clicked, this, &CDlgAccounts::OnAdd);
    connect(m_pDisable, &QPushButton::clicked, this, &CDlgAccounts::OnDisable);
    connect(m_pEnable, &QPushButton::clicked, this, &CDlgAccounts::OnEnable);
    connect(m_pPassword, &QPushButton::clicked, this, &CDlgAccounts::OnPassword);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_pAdd, m_pDisable, m_pEnable, m_pPassword})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_pClose);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    // If this read fails the message shows, but the dialog is still built, with an empty list.
    Reload();
}

bool CDlgAccounts::Reload() {
    // The chosen name is saved first, because clear() deletes the current item.
    const QString chosen =
        m_pList->currentItem() ? m_pList->currentItem()->text(NameColumn) : QString();
    m_pList->clear();
    hv::CAdoDb db;
    db.KeepFailures(true);
    std::optional<std::vector<hv::Account>> accounts;
    if (db.Open())
        accounts = hv::ListAccounts(db);
    // Empty both when the connection fails to open and when listing fails.
    if (!accounts) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kAccountsUnreadable)));
        return false;
    }
    for (const hv::Account& account : *accounts) {
        auto* item = new QTreeWidgetItem(
            m_pList,
            {QString::fromStdString(account.name), UiText(hv::RoleTitle(account.role)),
             UiText(account.active ? hv::texts::kAccountActive : hv::texts::kAccountDisabled)});
        // With duplicate names, the last matching row becomes current.
        if (item->text(NameColumn) == chosen)
            m_pList->setCurrentItem(item);
    }
    return true;
}

QString CDlgAccounts::ChosenName() const {
    const QTreeWidgetItem* item = m_pList->currentItem();
    if (item == nullptr) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kPickAccount)));
        return {};
    }
    return item->text(NameColumn);
}

// The form's action performs the insert; the form closes only once the insert succeeds, and only
// then is the list reloaded.
void CDlgAccounts::OnAdd() {
    CDlgAccountForm form(
        [](const CDlgAccountForm::Answer& answer) {
            return ChangeAccounts([&answer](hv::CAdoDb& db) {
                return hv::AddAccount(db, answer.name, answer.role, answer.password);
            });
        },
        this);
    if (form.exec() == QDialog::Accepted)
        Reload();
}

void CDlgAccounts::OnDisable() {
    SetActive(false);
}

void CDlgAccounts::OnEnable() {
    SetActive(true);
}

void CDlgAccounts::SetActive(bool active) {
    const QString name = ChosenName();
    if (name.isEmpty())
        return;
    const std::string refusal = ChangeAccounts(
        [&](hv::CAdoDb& db) { return hv::SetAccountActive(db, name.toStdString(), active); });
    // The list is reloaded even after a refusal, so it shows the stored state.
    if (!refusal.empty())
        hv::ShowMessage(refusal);
    Reload();
}

void CDlgAccounts::OnPassword() {
    // A chosen row whose name is empty also stops here, with no message.
    const QString name = ChosenName();
    if (name.isEmpty())
        return;
    CDlgAccountForm form(
        name,
        [](const CDlgAccountForm::Answer& answer) {
            return ChangeAccounts([&answer](hv::CAdoDb& db) {
                return hv::SetAccountPassword(db, answer.name, answer.password);
            });
        },
        this);
    // A new password changes nothing the list shows, so there is no reload.
    form.exec();
}
