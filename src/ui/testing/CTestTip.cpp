/*
 * Shows a frameless modal prompt before a test: a picture, an instruction and two buttons. Start
 * accepts and Cancel rejects, so the caller acts on the result of exec. Start is the default
 * button, so Enter accepts, and Escape rejects through QDialog.
 */
#include "ui/testing/CTestTip.h"

#include "ui/widgets/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPicture = 141;
}

CTestTip::CTestTip(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CTestTip"));
    // The selector names the dialog's object, so the border is drawn around the frameless window
    // only and not around its children.
    setStyleSheet(QStringLiteral("#CTestTip { border: 1px solid #5c80b0; }"));

    auto* picture = new QLabel(this);
    picture->setPixmap(BitmapPicture(kPicture));
    picture->setAlignment(Qt::AlignCenter);

    auto* text = new QLabel(tr("Place your pulse on the silver buttons to start the test"), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);

    m_pStart = new QPushButton(tr("Start Test(&Y)"), this);
    m_pCancel = new QPushButton(tr("Cancel Test(&N)"), this);
    // This makes Enter press Start.
    m_pStart->setDefault(true);
    connect(m_pStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pStart);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(picture);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Start has the focus when the prompt opens.
    m_pStart->setFocus();
}
