/*
 * Edits the page header and footer, each an alignment plus one line of text, and whether page
 * backgrounds are printed. The constructor builds one group box per row through CreateRow, then
 * fills both rows from the stored page texts with Show and sets the check box from the current
 * print setting. Save reads the rows back through Read and stores them, writing the background
 * setting only when it differs from the current one. A failed background write is reported but
 * does not stop the page texts from being saved. The dialog closes unless the page-text store
 * could not be opened.
 */
#include "ui/settings/CDlgPageSet.h"

#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "printing/PrintSettings.h"
#include "settings/PageHeadFoot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace {

constexpr int kTextWidth = 360;

// Radio ids are the alignments they stand for.
constexpr hv::TextAlignment kRadioAlignments[] = {
    hv::TextAlignment::Left, hv::TextAlignment::Center, hv::TextAlignment::Right};
// Captions in the same order as kRadioAlignments, so index i gives both a radio's text and its id.
// QT_TRANSLATE_NOOP only marks them; tr() translates them when the radios are made.
const char* const kRadioCaptions[] = {QT_TRANSLATE_NOOP("CDlgPageSet", "Left"),
                                      QT_TRANSLATE_NOOP("CDlgPageSet", "Center"),
                                      QT_TRANSLATE_NOOP("CDlgPageSet", "Right")};

} // namespace

CDlgPageSet::CDlgPageSet(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set headers and footers"));

    // Both rows must exist before Show fills them at the end of the constructor. The name prefix
    // gives object names such as headerLeft and footerText.
    QWidget* head = CreateRow(m_head, tr("Header"), QStringLiteral("header"));
    QWidget* foot = CreateRow(m_foot, tr("Footer"), QStringLiteral("footer"));
    m_pBackgrounds = new QCheckBox(tr("Print page backgrounds (colours and pictures)"), this);
    m_pBackgrounds->setObjectName(QStringLiteral("printBackgrounds"));
    m_pBackgrounds->setChecked(hv::PrintsBackgrounds());

    m_pOk = new QPushButton(tr("OK(&O)"), this);
    m_pExit = new QPushButton(tr("Exit(&E)"), this);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &CDlgPageSet::Save);
    connect(m_pExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head);
    layout->addWidget(foot);
    layout->addWidget(m_pBackgrounds);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loaded only after every widget exists, since Show writes into them; focus then goes to the
    // header text so typing starts there.
    const hv::PageTexts texts = hv::LoadPageTexts();
    Show(m_head, texts.head);
    Show(m_foot, texts.foot);
    m_head.text->setFocus();
}

QWidget* CDlgPageSet::CreateRow(TextRow& row, const QString& title, const QString& name) {
    auto* frame = new QGroupBox(title, this);
    row.alignment = new QButtonGroup(frame);
    auto* radios = new QHBoxLayout;
    // Three radios, one per entry of kRadioAlignments. The QButtonGroup makes them exclusive, and
    // its button ids carry the alignment value, which Show and Read use to map between radios and
    // alignments.
    for (int i = 0; i < 3; ++i) {
        QRadioButton*& radio = row.radios[static_cast<std::size_t>(i)];
        radio = new QRadioButton(tr(kRadioCaptions[i]), frame);
        // Built from the untranslated caption, so the object name stays the same in every
        // language.
        radio->setObjectName(name + QString::fromLatin1(kRadioCaptions[i]));
        row.alignment->addButton(radio, static_cast<int>(kRadioAlignments[i]));
        radios->addWidget(radio);
    }
    radios->addStretch(1);

    row.text = new QLineEdit(frame);
    row.text->setObjectName(name + QStringLiteral("Text"));
    // A stored text of any length comes back whole.
    row.text->setMaxLength(std::numeric_limits<int>::max());
    row.text->setMinimumWidth(kTextWidth);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(radios);
    layout->addWidget(row.text);
    return frame;
}

void CDlgPageSet::Show(TextRow& row, const hv::AlignedText& value) {
    // button() returns null for an id with no radio, so a stored alignment that matches none of
    // the three leaves the radios as they were.
    if (QAbstractButton* radio = row.alignment->button(static_cast<int>(value.alignment)))
        radio->setChecked(true);
    row.text->setText(QString::fromStdString(value.text));
}

hv::AlignedText CDlgPageSet::Read(const TextRow& row) {
    // checkedId() is -1 when no radio is checked, and that maps to None; any other id is cast back
    // to the alignment it was registered with. Example: a footer loaded with no matching radio and
    // left untouched reads back as None.
    const int id = row.alignment->checkedId();
    return {id < 0 ? hv::TextAlignment::None : static_cast<hv::TextAlignment>(id),
            row.text->text().toStdString()};
}

void CDlgPageSet::Save() {
    std::string error;
    // The setting is written only when the box differs from the current value. A failure is shown
    // with its error text, and the page texts below are still saved.
    if (m_pBackgrounds->isChecked() != hv::PrintsBackgrounds() &&
        !hv::SetPrintsBackgrounds(m_pBackgrounds->isChecked(), error))
        hv::ShowMessage(hv::texts::FillText(hv::Tr(hv::texts::kPrintSettingNotSaved), {error}));
    // Any result other than NotOpened closes the dialog. When the store could not be opened, the
    // dialog stays open with the entered values.
    if (hv::SavePageTexts({Read(m_head), Read(m_foot)}) != hv::SaveResult::NotOpened)
        accept();
}
