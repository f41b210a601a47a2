/*
 * Builds and runs the dialog in which a tested person is entered or changed. The constructor only
 * lays out the fields. LoadEntry, run each time the dialog is about to show, resets the birthday
 * to today and the sex to male. It then fills the group list and, for a nonzero m_ExamerID, the
 * stored values. OnSave gathers the fields into a PersonRecord, lets the person rules refuse or
 * question it and writes it to the store. Only after a successful write does it copy the key and
 * the group back into the public members for the caller. FieldOf turns the field named by a
 * refusal into the widget that gets the focus.
 */
#include "ui/persons/CEditClient.h"

#include "common/OleDate.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "persons/PersonRules.h"
#include "persons/PersonStore.h"
#include "ui/persons/EntryFields.h"
#include "ui/persons/PersonFormParts.h"
#include "ui/persons/PersonPictures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// Pale yellow window background for the whole dialog; the red below colours the "*" marks beside
// required fields.
constexpr QColor kBackground(255, 255, 192);
constexpr QColor kMarkColour(255, 0, 0);
// Selected text stays in the text colour on a light highlight: glyph parts that reach above
// the highlight (the ring of "Å", the dots of "Ä") are then drawn dark on the field's white,
// not in a highlight text colour that vanishes there.
constexpr QColor kSelectionColour(184, 214, 251);
// Passed to PersonPicture for the picture at the dialog's left; the dialog grows by whatever width
// the returned pixmap has.
constexpr int kSidePicture = 138;

// These convert between the form's QStrings and the store's std::string fields, which hold UTF-8
// (QString::toStdString encodes as UTF-8).
QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ToStd(const QString& text) {
    return text.toStdString();
}

// Copies the label's palette and changes only the window text colour, so the mark keeps the
// dialog's other colours.
QLabel* RequiredMark(QWidget* parent) {
    auto* mark = new QLabel(QStringLiteral("*"), parent);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, kMarkColour);
    mark->setPalette(palette);
    return mark;
}

// Goes through hv::FromOleDate and keeps only year, month and day, so any time of day in the
// stored value is dropped.
QDate ToQDate(double oleDate) {
    const hv::DateTime dt = hv::FromOleDate(oleDate);
    return QDate(dt.year, dt.month, dt.day);
}

double ToOle(const QDate& date) {
    return hv::ToOleDate({date.year(), date.month(), date.day()});
}

} // namespace

CEditClient::CEditClient(QWidget* parent) : LoadingDialog(parent) {
    setObjectName(QStringLiteral("editClient"));
    setWindowTitle(tr("the tested person information"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    // Only the Active and Inactive groups get the light highlight; the Disabled group keeps its
    // default, and HighlightedText copies each group's own Text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelectionColour);
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    setPalette(palette);

    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("group"));
    m_name = NamedLineEdit("name", this);
    // MakeSexChoice yields both radio buttons and the row that holds them; only the row goes into
    // the grid below.
    const SexChoice sex = MakeSexChoice(this);
    m_male = sex.male;
    m_female = sex.female;
    m_birthday = new BirthdayEdit(this);
    m_birthday->setObjectName(QStringLiteral("birthday"));
    m_birthday->setCalendarPopup(true);
    // Dates before 1 January 1800 cannot be chosen or typed.
    m_birthday->setMinimumDate(QDate(1800, 1, 1));
    m_height = NamedLineEdit("height", this);
    m_weight = NamedLineEdit("weight", this);
    // The boxes take digits only when typed into, and say so at anything else.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // One validator, owned by the dialog, serves both boxes; "[0-9]*" also accepts empty text, so
    // a missing height or weight is caught by the save check, not here.
    for (QLineEdit* measure : {m_height, m_weight}) {
        measure->setValidator(digits);
        RefuseVisibly(measure, hv::texts::kDigitsOnly);
    }
    m_telephone = NamedLineEdit("telephone", this);
    m_mobile = NamedLineEdit("mobile", this);
    m_email = NamedLineEdit("email", this);
    m_company = NamedLineEdit("company", this);
    m_occupation = NamedLineEdit("occupation", this);
    m_address = NamedLineEdit("address", this);
    m_remark = new QPlainTextEdit(this);
    m_remark->setObjectName(QStringLiteral("remark"));
    // Without this, Tab would insert a tab character into the remark instead of moving on along
    // the tab order set at the end.
    m_remark->setTabChangesFocus(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // BuddyLabel ties each label's & mnemonic to its field, so Alt plus the letter focuses the
    // field.
    auto label = [this](const QString& text, QWidget* buddy) {
        return BuddyLabel(text, buddy, this);
    };
    // Left: the person; right: how to reach the person.
    grid->addWidget(label(tr("&Group:"), m_group), 0, 0);
    grid->addWidget(m_group, 0, 1);
    grid->addWidget(label(tr("&Name:"), m_name), 1, 0);
    grid->addWidget(m_name, 1, 1);
    // Column 2 carries the red marks for name, sex, birthday, height and weight; column 3 stays
    // empty as a gap of at least 16 pixels between the two halves.
    grid->addWidget(RequiredMark(this), 1, 2);
    grid->addWidget(new QLabel(tr("Sex:"), this), 2, 0);
    grid->addLayout(sex.row, 2, 1);
    grid->addWidget(RequiredMark(this), 2, 2);
    grid->addWidget(label(tr("&Birthday:"), m_birthday), 3, 0);
    grid->addWidget(m_birthday, 3, 1);
    grid->addWidget(RequiredMark(this), 3, 2);
    grid->addWidget(label(tr("&Height: (CM)"), m_height), 4, 0);
    grid->addWidget(m_height, 4, 1);
    grid->addWidget(RequiredMark(this), 4, 2);
    grid->addWidget(label(tr("&Weight: (Kg)"), m_weight), 5, 0);
    grid->addWidget(m_weight, 5, 1);
    grid->addWidget(RequiredMark(this), 5, 2);
    grid->addWidget(label(tr("&Telephone:"), m_telephone), 0, 4);
    grid->addWidget(m_telephone, 0, 5);
    grid->addWidget(label(tr("&Mobile:"), m_mobile), 1, 4);
    grid->addWidget(m_mobile, 1, 5);
    grid->addWidget(label(tr("Emai&l:"), m_email), 2, 4);
    grid->addWidget(m_email, 2, 5);
    grid->addWidget(label(tr("&Company:"), m_company), 3, 4);
    grid->addWidget(m_company, 3, 5);
    grid->addWidget(label(tr("&Occupation:"), m_occupation), 4, 4);
    grid->addWidget(m_occupation, 4, 5);
    grid->addWidget(label(tr("&Address:"), m_address), 5, 4);
    grid->addWidget(m_address, 5, 5);
    grid->addWidget(label(tr("&Remark:"), m_remark), 6, 0, Qt::AlignTop);
    // The remark spans one row and five columns, from the left field column to the right one.
    grid->addWidget(m_remark, 6, 1, 1, 5);
    grid->setColumnMinimumWidth(3, 16);
    // Only the two field columns stretch, so the labels and marks keep their natural width when
    // the dialog is resized.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    auto* save = new QPushButton(tr("Save(&S)"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    // Save is the default button, so Enter in a line edit saves; Exit is kept from becoming the
    // Enter target even when it has the focus.
    save->setDefault(true);
    auto* exit = new QPushButton(tr("Exit(&E)"), this);
    exit->setObjectName(QStringLiteral("exitButton"));
    exit->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CEditClient::OnSave);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exit);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(16, 14, 16, 12);
    right->addLayout(grid, 1);
    right->addLayout(buttons);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("sidePicture"));
    const QPixmap side = PersonPicture(kSidePicture);
    if (!side.isNull()) {
        picture->setPixmap(side);
        picture->setAlignment(Qt::AlignTop);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addLayout(right, 1);
    // For example, a picture 138 pixels wide gives an initial size of 858 by 380; without a
    // picture the width is 720.
    resize(side.isNull() ? 720 : 720 + side.width(), 380);

    // Keyboard order follows the form: the person, then the contact fields, then the remark.
    QWidget* order[] = {m_group,   m_name,      m_male,   m_female, m_birthday, m_height,
                        m_weight,  m_telephone, m_mobile, m_email,  m_company,  m_occupation,
                        m_address, m_remark,    save,     exit};
    // Links neighbours pairwise, starting with (group, name) and ending with (save, exit): 16
    // widgets give 15 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Returns false only when the store gives no group list; an empty list is still a success.
bool CEditClient::LoadGroups() {
    const auto groups = hv::LoadGroups();
    if (!groups)
        return false;
    int preset = 0;
    for (const hv::GroupRecord& group : *groups) {
        // The index is taken before addItem, so count() is the position this group's item is about
        // to get.
        if (group.groupId == m_GroupID)
            preset = m_group->count();
        m_group->addItem(TreeIcon(TreeImage::Group), FromStd(group.name), group.groupId);
    }
    // With no match for m_GroupID the first group is shown (preset stays 0); with no groups at all
    // nothing is selected, which OnSave saves as group 0.
    m_group->setCurrentIndex(groups->empty() ? -1 : preset);
    return true;
}

// A key that is no longer stored counts as success: the form keeps the defaults LoadEntry set, so
// saving writes the person afresh under that key.
bool CEditClient::LoadPerson() {
    hv::PersonRecord person;
    const hv::ReadStatus status = hv::LoadPerson(m_ExamerID, person);
    if (status == hv::ReadStatus::Failed)
        return false;
    if (status == hv::ReadStatus::NotFound)
        return true;
    m_name->setText(FromStd(person.name));
    (person.male ? m_male : m_female)->setChecked(true);
    // Without a stored birthday the box keeps today's date from LoadEntry.
    if (person.birthday)
        m_birthday->setDate(ToQDate(*person.birthday));
    m_height->setText(FromStd(person.height));
    m_weight->setText(FromStd(person.weight));
    m_telephone->setText(FromStd(person.telephone));
    m_mobile->setText(FromStd(person.mobile));
    m_email->setText(FromStd(person.email));
    m_company->setText(FromStd(person.company));
    m_occupation->setText(FromStd(person.job));
    m_address->setText(FromStd(person.address));
    m_remark->setPlainText(FromStd(person.remark));
    return true;
}

bool CEditClient::LoadEntry() {
    // The defaults go in before anything is read, so a new person and a stored person without a
    // birthday both show today and male.
    const hv::DateTime today = hv::LocalNow();
    m_birthday->setDate(QDate(today.year, today.month, today.day));
    m_male->setChecked(true);
    // Groups are read first; the person is read only for a nonzero key, and either failure makes
    // the dialog end with Cancel.
    if (!LoadGroups() || (m_ExamerID != 0 && !LoadPerson()))
        return false;
    m_name->setFocus();
    return true;
}

// Sex maps to the male button; a value outside the switch falls back to the name field.
QWidget* CEditClient::FieldOf(hv::PersonField field) const {
    switch (field) {
    case hv::PersonField::Group:
        return m_group;
    case hv::PersonField::Name:
        return m_name;
    case hv::PersonField::Sex:
        return m_male;
    case hv::PersonField::Birthday:
        return m_birthday;
    case hv::PersonField::Height:
        return m_height;
    case hv::PersonField::Weight:
        return m_weight;
    }
    return m_name;
}

void CEditClient::OnSave() {
    // A date typed over the birthday and refused is not saved as the date the box went
    // back to.
    if (!m_birthday->TakeTypedDate()) {
        m_birthday->setFocus();
        return;
    }
    hv::PersonRecord entry;
    entry.examerId = m_ExamerID;
    // An index of -1 (no groups loaded) gives group 0; otherwise the item's data is the group key
    // stored by LoadGroups.
    entry.groupId = m_group->currentIndex() >= 0 ? m_group->currentData().toInt() : 0;
    entry.name = ToStd(m_name->text());
    entry.male = m_male->isChecked();
    entry.birthday = ToOle(m_birthday->date());
    entry.height = ToStd(m_height->text());
    entry.weight = ToStd(m_weight->text());
    entry.telephone = ToStd(m_telephone->text());
    entry.mobile = ToStd(m_mobile->text());
    entry.email = ToStd(m_email->text());
    entry.company = ToStd(m_company->text());
    entry.job = ToStd(m_occupation->text());
    entry.address = ToStd(m_address->text());
    entry.remark = ToStd(m_remark->toPlainText());

    // A refusal names both a message and a field: the message is shown, that field gets the focus
    // and nothing is written.
    if (const auto problem = hv::PrepareForSave(entry, hv::LocalNow())) {
        hv::ShowMessage(problem->message);
        FieldOf(problem->field)->setFocus();
        return;
    }
    // The unusual-measure check runs only after the entry passed the first check; Yes goes on to
    // the write, No returns to the questioned field.
    if (const auto question = hv::UnusualBodyMeasure(entry);
        question && !hv::AskYesNo(question->message)) {
        FieldOf(question->field)->setFocus();
        return;
    }
    // A failed write has been reported; the entry stays on screen to try again.
    if (!hv::SavePerson(entry))
        return;
    // After a successful write, entry.examerId holds the person's key, which is new for a new
    // person; the caller reads it and the group from these members.
    m_ExamerID = entry.examerId;
    m_GroupID = entry.groupId;
    accept();
}
