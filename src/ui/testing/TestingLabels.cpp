/*
 * Builds the QLabel children of the test dialog that sit around its displays, all placed at fixed
 * dialog coordinates. The constructor creates the title band first, with the red notice only when
 * the simulated sensor is in use, and then the captions and a hidden time-left label. SetPerson
 * stores the heading and lays the band out again, so the name is re-elided each time against the
 * width the notice leaves. ShowTimeLeft turns a contact-tick count into seconds through TestRun,
 * and TimeLeft reads empty while that label is hidden.
 */
#include "ui/testing/TestingLabels.h"

#include "data/OperatorTexts.h"
#include "testing/SimulatedHid.h"
#include "testing/TestRun.h"
#include "ui/widgets/UiText.h"

#include <QLabel>
#include <algorithm>

namespace {

// The title band: the person tested right of the dialog's title, the demonstration notice
// (when there is one) at its right end.
constexpr int kPersonLeft = 120; // the dialog's title, in any language, ends before it
constexpr int kBandTop = 3;
constexpr int kBandHeight = 24;
constexpr int kBandRight = 1056;
constexpr int kBandGap = 12;
constexpr int kPersonFontPixels = 15;
const QColor kDemoBannerBackground(176, 0, 0);

// Captions of the displays, in the colour of the printed "Contact count".
const QColor kCaptionColour(40, 64, 98);
constexpr int kCaptionFontPixels = 12;
constexpr QRect kCurvesCaption(379, 30, 300, 15);
constexpr QRect kTraceCaption(540, 303, 200, 16);
constexpr QRect kDigitsCaption(876, 303, 150, 16);
constexpr QRect kMeterCaptions[] = {{345, 505, 150, 16}, {873, 505, 150, 16}};
constexpr QRect kDisplaysNote(505, 503, 360, 28);
constexpr QRect kTimeLeft(537, 280, 299, 22);
constexpr int kTimeLeftFontPixels = 17;

// Every caption gets the same dark blue, bold, 12-pixel font. Callers change the font afterwards
// where a label differs. The object name lets a caption be found by name.
QLabel* Caption(QWidget* parent, const QString& text, const char* name, const QRect& place,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionColour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(kCaptionFontPixels);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TestingLabels::TestingLabels(QWidget& dialog) {
    CreateTitleBand(dialog);
    CreateCaptions(dialog);
}

void TestingLabels::SetPerson(const QString& heading) {
    m_heading = heading;
    LayOutTitleBand();
}

// The person tested, white on the title band, filled in once the person is read.
void TestingLabels::CreateTitleBand(QWidget& dialog) {
    m_pPerson = new QLabel(&dialog);
    m_pPerson->setObjectName(QStringLiteral("testedPerson"));
    QPalette palette = m_pPerson->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pPerson->setPalette(palette);
    QFont font = m_pPerson->font();
    font.setPixelSize(kPersonFontPixels);
    font.setBold(true);
    m_pPerson->setFont(font);
    m_pPerson->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (hv::DemoSensorInUse())
        CreateDemoBanner(dialog);
    // Runs once with an empty heading, so the band has its geometry before SetPerson is called.
    // The notice has to exist before this call, because the layout reads its size hint.
    LayOutTitleBand();
}

// The person's name takes what the demonstration notice leaves of the band; a name too
// long for it ends in "...", the whole of it in the tooltip.
void TestingLabels::LayOutTitleBand() {
    int right = kBandRight;
    if (m_pDemoBanner) {
        // The notice takes its text width plus 12 pixels on each side, capped at 1056 - 120 - 200
        // = 736. For example, a hint of 150 gives a width of 174, the notice at x 882, right at
        // 870, and 750 pixels for the name. At the cap the name still keeps 188 pixels.
        const int width = std::min(m_pDemoBanner->sizeHint().width() + 2 * kBandGap,
                                   kBandRight - kPersonLeft - 200);
        m_pDemoBanner->setGeometry(kBandRight - width, kBandTop, width, kBandHeight);
        right = kBandRight - width - kBandGap;
    }
    const int width = right - kPersonLeft;
    m_pPerson->setGeometry(kPersonLeft, kBandTop, width, kBandHeight);
    // The shown text is elided to the label's own width, while the tooltip and accessible name
    // keep the full heading. An empty heading shows nothing.
    m_pPerson->setText(
        QFontMetrics(m_pPerson->font()).elidedText(m_heading, Qt::ElideRight, width));
    m_pPerson->setToolTip(m_heading);
    m_pPerson->setAccessibleName(m_heading);
}

void TestingLabels::CreateCaptions(QWidget& dialog) {
    Caption(&dialog, UiText(hv::texts::kCaptionCurves), "curvesCaption", kCurvesCaption);
    Caption(&dialog, UiText(hv::texts::kCaptionTrace), "traceCaption", kTraceCaption);
    Caption(&dialog, UiText(hv::texts::kCaptionDigits), "digitsCaption", kDigitsCaption);
    // Both meters share one text template, filled with "1" or "2".
    for (int i = 0; i < 2; ++i)
        Caption(&dialog, UiFilled(hv::texts::kCaptionMeter, {std::to_string(i + 1)}),
                i == 0 ? "meterCaption1" : "meterCaption2", kMeterCaptions[i], Qt::AlignCenter);
    QLabel* note = Caption(&dialog, UiText(hv::texts::kDisplaysNote), "displaysNote", kDisplaysNote,
                           Qt::AlignCenter);
    note->setWordWrap(true);
    // The note overrides Caption's font: not bold and one pixel smaller. Word wrap lets it use the
    // 28-pixel height.
    QFont plain = note->font();
    plain.setBold(false);
    plain.setPixelSize(kCaptionFontPixels - 1);
    note->setFont(plain);

    m_pTimeLeft = Caption(&dialog, QString(), "timeLeft", kTimeLeft, Qt::AlignCenter);
    // Stays bold but larger. It remains hidden until the first ShowTimeLeft.
    QFont large = m_pTimeLeft->font();
    large.setPixelSize(kTimeLeftFontPixels);
    m_pTimeLeft->setFont(large);
    m_pTimeLeft->hide();
}

void TestingLabels::ShowTimeLeft(int ticks) {
    m_pTimeLeft->setText(UiFilled(hv::texts::kTestingTimeLeft,
                                  {std::to_string(hv::TestRun::RemainingContactSeconds(ticks))}));
    m_pTimeLeft->show();
}

void TestingLabels::HideTimeLeft() {
    m_pTimeLeft->hide();
}

QString TestingLabels::TimeLeft() const {
    // isHidden reflects the explicit hide and show calls, so the text is reported once
    // ShowTimeLeft has run, even before the dialog itself is visible.
    return m_pTimeLeft->isHidden() ? QString() : m_pTimeLeft->text();
}

// In the title band, white on red: a demonstration must never pass for a test.
void TestingLabels::CreateDemoBanner(QWidget& dialog) {
    // Without autoFillBackground the label would not paint its Window colour, and the red
    // background would not appear.
    m_pDemoBanner = new QLabel(UiText(hv::texts::kDemoSensorBanner), &dialog);
    m_pDemoBanner->setObjectName(QStringLiteral("demoBanner"));
    m_pDemoBanner->setAlignment(Qt::AlignCenter);
    m_pDemoBanner->setAutoFillBackground(true);
    QPalette palette = m_pDemoBanner->palette();
    palette.setColor(QPalette::Window, kDemoBannerBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pDemoBanner->setPalette(palette);
    QFont bold = m_pDemoBanner->font();
    bold.setBold(true);
    m_pDemoBanner->setFont(bold);
}

QString TestingLabels::DemoBanner() const {
    return m_pDemoBanner ? m_pDemoBanner->text() : QString();
}
