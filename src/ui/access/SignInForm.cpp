/*
 * Builds the name-and-password form and runs each attempt past a process-wide throttle and a
 * replaceable sign-in function. Attempt first asks the throttle, then the optional name check,
 * then the sign-in function. It records each success or counted failure in the throttle and emits
 * signedIn on success. RefreshWait turns the throttle's remaining wait into a disabled button and
 * a countdown message, which a one-second timer repaints while the wait lasts. All forms share the
 * throttle and the sign-in function, so a wait started in one form also holds in every other.
 */
#include "ui/access/SignInForm.h"

#include "common/Clock.h"
#include "data/OperatorTexts.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/widgets/UiText.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A function-local static, so the default exists before any form is built, and a replacement made
// through SetSignInFunction holds for every form until the next one.
SignInForm::SignInFunction& SignInFunctionInUse() {
    static SignInForm::SignInFunction signIn = [](const std::string& name,
                                                  const std::string& password) {
        return hv::SignIn(name, password);
    };
    return signIn;
}

constexpr int kFieldWidth = 260;
constexpr int kWaitTickMs = 1000;

} // namespace

// One throttle for the whole process: a failure counted in any form counts against every other
// form too.
hv::SignInThrottle& SignInForm::StationThrottle() {
    static hv::SignInThrottle throttle;
    return throttle;
}

void SignInForm::SetSignInFunction(SignInFunction signIn) {
    SignInFunctionInUse() = std::move(signIn);
}

SignInForm::SignInForm(QWidget* parent)
    : QWidget(parent), m_pName(new QLineEdit(this)), m_pPassword(new QLineEdit(this)),
      m_pSignIn(new QPushButton(UiText(hv::texts::kSignInButton), this)),
      m_pMessage(new QLabel(this)), m_pWaitTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("signInForm"));
    m_pName->setObjectName(QStringLiteral("signInName"));
    m_pPassword->setObjectName(QStringLiteral("signInPassword"));
    m_pSignIn->setObjectName(QStringLiteral("signInButton"));
    m_pMessage->setObjectName(QStringLiteral("signInMessage"));
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pName->setMinimumWidth(kFieldWidth);
    m_pSignIn->setDefault(true);
    m_pMessage->setWordWrap(true);
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->hide();

    auto* fields = new QFormLayout;
    fields->addRow(UiText(hv::texts::kNameLabel), m_pName);
    fields->addRow(UiText(hv::texts::kPasswordLabel), m_pPassword);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pSignIn, 0, Qt::AlignRight);

    connect(m_pSignIn, &QPushButton::clicked, this, &SignInForm::Attempt);
    connect(m_pPassword, &QLineEdit::returnPressed, this, &SignInForm::Attempt);
    // Return in the name field only moves on to the password field; Return in the password field
    // makes the attempt.
    connect(m_pName, &QLineEdit::returnPressed, m_pPassword, qOverload<>(&QWidget::setFocus));
    // The countdown only repaints: how long is left always comes from the clock.
    m_pWaitTimer->setInterval(kWaitTickMs);
    connect(m_pWaitTimer, &QTimer::timeout, this, &SignInForm::RefreshWait);
    // Run once at construction so that a form opened while a wait is still running starts with the
    // button disabled and the countdown shown.
    RefreshWait();
}

void SignInForm::Attempt() {
    hv::SignInThrottle& throttle = StationThrottle();
    // During a wait the attempt is dropped without reading the fields; the call below only
    // repaints the countdown.
    if (throttle.WaitBeforeAttempt(hv::CurrentClock().Now()).count() > 0) {
        RefreshWait();
        return;
    }
    const std::string name = m_pName->text().toStdString();
    const std::string password = m_pPassword->text().toStdString();
    // Emptied before any check, so a refused or failed password never stays in the field.
    m_pPassword->clear();
    if (m_nameCheck) {
        // A refusal from the name check never reaches the sign-in function, yet it still counts as
        // a failure for the throttle.
        if (const std::optional<QString> refusal = m_nameCheck(name)) {
            throttle.RecordFailure(hv::CurrentClock().Now());
            ShowMessage(*refusal);
            RefreshWait();
            return;
        }
    }
    const hv::SignInResult result = SignInFunctionInUse()(name, password);
    if (result.ok) {
        throttle.RecordSuccess();
        ShowMessage(QString());
        emit signedIn(result.who);
        return;
    }
    // A register out of reach is no wrong answer: the operator may try again at once.
    if (!result.unreachable)
        throttle.RecordFailure(hv::CurrentClock().Now());
    ShowMessage(DataText(result.message));
    // Called after the refusal text is set: if this failure has started a wait, the countdown
    // message replaces the refusal.
    RefreshWait();
    m_pPassword->setFocus();
}

void SignInForm::RefreshWait() {
    const std::chrono::seconds wait = StationThrottle().WaitBeforeAttempt(hv::CurrentClock().Now());
    const bool waiting = wait.count() > 0;
    m_pSignIn->setEnabled(!waiting);
    if (waiting) {
        ShowMessage(UiFilled(hv::texts::kSignInWait, {std::to_string(wait.count())}));
        if (!m_pWaitTimer->isActive())
            m_pWaitTimer->start();
    } else if (m_pWaitTimer->isActive()) {
        m_pWaitTimer->stop();
        ShowMessage(QString());
    }
}

void SignInForm::SetName(const QString& name) {
    m_pName->setText(name);
}

void SignInForm::Clear() {
    m_pPassword->clear();
    ShowMessage(QString());
    RefreshWait();
}

QString SignInForm::Message() const {
    return m_pMessage->text();
}

void SignInForm::ShowMessage(const QString& text) {
    m_pMessage->setText(text);
    // An empty text hides the label, so it takes no room in the layout.
    m_pMessage->setVisible(!text.isEmpty());
}
