#include "analysis/AnalysisRun.h"

#include "access/Trail.h"
#include "analysis/Catalogue.h"
#include "analysis/CompositeReport.h"
#include "analysis/Grading.h"
#include "analysis/PageFragments.h"
#include "analysis/PageSet.h"
#include "analysis/ReportTexts.h"
#include "analysis/ValueRows.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <algorithm>

namespace hv {
namespace {

std::int16_t Low16(const DbValue& v) {
    return static_cast<std::int16_t>(v.AsInt64() & 0xFFFF);
}

std::size_t Index(int slot) {
    return static_cast<std::size_t>(slot);
}

// How often the rows of a test are stored before a conflict with another station writing
// at the same moment counts as a failure.
constexpr int kStoreAttempts = 5;

} // namespace

std::string PrepareFailureText(PrepareResult result, std::int32_t measId) {
    const std::string test = std::to_string(measId);
    switch (result) {
    case PrepareResult::Ready:
        return {};
    case PrepareResult::DatabaseUnavailable:
        return std::string(Tr(texts::kAnalysisNoDatabase));
    case PrepareResult::TestMissing:
        return texts::FillText(Tr(texts::kAnalysisNoTest), {test});
    case PrepareResult::PersonMissing:
        return texts::FillText(Tr(texts::kAnalysisNoPerson), {test});
    case PrepareResult::ReportListUnavailable:
        return std::string(Tr(texts::kAnalysisNoReportList));
    case PrepareResult::SettingsUnavailable:
        return std::string(Tr(texts::kAnalysisNoSettings));
    case PrepareResult::SettingsEmpty:
        return std::string(Tr(texts::kAnalysisSettingsEmpty));
    }
    return {};
}

CAnalysisRun::CAnalysisRun(std::int32_t measId) : m_measId(measId) {}

PrepareResult CAnalysisRun::Prepare() {
    m_prepared = false;
    if (!m_db.Open())
        return PrepareResult::DatabaseUnavailable;
    switch (m_person.LoadPerson(m_db, m_measId)) {
    case CReportWriter::LoadResult::Loaded:
        break;
    case CReportWriter::LoadResult::DatabaseError:
        return PrepareResult::DatabaseUnavailable;
    case CReportWriter::LoadResult::TestMissing:
        ShowMessage(PrepareFailureText(PrepareResult::TestMissing, m_measId));
        return PrepareResult::TestMissing;
    case CReportWriter::LoadResult::PersonMissing:
        ShowMessage(PrepareFailureText(PrepareResult::PersonMissing, m_measId));
        return PrepareResult::PersonMissing;
    }
    m_shares = ComputeBandShares(m_person.result, m_person.age);
    m_bodyMeasuresValid =
        ParseBodyMeasures(m_person.height, m_person.weight, m_person.female, m_person.age, m_body);
    if (!LoadReportList())
        return PrepareResult::ReportListUnavailable;
    const PrepareResult settings = LoadSettings();
    m_prepared = settings == PrepareResult::Ready;
    return settings;
}

bool CAnalysisRun::LoadReportList() {
    if (!m_db.OpenRecordset("SELECT ReportName, Sex FROM ReportList ORDER BY ReportNo"))
        return false;
    // The first 40 rows are the slots; slots without a row keep empty names and codes.
    m_names = {};
    m_sexCodes = {};
    for (std::size_t slot = 0; slot < m_names.size() && !m_db.IsEOF(); ++slot, m_db.MoveNext()) {
        m_names[slot] = m_db.GetText("ReportName");
        m_sexCodes[slot] = m_db.GetText("Sex");
    }
    m_db.CloseRecordset();
    return true;
}

PrepareResult CAnalysisRun::LoadSettings() {
    if (!m_db.OpenRecordset("SELECT * FROM SetValue LIMIT 1"))
        return PrepareResult::SettingsUnavailable;
    if (m_db.IsEOF())
        return PrepareResult::SettingsEmpty;
    m_settings.ifProg = Low16(m_db.Field("IfProg"));
    m_settings.reportStandard = Low16(m_db.Field("ReportStandard"));
    m_settings.reportShuoMing = Low16(m_db.Field("ReportShuoMing"));
    m_settings.ifCanChu = Low16(m_db.Field("IfCanChu"));
    m_db.CloseRecordset();
    return PrepareResult::Ready;
}

bool CAnalysisRun::SlotApplies(int slot) const {
    if (slot < 0 || slot >= kReportSlotCount)
        return false;
    if (GetsChildReports(m_person.age))
        return std::find(kChildSlots.begin(), kChildSlots.end(), slot) != kChildSlots.end();
    const std::string& code = m_sexCodes[Index(slot)];
    return code == "A" || code == (m_person.female ? "F" : "M");
}

bool CAnalysisRun::Run(AnalysisProgress* progress) {
    if (!m_prepared)
        return false;
    m_written.clear();
    m_rows = {};
    m_bodyMessageShown = false;
    m_testGone = false;
    m_valuesStored = StoreRowsAndSummary();
    // A test erased meanwhile gets no pages: they would show what was erased.
    const bool written = !m_testGone && WritePages(progress);
    if (progress)
        progress->StepDone(kAnalysisSteps);
    return m_valuesStored && written;
}

// Every page of the test into a new set, which takes the place of the old one only when it
// is complete.
bool CAnalysisRun::WritePages(AnalysisProgress* progress) {
    PageSet pages{std::filesystem::path(kReportsFolder)};
    std::string error;
    std::vector<std::string> names;
    bool written = pages.Begin(error) && pages.Own(m_measId, error);
    for (int slot = 0; slot < kReportSlotCount; ++slot) {
        const std::string name = ReportPageName(slot, m_names[Index(slot)]);
        const std::string text = written ? BuildReportPage(slot) : std::string();
        written = written && pages.Write(name, text, error);
        if (!text.empty())
            names.push_back(name);
        if (progress)
            progress->StepDone(slot + 1);
    }
    if (written) {
        const std::string rows = BuildAdviceRows(m_db, m_measId, m_person.female, m_person.age);
        names.push_back(CompositePageName());
        written = pages.Write(names.back(), CompositePageText(m_person, rows), error) &&
                  pages.Commit(error);
    }
    if (!written) {
        ShowMessage(texts::FillText(Tr(texts::kPagesNotReplaced), {error}));
        return false;
    }
    for (const std::string& name : names)
        m_written.push_back(PagePath(name).generic_string());
    return true;
}

// The test's new value rows and its summary are stored in one transaction before any page
// is written, so every page shows stored values and the summary always matches them.
// Another station analysing the same test at the same moment makes one of the two wait, or
// (on a server) conflict; a conflict undoes this attempt and the next one reads back what
// the other station stored.
bool CAnalysisRun::StoreRowsAndSummary() {
    for (int attempt = 1; attempt <= kStoreAttempts; ++attempt) {
        m_db.HoldBackConflicts(attempt < kStoreAttempts);
        const StoreOutcome outcome = TryStoreRowsAndSummary();
        m_db.HoldBackConflicts(false);
        if (outcome != StoreOutcome::Conflict) {
            m_testGone = outcome == StoreOutcome::TestGone;
            if (m_testGone)
                ShowMessage(PrepareFailureText(PrepareResult::TestMissing, m_measId));
            else if (outcome == StoreOutcome::NotStored)
                ShowMessage(std::string(Tr(texts::kValuesNotStored)));
            else if (outcome == StoreOutcome::StoredWithoutSummary)
                ShowMessage(std::string(Tr(texts::kSummaryNotStored)));
            return outcome == StoreOutcome::Stored;
        }
    }
    ShowMessage(std::string(Tr(texts::kValuesNotStored)));
    return false;
}

CAnalysisRun::StoreOutcome CAnalysisRun::TryStoreRowsAndSummary() {
    m_rows = {};
    WriteTransaction transaction(m_db);
    bool stored = transaction.BeginForTest(m_measId);
    if (stored) {
        const std::optional<bool> present = TestStillStored();
        if (present && !*present)
            return StoreOutcome::TestGone;
        stored = present.has_value();
    }
    stored = stored && EnsureRows() && transaction.Active() && !m_db.ConflictHeldBack();
    const bool summarised = stored && UpdateSummary();
    // The trail's entry is the last write, so its lock is held for the shortest time.
    const bool recorded =
        stored && !m_db.ConflictHeldBack() &&
        AppendTrailOrTell(m_db, {TrailAction::Analysed, m_person.examerId, m_measId, {}, {}});
    const bool committed = recorded && !m_db.ConflictHeldBack() && transaction.Commit();
    if (m_db.ConflictHeldBack()) {
        m_rows = {};
        return StoreOutcome::Conflict;
    }
    if (!committed) {
        m_rows = {}; // what was kept was not stored: the pages read what is
        return StoreOutcome::NotStored;
    }
    return summarised ? StoreOutcome::Stored : StoreOutcome::StoredWithoutSummary;
}

// Whether the test is still in the register, asked under the test's lock: an erasure of
// the test holds that lock too, so it either ended before (and the test is gone) or waits
// for the rows stored here and takes them with it. nullopt when the query failed.
std::optional<bool> CAnalysisRun::TestStillStored() {
    if (!m_db.OpenRecordset("SELECT MeasID FROM MeasData WHERE MeasID=?", {m_measId}))
        return std::nullopt;
    const bool found = !m_db.IsEOF();
    m_db.CloseRecordset();
    return found;
}

// Replaces the test's summary rows unless they already say the same; a failure keeps the
// earlier rows.
bool CAnalysisRun::UpdateSummary() {
    const AbnormalItems found = CollectAbnormalItems(
        [&](int slot, std::vector<DbValue>& values) { return StoredRow(slot, values); }, m_names);
    return found.complete && ReplaceSummary(m_db, m_measId, found.items);
}

// Every applying slot's row: the rows the test has are read, the missing ones made and
// stored, in three round trips at most (the test's rows, the person's latest ones, the new
// ones). The rows of the other slots, which the summary reads too, come with the first. What
// is known to be stored is kept. False when the statements could not run at all.
bool CAnalysisRun::EnsureRows() {
    std::vector<int> slots;
    std::vector<RowWanted> wanted;
    for (int slot = 0; slot < kReportSlotCount; ++slot) {
        const bool applies = SlotApplies(slot);
        if (slot == kBodyCompositionSlot && (!applies || !m_bodyMeasuresValid))
            continue;
        slots.push_back(slot);
        wanted.push_back({ReportNumber(slot), applies && slot != kTextReportSlot});
    }
    const std::vector<RowLookup> lookups = LookUpRows(m_db, m_measId, m_person.examerId, wanted);
    if (!m_db.InTransaction())
        return false;
    std::vector<int> newSlots;
    std::vector<NewRow> newRows;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int slot = slots[i];
        if (!SlotApplies(slot)) {
            if (lookups[i].query != RowQuery::Failed)
                m_rows[Index(slot)] = KeptRow{lookups[i].query, lookups[i].values};
            continue;
        }
        std::vector<DbValue> row;
        switch (RowFrom(slot, lookups[i], row)) {
        case RowState::Existed:
            m_rows[Index(slot)] = KeptRow{RowQuery::Found, std::move(row)};
            break;
        case RowState::Created:
            newSlots.push_back(slot);
            newRows.push_back({wanted[i].reportNumber, std::move(row)});
            break;
        case RowState::Failed:
            break;
        }
    }
    const std::vector<bool> stored = InsertValueRows(m_db, m_measId, newRows);
    for (std::size_t k = 0; k < newSlots.size(); ++k)
        if (stored[k])
            m_rows[Index(newSlots[k])] = KeptRow{RowQuery::Found, std::move(newRows[k].values)};
    return true;
}

// What becomes of an applying slot's row: the test's own as stored, or a new one made.
RowState CAnalysisRun::RowFrom(int slot, const RowLookup& lookup, std::vector<DbValue>& row) const {
    if (lookup.query == RowQuery::Failed)
        return RowState::Failed;
    if (lookup.own) {
        row = lookup.values;
        return RowState::Existed;
    }
    row = slot == kTextReportSlot        ? NewTextRow()
          : slot == kBodyCompositionSlot ? NewBodyCompositionRow(lookup, m_body)
                                         : NewNumericRow(lookup, slot, m_shares, m_person.age);
    return RowState::Created;
}

RowQuery CAnalysisRun::StoredRow(int slot, std::vector<DbValue>& values) {
    if (const auto& kept = m_rows[Index(slot)]) {
        values = kept->values;
        return kept->query;
    }
    return ReadValueRow(m_db, ReportNumber(slot), m_measId, values);
}

std::string CAnalysisRun::BuildReportPage(int slot) {
    if (!m_prepared || !SlotApplies(slot))
        return {};
    std::string page = m_person.HtmlPageHead(m_names[Index(slot)], false);
    page += BuildResultTable(slot);
    if (m_settings.reportStandard)
        page += ReferenceText(slot);
    if (m_settings.reportShuoMing)
        page += DescriptionText(slot);
    page += CReportWriter::HtmlPageFoot();
    return page;
}

std::string CAnalysisRun::BuildResultTable(int slot) {
    if (slot == kTextReportSlot)
        return TextResults();
    if (slot == kBodyCompositionSlot)
        return BodyCompositionResults();
    return ItemResults(slot);
}

std::string CAnalysisRun::ItemResults(int slot) {
    std::string table(page::ResultsTableHead(true));
    ReportItems items;
    std::vector<DbValue> values;
    if (!GetReportItems(slot, items) || StoredRow(slot, values) != RowQuery::Found)
        return table;
    for (std::size_t i = 0; i < items.ranges.size(); ++i) {
        const ItemRange& range = items.ranges[i];
        const DbValue value = i < values.size() ? values[i] : DbValue();
        std::string valueCell = "&nbsp;", mark = "&nbsp;";
        if (!value.IsNull()) {
            const int item = static_cast<int>(i) + 1;
            valueCell = page::FormatFixed3(value.AsDouble());
            mark = GradeMark(m_settings.ifCanChu != 0, GradeValue(range, value.AsDouble()), slot,
                             item);
        }
        table += "<TR class=td align=left bgcolor=ebf5fb><TD class=td align=middle>";
        table += Tr(items.names[i]);
        table += "</TD><TD class=td align=middle>" + NormalRangeText(range);
        table += "</TD><TD class=td align=middle>" + valueCell;
        table += "</TD><TD class=td align=middle>" + mark + "</TD></TR>";
    }
    table += "</TABLE>";
    return table;
}

std::string CAnalysisRun::TextResults() {
    std::string table(page::ResultsTableHead(false));
    std::vector<DbValue> values;
    if (StoredRow(kTextReportSlot, values) != RowQuery::Found)
        return table;
    // The page shows Value02 .. Value05; Value01 is stored only.
    for (std::size_t i = 0; i < TextReportItems.size(); ++i) {
        const std::string shown = i + 1 < values.size() ? values[i + 1].AsText() : std::string();
        table += "<TR class=td align=left bgcolor=ebf5fb><TD class=td align=middle>";
        table += Tr(TextReportItems[i].name);
        table += "</TD><TD class=td align=middle>";
        table += Tr(TextReportItems[i].normalRange);
        table += "</TD><TD class=td align=middle><font color=0000FF>" + page::HtmlEscape(shown) +
                 "</font></TD></TR>";
    }
    table += "</TABLE>";
    return table;
}

std::string CAnalysisRun::BodyCompositionResults() {
    if (!m_bodyMeasuresValid) {
        if (!m_bodyMessageShown)
            ShowMessage(std::string(Tr(texts::kBodyMeasuresInvalid)));
        m_bodyMessageShown = true;
        return {};
    }
    std::vector<DbValue> values;
    if (StoredRow(kBodyCompositionSlot, values) != RowQuery::Found)
        return {};
    return BodyCompositionBody(values, m_body);
}

} // namespace hv
