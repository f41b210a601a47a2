/*
 * Builds the sign-in dialog as one fixed-size column: a large bold program name, a heading, the
 * sign-in form and an Exit button. The form's signedIn signal accepts the dialog and Exit rejects
 * it; what accepting or rejecting leads to is left to whoever shows the dialog.
 */
#include "ui/access/CDlgSignIn.h"

#include "data/OperatorTexts.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/access/SignInForm.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSignIn::CDlgSignIn(QWidget* parent)
    : QDialog(parent), m_pForm(new SignInForm(this)),
      m_pExit(new QPushButton(UiText(hv::texts::kExitButton), this)) {
    setObjectName(QStringLiteral("signInWindow"));
    setWindowTitle(UiText(hv::texts::kProductName) + QStringLiteral(" - ") +
                   UiText(hv::texts::kSignInTitle));
    setWindowIcon(ProgramIcon());
    m_pExit->setObjectName(QStringLiteral("signInExit"));
    // Keeps Exit from becoming the dialog's default button, so pressing Enter in the form never
    // triggers Exit.
    m_pExit->setAutoDefault(false);

    auto* title = new QLabel(UiText(hv::texts::kProductName), this);
    QFont big = title->font();
    // The program name is drawn at 1.6 times the normal font size: a 9-point font becomes 14.4
    // points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    auto* heading = new QLabel(UiText(hv::texts::kSignInHeading), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(heading);
    layout->addWidget(m_pForm);
    layout->addWidget(m_pExit, 0, Qt::AlignLeft);
    // The window takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_pExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pForm, &SignInForm::signedIn, this, &QDialog::accept);
}
