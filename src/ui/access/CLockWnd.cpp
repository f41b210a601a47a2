/*
 * Builds the lock window: a frameless, stay-on-top, application-modal window painted in a dark
 * colour, with a light panel in the middle that holds a heading, a line naming the locked operator
 * and a sign-in form. Cover stretches the window over all screens and gives the password field
 * focus. Close requests are refused until Release sets m_bReleased. The form's name check,
 * CheckName, accepts the locked operator's own name without a database lookup; any other name is
 * accepted only if it belongs to an active administrator in the account list.
 */
#include "ui/access/CLockWnd.h"

#include "access/Accounts.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/access/SignInForm.h"
#include "ui/widgets/UiText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QColor kBackground(28, 40, 56);
const QColor kPanel(240, 240, 240);
constexpr int kPanelMargin = 28;

} // namespace

CLockWnd::CLockWnd(const hv::SignedInOperator& lockedFor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_lockedFor(lockedFor), m_pForm(nullptr) {
    setObjectName(QStringLiteral("lockWindow"));
    setWindowTitle(UiText(hv::texts::kLockedTitle));
    setWindowModality(Qt::ApplicationModal);
    // paintEvent fills every pixel with kBackground, so Qt does not need to clear the window
    // before painting it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("lockPanel"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kPanel);
    panel->setPalette(palette);

    auto* heading = new QLabel(UiText(hv::texts::kLockedHeading), panel);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    const std::string name = m_lockedFor.name;
    // kLockedBy names %1 twice, so the same name is passed twice.
    auto* who = new QLabel(UiFilled(hv::texts::kLockedBy, {name, name}), panel);
    who->setObjectName(QStringLiteral("lockedBy"));
    who->setWordWrap(true);
    // Plain text makes a name containing markup show as typed, not as rich text.
    who->setTextFormat(Qt::PlainText);
    m_pForm = new SignInForm(panel);
    // The locked operator's name is filled in already, so that operator only has to type the
    // password.
    m_pForm->SetName(QString::fromStdString(name));
    m_pForm->SetNameCheck([this](const std::string& entered) { return CheckName(entered); });

    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    inner->setSpacing(12);
    inner->addWidget(heading);
    inner->addWidget(who);
    inner->addWidget(m_pForm);
    // Fixes the panel at its natural width plus 80 pixels, which gives the word-wrapped line a
    // fixed width to wrap at.
    panel->setFixedWidth(panel->sizeHint().width() + 80);

    auto* outer = new QVBoxLayout(this);
    // A stretch of 1 above and 2 below places the panel about a third of the way down the screen,
    // not in the middle.
    outer->addStretch(1);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    outer->addStretch(2);
}

QColor CLockWnd::Background() {
    return kBackground;
}

void CLockWnd::Cover() {
    // One window over the bounding box of every screen.
    QRect all;
    // Screen geometries are united in desktop coordinates: a 1920x1080 screen at 0,0 and a
    // 1280x1024 screen at 1920,0 give one rectangle of 3200x1080 at 0,0.
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    setGeometry(all);
    show();
    raise();
    activateWindow();
    m_pForm->PasswordEdit()->setFocus();
}

void CLockWnd::Release() {
    m_bReleased = true;
    close();
}

std::optional<QString> CLockWnd::CheckName(const std::string& name) const {
    if (name == m_lockedFor.name)
        return std::nullopt;
    hv::CAdoDb db;
    db.KeepFailures(true);
    std::optional<std::vector<hv::Account>> accounts;
    if (db.Open())
        accounts = hv::ListAccounts(db);
    // If the database cannot be opened or the list cannot be read, accounts stays empty and every
    // other name is refused.
    if (accounts)
        for (const hv::Account& account : *accounts)
            if (account.name == name && account.active && account.role == hv::Role::Administrator)
                return std::nullopt;
    return UiText(hv::texts::kUnlockRefused);
}

void CLockWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
}

void CLockWnd::closeEvent(QCloseEvent* event) {
    // Close requests are ignored until Release sets m_bReleased.
    if (m_bReleased)
        event->accept();
    else
        event->ignore();
}

// Escape would close a dialog; here it does nothing.
void CLockWnd::keyPressEvent(QKeyEvent* event) {
    event->accept();
}
