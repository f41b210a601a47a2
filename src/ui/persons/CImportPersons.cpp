/*
 * Shows a preview of a persons file for one group and stores its valid rows on request.
 * StartReading, called after construction, runs hv::CheckPersonsFile on a worker thread. Its
 * handlers queue each checked row in m_pending under m_mutex and post progress, full batches and
 * the final summary to the GUI thread through queued calls. On that thread TakeRows moves pending
 * rows into ImportRowModel, Finish shows the counts or the problem and enables the import button,
 * and OnImport stores the model's valid persons. The destructor sets the cancel flag and joins the
 * worker before any member is destroyed.
 */
#include "ui/persons/CImportPersons.h"

#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "ui/widgets/ColumnWidths.h"
#include "ui/widgets/UiText.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The worker posts a TakeRows call each time the pending list reaches exactly this size; rows
// short of a full batch wait for Finish.
constexpr int kRowsPerBatch = 2000;

} // namespace

// The checked rows: line, status, the person's main fields and the message.
class ImportRowModel : public QAbstractTableModel {
public:
    // ColumnCount is not a column but the number of those before it, eight.
    enum Column { Line, Status, Name, Sex, Birthday, Height, Weight, Message, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // A flat table: only the invisible root has rows, and no item has children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    // Only horizontal display headings are given; any section past Weight, Message included, falls
    // to the last case.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case Line:
            return UiText(hv::texts::kImportColumnLine);
        case Status:
            return UiText(hv::texts::kImportColumnStatus);
        case Name:
            return CImportPersons::tr("Name");
        case Sex:
            return CImportPersons::tr("Sex");
        case Birthday:
            return CImportPersons::tr("Birthday");
        case Height:
            return CImportPersons::tr("Height");
        case Weight:
            return CImportPersons::tr("Weight");
        default:
            return UiText(hv::texts::kImportColumnMessage);
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const hv::ImportRow& row = m_rows[static_cast<std::size_t>(index.row())];
        // The status text gets one colour for valid rows, red for invalid rows, and a third colour
        // for any other status.
        if (role == Qt::ForegroundRole && index.column() == Status)
            return QColor(row.status == hv::ImportStatus::Valid     ? QColor(0x33, 0x99, 0x66)
                          : row.status == hv::ImportStatus::Invalid ? QColor(0xFF, 0x00, 0x00)
                                                                    : QColor(0xFF, 0x66, 0x00));
        // The tooltip lets a long message be read in full; rows with no message get no tooltip.
        if (role == Qt::ToolTipRole && index.column() == Message && !row.message.empty())
            return DataText(row.message);
        if (role != Qt::DisplayRole)
            return {};
        const hv::PersonRecord& p = row.person;
        switch (index.column()) {
        case Line:
            return QVariant::fromValue(static_cast<qlonglong>(row.line));
        case Status:
            // Any status other than valid or invalid is shown as a duplicate.
            return UiText(row.status == hv::ImportStatus::Valid ? hv::texts::kImportRowValid
                          : row.status == hv::ImportStatus::Invalid
                              ? hv::texts::kImportRowInvalid
                              : hv::texts::kImportRowDuplicate);
        case Name:
            return DataText(p.name);
        case Sex:
            // The sex column shows row.sex, the row's own text, not a field of the person record.
            return DataText(row.sex);
        case Birthday:
            // The birthday is optional: an absent one gives an empty cell, and a present one is
            // converted from its OLE date and then formatted.
            return p.birthday ? DataText(hv::FormatDate(hv::FromOleDate(*p.birthday))) : QString();
        case Height:
            return DataText(p.height);
        case Weight:
            return DataText(p.weight);
        default:
            return DataText(row.message);
        }
    }

    // Moves the rows out of the caller's vector, which is left holding moved-from elements. With
    // 10 rows shown and 2000 given, the view is told of new rows 10 to 2009 before they are added.
    void Append(std::vector<hv::ImportRow>& rows) {
        // An empty batch returns early, because an insert from first to first minus one would name
        // no rows.
        if (rows.empty())
            return;
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        for (hv::ImportRow& r : rows)
            m_rows.push_back(std::move(r));
        endInsertRows();
    }

    // Copies the person of every valid row in table order; invalid and duplicate rows are left
    // out.
    std::vector<hv::PersonRecord> ValidPersons() const {
        std::vector<hv::PersonRecord> persons;
        for (const hv::ImportRow& r : m_rows)
            if (r.status == hv::ImportStatus::Valid)
                persons.push_back(r.person);
        return persons;
    }

private:
    std::vector<hv::ImportRow> m_rows;
};

CImportPersons::CImportPersons(const QString& file, int groupId, const QString& groupName,
                               QWidget* parent)
    : QDialog(parent), m_file(file), m_groupId(groupId) {
    setObjectName(QStringLiteral("importPersons"));
    setWindowTitle(UiText(hv::texts::kImportCaption) + QStringLiteral(" - ") + groupName);
    resize(980, 600);
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(UiFilled(hv::texts::kImportReading, {file.toStdString()}), this);
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    // The bar counts in thousandths of the file, matching the permille that the progress handler
    // computes.
    m_progress->setRange(0, 1000);
    m_model = new ImportRowModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("importRows"));
    m_table->setAccessibleName(tr("Rows of the file"));
    m_table->setTabKeyNavigation(false);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(22);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Seven widths for the first seven columns; the message column, which is last, stretches to
    // fill the rest.
    SetColumnWidths(*m_table, {50, 80, 200, 40, 90, 60, 60});
    m_buttons = new QDialogButtonBox(this);
    m_import =
        m_buttons->addButton(UiText(hv::texts::kImportValidRows), QDialogButtonBox::AcceptRole);
    // Import stays off until Finish finds the file readable with at least one valid row.
    m_import->setEnabled(false);
    m_buttons->addButton(UiText(hv::texts::kImportNone), QDialogButtonBox::RejectRole);
    // Accept goes through OnImport, which decides whether the dialog closes; Reject closes it at
    // once.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CImportPersons::OnImport);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_buttons);
}

// The worker uses this object, so it is stopped and joined before the members it touches are
// destroyed.
CImportPersons::~CImportPersons() {
    StopWorker();
}

void CImportPersons::StopWorker() {
    // The flag is set before the join, so the row handler starts returning false, and the join
    // then waits for the worker thread to end.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CImportPersons::StartReading() {
    // A second call while a worker exists does nothing.
    if (m_worker.joinable())
        return;
    // The path is built on the GUI thread and captured by value, so the worker never reads m_file.
    const std::filesystem::path file(m_file.toStdString());
    m_worker = std::thread([this, file] {
        hv::ImportHandlers handlers;
        // Used only on the worker thread; the size is copied into it while the lock is held.
        std::size_t waiting = 0;
        handlers.row = [&](hv::ImportRow& row) {
            {
                const std::lock_guard lock(m_mutex);
                // The row is moved into m_pending under the lock, and the post to the GUI thread
                // happens only after the lock is released.
                m_pending.push_back(std::move(row));
                waiting = m_pending.size();
            }
            if (waiting == kRowsPerBatch)
                QMetaObject::invokeMethod(
                    this, [this] { TakeRows(); }, Qt::QueuedConnection);
            // Returns false once the dialog has asked the worker to stop.
            return !m_cancel.load();
        };
        handlers.progress = [this](std::uint64_t read, std::uint64_t total) {
            // Thousandths read: 250 of 1000 gives 250. A total of zero counts as done, 1000,
            // rather than dividing by zero.
            const int permille = total ? static_cast<int>(read * 1000 / total) : 1000;
            QMetaObject::invokeMethod(
                this, [this, permille] { m_progress->setValue(permille); }, Qt::QueuedConnection);
        };
        const hv::ImportSummary summary = hv::CheckPersonsFile(file, m_groupId, handlers);
        // The summary is copied into the queued call, so it stays valid after the worker's own
        // copy is gone.
        QMetaObject::invokeMethod(
            this, [this, summary] { Finish(summary); }, Qt::QueuedConnection);
    });
}

void CImportPersons::TakeRows() {
    std::vector<hv::ImportRow> rows;
    {
        const std::lock_guard lock(m_mutex);
        // Swapping leaves m_pending empty and holds the lock only for the swap; the model is
        // updated outside the lock, on the GUI thread.
        rows.swap(m_pending);
    }
    m_model->Append(rows);
}

void CImportPersons::Finish(const hv::ImportSummary& summary) {
    // Takes the rows left after the last full batch first. With 4500 rows, two batches of 2000
    // were posted during reading, and the last 500 arrive here.
    TakeRows();
    m_summary = summary;
    // ReadingDone returns true from here on.
    m_done = true;
    m_progress->setValue(1000);
    // A problem with the file replaces the counts and is shown in red.
    if (!summary.problem.empty()) {
        m_status->setText(DataText(summary.problem));
        m_status->setStyleSheet(QStringLiteral("color: #FF0000"));
    } else {
        m_status->setText(UiText(
            hv::texts::FillText(hv::Tr(hv::texts::kImportCounts),
                                {std::to_string(summary.valid), std::to_string(summary.invalid),
                                 std::to_string(summary.duplicates)})));
    }
    // The button needs a readable file with at least one valid row.
    m_import->setEnabled(summary.Readable() && summary.valid > 0);
    emit readingFinished();
}

void CImportPersons::OnImport() {
    // Does nothing before reading ends or when the file could not be read, even when called
    // directly.
    if (!m_done || !m_summary.Readable())
        return;
    std::vector<hv::PersonRecord> persons = m_model->ValidPersons();
    const hv::StoreOutcome stored = hv::StoreImportedPersons(m_groupId, persons);
    if (!stored.stored)
        return; // the database layer has said why; the preview stays open
    // Only persons that come back from storing with a nonzero examerId are listed as new.
    for (const hv::PersonRecord& p : persons)
        if (p.examerId != 0)
            m_newIds.push_back(p.examerId);
    // The duplicates left out of the preview plus those skipped while storing.
    m_skipped = m_summary.duplicates + stored.skipped;
    accept();
}
