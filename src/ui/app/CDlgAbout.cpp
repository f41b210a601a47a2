/*
 * Builds the modal About dialog. The program icon sits on the left, and beside it a column holds
 * the product name in bold, the version line, the notice and the register line. A single OK button
 * accepts the dialog.
 */
#include "ui/app/CDlgAbout.h"

#include "data/OperatorTexts.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kProgramIcon = 128;
constexpr int kIconSide = 48;
constexpr int kNoticeWidth = 320;

QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

CDlgAbout::CDlgAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About %1").arg(UiText(hv::texts::kProductName)));

    auto* icon = MakeLabel(QString(), QStringLiteral("programIcon"), this);
    // Scaled to fit a 48-pixel square without distortion and with smoothing, so a non-square icon
    // keeps its proportions inside that square.
    icon->setPixmap(
        IconPicture(kProgramIcon)
            .scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignTop);

    auto* product = MakeLabel(UiText(hv::texts::kProductName), QStringLiteral("productName"), this);
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    auto* version = MakeLabel(VersionLine(), QStringLiteral("versionLine"), this);
    auto* notice = MakeLabel(UiText(hv::texts::kAboutNotice), QStringLiteral("noticeLine"), this);
    notice->setWordWrap(true);
    // With word wrap and a fixed width, a long notice or register line makes the dialog taller
    // instead of wider.
    notice->setFixedWidth(kNoticeWidth);
    auto* registerLine = MakeLabel(RegisterLine(), QStringLiteral("registerLine"), this);
    registerLine->setWordWrap(true);
    registerLine->setFixedWidth(kNoticeWidth);

    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(version);
    texts->addWidget(notice);
    texts->addWidget(registerLine);

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addSpacing(12);
    body->addLayout(texts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog takes the size its contents need, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
