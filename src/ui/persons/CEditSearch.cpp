/*
 * Builds the search dialog, turns its condition boxes into hv::SearchCriteria, and fills the
 * result table from hv::SearchPersons with the cell texts of hv::SearchRowTexts. The person's ID
 * travels in a hidden table column. Select, Enter in the list and a double click all read it from
 * there into m_ExamerID and close the dialog with accept. Both the table and its viewport are
 * filtered by this dialog, because key presses reach the table while mouse clicks reach its
 * viewport.
 */
#include "ui/persons/CEditSearch.h"

#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "persons/PersonSearch.h"
#include "ui/persons/PersonFormParts.h"
#include "ui/widgets/ColumnWidths.h"
#include "ui/widgets/UiText.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The hidden column that holds each row's person ID as text; OnSelect and eventFilter turn it back
// into a number with toInt.
constexpr int kKeyColumn = 1;

std::string ToStd(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Creates a button owned by parent and gives it an object name, so it can be found by that name.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The type is checked before the cast, so the static_cast is only made on a real key event; both
// the main Return key and the keypad Enter count.
bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CEditSearch::CEditSearch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("editSearch"));
    setWindowTitle(tr("Search tested person"));

    m_name = NamedLineEdit("name", this);
    const SexChoice sex = MakeSexChoice(this);
    m_male = sex.male;
    m_female = sex.female;
    m_sexes = sex.group;
    m_height = NamedLineEdit("height", this);
    m_weight = NamedLineEdit("weight", this);
    m_mobile = NamedLineEdit("mobile", this);
    m_telephone = NamedLineEdit("telephone", this);
    m_company = NamedLineEdit("company", this);
    m_occupation = NamedLineEdit("occupation", this);
    m_address = NamedLineEdit("address", this);

    // Four columns: captions in 0 and 2, boxes in 1 and 3; only the address box spans columns 1 to
    // 3, on row 4.
    auto* grid = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        return BuddyLabel(text, buddy, this);
    };
    grid->addWidget(label(tr("&Name:"), m_name), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("Sex:"), this), 0, 2);
    grid->addLayout(sex.row, 0, 3);
    grid->addWidget(label(tr("&Height: (cm)"), m_height), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(label(tr("&Weight: (kg)"), m_weight), 1, 2);
    grid->addWidget(m_weight, 1, 3);
    grid->addWidget(label(tr("&Mobile:"), m_mobile), 2, 0);
    grid->addWidget(m_mobile, 2, 1);
    grid->addWidget(label(tr("&Telephone:"), m_telephone), 2, 2);
    grid->addWidget(m_telephone, 2, 3);
    grid->addWidget(label(tr("C&ompany:"), m_company), 3, 0);
    grid->addWidget(m_company, 3, 1);
    grid->addWidget(label(tr("Occu&pation:"), m_occupation), 3, 2);
    grid->addWidget(m_occupation, 3, 3);
    grid->addWidget(label(tr("&Address:"), m_address), 4, 0);
    grid->addWidget(m_address, 4, 1, 1, 3);
    // Only the two box columns grow, and equally, when the dialog widens.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Eight columns in the order of the headings below: an untitled first column, the ID, then the
    // person's fields. The texts from SearchRowTexts are placed into these columns by index.
    m_results = new QTableWidget(0, 8, this);
    m_results->setObjectName(QStringLiteral("resultList"));
    m_results->setAccessibleName(tr("Persons found"));
    // Tab moves focus out of the list instead of from cell to cell.
    m_results->setTabKeyNavigation(false);
    m_results->setHorizontalHeaderLabels({QString(), tr("ID"), UiText(hv::ids::ColName),
                                          UiText(hv::ids::ColSex), UiText(hv::ids::ColBirthday),
                                          UiText(hv::ids::ColHeight), UiText(hv::ids::ColWeight),
                                          UiText(hv::ids::ColMobile)});
    m_results->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A column is never narrower than its heading, whose words are longer in some languages.
    SetColumnWidths(*m_results, {20, 0, 60, 40, 80, 60, 60, 80});
    // Names and numbers are often wider than their columns: the mobile number gets the
    // width it needs and the name takes the room that is left.
    m_results->horizontalHeader()->setSectionResizeMode(7, QHeaderView::ResizeToContents);
    m_results->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The ID stays in the table for reading but is never shown to the operator.
    m_results->setColumnHidden(kKeyColumn, true);
    m_results->verticalHeader()->hide();
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setShowGrid(true);
    m_results->setWordWrap(false);
    // Mouse events land on the viewport and keys on the table itself, so both need this filter for
    // eventFilter to see double clicks and Enter.
    m_results->viewport()->installEventFilter(this);
    m_results->installEventFilter(this);

    // Said under the list when a search finds nobody.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("searchStatus"));

    QPushButton* search = Button(tr("Search(&S)"), "searchButton", this);
    QPushButton* select = Button(tr("Select(&C)"), "selectButton", this);
    QPushButton* clear = Button(tr("Clear(&U)"), "clearButton", this);
    QPushButton* exit = Button(tr("Exit(&E)"), "exitButton", this);
    connect(search, &QPushButton::clicked, this, &CEditSearch::OnSearch);
    connect(select, &QPushButton::clicked, this, &CEditSearch::OnSelect);
    connect(clear, &QPushButton::clicked, this, &CEditSearch::OnClear);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a condition box searches; a focused button still takes Enter itself.
    search->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {search, select, clear, exit})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The list takes all the height that the condition grid, the status line and the buttons leave
    // over.
    layout->addWidget(m_results, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(600, 480);
}

void CEditSearch::OnSearch() {
    hv::SearchCriteria criteria;
    criteria.name = ToStd(m_name);
    // Female is looked at first; the two are exclusive.
    if (m_female->isChecked())
        criteria.sex = hv::SexFilter::Female;
    else if (m_male->isChecked())
        criteria.sex = hv::SexFilter::Male;
    criteria.height = ToStd(m_height);
    criteria.weight = ToStd(m_weight);
    criteria.mobile = ToStd(m_mobile);
    criteria.telephone = ToStd(m_telephone);
    criteria.company = ToStd(m_company);
    criteria.occupation = ToStd(m_occupation);
    criteria.address = ToStd(m_address);
    // This check comes before the table is emptied, which is what keeps the old rows and status
    // text when no condition is given.
    if (criteria.IsEmpty())
        return;

    // The old rows and message go before the search runs. A failed search, with no result at all,
    // therefore leaves an empty list with no message, unlike a search that finds nobody.
    m_results->setRowCount(0);
    m_status->clear();
    const auto hits = hv::SearchPersons(criteria);
    if (!hits)
        return;
    if (hits->empty())
        m_status->setText(UiText(hv::texts::kSearchNoMatch));
    // Repainting is held off while the rows are filled and turned back on at the end, so the table
    // redraws once rather than once per cell.
    m_results->setUpdatesEnabled(false);
    // The row count is set once up front; each row's cells are then placed by index, and the row
    // number is also passed to SearchRowTexts.
    m_results->setRowCount(static_cast<int>(hits->size()));
    for (int row = 0; row < static_cast<int>(hits->size()); ++row) {
        const auto cells = hv::SearchRowTexts((*hits)[static_cast<std::size_t>(row)], row);
        // A row with fewer texts than the table's eight columns leaves its remaining cells without
        // an item.
        for (int column = 0; column < static_cast<int>(cells.size()); ++column)
            m_results->setItem(row, column,
                               new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
    m_results->setUpdatesEnabled(true);
}

void CEditSearch::OnSelect() {
    // With row selection each cell of the row comes back as its own item; the loop takes the
    // topmost row among them.
    const QList<QTableWidgetItem*> selected = m_results->selectedItems();
    if (selected.isEmpty())
        return;
    int row = selected.front()->row();
    for (const QTableWidgetItem* item : selected)
        row = std::min(row, item->row());
    // The text of the hidden key cell becomes the ID; toInt gives 0 for text that is not a number.
    m_ExamerID = m_results->item(row, kKeyColumn)->text().toInt();
    accept();
}

void CEditSearch::OnClear() {
    // Only the text boxes are cleared here; the radios need the group handling below.
    for (QLineEdit* edit :
         {m_name, m_height, m_weight, m_mobile, m_telephone, m_company, m_occupation, m_address})
        edit->clear();
    // Neither radio is set afterwards, which an exclusive group does not allow.
    m_sexes->setExclusive(false);
    m_male->setChecked(false);
    m_female->setChecked(false);
    m_sexes->setExclusive(true);
    // The results and the no-match message go along with the conditions.
    m_results->setRowCount(0);
    m_status->clear();
}

bool CEditSearch::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the result list picks the selected row, as Select does.
    if (watched == m_results && IsEnterKey(event)) {
        OnSelect();
        // Returning true consumes the key, so the table does not act on it as well.
        return true;
    }
    // A double click picks the row under the mouse, or nobody when it hits no row.
    if (watched == m_results->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The position is in viewport coordinates, which are the ones rowAt expects; only y
        // matters for finding the row.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int row = m_results->rowAt(at.y());
        const QTableWidgetItem* key = row >= 0 ? m_results->item(row, kKeyColumn) : nullptr;
        m_ExamerID = key ? key->text().toInt() : 0;
        accept();
        // The double click is consumed after the dialog has been accepted.
        return true;
    }
    // Every other event, including those on other watched objects, is handled as usual.
    return QDialog::eventFilter(watched, event);
}
