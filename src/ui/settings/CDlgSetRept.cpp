/*
 * Lets the operator choose which reports are shown, in one list for male and one for female
 * reports. Each list is a settings table with a running number, the report name, a shown flag held
 * as the text 1 or 0, and a last zero-width column carrying the report number. The constructor
 * builds both lists and loads them; exec refuses to run when loading failed. Clicking the flag
 * cell or pressing Space toggles the flag. Save turns every row back into a choice and stores both
 * lists, leaving the dialog open.
 */
#include "ui/settings/CDlgSetRept.h"

#include "data/MessageSink.h"
#include "data/StringTable.h"
#include "settings/ReportSelection.h"
#include "ui/settings/SettingsList.h"
#include "ui/widgets/RowKeys.h"
#include "ui/widgets/UiText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

// Twenty rows of twenty pixels fix how tall each list is; further reports scroll.
constexpr int kRowHeight = 20;
constexpr int kVisibleReportRows = 20;
// The widest the report names grow to; both lists then still fit a screen 1366 wide.
constexpr int kMostNameWidth = 360;

// The flag column holds text. Choices reads only "1" as shown and anything else as hidden, and
// ToggleFlag turns anything that is not "1" into "1".
const QString kShown = QStringLiteral("1");
const QString kHidden = QStringLiteral("0");

} // namespace

CDlgSetRept::CDlgSetRept(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Display report setting"));

    auto* male = new QGroupBox(tr("The report of male"), this);
    auto* female = new QGroupBox(tr("The report of female"), this);
    m_pMaleList = CreateList(QStringLiteral("maleList"), male);
    m_pFemaleList = CreateList(QStringLiteral("femaleList"), female);

    m_pSave = new QPushButton(tr("Save(&S)"), this);
    m_pExit = new QPushButton(tr("Exit(&E)"), this);
    m_pSave->setDefault(true);
    connect(m_pSave, &QPushButton::clicked, this, &CDlgSetRept::Save);
    connect(m_pExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* lists = new QHBoxLayout;
    lists->addWidget(male);
    lists->addWidget(female);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_loaded = Load();
}

QTableWidget* CDlgSetRept::CreateList(const QString& name, QWidget* frame) {
    QTableWidget* list =
        CreateSettingsList({{UiText(hv::ids::ColNo), 70, CellStyle::CenteredLine},
                            {UiText(hv::ids::ColReportName), 140, CellStyle::LeftLine},
                            {UiText(hv::ids::ColIndicate), 70, CellStyle::CheckBox},
                            {QString(), 0, CellStyle::LeftLine}},
                           kRowHeight, frame);
    list->setObjectName(name);
    // Header height, plus exactly kVisibleReportRows rows (20 × 20 = 400 pixels), plus the frame
    // on both sides.
    list->setFixedHeight(list->horizontalHeader()->sizeHint().height() +
                         kVisibleReportRows * kRowHeight + 2 * list->frameWidth());
    // Clicks on every cell arrive here; ToggleFlag ignores all but the flag column.
    connect(list, &QTableWidget::cellClicked, this,
            [list](int row, int column) { ToggleFlag(list, row, column); });
    // Space ticks or clears the current row's report, as a click on its check box does.
    RowKeys::Add(list, {Qt::Key_Space}, [list](int row) { ToggleFlag(list, row, ColIndicate); });
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(list);
    return list;
}

bool CDlgSetRept::Load() {
    const std::optional<hv::ReportChoiceLists> lists = hv::LoadReportChoices();
    if (!lists)
        return false;
    Fill(m_pMaleList, lists->male);
    Fill(m_pFemaleList, lists->female);
    // Runs once both lists are filled, passing both of them, with kMostNameWidth as the limit.
    FitColumnToText({m_pMaleList, m_pFemaleList}, ColName, kMostNameWidth);
    return true;
}

void CDlgSetRept::Fill(QTableWidget* list, const std::vector<hv::ReportChoice>& choices) {
    // Clearing first makes Fill replace the rows rather than append to them.
    list->setRowCount(0);
    int n = 0;
    for (const hv::ReportChoice& choice : choices)
        AppendListRow(list,
                      {QString::number(++n), UiText(choice.reportName),
                       choice.shown ? kShown : kHidden, QString::fromStdString(choice.reportNo)});
}

// Rows are read in list order. The name comes from the shown cell, and the flag is true only for
// the text "1".
std::vector<hv::ReportChoice> CDlgSetRept::Choices(const QTableWidget* list) {
    std::vector<hv::ReportChoice> choices;
    for (int row = 0; row < list->rowCount(); ++row)
        choices.push_back({ListCellText(list, row, ColReportNo).toStdString(),
                           ListCellText(list, row, ColName).toStdString(),
                           ListCellText(list, row, ColIndicate) == kShown});
    return choices;
}

void CDlgSetRept::ToggleFlag(QTableWidget* list, int row, int column) {
    if (column != ColIndicate)
        return;
    const bool shown = ListCellText(list, row, ColIndicate) == kShown;
    SetListCellText(list, row, ColIndicate, shown ? kHidden : kShown);
}

int CDlgSetRept::exec() {
    // The window never shows when loading failed. The result is set so that result() agrees with
    // the returned value.
    if (!m_loaded) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void CDlgSetRept::Save() {
    // Success is reported, but the dialog stays open either way.
    if (hv::SaveReportChoices({Choices(m_pMaleList), Choices(m_pFemaleList)}))
        hv::ShowMessage(hv::ids::SaveSuccessfully);
}
