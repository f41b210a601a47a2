/*
 * Shows one person's basic data read-only: a caption and a bold, coloured value label for each
 * kFields entry, laid out in two columns, plus a person record button gated by role. ShowExamer
 * always clears the page first, then loads the person and fills each label from
 * hv::FormatBasicInfo. An ID of 0, or a person that cannot be found, leaves the page empty and the
 * button off. paintEvent draws a picture in the bottom-right corner behind the labels.
 */
#include "ui/persons/CTabPage0.h"

#include "exchange/PersonRecordTexts.h"
#include "persons/PersonStore.h"
#include "persons/PersonText.h"
#include "ui/persons/PersonPictures.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// One label of the page: its control ID picks its slot in m_values and its object name, and row
// and column place it in the grid.
struct Field {
    int controlId;
    const char* caption;
    int row;
    int column; // 0 left, 1 right
};

// Left column 1028..1034, right column 1035..1039.
constexpr Field kFields[] = {
    {1028, QT_TRANSLATE_NOOP("CTabPage0", "Name:"), 0, 0},
    {1035, QT_TRANSLATE_NOOP("CTabPage0", "Sex:"), 0, 1},
    {1029, QT_TRANSLATE_NOOP("CTabPage0", "Birthday:"), 1, 0},
    {1036, QT_TRANSLATE_NOOP("CTabPage0", "Height:"), 1, 1},
    {1030, QT_TRANSLATE_NOOP("CTabPage0", "Weight:"), 2, 0},
    {1037, QT_TRANSLATE_NOOP("CTabPage0", "Mobile:"), 2, 1},
    {1031, QT_TRANSLATE_NOOP("CTabPage0", "Telephone:"), 3, 0},
    {1038, QT_TRANSLATE_NOOP("CTabPage0", "Email:"), 3, 1},
    {1032, QT_TRANSLATE_NOOP("CTabPage0", "Company:"), 4, 0},
    {1039, QT_TRANSLATE_NOOP("CTabPage0", "Occupation:"), 4, 1},
    {1033, QT_TRANSLATE_NOOP("CTabPage0", "Address:"), 5, 0},
    {1034, QT_TRANSLATE_NOOP("CTabPage0", "Remark:"), 6, 0},
};

constexpr QColor kValueColour(0, 0, 192);
constexpr int kBackgroundPicture = 136;

} // namespace

CTabPage0::CTabPage0(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("basicInfoPage"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(14);

    QFont valueFont = font();
    valueFont.setWeight(QFont::Bold);
    for (const Field& f : kFields) {
        auto* caption = new QLabel(tr(f.caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* value = new QLabel(this);
        // Object names such as value1028 let each label be found by its control ID.
        value->setObjectName(QStringLiteral("value%1").arg(f.controlId));
        value->setFont(valueFont);
        QPalette palette = value->palette();
        palette.setColor(QPalette::WindowText, kValueColour);
        value->setPalette(palette);
        // Plain text, so data that looks like markup is shown as it was typed.
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(value);
        // The address and the remark take the whole width.
        const bool wide = f.controlId == 1033 || f.controlId == 1034;
        // The caption goes in column 0 or 2 and its value just to the right of it; Address, on row
        // 5, puts its caption in column 0 and its value across columns 1 to 3.
        grid->addWidget(caption, f.row, f.column * 2);
        grid->addWidget(value, f.row, f.column * 2 + 1, 1, wide ? 3 : 1);
        // Slots are indexed by control ID minus kFirstValueId, so each of the twelve IDs in
        // kFields fills its own slot.
        m_values[static_cast<std::size_t>(f.controlId - kFirstValueId)] = value;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Right below the data it writes out; the room left over stays below it.
    grid->setRowStretch(8, 1);
    m_record = new QPushButton(UiText(hv::texts::kRecordButton), this);
    m_record->setObjectName(QStringLiteral("btnPersonRecord"));
    m_record->setAutoDefault(false);
    m_record->setToolTip(UiText(hv::texts::kRecordCaption));
    // Off until ShowExamer has loaded a person.
    m_record->setEnabled(false);
    grid->addWidget(m_record, 7, 0, 1, 2, Qt::AlignLeft);
    GateButton(m_record, hv::Action::ExportPersonRecord);
}

QLabel* CTabPage0::ValueLabel(int controlId) const {
    const int index = controlId - kFirstValueId;
    // IDs outside the slots give nullptr instead of reading past the array.
    return index >= 0 && index < static_cast<int>(m_values.size())
               ? m_values[static_cast<std::size_t>(index)]
               : nullptr;
}

void CTabPage0::ClearLabels() {
    for (QLabel* label : m_values)
        label->clear();
    m_record->setEnabled(false);
    // The role gate is applied after the enabled state has been set.
    ApplyRoleGates(m_record);
}

void CTabPage0::ShowExamer(int examerId) {
    ClearLabels();
    // The parent is repainted along with the cleared page.
    if (parentWidget())
        parentWidget()->update();
    // An ID of 0 stands for no person, so the page stays cleared.
    if (examerId == 0)
        return;
    hv::PersonRecord person;
    if (hv::LoadPerson(examerId, person) != hv::ReadStatus::Found)
        return;
    m_record->setEnabled(true);
    ApplyRoleGates(m_record);
    const hv::BasicInfoTexts t = hv::FormatBasicInfo(person);
    const std::pair<int, const std::string*> texts[] = {
        {1028, &t.name},    {1035, &t.sex},    {1029, &t.birthday},  {1036, &t.height},
        {1030, &t.weight},  {1037, &t.mobile}, {1031, &t.telephone}, {1038, &t.email},
        {1032, &t.company}, {1039, &t.job},    {1033, &t.address},   {1034, &t.remark},
    };
    // Every ID here also appears in kFields, so ValueLabel finds a label for each one.
    for (const auto& [id, text] : texts)
        ValueLabel(id)->setText(QString::fromStdString(*text));
}

void CTabPage0::paintEvent(QPaintEvent*) {
    const QPixmap picture = PersonPicture(kBackgroundPicture);
    // Nothing is drawn when the picture is missing.
    if (picture.isNull())
        return;
    QPainter painter(this);
    // The picture's bottom-right corner sits on the page's bottom-right corner.
    painter.drawPixmap(width() - picture.width(), height() - picture.height(), picture);
}
