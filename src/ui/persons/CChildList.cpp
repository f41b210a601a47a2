/*
 * Shows the persons pane: a tree of groups and their persons, boxes of buttons for person, group
 * and register-exchange commands, and two tab pages for the selected person. Each tree item holds
 * a group or person id under kKeyRole, and only persons have a parent. A change of selection
 * enables the matching buttons and, once the trail has recorded the opening, shows that person on
 * both pages. Commands open their dialogs and then either rebuild the whole tree and reselect the
 * person by id, or adjust a single item. Buttons live in two arrays indexed by their ButtonId
 * offset, and the tab pages are placed by hand whenever the tab area is resized.
 */
#include "ui/persons/CChildList.h"

#include "access/Accounts.h"
#include "access/Session.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "exchange/PersonRecordTexts.h"
#include "exchange/RegisterExport.h"
#include "l10n/Translate.h"
#include "persons/PersonStore.h"
#include "print/DocumentJob.h"
#include "print/PersonRecordJob.h"
#include "ui/persons/CEditClient.h"
#include "ui/persons/CEditGroup.h"
#include "ui/persons/CEditSearch.h"
#include "ui/persons/CImportPersons.h"
#include "ui/persons/CTabPage0.h"
#include "ui/persons/CTabPage1.h"
#include "ui/persons/PersonPictures.h"
#include "ui/viewing/DocumentPrinting.h"
#include "ui/widgets/DrawnText.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowTrail.h"

#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Top-level items hold a GroupID and their children an ExamerID. Key turns a missing item into 0,
// which every command treats as nothing chosen.
constexpr int kKeyRole = Qt::UserRole; // the item's GroupID or ExamerID
constexpr int kTabBarHeight = 34;
// The left column in English: its width, its boxes' height, its buttons' height and where
// a box's buttons start.
constexpr int kColumnWidth = 300;
// The box height, button height and top offset fix the bottom margin: 50 - 18 - 25 leaves 7 pixels
// below a box's button row.
constexpr int kColumnBoxHeight = 50;
constexpr int kColumnButtonHeight = 25;
constexpr int kBoxRowLeft = 7;
constexpr int kBoxRowTop = 18;
constexpr int kBoxRowBottom = kColumnBoxHeight - kBoxRowTop - kColumnButtonHeight;

int Key(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toInt() : 0;
}
// The tree has only two levels, so any item with a parent is a person and any without one is a
// group.
bool IsPerson(const QTreeWidgetItem* item) {
    return item && item->parent();
}

// Loads the text by id and puts the item's name in place of its %s.
std::string Question(int stringId, const QString& itemText) {
    return hv::SubstitutePercentS(hv::LoadString(stringId), itemText.toStdString());
}

} // namespace

// Steps run in dependency order. SetTabOrder needs every button and the tab bar, and LayOut
// installs the filter on m_tab, which CreateTabs creates.
CChildList::CChildList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("personPane"));
    setAutoFillBackground(true);
    CreateTree();
    CreateButtons();
    CreateExchangeButtons();
    CreateTabs();
    LayOut();
    SetTabOrder();
    // Before a sign-in the station may not read the persons of a register with accounts:
    // the tree is filled once an operator has signed in.
    if (hv::CurrentOperator() || !hv::ConfiguredRegisterHasAccounts())
        FillTree();
}

// The frame is created before the tree and later shares its grid cell with the tree's column, so
// the tree and buttons lie above it.
void CChildList::CreateTree() {
    // The panel behind the tree and its buttons, in the button-face colour.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("treePanel"));
    m_frame->setAutoFillBackground(true);
    m_frame->setBackgroundRole(QPalette::Button);
    m_frame->setFrameShape(QFrame::StyledPanel);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("personTree"));
    m_tree->setAccessibleName(tr("Groups and persons"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIconSize(QSize(24, 24));
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setUniformRowHeights(true);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CChildList::OnTreeSelectionChanged);
    m_tree->installEventFilter(this);
}

// Keys on the tree run the commands of the buttons for the selected item: Enter edits it,
// Delete deletes it, Insert adds a person. The pages follow the size of their tab area.
bool CChildList::eventFilter(QObject* watched, QEvent* event) {
    // A resize of the tab area is passed on after relaying the pages, so it is never consumed
    // here.
    if (watched == m_tab && event->type() == QEvent::Resize)
        LayoutTabs();
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad keys carry KeypadModifier, which is masked out so that keypad Enter edits too. Any
    // other modifier leaves the key to the tree.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    // With nothing selected this is false, so the keys reach the group commands, which show their
    // own message when no group is chosen. These calls bypass the buttons, which is why each
    // command checks its own permission and selection.
    const bool person = IsPerson(SelectedItem());
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        person ? OnEditPerson() : OnEditGroup();
        return true;
    case Qt::Key_Delete:
        person ? OnDeletePerson() : OnDeleteGroup();
        return true;
    case Qt::Key_Insert:
        OnAddPerson();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// m_buttons is indexed by id - AddPerson, so the seven ids must be consecutive from AddPerson.
// QT_TR_NOOP only marks the captions; tr translates them when the buttons are made.
void CChildList::CreateButtons() {
    m_clientBox = new QGroupBox(tr("Client Records"), this);
    m_groupBox = new QGroupBox(tr("Group Records"), this);
    struct ButtonDef {
        ButtonId id;
        const char* caption;
        void (CChildList::*command)();
    };
    const ButtonDef buttons[] = {
        {AddPerson, QT_TR_NOOP("Add"), &CChildList::OnAddPerson},
        {EditPerson, QT_TR_NOOP("Edit"), &CChildList::OnEditPerson},
        {DeletePerson, QT_TR_NOOP("Delete"), &CChildList::OnDeletePerson},
        {SearchPerson, QT_TR_NOOP("Search"), &CChildList::OnSearch},
        {AddGroup, QT_TR_NOOP("Add"), &CChildList::OnAddGroup},
        {EditGroup, QT_TR_NOOP("Edit"), &CChildList::OnEditGroup},
        {DeleteGroup, QT_TR_NOOP("Delete"), &CChildList::OnDeleteGroup},
    };
    for (const ButtonDef& def : buttons) {
        // Created after the group boxes, so they lie above them.
        auto* button = new QPushButton(tr(def.caption), this);
        button->setObjectName(QStringLiteral("btn%1").arg(def.id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, def.command);
        m_buttons[def.id - AddPerson] = button;
    }
    m_buttons[AddPerson - AddPerson]->setToolTip(tr("Add a tested person"));
    m_buttons[AddGroup - AddPerson]->setToolTip(tr("Add a group"));
    // Both delete buttons fall under the same permission, DeletePersons.
    GateButton(m_buttons[DeletePerson - AddPerson], hv::Action::DeletePersons);
    GateButton(m_buttons[DeleteGroup - AddPerson], hv::Action::DeletePersons);
}

// The three exchange ids must be consecutive from ImportPersons, because m_exchangeButtons is
// indexed by id - ImportPersons.
void CChildList::CreateExchangeButtons() {
    m_exchangeBox = new QGroupBox(UiText(hv::texts::kExchangeBox), this);
    m_exchangeBox->setObjectName(QStringLiteral("exchangeBox"));
    struct ButtonDef {
        ButtonId id;
        std::string_view caption;
        std::string_view tip;
        void (CChildList::*command)();
    };
    const ButtonDef buttons[] = {
        {ImportPersons, hv::texts::kImportButton, hv::texts::kImportCaption,
         &CChildList::OnImportPersons},
        {ExportPersons, hv::texts::kExportPersonsButton, hv::texts::kExportPersonsCaption,
         &CChildList::OnExportPersons},
        {ExportSummary, hv::texts::kExportSummaryButton, hv::texts::kExportSummaryCaption,
         &CChildList::OnExportSummary},
    };
    for (const ButtonDef& def : buttons) {
        auto* button = new QPushButton(UiText(def.caption), this);
        button->setObjectName(QStringLiteral("btn%1").arg(def.id));
        button->setAutoDefault(false);
        button->setToolTip(UiText(def.tip));
        connect(button, &QPushButton::clicked, this, def.command);
        m_exchangeButtons[def.id - ImportPersons] = button;
    }
    GateButton(Button(ImportPersons), hv::Action::ImportPersons);
    GateButton(Button(ExportPersons), hv::Action::ExportRegister);
    GateButton(Button(ExportSummary), hv::Action::ExportRegister);
}

// The pages are plain children of m_tab, placed by LayoutTabs rather than by a layout. Tab 1 is
// the tested-record page, so page 1 starts hidden to match tab 0.
void CChildList::CreateTabs() {
    m_tab = new QWidget(this);
    m_tab->setObjectName(QStringLiteral("personTabs"));
    m_tabFrame = new QFrame(m_tab);
    m_tabFrame->setFrameShape(QFrame::StyledPanel);
    m_tabBar = new QTabBar(m_tab);
    m_tabBar->setObjectName(QStringLiteral("personTabBar"));
    QFont tabFont = m_tabBar->font();
    tabFont.setPixelSize(16);
    m_tabBar->setFont(tabFont);
    m_tabBar->addTab(UiText(hv::ids::TabBasicInfo));
    m_tabBar->addTab(UiText(hv::ids::TabTestedRecord));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_page0 = new CTabPage0(m_tab);
    m_page1 = new CTabPage1(m_tab);
    m_page1->hide();
    connect(m_page0->RecordButton(), &QPushButton::clicked, this, &CChildList::OnPersonRecord);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this] { SyncTabPages(); });
}

// The keyboard goes down the left column as it is laid out (the tree, the exchange row, the
// person row, the group row) and then on to the pages.
void CChildList::SetTabOrder() {
    // Each entry is chained to the next, so the array's order is the Tab order.
    QWidget* order[] = {m_tree,
                        Button(ImportPersons),
                        Button(ExportPersons),
                        Button(ExportSummary),
                        Button(AddPerson),
                        Button(EditPerson),
                        Button(DeletePerson),
                        Button(SearchPerson),
                        Button(AddGroup),
                        Button(EditGroup),
                        Button(DeleteGroup),
                        m_tabBar};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CChildList::setShowStatus(std::function<void(const QString&)> show) {
    m_showStatus = std::move(show);
}

// The report, compare and history handlers are only passed on to the records page, whose list
// opens those panes.
void CChildList::setShowReportPane(std::function<void(int)> show) {
    m_page1->SetShowReportPane(std::move(show));
}

void CChildList::setShowComparePane(std::function<void(int, int)> show) {
    m_page1->SetShowComparePane(std::move(show));
}

void CChildList::setShowHistoryPane(std::function<void(int)> show) {
    m_page1->SetShowHistoryPane(std::move(show));
}

// Ids outside both ranges give nullptr.
QPushButton* CChildList::Button(ButtonId id) const {
    const int index = id - AddPerson;
    if (index >= 0 && index < 7)
        return m_buttons[index];
    const int exchange = id - ImportPersons;
    return exchange >= 0 && exchange < 3 ? m_exchangeButtons[exchange] : nullptr;
}

// The new group goes to the end of the top level, with no person under it.
QTreeWidgetItem* CChildList::AddGroupItem(int groupId, const QString& name) {
    auto* item = new QTreeWidgetItem(m_tree, {name});
    item->setData(0, kKeyRole, groupId);
    item->setIcon(0, TreeIcon(TreeImage::Group));
    return item;
}

// The tree is cleared before loading, so a failed load leaves it empty and returns false.
bool CChildList::FillTree() {
    m_tree->clear();
    const auto tree = hv::LoadPersonTree();
    if (!tree)
        return false;
    // Items are built detached and added in one call with updates off. The three icons are made
    // once for all rows.
    m_tree->setUpdatesEnabled(false);
    const QIcon groupIcon = TreeIcon(TreeImage::Group);
    const QIcon maleIcon = TreeIcon(true);
    const QIcon femaleIcon = TreeIcon(false);
    QList<QTreeWidgetItem*> groups;
    groups.reserve(static_cast<qsizetype>(tree->size()));
    for (const hv::GroupNode& group : *tree) {
        auto* groupItem = new QTreeWidgetItem({QString::fromStdString(group.name)});
        groupItem->setData(0, kKeyRole, group.groupId);
        groupItem->setIcon(0, groupIcon);
        for (const hv::PersonNode& person : group.persons) {
            auto* personItem =
                new QTreeWidgetItem(groupItem, {QString::fromStdString(person.name)});
            personItem->setData(0, kKeyRole, person.examerId);
            personItem->setIcon(0, person.male ? maleIcon : femaleIcon);
        }
        groups.append(groupItem);
    }
    m_tree->addTopLevelItems(groups);
    m_tree->setUpdatesEnabled(true);
    m_tree->setFocus();
    return true;
}

// Depth-first search from start through its later siblings, descending into each one's children.
// Only items with a parent can match. SelectExamer starts at the first group, so every group and
// its persons are scanned in order. An id of 0 or no start finds nothing.
QTreeWidgetItem* CChildList::FindExamerItem(QTreeWidgetItem* start, int examerId) const {
    if (examerId == 0 || start == nullptr)
        return nullptr;
    QTreeWidgetItem* parent = start->parent();
    const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
    const int first = parent ? parent->indexOfChild(start) : m_tree->indexOfTopLevelItem(start);
    for (int i = first; i < count; ++i) {
        QTreeWidgetItem* sibling = parent ? parent->child(i) : m_tree->topLevelItem(i);
        if (sibling->parent() && Key(sibling) == examerId)
            return sibling;
        if (sibling->childCount() > 0)
            if (QTreeWidgetItem* found = FindExamerItem(sibling->child(0), examerId))
                return found;
    }
    return nullptr;
}

QTreeWidgetItem* CChildList::SelectedItem() const {
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

int CChildList::GetSelectedExamerID() const {
    const QTreeWidgetItem* item = SelectedItem();
    return IsPerson(item) ? Key(item) : 0;
}

// Only index 1 shows the records page. Any other index, including -1, shows the basic page.
void CChildList::SyncTabPages() {
    const bool records = m_tabBar->currentIndex() == 1;
    m_page0->setVisible(!records);
    m_page1->setVisible(records);
}

// The group is expanded so the found row can be scrolled into view. An id not in the tree, such as
// 0, leaves nothing selected.
void CChildList::SelectExamer(int examerId) {
    QTreeWidgetItem* found = FindExamerItem(m_tree->topLevelItem(0), examerId);
    if (found) {
        found->parent()->setExpanded(true);
        m_tree->setCurrentItem(found);
        m_tree->scrollToItem(found);
    } else {
        m_tree->clearSelection();
        m_tree->setCurrentItem(nullptr);
    }
    m_tree->setFocus();
}

// setCurrentIndex emits currentChanged only when the index changes, so the pages are synced here
// as well for when tab 1 is already showing.
void CChildList::ShowNewTest(int examerId) {
    m_tabBar->setCurrentIndex(1);
    SyncTabPages();
    m_page1->FillRecordList(examerId);
    m_page1->SetPickMark(0, true);
}

// The group buttons are enabled whenever no person is selected, including when nothing is selected
// at all. The role gates are applied after setEnabled, so a forbidden delete stays off whatever
// the selection.
void CChildList::OnTreeSelectionChanged() {
    const QTreeWidgetItem* item = SelectedItem();
    const bool person = IsPerson(item) && Key(item) != 0;
    Button(EditPerson)->setEnabled(person);
    Button(DeletePerson)->setEnabled(person);
    Button(EditGroup)->setEnabled(!person);
    Button(DeleteGroup)->setEnabled(!person);
    ApplyRoleGates(Button(DeletePerson));
    ApplyRoleGates(Button(DeleteGroup));
    int examerId = person ? Key(item) : 0;
    // A person's data shows only once the trail has recorded that it was opened.
    if (examerId != 0 &&
        !RecordInTrail({hv::TrailAction::PersonOpened, examerId, std::nullopt, std::nullopt, {}}))
        examerId = 0;
    m_page0->ShowExamer(examerId);
    m_page1->FillRecordList(examerId);
}

// When the new current item is not yet selected, selecting it fires the selection signal.
// Otherwise (no current item, or it is already selected) no signal comes, so the pages are
// refreshed directly.
void CChildList::RemoveItem(QTreeWidgetItem* item) {
    // Like a tree control, the selection moves on to a neighbour of the removed item, and
    // the pages follow it.
    delete item;
    QTreeWidgetItem* current = m_tree->currentItem();
    if (current && !current->isSelected())
        current->setSelected(true);
    else
        OnTreeSelectionChanged();
}

// A person's group is used in place of the person. With nothing selected the group id is 0.
// Afterwards the tree is rebuilt and the person selected by the id the dialog leaves in
// m_ExamerID.
void CChildList::OnAddPerson() {
    QTreeWidgetItem* item = SelectedItem();
    if (IsPerson(item))
        item = item->parent();
    CEditClient editor(this);
    editor.m_ExamerID = 0;
    editor.m_GroupID = Key(item);
    if (editor.exec() != QDialog::Accepted)
        return;
    FillTree();
    SelectExamer(editor.m_ExamerID);
}

// The whole tree is rebuilt, so a changed name or group shows in its new place.
void CChildList::OnEditPerson() {
    QTreeWidgetItem* item = SelectedItem();
    if (!IsPerson(item) || Key(item) == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kSelectPersonToEdit)));
        return;
    }
    CEditClient editor(this);
    editor.m_ExamerID = Key(item);
    editor.m_GroupID = Key(item->parent());
    if (editor.exec() != QDialog::Accepted)
        return;
    FillTree();
    SelectExamer(editor.m_ExamerID);
}

// The row is removed only when the store reports the deletion; on failure the tree stays as it
// was.
void CChildList::OnDeletePerson() {
    if (!ActionAllowed(hv::Action::DeletePersons))
        return;
    QTreeWidgetItem* item = SelectedItem();
    if (!IsPerson(item)) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kSelectPersonToDelete)));
        return;
    }
    if (!hv::AskYesNo(Question(hv::ids::DeletePersonQuestion, item->text(0))))
        return;
    if (hv::DeletePerson(Key(item)))
        RemoveItem(item);
}

void CChildList::OnSearch() {
    CEditSearch search(this);
    if (search.exec() == QDialog::Accepted)
        SelectExamer(search.m_ExamerID);
}

// A group id of 0 after acceptance means none was stored, so no row is added. The new group is
// added without rebuilding the tree.
void CChildList::OnAddGroup() {
    CEditGroup editor(this);
    editor.m_GroupID = 0;
    if (editor.exec() == QDialog::Accepted && editor.m_GroupID != 0)
        AddGroupItem(editor.m_GroupID, editor.m_Name);
}

// Only the row's text changes; the tree is not reloaded.
void CChildList::OnEditGroup() {
    QTreeWidgetItem* item = SelectedItem();
    if (item == nullptr || IsPerson(item) || Key(item) == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kSelectGroupToEdit)));
        return;
    }
    CEditGroup editor(this);
    editor.m_GroupID = Key(item);
    if (editor.exec() == QDialog::Accepted)
        item->setText(0, editor.m_Name);
}

// The tree's child count is only a first check. The store decides again, and the HasPersons case
// covers persons it knows of that this tree does not yet show.
void CChildList::OnDeleteGroup() {
    if (!ActionAllowed(hv::Action::DeletePersons))
        return;
    QTreeWidgetItem* item = SelectedItem();
    if (item == nullptr || IsPerson(item)) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kSelectGroupToDelete)));
        return;
    }
    if (item->childCount() > 0) {
        hv::ShowMessage(hv::ids::GroupHasPersons);
        return;
    }
    if (!hv::AskYesNo(Question(hv::ids::DeleteGroupQuestion, item->text(0))))
        return;
    switch (hv::DeleteGroup(Key(item))) {
    case hv::GroupDeletion::Deleted:
        RemoveItem(item);
        break;
    case hv::GroupDeletion::HasPersons:
        // Persons were added to the group elsewhere: show them and keep the group.
        hv::ShowMessage(hv::ids::GroupHasPersons);
        FillTree();
        break;
    case hv::GroupDeletion::Failed:
        break;
    }
}

namespace {

// A button of the column keeps its English width and grows to a longer text.
void SizeColumnButton(QPushButton* button, int englishWidth) {
    button->setFixedSize(ButtonWidthFor(*button, englishWidth), kColumnButtonHeight);
}

// One of the column's titled boxes with its row of buttons, side by side from the box's left.
// The box is as high as the English one; a row whose texts need more room widens the column.
QLayout* BoxRow(QGroupBox* box, std::initializer_list<std::pair<QPushButton*, int>> buttons) {
    // The box and its button row share one grid cell, and the row's margins put the buttons inside
    // the box: 18 above, 25 of buttons and 7 below make up the box's 50. The box's width is
    // ignored, so the buttons and the trailing stretch decide how wide the row is.
    auto* cell = new QGridLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    box->setFixedHeight(kColumnBoxHeight);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cell->addWidget(box, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kBoxRowLeft, kBoxRowTop, kBoxRowLeft, kBoxRowBottom);
    row->setSpacing(0);
    for (const auto& [button, englishWidth] : buttons) {
        SizeColumnButton(button, englishWidth);
        row->addWidget(button);
    }
    row->addStretch(1);
    cell->addLayout(row, 0, 0);
    return cell;
}

} // namespace

// The left column (the tree and the button boxes over a panel) and the tabbed pages beside
// it. The column is 300 pixels wide, or wider where a row's texts need more room.
void CChildList::LayOut() {
    // The frame and the column share cell 0,0, and column 1 alone stretches, so the tab area takes
    // all the width beyond the column.
    auto* pane = new QGridLayout(this);
    pane->setContentsMargins(10, 10, 10, 6);
    pane->setHorizontalSpacing(10);
    m_frame->setMinimumWidth(kColumnWidth);
    pane->addWidget(m_frame, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(8, 8, 8, 9);
    column->setSpacing(0);
    // The tree takes the column's width and height, and asks for neither.
    m_tree->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(m_tree, 1);
    column->addSpacing(4);
    // The register exchange row sits between the tree and the person buttons.
    column->addLayout(BoxRow(
        m_exchangeBox,
        {{Button(ImportPersons), 90}, {Button(ExportPersons), 90}, {Button(ExportSummary), 90}}));
    column->addSpacing(5);
    column->addLayout(BoxRow(m_clientBox, {{Button(AddPerson), 60},
                                           {Button(EditPerson), 73},
                                           {Button(DeletePerson), 73},
                                           {Button(SearchPerson), 60}}));
    column->addSpacing(5);
    column->addLayout(BoxRow(
        m_groupBox, {{Button(AddGroup), 90}, {Button(EditGroup), 90}, {Button(DeleteGroup), 90}}));
    pane->addLayout(column, 0, 0);
    pane->addWidget(m_tab, 0, 1);
    pane->setColumnStretch(1, 1);
    m_tab->installEventFilter(this);
}

// Example: an 800 by 600 tab area gives an 800 by 34 bar, a frame from y 33 (one pixel under the
// bar) 568 high, and pages at (8, 35) of 784 by 557. The max(0, …) calls keep sizes non-negative
// for a tiny area.
void CChildList::LayoutTabs() {
    const int w = m_tab->width();
    const int ht = m_tab->height();
    m_tabBar->setGeometry(0, 0, w, kTabBarHeight);
    m_tabFrame->setGeometry(0, kTabBarHeight - 1, w, std::max(0, ht - kTabBarHeight + 1));
    const QRect pages(8, 35, std::max(0, w - 16), std::max(0, ht - 43));
    m_page0->setGeometry(pages);
    m_page1->setGeometry(pages);
}

// Null when nothing is selected.
QTreeWidgetItem* CChildList::SelectedGroupItem() const {
    QTreeWidgetItem* item = SelectedItem();
    return IsPerson(item) ? item->parent() : item;
}

void CChildList::OnImportPersons() {
    if (!ActionAllowed(hv::Action::ImportPersons))
        return;
    // A group key of 0 is refused as if no group were chosen.
    QTreeWidgetItem* group = SelectedGroupItem();
    if (group == nullptr || Key(group) == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kImportChooseGroup)));
        return;
    }
    const QString file = FileDialog::getOpenFileName(
        this, UiText(hv::texts::kImportCaption), QString(), UiText(hv::texts::kImportFileFilter));
    if (file.isEmpty())
        return;
    const int groupId = Key(group);
    const QString groupName = group->text(0); // the tree is rebuilt before the name is shown
    CImportPersons preview(file, groupId, groupName, this);
    // Reading starts before exec, so the preview fills while the dialog shows. The tree is rebuilt
    // only when the import is accepted, and the first new person is then selected.
    preview.StartReading();
    if (preview.exec() != QDialog::Accepted)
        return;
    FillTree();
    const std::vector<int>& added = preview.NewExamerIDs();
    if (m_showStatus)
        m_showStatus(
            UiFilled(hv::texts::kImportDone, {std::to_string(added.size()), groupName.toStdString(),
                                              std::to_string(preview.SkippedCount())}));
    if (!added.empty())
        SelectExamer(added.front());
}

// The proposed file is the group's name plus the given suffix, on the desktop. A failed export
// with an empty message shows nothing more.
void CChildList::ExportGroup(std::string_view caption, const QString& proposedName, bool summary) {
    if (!ActionAllowed(hv::Action::ExportRegister))
        return;
    QTreeWidgetItem* group = SelectedGroupItem();
    if (group == nullptr || Key(group) == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kExportChooseGroup)));
        return;
    }
    const QString proposed = FileDialog::OnDesktop(group->text(0) + proposedName);
    const QString file = FileDialog::getSaveFileName(this, UiText(caption), proposed,
                                                     UiText(hv::texts::kExportFileFilter));
    if (file.isEmpty())
        return;
    const std::filesystem::path target(file.toStdString());
    const hv::ExportOutcome outcome =
        summary ? hv::ExportSummary(Key(group), target) : hv::ExportPersons(Key(group), target);
    if (!outcome.written) {
        if (!outcome.message.empty())
            hv::ShowMessage(outcome.message);
        return;
    }
    if (m_showStatus)
        m_showStatus(UiFilled(hv::texts::kSavedTo, {QDir::toNativeSeparators(file).toStdString()}));
}

void CChildList::OnExportPersons() {
    ExportGroup(hv::texts::kExportPersonsCaption, tr(" persons.csv"), false);
}

void CChildList::OnExportSummary() {
    ExportGroup(hv::texts::kExportSummaryCaption, tr(" results.csv"), true);
}

void CChildList::OnPersonRecord() {
    if (!ActionAllowed(hv::Action::ExportPersonRecord))
        return;
    // A non-zero id comes only from a selected person, so person is not null past the check below.
    const QTreeWidgetItem* person = SelectedItem();
    const int examerId = GetSelectedExamerID();
    if (examerId == 0) {
        hv::ShowMessage(std::string(hv::Tr(hv::texts::kRecordChoosePerson)));
        return;
    }
    // The dialog names the new folder; the record is never written into an existing one.
    QString name = person->text(0) + tr(" record");
    name.replace(QLatin1Char('/'), QLatin1Char('-')); // a name, not a path
    const QString proposed = FileDialog::OnDesktop(name);
    // A save dialog limited to folders names the new folder, and DontConfirmOverwrite keeps it
    // from asking about replacing a file.
    const QString folder =
        FileDialog::getSaveFileName(this, UiText(hv::texts::kRecordCaption), proposed, QString(),
                                    QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite);
    if (folder.isEmpty())
        return;
    hv::PersonRecordJob job(examerId, folder.toStdString(), hv::PrintOptions().paper);
    QEventLoop loop;
    connect(&job, &hv::PersonRecordJob::finished, &loop, &QEventLoop::quit);
    std::unique_ptr<QProgressDialog> progress = MakeProgress(this, 1);
    progress->setObjectName(QStringLiteral("recordProgress"));
    progress->setWindowTitle(UiText(hv::texts::kRecordTitle));
    progress->setMinimumWidth(progress->fontMetrics().averageCharWidth() * 50);
    progress->setLabelText(UiText(hv::texts::kRecordProgress));
    connect(progress.get(), &QProgressDialog::canceled, &job, &hv::PersonRecordJob::Cancel);
    // The progress dialog is this connection's context, so resetting it below also ends the
    // connection, and the lambda's reference is never used after that.
    connect(&job, &hv::PersonRecordJob::progress, progress.get(), [&progress](int done, int total) {
        progress->setMaximum(total);
        progress->setValue(done);
    });
    // The loop runs only while the job is running, so a job that failed to start, or finished
    // before this point, does not leave it waiting for a finished signal already sent.
    if (job.Start() && job.IsRunning())
        loop.exec();
    progress.reset();
    // A cancelled job ends silently; otherwise the job's error, or else the folder written, is
    // shown.
    if (job.Cancelled())
        return;
    const std::string shown = QDir::toNativeSeparators(folder).toStdString();
    hv::ShowMessage(job.Error().isEmpty()
                        ? hv::texts::FillText(hv::Tr(hv::texts::kRecordWritten), {shown})
                        : job.Error().toStdString());
}
