/*
 * Shows a column of buttons, each opening one settings dialog modally. Each dialog is a local
 * instance destroyed when it closes, so its settings are read afresh on every opening. The
 * accounts button is gated by the ManageAccounts action, and RunAccounts checks that action again
 * before opening the window. A call that does not come from the button is therefore refused too.
 * SizeButtons gives every button the same fixed size.
 */
#include "ui/settings/CDlgSetting.h"

#include "ui/access/AccessWindowTexts.h"
#include "ui/settings/CDlgAccounts.h"
#include "ui/settings/CDlgSetPref.h"
#include "ui/settings/CDlgSetRept.h"
#include "ui/settings/CDlgSetSens.h"
#include "ui/widgets/DrawnText.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 32;

// The buttons stand one above the other, all as wide as the widest text needs.
void SizeButtons(std::initializer_list<QPushButton*> buttons) {
    // The width comes from WidestButtonWidth, with kButtonWidth passed along with the buttons;
    // every button then shares that width and the fixed height.
    const int width = WidestButtonWidth(buttons, kButtonWidth);
    for (QPushButton* button : buttons)
        button->setFixedSize(width, kButtonHeight);
}

} // namespace

CDlgSetting::CDlgSetting(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Personalization"));
    m_pReportSetting = new QPushButton(tr("Display Report Setting(&R)"), this);
    m_pPreferences = new QPushButton(tr("Preferences(&S)"), this);
    m_pSensitivity = new QPushButton(tr("Sensitivity Adjustment(&L)"), this);
    m_pAccounts = new QPushButton(UiText(hv::texts::kAccountsButton), this);
    m_pAccounts->setObjectName(QStringLiteral("accountsButton"));
    GateButton(m_pAccounts, hv::Action::ManageAccounts);
    m_pExit = new QPushButton(tr("Exit(&E)"), this);

    connect(m_pReportSetting, &QPushButton::clicked, this, &CDlgSetting::RunReportSetting);
    connect(m_pPreferences, &QPushButton::clicked, this, &CDlgSetting::RunPreferences);
    connect(m_pSensitivity, &QPushButton::clicked, this, &CDlgSetting::RunSensitivity);
    connect(m_pAccounts, &QPushButton::clicked, this, &CDlgSetting::RunAccounts);
    connect(m_pExit, &QPushButton::clicked, this, &QDialog::reject);

    SizeButtons({m_pReportSetting, m_pPreferences, m_pSensitivity, m_pAccounts, m_pExit});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    // The four dialog buttons come first; Exit follows after an extra gap.
    for (QPushButton* button : {m_pReportSetting, m_pPreferences, m_pSensitivity, m_pAccounts})
        layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(m_pExit, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgSetting::RunReportSetting() {
    // A new dialog each time, so its constructor loads the current stored settings on every
    // opening.
    CDlgSetRept dialog(this);
    dialog.exec();
}

void CDlgSetting::RunPreferences() {
    CDlgSetPref dialog(this);
    dialog.exec();
}

void CDlgSetting::RunSensitivity() {
    CDlgSetSens dialog(this);
    dialog.exec();
}

void CDlgSetting::RunAccounts() {
    // Checked here as well as by the gate on the button, so a direct call without the permission
    // opens nothing.
    if (!ActionAllowed(hv::Action::ManageAccounts))
        return;
    CDlgAccounts dialog(this);
    dialog.exec();
}
