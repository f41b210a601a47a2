/*
 * Shows one person's test history: a title and notes, a grid that counts marked items per test and
 * report, a list of reports, and, for the chosen report, charts and a table of values. ShowPerson
 * loads the history and fills the notes, the grid and the list, then opens the first report once
 * two analysed tests exist. ShowReport reloads for that report and rebuilds the charts and the
 * table. m_analysed sets the grid's rows, the table's date columns and the charts' points. Export,
 * print and PDF each load again from m_examerId before acting, and any refusal goes through
 * Refused.
 */
#include "ui/history/CChildHistory.h"

#include "analysis/CReportWriter.h"
#include "analysis/Grading.h"
#include "common/OleDate.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "history/HistoryExport.h"
#include "history/HistoryPages.h"
#include "history/HistoryTexts.h"
#include "l10n/Translate.h"
#include "print/DocumentJob.h"
#include "ui/history/ItemChart.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/DocumentPrinting.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowTrail.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace {

// Sizes in pixels: the chart's minimum height, the grid's fixed height and the report list's
// width; charts are laid out two to a row.
constexpr int kHistoryChartHeight = 250;
constexpr int kHistoryChartsPerRow = 2;
constexpr int kHistoryGridHeight = 150;
constexpr int kHistoryReportListWidth = 280;

QDateTime HistoryDateTime(double measDate) {
    const hv::DateTime t = hv::FromOleDate(measDate);
    // hv::FromOleDate splits the OLE day count into calendar fields, and these become a QDateTime
    // on the chart's time axis.
    return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)};
}

QString HistoryDateLabel(double measDate) {
    return QString::fromStdString(hv::HistoryDateText(measDate));
}

QPushButton* HistoryButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // All header buttons share this minimum width and never become default buttons, so Return does
    // not press any of them.
    button->setMinimumWidth(120);
    return button;
}

// The chart of one numeric item: its present values over its bands.
ChartData HistoryChartOf(const hv::HistoryItem& item, const std::vector<hv::HistoryTest>& tests) {
    ChartData data;
    data.title = QStringLiteral("%1 (%2)").arg(QString::fromStdString(item.name),
                                               QString::fromStdString(item.normalRange));
    // The chart's vertical range comes from ChartSpan, and the bands below are clipped to it.
    const hv::ValueSpan span = hv::ChartSpan(item);
    data.low = span.low;
    data.high = span.high;
    if (!tests.empty()) {
        // The time axis runs from the first to the last analysed test; with no tests it keeps the
        // defaults.
        data.first = HistoryDateTime(tests.front().measDate);
        data.last = HistoryDateTime(tests.back().measDate);
    }
    for (const hv::HistoryBand& band : item.bands) {
        // Each band is clipped to the span: a band from 0 to 5 on a span from 2 to 8 becomes 2 to
        // 5, while a band from 9 to 12 gives from 9 and to 8 and is dropped.
        const double from = std::max(band.from, span.low), to = std::min(band.to, span.high);
        if (from < to)
            data.bands.push_back({from, to, band.severity});
    }
    // values[t] pairs with tests[t]; the bound on both sizes keeps a shorter values list from
    // being read past its end.
    for (std::size_t t = 0; t < tests.size() && t < item.values.size(); ++t) {
        const hv::HistoryValue& v = item.values[t];
        // Values that are not present, or whose grade code is 0, add no point to the chart.
        if (!v.present || v.result.gradeCode == 0)
            continue;
        const int severity = hv::GradeSeverity(v.result.gradeCode);
        // Each point carries its time, number and severity, plus a three-line label: value, date
        // and grade.
        data.points.push_back(
            {HistoryDateTime(tests[t].measDate), v.result.number, severity,
             QStringLiteral("%1\n%2\n%3")
                 .arg(QString::fromStdString(v.result.value), HistoryDateLabel(tests[t].measDate),
                      QString::fromStdString(v.result.grade))});
    }
    return data;
}

} // namespace

CChildHistory::CChildHistory(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyPane"));
    CreateControls();
}

CChildHistory::~CChildHistory() = default;

void CChildHistory::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    head->addWidget(m_title);
    head->addStretch();
    auto* exportButton = HistoryButton(UiText(hv::texts::kHistoryExportButton),
                                       QStringLiteral("btnHistoryExport"), this);
    auto* returnButton = HistoryButton(UiText(hv::texts::kHistoryReturnButton),
                                       QStringLiteral("btnHistoryReturn"), this);
    auto* printButton = HistoryButton(UiText(hv::texts::kHistoryPrintButton),
                                      QStringLiteral("btnHistoryPrint"), this);
    auto* pdfButton = HistoryButton(UiText(hv::texts::kHistorySavePdfButton),
                                    QStringLiteral("btnHistorySavePdf"), this);
    connect(printButton, &QPushButton::clicked, this, &CChildHistory::OnPrint);
    connect(pdfButton, &QPushButton::clicked, this, &CChildHistory::OnSavePdf);
    connect(exportButton, &QPushButton::clicked, this, &CChildHistory::OnExport);
    connect(returnButton, &QPushButton::clicked, this, &CChildHistory::OnReturn);
    // The buttons are tied to role actions, and each handler checks ActionAllowed again before
    // acting.
    GateButton(printButton, hv::Action::PrintReports);
    GateButton(pdfButton, hv::Action::PrintReports);
    GateButton(exportButton, hv::Action::ExportTestResults);
    for (QPushButton* button : {printButton, pdfButton, exportButton, returnButton})
        head->addWidget(button);
    layout->addLayout(head);

    auto* notice = new QLabel(UiText(hv::texts::kHistoryGeneratedNotice), this);
    notice->setObjectName(QStringLiteral("historyNotice"));
    notice->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("historyNotes"));
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes);

    layout->addWidget(new QLabel(UiText(hv::texts::kHistoryGridHead), this));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("historyGrid"));
    m_grid->setAccessibleName(UiText(hv::texts::kHistoryGridHead));
    // Tab leaves the grid instead of moving from cell to cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFixedHeight(kHistoryGridHeight);
    m_grid->horizontalHeader()->setDefaultSectionSize(44);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    // Grid column c comes from m_history.reports[c] in FillGrid, so a click on a cell opens that
    // column's report; the bound check skips a column that no longer matches.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (column >= 0 && static_cast<std::size_t>(column) < m_history.reports.size())
            ShowReport(m_history.reports[static_cast<std::size_t>(column)].reportNumber);
    });
    // A click on a column header opens the same report as a click on a cell in that column.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= 0 && static_cast<std::size_t>(column) < m_history.reports.size())
            ShowReport(m_history.reports[static_cast<std::size_t>(column)].reportNumber);
    });
    layout->addWidget(m_grid);

    auto* body = new QHBoxLayout;
    m_reports = new QListWidget(this);
    m_reports->setObjectName(QStringLiteral("historyReports"));
    m_reports->setAccessibleName(tr("Reports"));
    m_reports->setFixedWidth(kHistoryReportListWidth);
    // UserRole holds the report number that FillReportList stored.
    connect(m_reports, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowReport(item->data(Qt::UserRole).toInt()); });
    body->addWidget(m_reports);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(tr("Charts"));
    // The charts only show what the table beside them lists: Tab passes them by.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The chart area keeps the legend at index 0 and the table after it; ShowCharts inserts the
    // chart holder at index 1, between them.
    m_chartArea = new QWidget(scroll);
    m_chartLayout = new QVBoxLayout(m_chartArea);
    auto* legend = new QLabel(ChartLegendText(), m_chartArea);
    legend->setObjectName(QStringLiteral("historyLegend"));
    legend->setTextFormat(Qt::RichText);
    m_chartLayout->addWidget(legend);
    m_table = new QTableWidget(m_chartArea);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setAccessibleName(tr("Values by item"));
    m_table->setTabKeyNavigation(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table never scrolls by itself: FillTable gives it a fixed height that fits every row,
    // and the outer scroll area does the scrolling.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chartLayout->addWidget(m_table);
    // The stretch keeps the legend, charts and table packed at the top when they are shorter than
    // the area.
    m_chartLayout->addStretch();
    scroll->setWidget(m_chartArea);
    body->addWidget(scroll, 1);
    layout->addLayout(body, 1);
}

bool CChildHistory::ShowPerson(int examerId) {
    m_examerId = examerId;
    m_shownReport = 0;
    // The pane's contents are replaced only when the load succeeds; a refused load leaves them as
    // they were.
    hv::HistoryLoad load = hv::LoadHistory(examerId);
    if (load.status != hv::HistoryLoad::Status::Loaded) {
        Refused(load);
        return false;
    }
    m_history = std::move(load.history);
    m_analysed = m_history.AnalysedTests();
    m_title->setText(UiFilled(hv::texts::kHistoryOf, {m_history.personName}));
    FillNotes();
    FillGrid();
    FillReportList();
    // The previous person's charts and table are removed until a report is opened.
    ClearCharts();
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    // A report opens by itself only with at least two analysed tests; with one test the notes say
    // two are needed, and the charts stay empty.
    if (m_analysed.size() >= 2 && !m_history.reports.empty())
        ShowReport(m_history.reports.front().reportNumber);
    return true;
}

bool CChildHistory::ShowReport(int reportNumber) {
    // Read again: the person may have been deleted, or tests added, since the pane opened.
    hv::HistoryLoad load = hv::LoadHistory(m_examerId, reportNumber);
    // A load that succeeds but holds no report is refused as well.
    if (load.status != hv::HistoryLoad::Status::Loaded || load.history.reports.empty()) {
        Refused(load);
        return false;
    }
    // The first report of this load is the one that is shown.
    const hv::HistoryReport& report = load.history.reports.front();
    // m_analysed is refreshed so that the charts and the table use the tests as they stand now;
    // the grid and the list keep what ShowPerson filled in.
    m_analysed = load.history.AnalysedTests();
    m_shownReport = reportNumber;
    // The list row that matches is selected, whether the report came from the grid, the list or
    // ShowPerson.
    for (int row = 0; row < m_reports->count(); ++row)
        if (m_reports->item(row)->data(Qt::UserRole).toInt() == reportNumber)
            m_reports->setCurrentRow(row);
    ShowCharts(report);
    FillTable(report);
    return true;
}

void CChildHistory::Refused(const hv::HistoryLoad& load) {
    hv::ShowMessage(load.message);
    // When the person no longer exists, the pane also hands control back through OnReturn.
    if (load.status == hv::HistoryLoad::Status::NoPerson)
        OnReturn();
}

void CChildHistory::FillNotes() {
    QStringList notes;
    // Notes say that there are no analysed tests, or that only one exists; each unanalysed test
    // then adds a line with its date and measurement id.
    if (m_analysed.empty())
        notes << UiText(hv::texts::kHistoryNoTests);
    else if (m_analysed.size() == 1)
        notes << UiText(hv::texts::kHistoryNeedsTwo);
    for (const hv::HistoryTest& t : m_history.UnanalysedTests())
        notes << UiText(
            hv::texts::FillText(hv::Tr(hv::texts::kHistoryNotAnalysed),
                                {hv::HistoryDateText(t.measDate), std::to_string(t.measId)}));
    m_notes->setText(notes.join(QLatin1Char('\n')));
    // The label is hidden when there are no notes, so no empty gap is left.
    m_notes->setVisible(!notes.isEmpty());
}

void CChildHistory::FillGrid() {
    // clear removes the items and the headers, so nothing from a previous person remains.
    m_grid->clear();
    m_grid->setRowCount(static_cast<int>(m_analysed.size()));
    m_grid->setColumnCount(static_cast<int>(m_history.reports.size()));
    for (std::size_t c = 0; c < m_history.reports.size(); ++c) {
        const hv::HistoryReport& report = m_history.reports[c];
        // Report numbers are padded to two digits: report 7 shows as "07".
        auto* header = new QTableWidgetItem(QString::asprintf("%02d", report.reportNumber));
        header->setToolTip(QString::fromStdString(report.name));
        m_grid->setHorizontalHeaderItem(static_cast<int>(c), header);
        for (std::size_t t = 0; t < m_analysed.size(); ++t) {
            const int marked = hv::MarkedItems(report, t);
            // A cell shows the marked count when the report was stored for that test, and an en
            // dash otherwise.
            auto* cell = new QTableWidgetItem(report.stored[t] ? QString::number(marked)
                                                               : QStringLiteral("\u2013"));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(QString::fromStdString(report.name));
            // Any cell with at least one marked item is shaded.
            if (marked > 0)
                cell->setBackground(QColor(250, 215, 170));
            m_grid->setItem(static_cast<int>(t), static_cast<int>(c), cell);
        }
    }
    QStringList dates;
    for (const hv::HistoryTest& t : m_analysed)
        dates << HistoryDateLabel(t.measDate);
    // Rows are labelled with the test dates in m_analysed order, the same order used for t above.
    m_grid->setVerticalHeaderLabels(dates);
}

void CChildHistory::FillReportList() {
    m_reports->clear();
    for (const hv::HistoryReport& report : m_history.reports) {
        auto* item = new QListWidgetItem(QString::asprintf("%02d ", report.reportNumber) +
                                         QString::fromStdString(report.name));
        item->setData(Qt::UserRole, report.reportNumber);
        m_reports->addItem(item);
    }
}

// The charts go with their holder.
void CChildHistory::ClearCharts() {
    m_charts.clear();
    delete m_chartHolder;
    m_chartHolder = nullptr;
}

void CChildHistory::ShowCharts(const hv::HistoryReport& report) {
    ClearCharts();
    // A fresh holder for each report replaces the whole set of charts at once.
    auto* holder = new QWidget(m_chartArea);
    holder->setObjectName(QStringLiteral("historyCharts"));
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (const hv::HistoryItem& item : report.items) {
        // Only numeric items get a chart; other items appear only in the table.
        if (!item.numeric)
            continue;
        std::unique_ptr<ItemChart> chart = MakeItemChart(holder);
        chart->Show(HistoryChartOf(item, m_analysed));
        chart->Widget()->setMinimumHeight(kHistoryChartHeight);
        // The grid position comes from index: the third chart (index 2) goes to row 1, column 0.
        grid->addWidget(chart->Widget(), index / kHistoryChartsPerRow,
                        index % kHistoryChartsPerRow);
        m_charts.push_back(std::move(chart));
        ++index;
    }
    m_chartHolder = holder;
    // Inserted at index 1, so the charts sit between the legend and the table.
    m_chartLayout->insertWidget(1, holder);
}

void CChildHistory::FillTable(const hv::HistoryReport& report) {
    m_table->clear();
    m_table->setRowCount(static_cast<int>(report.items.size()));
    // Two fixed columns, item and range, come before one column per analysed test; three tests
    // give five columns.
    m_table->setColumnCount(static_cast<int>(m_analysed.size()) + 2);
    QStringList heads{UiText(hv::texts::kHistoryColumnItem),
                      UiText(hv::texts::kHistoryColumnRange)};
    for (const hv::HistoryTest& t : m_analysed)
        heads << HistoryDateLabel(t.measDate);
    m_table->setHorizontalHeaderLabels(heads);
    for (std::size_t i = 0; i < report.items.size(); ++i) {
        const hv::HistoryItem& item = report.items[i];
        const int row = static_cast<int>(i);
        m_table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(item.name)));
        m_table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(item.normalRange)));
        for (std::size_t t = 0; t < m_analysed.size() && t < item.values.size(); ++t) {
            const hv::HistoryValue& v = item.values[t];
            // A missing value shows the not-stored text; trimmed drops the trailing space left
            // when the grade is empty.
            const QString text =
                v.present ? QStringLiteral("%1 %2").arg(QString::fromStdString(v.result.value),
                                                        QString::fromStdString(v.result.grade))
                          : UiText(hv::texts::kHistoryNotStored);
            m_table->setItem(row, static_cast<int>(t) + 2, new QTableWidgetItem(text.trimmed()));
        }
    }
    m_table->resizeColumnsToContents();
    // The height adds the header, every row, both frame edges and the horizontal scroll bar, so
    // that all rows show without a vertical scroll bar.
    const int height =
        m_table->horizontalHeader()->height() + m_table->verticalHeader()->length() +
        2 * m_table->frameWidth() +
        (m_table->horizontalScrollBar() ? m_table->horizontalScrollBar()->sizeHint().height() : 0);
    m_table->setFixedHeight(height);
}

void CChildHistory::OnExport() {
    // An id of 0 means no person has been shown yet.
    if (m_examerId == 0 || !ActionAllowed(hv::Action::ExportTestResults))
        return;
    // The history is loaded again so the file holds the data as it stands now, not what the pane
    // shows.
    const hv::HistoryLoad load = hv::LoadHistory(m_examerId);
    if (load.status != hv::HistoryLoad::Status::Loaded) {
        Refused(load);
        return;
    }
    // The proposed name is placed on the desktop: for person 42 it is "History 42.csv".
    const QString proposed = FileDialog::OnDesktop(tr("History %1.csv").arg(m_examerId));
    const QString fileName =
        FileDialog::getSaveFileName(this, UiText(hv::texts::kHistoryExportCaption), proposed,
                                    UiText(hv::texts::kExportFileFilter));
    if (fileName.isEmpty())
        return;
    const hv::ExportOutcome outcome =
        hv::ExportHistory(load.history, std::filesystem::path(fileName.toStdString()));
    // A written file is announced through saved; a failure with an empty message is not reported.
    if (outcome.written)
        emit saved(fileName);
    else if (!outcome.message.empty())
        hv::ShowMessage(outcome.message);
}

// Loads the history again, makes a work folder named "history" beside the given path, writes the
// pages into it and returns their plan. On a refused load, reason stays empty because Refused has
// already reported it, and callers show a message only when reason is set.
bool CChildHistory::PreparePages(const std::filesystem::path& beside, hv::WorkFolder& work,
                                 hv::DocumentPlan& plan, std::string& reason) {
    const hv::HistoryLoad load = hv::LoadHistory(m_examerId);
    if (load.status != hv::HistoryLoad::Status::Loaded) {
        Refused(load);
        return false;
    }
    if (!work.Create(beside, "history", reason))
        return false;
    const hv::HistoryDocument document = hv::WriteHistoryPages(load.history, work.path());
    if (!document.outcome) {
        reason = document.outcome.message;
        return false;
    }
    plan = document.plan;
    return true;
}

void CChildHistory::OnPrint() {
    if (m_examerId == 0 || !ActionAllowed(hv::Action::PrintReports))
        return;
    hv::WorkFolder work;
    hv::DocumentPlan plan;
    std::string reason;
    // The pages hold the person's data: they are made in a work folder of the program's own,
    // which the next start sweeps away should the program end before it does.
    if (!PreparePages(std::filesystem::path(hv::kReportsFolder), work, plan, reason)) {
        // An empty reason means Refused has already spoken.
        if (!reason.empty())
            hv::ShowMessage(hv::texts::FillText(hv::Tr(hv::texts::kHistoryNotPrinted), {reason}));
        return;
    }
    // The printer is shared, so choices made in one print dialog carry over to the next.
    QPrinter& printer = CExplorer::SharedPrinter();
    QPrintDialog dialog(&printer, this);
    if (!CExplorer::RunDialog(dialog))
        return;
    const PrintOutcome printed = PrintPlan(plan, printer, this, true);
    // Only a printed result goes into the trail, and only a failure is reported; any other result
    // ends silently.
    if (printed.result == PrintOutcome::Result::Printed)
        RecordInTrail({hv::TrailAction::ReportPrinted, m_examerId, std::nullopt, std::nullopt, {}});
    if (printed.result == PrintOutcome::Result::Failed)
        hv::ShowMessage(hv::texts::FillText(hv::Tr(hv::texts::kHistoryNotPrinted),
                                            {printed.error.toStdString()}));
}

void CChildHistory::OnSavePdf() {
    if (m_examerId == 0 || !ActionAllowed(hv::Action::PrintReports))
        return;
    const QString proposed = FileDialog::OnDesktop(tr("History %1.pdf").arg(m_examerId));
    const QString fileName = FileDialog::getSaveFileName(
        this, UiText(hv::texts::kHistorySavePdfButton), proposed, tr("PDF file (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // PreparePages makes its work folder beside the chosen PDF file.
    const std::filesystem::path target(fileName.toStdString());
    hv::WorkFolder work;
    hv::DocumentPlan plan;
    std::string reason;
    if (!PreparePages(target, work, plan, reason)) {
        if (!reason.empty())
            hv::ShowMessage(hv::texts::FillText(hv::Tr(hv::texts::kPdfNotSaved),
                                                {fileName.toStdString(), reason}));
        return;
    }
    // The PDF uses the page layout of the shared printer, so it matches what printing would
    // produce.
    hv::DocumentJob job(plan, hv::StationPrintOptions(CExplorer::SharedPrinter().pageLayout()),
                        fileName);
    if (RunDocumentJob(job, this, true)) {
        RecordInTrail(
            {hv::TrailAction::ReportSavedPdf, m_examerId, std::nullopt, std::nullopt, {}});
        emit saved(fileName);
        return;
    }
    // A cancelled job ends without a message.
    if (!job.Cancelled())
        hv::ShowMessage(hv::texts::FillText(hv::Tr(hv::texts::kPdfNotSaved),
                                            {fileName.toStdString(), job.Error().toStdString()}));
}

void CChildHistory::OnReturn() {
    // No return handler may be set, in which case nothing happens.
    if (m_onReturn)
        m_onReturn();
}
