/*
 * Builds the account dialog in one of two shapes, chosen by whether a fixed name is passed. With a
 * name, the name field is read-only and there is no role box; without one, the name is typed and a
 * role box offers Operator and Administrator. OK runs Submit, which checks that both passwords
 * match and then hands the answers to the action. An empty reply accepts the dialog; any other
 * text appears under the fields and the dialog stays open.
 */
#include "ui/settings/CDlgAccountForm.h"

#include "data/OperatorTexts.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/widgets/UiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* PasswordField(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// Both public constructors pass through the private one; a null name pointer means a new account.
CDlgAccountForm::CDlgAccountForm(Action action, QWidget* parent)
    : CDlgAccountForm(nullptr, std::move(action), parent) {}

CDlgAccountForm::CDlgAccountForm(const QString& name, Action action, QWidget* parent)
    : CDlgAccountForm(&name, std::move(action), parent) {}

CDlgAccountForm::CDlgAccountForm(const QString* fixedName, Action action, QWidget* parent)
    : QDialog(parent), m_action(std::move(action)) {
    setObjectName(QStringLiteral("accountForm"));
    auto* fields = new QFormLayout;
    if (fixedName) {
        setWindowTitle(UiFilled(hv::texts::kSetPasswordTitle, {fixedName->toStdString()}));
        m_pName = new QLineEdit(*fixedName, this);
        m_pName->setReadOnly(true);
    } else {
        setWindowTitle(UiText(hv::texts::kAddAccountTitle));
        m_pName = new QLineEdit(this);
        m_pRole = new QComboBox(this);
        m_pRole->setObjectName(QStringLiteral("accountRole"));
        // Each item carries its role as an int, which Submit casts back.
        for (const hv::Role role : {hv::Role::Operator, hv::Role::Administrator})
            m_pRole->addItem(UiText(hv::RoleTitle(role)), static_cast<int>(role));
    }
    m_pName->setObjectName(QStringLiteral("accountName"));
    m_pName->setMinimumWidth(240);
    m_pPassword = PasswordField(QStringLiteral("accountPassword"), this);
    m_pAgain = PasswordField(QStringLiteral("accountPasswordAgain"), this);
    fields->addRow(UiText(hv::texts::kNameLabel), m_pName);
    // m_pRole stays null in the password form, so there is no role row and Answer.role keeps its
    // default.
    if (m_pRole)
        fields->addRow(UiText(hv::texts::kRoleLabel), m_pRole);
    fields->addRow(UiText(hv::texts::kPasswordLabel), m_pPassword);
    fields->addRow(UiText(hv::texts::kPasswordAgainLabel), m_pAgain);

    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("accountMessage"));
    m_pMessage->setWordWrap(true);
    // Plain text, so a refusal is never read as rich text.
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->hide();
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CDlgAccountForm::Submit);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pButtons);
    // A fixed size lets the dialog grow when the message label appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CDlgAccountForm::Message() const {
    return m_pMessage->text();
}

void CDlgAccountForm::Submit() {
    std::string refusal;
    // A mismatch is refused here, without calling the action.
    if (m_pPassword->text() != m_pAgain->text()) {
        refusal = hv::texts::kPasswordsDiffer;
    } else {
        Answer answer;
        answer.name = m_pName->text().toStdString();
        if (m_pRole)
            answer.role = static_cast<hv::Role>(m_pRole->currentData().toInt());
        answer.password = m_pPassword->text().toStdString();
        refusal = m_action(answer);
    }
    if (refusal.empty()) {
        accept();
        return;
    }
    // After any refusal both password fields are emptied, so both must be typed again.
    m_pPassword->clear();
    m_pAgain->clear();
    m_pMessage->setText(DataText(refusal));
    m_pMessage->show();
    m_pPassword->setFocus();
}
