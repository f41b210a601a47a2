/*
 * Builds the tested-record page: a table of one person's tests with a hidden column holding each
 * test's measurement id, and four buttons laid out under it. FillRecordList rebuilds the rows. A
 * row's pick mark is the text of its first cell: a click on that cell or Space toggles it, and
 * PickedMeasIds gathers the hidden ids of picked rows from top to bottom. The command handlers
 * check that list, then either hand ids to the pane switches the owner set, or delete tests and
 * refill the list. resizeEvent places the table and buttons over the band that paintEvent draws.
 */
#include "ui/persons/CTabPage1.h"

#include "common/OleDate.h"
#include "data/MessageSink.h"
#include "data/StringTable.h"
#include "history/HistoryTexts.h"
#include "l10n/Translate.h"
#include "persons/TestRecords.h"
#include "ui/persons/CProgress.h"
#include "ui/persons/PickListDelegate.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/RowKeys.h"
#include "ui/widgets/UiText.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kBandHeight = 51;   // the striped band under the list
constexpr int kListGap = 55;      // the list leaves this much room at the bottom
constexpr int kButtonsAbove = 40; // the buttons' top, counted from the bottom
// The picked mark; any other text, including the empty text a freshly filled row starts with,
// reads as unpicked.
const QString kPicked = QStringLiteral("1");

QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    button->setFont(font);
    button->setAutoDefault(false);
    // At least 130 px wide, else the caption's hint plus 16 (a hint of 150 gives 166); always 30
    // high.
    button->resize(std::max(button->sizeHint().width() + 16, 130), 30);
    return button;
}

} // namespace

CTabPage1::CTabPage1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("testedRecordPage"));

    m_list = new QTableWidget(0, ColumnCount, this);
    m_list->setObjectName(QStringLiteral("recordList"));
    m_list->setAccessibleName(tr("Tests of the person"));
    m_list->setTabKeyNavigation(false);
    m_list->setHorizontalHeaderLabels(
        {UiText(hv::ids::ColSelect), UiText(hv::ids::ColTestDate), UiText(hv::ids::ColTestTime),
         UiText(hv::ids::ColName), UiText(hv::ids::ColAge), UiText(hv::ids::ColSex), QString()});
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_list->horizontalHeader()->setStretchLastSection(false);
    // Widths of the six visible columns only; the loop stops before MeasId, which is hidden so
    // MeasIdAt can still read the id.
    const int widths[] = {70, 120, 120, 120, 80, 80};
    for (int column = 0; column < MeasId; ++column)
        m_list->setColumnWidth(column, widths[column]);
    m_list->setColumnHidden(MeasId, true);
    m_list->verticalHeader()->hide();
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No editing, so cell texts change only through FillRecordList and SetPickMark.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->setItemDelegate(new PickListDelegate(m_list));
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_list->setPalette(palette);
    // Only a click in the Pick column toggles; a click elsewhere just selects the row.
    connect(m_list, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == Pick)
            TogglePick(row);
    });
    // Space picks or unpicks the current row, as a click on its first cell does.
    RowKeys::Add(m_list, {Qt::Key_Space}, [this](int row) { TogglePick(row); });

    m_getReport = MakeButton(tr("Get Report(&E)"), QStringLiteral("btn1026"), this);
    m_delReport = MakeButton(tr("Del Report(&D)"), QStringLiteral("btn1027"), this);
    m_comparative = MakeButton(tr("Comparative(&F)"), QStringLiteral("btn1145"), this);
    connect(m_getReport, &QPushButton::clicked, this, &CTabPage1::OnGetReport);
    connect(m_delReport, &QPushButton::clicked, this, &CTabPage1::OnDelReport);
    // OnDelReport checks the same action again before it deletes anything.
    GateButton(m_delReport, hv::Action::DeleteTests);
    connect(m_comparative, &QPushButton::clicked, this, &CTabPage1::OnComparative);
    m_history = MakeButton(UiText(hv::texts::kHistoryButton), QStringLiteral("btnHistory"), this);
    connect(m_history, &QPushButton::clicked, this, &CTabPage1::OnHistory);
}

void CTabPage1::FillRecordList(int examerId) {
    m_list->setRowCount(0);
    // Set even for 0, while m_currentExamerId keeps the last nonzero person; OnHistory reads the
    // first, the refill after a delete the second.
    m_listedExamerId = examerId;
    if (examerId == 0)
        return;
    m_currentExamerId = examerId;
    const auto rows = hv::LoadTestRecords(examerId, hv::OleNow());
    // On a failed load the list stays empty, but both ids are already updated.
    if (!rows)
        return;
    // Painting is held off while rows are added, so the table is not redrawn once per item.
    m_list->setUpdatesEnabled(false);
    m_list->setRowCount(static_cast<int>(rows->size()));
    for (int r = 0; r < static_cast<int>(rows->size()); ++r) {
        const hv::TestRecordRow& row = (*rows)[static_cast<std::size_t>(r)];
        // One text per column in enum order; the Pick cell starts empty, so every test starts
        // unpicked.
        const QString cells[ColumnCount] = {
            QString(),
            QString::fromStdString(row.date),
            QString::fromStdString(row.time),
            QString::fromStdString(row.name),
            QString::fromStdString(row.age),
            QString::fromStdString(row.sex),
            QString::number(row.measId),
        };
        for (int column = 0; column < ColumnCount; ++column)
            m_list->setItem(r, column, new QTableWidgetItem(cells[column]));
    }
    m_list->setUpdatesEnabled(true);
}

void CTabPage1::SetPickMark(int row, bool picked) {
    // A row without an item, such as one out of range, is left alone.
    if (QTableWidgetItem* item = m_list->item(row, Pick))
        item->setText(picked ? kPicked : QStringLiteral("0"));
}

bool CTabPage1::IsPicked(int row) const {
    const QTableWidgetItem* item = m_list->item(row, Pick);
    return item && item->text() == kPicked;
}

int CTabPage1::RowCount() const {
    return m_list->rowCount();
}

int CTabPage1::MeasIdAt(int row) const {
    const QTableWidgetItem* item = m_list->item(row, MeasId);
    // 0 for a missing row or text that is not a number, which OnGetReport takes as no pick.
    return item ? item->text().toInt() : 0;
}

void CTabPage1::TogglePick(int row) {
    SetPickMark(row, !IsPicked(row));
}

std::vector<int> CTabPage1::PickedMeasIds() const {
    std::vector<int> ids;
    for (int row = 0; row < RowCount(); ++row)
        if (IsPicked(row))
            ids.push_back(MeasIdAt(row));
    return ids;
}

void CTabPage1::OnGetReport() {
    // The upper (newest) picked test; further picks are ignored.
    const std::vector<int> picked = PickedMeasIds();
    // The topmost picked row wins; an id that reads as 0 counts as nothing picked.
    const int measId = picked.empty() ? 0 : picked.front();
    if (measId == 0) {
        hv::ShowMessage(hv::ids::SelectRecordForReport);
        return;
    }
    CProgress progress(this);
    progress.m_MeasID = measId;
    // The report pane opens only after the progress dialog is accepted and a switch is set.
    if (progress.exec() == QDialog::Accepted && m_showReportPane)
        m_showReportPane(measId);
}

void CTabPage1::OnDelReport() {
    if (!ActionAllowed(hv::Action::DeleteTests))
        return;
    const std::vector<int> picked = PickedMeasIds();
    if (picked.empty()) {
        hv::ShowMessage(hv::ids::SelectRecordsToDelete);
        return;
    }
    if (!hv::AskYesNo(hv::ids::DeleteRecordsQuestion))
        return;
    // The list is refilled only when the delete succeeds; rebuilding the rows clears every pick
    // mark.
    if (hv::DeleteTests(picked))
        FillRecordList(m_currentExamerId);
}

void CTabPage1::OnComparative() {
    const std::vector<int> picked = PickedMeasIds();
    // Exactly two picks; they reach the compare pane in row order, upper one first.
    if (picked.size() != 2) {
        hv::ShowMessage(hv::ids::SelectTwoRecords);
        return;
    }
    if (m_showComparePane)
        m_showComparePane(picked[0], picked[1]);
}

// Every test of the person counts, picked or not.
void CTabPage1::OnHistory() {
    // After FillRecordList(0) this refuses, even though m_currentExamerId still names a person.
    if (m_listedExamerId == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kHistorySelectPerson)));
        return;
    }
    if (m_showHistoryPane)
        m_showHistoryPane(m_listedExamerId);
}

void CTabPage1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int cx = width();
    const int cy = height();
    // The list stops 55 px above the bottom, clamped at 0: a height of 400 gives 345, so the band
    // starts at 349 and the buttons' tops sit at 360.
    m_list->setGeometry(0, 0, cx, std::max(0, cy - kListGap));
    const int w1 = m_getReport->width();
    const int w2 = m_delReport->width();
    m_getReport->move(20, cy - kButtonsAbove);
    // Gaps of 20 px, then 60 before Comparative, then 20: with w1 = w2 = 130 the buttons start at
    // 20, 170 and 360.
    m_delReport->move(w1 + 40, cy - kButtonsAbove);
    m_comparative->move(w1 + w2 + 100, cy - kButtonsAbove);
    m_history->move(m_comparative->x() + m_comparative->width() + 20, cy - kButtonsAbove);
}

void CTabPage1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = height() - kBandHeight;
    const int right = width() - 1;
    // One-pixel stripes between the band's border lines.
    for (int offset = 1; offset < kBandHeight - 1; ++offset) {
        painter.setPen(offset % 2 ? QColor(240, 240, 240) : QColor(200, 200, 200));
        painter.drawLine(1, top + offset, right - 1, top + offset);
    }
    painter.setPen(QColor(160, 160, 160));
    // The border goes on last, at the band's top row and at top + 50, its bottom row.
    painter.drawLine(0, top, right, top);
    painter.drawLine(0, top + kBandHeight - 1, right, top + kBandHeight - 1);
    painter.drawLine(0, top, 0, top + kBandHeight - 1);
    painter.drawLine(right, top, right, top + kBandHeight - 1);
}
