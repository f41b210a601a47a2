/*
 * Runs one person's test in a fixed-size frameless dialog. hv::TestRun does the work and reports
 * through Bridge, whose signals are queued onto the dialog's thread, where OnContactTick and
 * OnTestFinished update the displays. While a test runs, a 100 ms timer pulls meter, field-digit
 * and trace values through OnDisplayTick. paintEvent draws the background, button strip, level
 * bars, seven-segment readouts and trace from member state; the clip, wave, meters and stage
 * picture are child widgets that draw themselves. Which buttons are enabled marks the phase: Start
 * and Exit when idle, Cancel while running, Save when finished.
 */
#include "ui/testing/CTesting.h"

#include "common/OleDate.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "testing/Readouts.h"
#include "testing/SensorShared.h"
#include "ui/testing/CAnimateClip.h"
#include "ui/testing/CMainWave.h"
#include "ui/testing/CMeter.h"
#include "ui/testing/CTestTip.h"
#include "ui/testing/SoundEffectPlayer.h"
#include "ui/testing/TestingLabels.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/CPictureEx.h"
#include "ui/widgets/DisplayAccessible.h"
#include "ui/widgets/DrawnText.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// The dialog is fixed at this size; every position below is in its coordinates.
constexpr QSize kDialogSize(1064, 627);
constexpr int kBackground = 142;
constexpr int kFaceNormal = 194;
constexpr int kFacePressed = 227;
constexpr int kFaceDisabled = 228;
constexpr int kFirstIcon = 186;
constexpr int kFirstDisabledIcon = 190;
// The interval of the display timer that drives OnDisplayTick.
constexpr int kDisplayTickMs = 100;
constexpr int kButtonFontPixels = 20;
constexpr int kClipFrameWidth = 305;
const char* const kClipPicture = ":/bitmaps/clip185.png";

// Level bars: four rows of a 280-pixel bar with its caps, colour sets from bitmap 195 on.
constexpr int kBarsLeft = 24;
constexpr int kBarsTop = 520;
constexpr int kBarsPitch = 24;
constexpr int kBarWidth = 280;
constexpr int kFirstBarBitmap = 195;

// Seven-segment readouts.
constexpr QPoint kCounterDigits[] = {{393, 338}, {425, 338}, {457, 338}};
constexpr int kFieldDigitsX[] = {892, 925, 958, 991};
constexpr int kFieldDigitsY = 345;
const QColor kGreenLit(0, 255, 0), kGreenUnlit(0, 85, 0);
const QColor kRedLit(255, 0, 0), kRedUnlit(85, 0, 0);

constexpr int kLevelCaptionIndent = 6;
// Where the counter's and the field indicator's digits stand, for assistive technology.
constexpr QRect kCounterArea(393, 338, 96, 50);
constexpr QRect kFieldDigitsArea(892, 345, 131, 50);
// The buttons' text: from 20 pixels down until every English caption fits beside its icon.
constexpr int kSmallestButtonFontPixels = 12;
constexpr int kButtonTextMargin = 4;
// The buttons' row: an English button's size, the row's top, where it ends on the right, how
// far apart the buttons stand, and how far left a longer row may reach (clear of the bars).
constexpr QSize kButtonSize(145, 45);
constexpr int kButtonRowTop = 542;
constexpr int kButtonRowRight = 1020;
constexpr int kButtonGap = 30;
constexpr int kSmallestButtonGap = 6;
constexpr int kButtonRowLeftmost = 326;
// The strip the background draws behind the buttons, and how far it reaches past a button.
// A row of longer captions that starts left of it gets the strip drawn that far out.
constexpr QRect kButtonStrip(QPoint(338, 532), QPoint(1032, 597));
constexpr int kButtonStripMargin = 8;
const QColor kButtonStripFill(226, 234, 244);
const QColor kButtonStripEdge(176, 196, 222);

const QColor kTraceGrid(0, 130, 0);
const QColor kTraceLine(255, 255, 0);

// Each segment's outline is moved to x,y, outlined in black and filled with the lit or unlit shade
// of green or red, as hv::LitSegments sets it for the digit.
void DrawSegmentDigit(QPainter& painter, int digit, int x, int y, bool red) {
    const std::uint8_t lit = hv::LitSegments(digit);
    painter.setPen(QPen(Qt::black, 1));
    for (int s = 0; s < hv::kSegments; ++s) {
        const auto segment = static_cast<hv::Segment>(s);
        const hv::SegmentShape& shape = hv::SegmentOutline(segment);
        QPolygon polygon;
        for (int i = 0; i < shape.count; ++i)
            polygon << QPoint(x + shape.points[i].x, y + shape.points[i].y);
        const bool on = hv::IsLit(lit, segment);
        painter.setBrush(red ? (on ? kRedLit : kRedUnlit) : (on ? kGreenLit : kGreenUnlit));
        painter.drawPolygon(polygon);
    }
}

// The largest font up to the given one in which every English caption fits beside its icon
// in room pixels: the buttons' look. A translated caption keeps that font; its button grows.
QFont FittingButtonFont(QFont font, const std::vector<QString>& captions, int room) {
    // The size drops one pixel at a time until every caption fits. At 12 pixels the loop stops and
    // returns 12 whether or not the captions fit.
    for (; font.pixelSize() > kSmallestButtonFontPixels; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(captions.begin(), captions.end(), [&](const QString& text) {
            // The room beside the icon, less a 4-pixel margin on each side.
            return DrawnTextWidth(metrics, text) <= room - 2 * kButtonTextMargin;
        });
        if (fits)
            break;
    }
    return font;
}

} // namespace

// The buttons' row: each button as wide as its caption needs beside its icon, at least the
// English 145 pixels; the row keeps its right end and grows to the left, closing its gaps
// where it would reach the level bars.
void CTesting::PlaceButtons(int textRoom) {
    // The row's order from left to right, which is also the tab order.
    const std::array<CBtnIcon*, 4> row{m_pStart, m_pCancel, m_pSave, m_pExit};
    std::array<int, 4> widths{};
    int total = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // textRoom is the text room of a 145-pixel button, so only the overrun is added. Example:
        // room 90 and a 100-pixel caption give 100 + 8 - 90 + 145 = 163.
        const int needed = DrawnTextWidth(row[i]->fontMetrics(), row[i]->text()) +
                           2 * kButtonTextMargin - textRoom + kButtonSize.width();
        widths[i] = std::max(kButtonSize.width(), needed);
        total += widths[i];
    }
    const int gaps = static_cast<int>(row.size()) - 1;
    // The gap is spread from the free room and clamped to 6..30. Example: four 145-pixel buttons
    // total 580, (694 - 580) / 3 = 38, so the gap is 30 and the row starts at 1020 - 580 - 90 =
    // 350. A total of 660 gives a gap of 11 and a start of 327.
    const int gap = std::clamp((kButtonRowRight - kButtonRowLeftmost - total) / gaps,
                               kSmallestButtonGap, kButtonGap);
    int x = kButtonRowRight - total - gaps * gap;
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->setGeometry(x, kButtonRowTop, widths[i], kButtonSize.height());
        x += widths[i] + gap;
    }
}

// Hands what the test's workers report to the dialog's thread.
class CTesting::Bridge final : public hv::TestRunListener {
public:
    explicit Bridge(CTesting& dialog) : m_dialog(dialog) {}
    void OnContactTick(const hv::ContactTickReport& report) override {
        // The report carries the generation current when it is sent, which OnContactTick checks on
        // the dialog's thread.
        emit m_dialog.ContactTicked(report, m_dialog.m_nGeneration.load());
    }
    void OnTestFinished() override { emit m_dialog.TestFinished(); }

private:
    CTesting& m_dialog;
};

CTesting::CTesting(QWidget* parent, Options options)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // The report type is registered so that it can travel through the queued connections set up
    // below.
    qRegisterMetaType<hv::ContactTickReport>();
    // Without a given player the dialog makes and owns one, which lives as long as the dialog.
    if (options.sound == nullptr) {
        m_pOwnSound = std::make_unique<SoundEffectPlayer>();
        options.sound = m_pOwnSound.get();
    }
    // The run keeps references to the bridge and the sound player, so both exist before it is
    // made.
    m_pBridge = std::make_unique<Bridge>(*this);
    m_pRun = std::make_unique<hv::TestRun>(*m_pBridge, *options.sound, options.scheduler);

    setFixedSize(kDialogSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // The working area, so that a panel of the desktop does not hide the buttons, and
        // below the frame's toolbar when there is room for that.
        QRect keepClear;
        // A hidden keepClear widget is ignored; the empty rectangle leaves the placement to the
        // screen's working area.
        if (options.keepClear && options.keepClear->isVisible())
            keepClear =
                QRect(options.keepClear->mapToGlobal(QPoint(0, 0)), options.keepClear->size());
        move(PlaceWindow(kDialogSize, screen->availableGeometry(), keepClear));
    }
    CreateControls();

    // Queued connections make these slots run on the dialog's thread, whatever thread emits the
    // signals.
    connect(this, &CTesting::ContactTicked, this, &CTesting::OnContactTick, Qt::QueuedConnection);
    connect(this, &CTesting::TestFinished, this, &CTesting::OnTestFinished, Qt::QueuedConnection);
    m_displayTimer.setInterval(kDisplayTickMs);
    connect(&m_displayTimer, &QTimer::timeout, this, &CTesting::OnDisplayTick);
}

CTesting::~CTesting() {
    // The workers end first: nothing may report to a dialog that is going.
    m_pRun.reset();
}

void CTesting::CreateControls() {
    m_pClip = new CAnimateClip(this);
    m_pClip->setGeometry(16, 40, 305, 469);
    m_pWave = new CMainWave(this);
    m_pWave->setGeometry(383, 52, 421, 221);
    m_pMeterLeft = new CMeter(this);
    m_pMeterLeft->setGeometry(345, 400, 150, 95);
    m_pMeterRight = new CMeter(this);
    m_pMeterRight->setGeometry(873, 400, 150, 95);
    m_pStagePicture = new CPictureEx(this);
    m_pStagePicture->setGeometry(841, 55, 207, 221);

    struct ButtonSpec {
        CBtnIcon** button;
        const char* text;
    };
    const ButtonSpec buttons[] = {{&m_pStart, QT_TR_NOOP("Start(&R)")},
                                  {&m_pCancel, QT_TR_NOOP("Cancel(&C)")},
                                  {&m_pSave, QT_TR_NOOP("Save(&S)")},
                                  {&m_pExit, QT_TR_NOOP("Exit(&E)")}};
    std::vector<QString> english;
    for (int i = 0; i < 4; ++i) {
        auto* button = new CBtnIcon(this);
        // An English button's size, for the room beside its icon; PlaceButtons places the row.
        button->resize(kButtonSize);
        button->setText(tr(buttons[i].text));
        button->SetBitmaps(kFaceNormal, 0, kFacePressed, kFaceDisabled);
        button->SetIcons(kFirstIcon + i, kFirstDisabledIcon + i);
        button->SetPlacement(CBtnIcon::IconLeft);
        *buttons[i].button = button;
        // The untranslated source captions, used only to choose the font size.
        english.push_back(QString::fromLatin1(buttons[i].text));
    }
    QFont font = m_pStart->font();
    font.setPixelSize(kButtonFontPixels);
    font.setWeight(QFont::Black);
    // The room beside the icon on a 145-pixel button, measured before PlaceButtons widens any
    // button.
    const int textRoom = m_pStart->TextArea().width();
    font = FittingButtonFont(font, english, textRoom);
    for (CBtnIcon* button : {m_pStart, m_pCancel, m_pSave, m_pExit})
        button->setFont(font);
    PlaceButtons(textRoom);
    setTabOrder(m_pStart, m_pCancel);
    setTabOrder(m_pCancel, m_pSave);
    setTabOrder(m_pSave, m_pExit);

    connect(m_pStart, &CBtnIcon::clicked, this, &CTesting::OnStart);
    connect(m_pCancel, &CBtnIcon::clicked, this, &CTesting::OnCancel);
    connect(m_pSave, &CBtnIcon::clicked, this, &CTesting::OnSave);
    connect(m_pExit, &CBtnIcon::clicked, this, &CTesting::OnExit);

    m_pLabels = std::make_unique<TestingLabels>(*this);

    // The idle state: Start and Exit only.
    SetButtons(true, false, false, true);
    m_pMeterLeft->SetScaleColours(true);
    m_pMeterRight->SetScaleColours(true);
    NameDisplays();
}

// The displays by the captions the dialog shows beside them; those the dialog paints itself
// get stand-ins that read their values.
void CTesting::NameDisplays() {
    m_pClip->setAccessibleName(tr("Test animation"));
    m_pWave->setAccessibleName(UiText(hv::texts::kCaptionCurves));
    m_pMeterLeft->setAccessibleName(UiFilled(hv::texts::kCaptionMeter, {"1"}));
    m_pMeterRight->setAccessibleName(UiFilled(hv::texts::kCaptionMeter, {"2"}));
    m_pStagePicture->setAccessibleName(tr("Test stage"));
    for (int k = 0; k < 4; ++k) {
        const QRect bar(kBarsLeft, kBarsTop + kBarsPitch * k, kBarWidth,
                        BitmapPicture(kFirstBarBitmap + 4 * k).height());
        AddDrawnDisplay(this, bar, UiFilled(hv::texts::kCaptionLevel, {std::to_string(k + 1)}),
                        [this, k] { return QStringLiteral("%1%").arg(m_levelBars[k]); });
    }
    AddDrawnDisplay(this, kCounterArea, tr("Counter"),
                    [this] { return QString::number(m_nItemCounter); });
    AddDrawnDisplay(this, kFieldDigitsArea, UiText(hv::texts::kCaptionDigits), [this] {
        QString digits;
        for (int digit : m_fieldDigits)
            digits += digit >= 0 && digit <= 9 ? QChar(u'0' + digit) : QChar(u' ');
        return digits.trimmed();
    });
    using T = hv::TraceModel;
    AddDrawnDisplay(this, QRect(T::kLeft, T::kTop, T::kWidth, T::kHeight),
                    UiText(hv::texts::kCaptionTrace), [this] {
                        const auto columns = m_trace.VisibleColumns();
                        if (columns.empty())
                            return tr("Empty");
                        const T::DrawnColumn& newest = columns.back();
                        // The height of the newest trace column, in pixels.
                        return tr("Newest stroke %1 pixels").arg(newest.bottom - newest.top);
                    });
}

QString CTesting::DemoBanner() const {
    return m_pLabels->DemoBanner();
}

QString CTesting::PersonHeading() const {
    return m_pLabels->Person();
}

QString CTesting::TimeLeft() const {
    return m_pLabels->TimeLeft();
}

bool CTesting::RunForPerson(QWidget* parent, int examerId, Options options) {
    CTesting dialog(parent, options);
    // Without a sensor, the user gets a message and the dialog is never shown.
    if (!hv::IsSensorPresent()) {
        hv::ShowMessage(hv::ids::HardwareNotFound);
        return false;
    }
    dialog.SetExamerID(examerId);
    // True only when Save stored the test.
    return dialog.exec() == QDialog::Accepted;
}

void CTesting::SetExamerID(int examerId) {
    m_pRun->SetExamerID(examerId);
}

int CTesting::ExamerID() const {
    return m_pRun->ExamerID();
}

bool CTesting::InitDialog() {
    // Repeated calls do nothing, so exec can be called again.
    if (m_bInitialised)
        return true;
    // When the person cannot be loaded, exec returns Rejected without showing the dialog.
    if (!m_pRun->LoadPerson())
        return false;
    const std::string heading = m_pRun->PersonHeading(hv::OleNow());
    m_pLabels->SetPerson(QString::fromStdString(heading));
    setWindowTitle(UiFilled(hv::texts::kTestingTitle, {heading}));
    // The clip is opened with a frame width of 305 pixels.
    m_pClip->Open(QPixmap(LocalPicturePath(QString::fromLatin1(kClipPicture))), kClipFrameWidth);
    ShowStageImage(hv::TestRun::kIdleStage);
    // Polling starts only once the labels, clip and stage picture are set.
    m_pRun->StartPolling();
    m_bInitialised = true;
    return true;
}

int CTesting::exec() {
    if (!InitDialog()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

CBtnIcon* CTesting::Button(Control id) const {
    switch (id) {
    case IdStart:
        return m_pStart;
    case IdCancel:
        return m_pCancel;
    case IdSave:
        return m_pSave;
    case IdExit:
        return m_pExit;
    default:
        return nullptr;
    }
}

CMeter* CTesting::Meter(Control id) const {
    return id == IdMeterLeft ? m_pMeterLeft : id == IdMeterRight ? m_pMeterRight : nullptr;
}

void CTesting::SetButtons(bool start, bool cancel, bool save, bool exit) {
    m_pStart->setEnabled(start);
    m_pCancel->setEnabled(cancel);
    m_pSave->setEnabled(save);
    m_pExit->setEnabled(exit);
}

void CTesting::OnStart() {
    // A click on a disabled Start is ignored.
    if (!m_pStart->isEnabled())
        return;
    CTestTip tip(this);
    // If the prompt is cancelled, the dialog stays idle.
    if (tip.exec() != QDialog::Accepted)
        return;
    m_pRun->Start();
    m_pLabels->ShowTimeLeft(0);
    m_displayTimer.start();
    // Only Cancel is enabled during a run, so Escape, Save and Start do nothing until it ends.
    SetButtons(false, true, false, false);
    m_pCancel->setFocus();
    m_pClip->Play();
}

void CTesting::OnCancel() {
    m_pRun->Cancel();
    // Example: reports sent at generation 3 but still queued arrive after this raises it to 4, and
    // OnContactTick drops them.
    ++m_nGeneration; // what the stopped test still had under way is not shown
    m_displayTimer.stop();
    m_pLabels->HideTimeLeft();
    ResetDisplays();
    SetButtons(true, false, false, true);
    m_pStart->setFocus();
    m_pClip->Stop();
    ShowStageImage(hv::TestRun::kIdleStage);
    m_pMeterLeft->SetValue(0.0);
    m_pMeterRight->SetValue(0.0);
}

void CTesting::OnSave() {
    const bool stored = m_pRun->Save();
    // A failed store closes the dialog as Rejected.
    done(stored ? QDialog::Accepted : QDialog::Rejected);
}

void CTesting::OnExit() {
    m_pRun->Exit();
    done(QDialog::Rejected);
}

// Escape and the window's close request act as Exit while Exit is available.
void CTesting::reject() {
    // While a test runs or waits to be saved, Exit is disabled, so Escape and the close request do
    // nothing.
    if (m_pExit->isEnabled())
        OnExit();
}

void CTesting::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out so that the keypad's Enter counts; Enter with Shift, Ctrl
    // or Alt goes to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_pStart->isEnabled())
            m_pStart->click(); // Start is the dialog's default command
        // Accepted even when Start is disabled, so QDialog's own default-button handling never
        // acts on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTesting::OnContactTick(const hv::ContactTickReport& report, int generation) {
    if (generation != m_nGeneration.load())
        return; // sent before a Cancel that has already cleared the displays
    if (report.wave)
        m_pWave->AddStep(*report.wave);
    if (report.levelBars)
        m_levelBars = *report.levelBars;
    if (report.stagePicture)
        ShowStageImage(*report.stagePicture);
    // The tick drives both the counter and the time left.
    m_nItemCounter = report.tick;
    m_pLabels->ShowTimeLeft(report.tick);
    update();
}

void CTesting::OnTestFinished() {
    // A finish signal that arrives when the run is not Finished, for example after a Cancel,
    // changes nothing.
    if (m_pRun->State() != hv::TestRunState::Finished)
        return;
    m_displayTimer.stop();
    m_pLabels->HideTimeLeft();
    // Only Save stays enabled, so the test is saved before the dialog can close.
    SetButtons(false, false, true, false);
    m_pSave->setFocus();
    m_pClip->Stop();
    ShowStageImage(m_pRun->FinalStagePicture());
    m_pMeterLeft->SetValue(0.0);
    m_pMeterRight->SetValue(0.0);
    m_fieldDigits = {};
    update();
    hv::ShowMessage(hv::ids::TestingComplete);
}

void CTesting::OnDisplayTick() {
    hv::DisplayTickValues values;
    // When DisplayTick returns false, no display changes.
    if (!m_pRun->DisplayTick(values))
        return;
    m_fieldDigits = values.fieldDigits;
    m_pMeterLeft->SetValue(values.meters[0]);
    m_pMeterRight->SetValue(values.meters[1]);
    m_trace.AddColumn(values.traceLength);
    update();
}

void CTesting::ShowStageImage(int picture) {
    const QString path =
        LocalPicturePath(QString::fromStdString(hv::TestRun::StagePicturePath(picture)));
    if (!m_pStagePicture->Load(path))
        return; // a missing or unreadable picture leaves the last one shown
    m_pStagePicture->Draw();
    // Recorded only after a successful load, so it always names the picture on show.
    m_nStagePicture = picture;
}

void CTesting::ResetDisplays() {
    m_pWave->Reset();
    m_trace.Clear();
    m_levelBars = {};
    m_nItemCounter = 0;
    m_fieldDigits = {};
    update();
}

// The displays draw from their models, so a repaint (the dialog covered and uncovered)
// shows the test as it stands instead of blanking the trace, bars and counters.
void CTesting::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap background = BitmapPicture(kBackground);
    // Without the background bitmap, the window colour fills the dialog.
    if (background.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(0, 0, background);
    // The strip is drawn over the background and under nothing else, so the buttons stand on it.
    DrawButtonStrip(painter);
    DrawLevelBars(painter);
    DrawItemCounter(painter);
    DrawFieldIndicator(painter);
    DrawTrace(painter);
}

void CTesting::DrawButtonStrip(QPainter& painter) const {
    const int left = m_pStart->x() - kButtonStripMargin;
    // Example: a row starting at 350 gives 342, inside the background's strip; a row starting at
    // 327 gives 319, so the strip is drawn from 319 to its usual right end.
    if (left >= kButtonStrip.left())
        return; // the background's own strip holds the row
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kButtonStripEdge, 1.0));
    painter.setBrush(kButtonStripFill);
    painter.drawRoundedRect(QRectF(QPointF(left, kButtonStrip.top()),
                                   QPointF(kButtonStrip.right(), kButtonStrip.bottom())),
                            8, 8);
    painter.restore();
}

void CTesting::DrawLevelBars(QPainter& painter) const {
    for (int k = 0; k < 4; ++k) {
        const int y = kBarsTop + kBarsPitch * k;
        // Each bar uses four bitmaps in a row: frame, filled ground, fill and right cap.
        const int bitmaps = kFirstBarBitmap + 4 * k;
        painter.drawPixmap(kBarsLeft, y, BitmapPicture(bitmaps));
        const int value = m_levelBars[k];
        // hv::LayOutLevelBar decides whether the bar shows a fill, how wide it is and whether it
        // gets a right cap.
        const hv::LevelBarLayout bar = hv::LayOutLevelBar(value);
        if (bar.filled) {
            painter.drawPixmap(kBarsLeft, y, BitmapPicture(bitmaps + 1));
            const QPixmap fill = BitmapPicture(bitmaps + 2);
            // The fill bitmap is stretched to the fill width, starting 2 pixels in.
            painter.drawPixmap(QRect(kBarsLeft + 2, y, bar.fillWidth, fill.height()), fill);
            if (bar.rightCap)
                painter.drawPixmap(kBarsLeft + kBarWidth - 2, y, BitmapPicture(bitmaps + 3));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textArea(kBarsLeft, y + 1, kBarWidth, 10);
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         QStringLiteral("%1%").arg(value));
        // Both texts share the bar's 10-pixel text band: the value centred and the caption
        // indented 6 pixels from the left.
        painter.drawText(textArea.adjusted(kLevelCaptionIndent, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         UiFilled(hv::texts::kCaptionLevel, {std::to_string(k + 1)}));
    }
}

void CTesting::DrawItemCounter(QPainter& painter) const {
    // hv::ItemCounterDigits gives the counter's three digits, drawn in green.
    const std::array<int, 3> digits = hv::ItemCounterDigits(m_nItemCounter);
    for (int i = 0; i < 3; ++i)
        DrawSegmentDigit(painter, digits[i], kCounterDigits[i].x(), kCounterDigits[i].y(), false);
}

void CTesting::DrawFieldIndicator(QPainter& painter) const {
    // The field digits are drawn in red.
    for (int i = 0; i < 4; ++i)
        DrawSegmentDigit(painter, m_fieldDigits[i], kFieldDigitsX[i], kFieldDigitsY, true);
}

void CTesting::DrawTrace(QPainter& painter) const {
    using T = hv::TraceModel;
    // The trace area is cleared each paint, so only the model's visible columns appear.
    painter.fillRect(T::kLeft, T::kTop, T::kWidth, T::kHeight, Qt::black);
    painter.setPen(QPen(kTraceGrid, 1));
    for (int y = T::kTop; y < T::kTop + 168; y += 21)
        painter.drawLine(T::kLeft, y, T::kLeft + T::kWidth, y);
    for (int x = T::kLeft; x < T::kLeft + 304; x += 19)
        painter.drawLine(x, T::kTop, x, T::kBottom);
    painter.setPen(QPen(kTraceLine, 1));
    // Each visible column is a vertical line from its top to its bottom.
    for (const T::DrawnColumn& column : m_trace.VisibleColumns())
        painter.drawLine(column.x, column.top, column.x, column.bottom);
}
