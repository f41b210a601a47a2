/*
 * Lays out the strip as one row: an optional bold red demo label, the operator label, the grey
 * notice that takes the spare width, and the command message label. The operator and message
 * labels are each shown only while they hold text, so an empty text hides them. The strip's height
 * is fixed to one font line plus padding.
 */
#include "ui/app/CStusBar.h"

#include "data/OperatorTexts.h"
#include "testing/SimulatedHid.h"
#include "ui/app/ControlIds.h"
#include "ui/widgets/UiText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const QColor kNoticeColor(128, 128, 128);
const QColor kDemoColor(176, 0, 0);
constexpr int kVerticalPadding = 6;
constexpr int kDemoMargin = 8;
} // namespace

CStusBar::CStusBar(QWidget* parent)
    : QWidget(parent), m_pOperator(new QLabel(this)), m_pNotice(new QLabel(this)),
      m_pMessage(new QLabel(this)) {
    // The name is built from the control id, giving for example "stc1168", so other code can find
    // the label by ctl::StatusText.
    m_pNotice->setObjectName(QStringLiteral("stc%1").arg(ctl::StatusText));
    // The notice is filled once here and is not updated later.
    m_pNotice->setText(QStringLiteral("%1    %2    %3")
                           .arg(UiText(hv::texts::kStatusNotice), VersionLine(), RegisterLine()));
    m_pNotice->setAlignment(Qt::AlignCenter);
    // A long server name must not hold the main window wider than the operator makes it.
    m_pNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette palette = m_pNotice->palette();
    palette.setColor(QPalette::WindowText, kNoticeColor);
    m_pNotice->setPalette(palette);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The demo label exists only if the simulated sensor is in use when the strip is built;
    // otherwise m_pDemo stays nullptr, which DemoNotice checks.
    if (hv::DemoSensorInUse()) {
        m_pDemo = new QLabel(UiText(hv::texts::kDemoSensorStatus), this);
        m_pDemo->setObjectName(QStringLiteral("demoNotice"));
        QFont bold = m_pDemo->font();
        bold.setBold(true);
        m_pDemo->setFont(bold);
        QPalette demo = m_pDemo->palette();
        demo.setColor(QPalette::WindowText, kDemoColor);
        m_pDemo->setPalette(demo);
        layout->addSpacing(kDemoMargin);
        layout->addWidget(m_pDemo);
    }
    m_pOperator->setObjectName(QStringLiteral("operatorNotice"));
    // Plain text, so markup in an operator's name is shown as written.
    m_pOperator->setTextFormat(Qt::PlainText);
    m_pOperator->hide();
    layout->addSpacing(kDemoMargin);
    layout->addWidget(m_pOperator);
    // Stretch 1 lets the notice take whatever width the other labels leave.
    layout->addWidget(m_pNotice, 1);
    m_pMessage->setObjectName(QStringLiteral("commandMessage"));
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->hide();
    layout->addWidget(m_pMessage);
    layout->addSpacing(kDemoMargin);
    // The height follows the widget's font, so a larger font gives a taller strip.
    setFixedHeight(fontMetrics().height() + kVerticalPadding);
}

void CStusBar::ShowMessage(const QString& text) {
    m_pMessage->setText(text);
    m_pMessage->setToolTip(text);
    // The tooltip repeats the text in full; an empty text hides the label.
    m_pMessage->setVisible(!text.isEmpty());
}

QString CStusBar::Message() const {
    return m_pMessage->text();
}

QString CStusBar::Text() const {
    return m_pNotice->text();
}

QString CStusBar::DemoNotice() const {
    return m_pDemo ? m_pDemo->text() : QString();
}

void CStusBar::ShowOperator(const QString& text) {
    m_pOperator->setText(text);
    m_pOperator->setVisible(!text.isEmpty());
}

QString CStusBar::OperatorText() const {
    return m_pOperator->text();
}
