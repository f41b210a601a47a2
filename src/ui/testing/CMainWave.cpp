/*
 * Draws the test wave on a black field with a green grid. Each of the four lines of the
 * hv::WaveModel is drawn in its own colour from the model's visible segments. AddStep feeds the
 * model and turns the lines on. Reset only turns them off, so the model's points stay but are not
 * drawn. Reading gives the same state in words for assistive technology.
 */
#include "ui/testing/CMainWave.h"

#include "ui/widgets/DisplayAccessible.h"

#include <QPainter>

namespace {

const QColor kGrid(0, 130, 0);
const QColor kLineColours[hv::WaveModel::kLines] = {QColor(255, 0, 0), QColor(255, 255, 0),
                                                    QColor(0, 0, 255), QColor(255, 0, 255)};
constexpr int kGridStep = 20;
constexpr int kGridLimit = 240;

} // namespace

CMainWave::CMainWave(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Assistive technology reads the wave through Reading.
    SetDisplayReading(this, [this] { return Reading(); });
}

QString CMainWave::Reading() const {
    if (!m_bLinesShown || m_model.Count(0) == 0)
        return tr("Empty");
    QStringList heights;
    for (int line = 0; line < hv::WaveModel::kLines; ++line)
        if (m_model.Count(line) > 0)
            heights << QString::number(m_model.Points(line).back().y);
    return tr("Newest points at %1").arg(heights.join(QStringLiteral(", ")));
}

void CMainWave::Reset() {
    m_bLinesShown = false;
    update();
}

void CMainWave::AddStep(const hv::WaveStep& step) {
    m_model.AddStep(step);
    m_bLinesShown = true;
    update();
}

void CMainWave::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(kGrid, 1));
    // Grid rows are at 0, 20, … 220 whatever the height, so a taller widget shows no grid below
    // 240.
    for (int y = 0; y < kGridLimit; y += kGridStep)
        painter.drawLine(0, y, width() - 1, y);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    // After Reset only the grid is drawn until AddStep turns the lines on again.
    if (!m_bLinesShown)
        return;
    for (int line = 0; line < hv::WaveModel::kLines; ++line) {
        painter.setPen(QPen(kLineColours[line], 1));
        for (const auto& segment : m_model.VisibleSegments(line, width()))
            painter.drawLine(segment.from.x, segment.from.y, segment.to.x, segment.to.y);
    }
}
