/*
 * Shows three two-way report switches and a language choice kept in the station settings file. The
 * constructor builds the controls, then Load fills the switches from the stored report preferences
 * and records in m_loaded whether they could be read; exec refuses to run when they could not. The
 * language list shows each supported code by its own name and preselects the configured language,
 * falling back to the one in use. Save writes the language first, only when it changed, and stops
 * if that write fails. It then stores the switches and closes only when they were saved.
 */
#include "ui/settings/CDlgSetPref.h"

#include "StationTranslator.h"
#include "common/StationSettings.h"
#include "data/MessageSink.h"
#include "l10n/StationLanguage.h"
#include "settings/ReportPreferences.h"
#include "ui/widgets/UiText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// One question row: the two-line caption and the captions of its first and second radio. All three
// are translation keys, translated when the row is built.
struct SwitchRow {
    const char* caption; // two lines
    const char* on;
    const char* off;
};

// Order matters: row i fills m_radios[2*i] and m_radios[2*i+1], which the header's accessors read
// as the standard, description and graph/text pairs.
constexpr SwitchRow kRows[] = {
    {QT_TRANSLATE_NOOP("CDlgSetPref", "Whether to display the\nreport reference:"),
     QT_TRANSLATE_NOOP("CDlgSetPref", "Yes"), QT_TRANSLATE_NOOP("CDlgSetPref", "No")},
    {QT_TRANSLATE_NOOP("CDlgSetPref", "Whether to display report\nparameter description:"),
     QT_TRANSLATE_NOOP("CDlgSetPref", "Yes"), QT_TRANSLATE_NOOP("CDlgSetPref", "No")},
    {QT_TRANSLATE_NOOP("CDlgSetPref", "Report abnormal results\nDisplay Mode:"),
     QT_TRANSLATE_NOOP("CDlgSetPref", "Graph"), QT_TRANSLATE_NOOP("CDlgSetPref", "Text")},
};

// Where halvoret.ini keeps the station's language.
constexpr const char* kLanguageSection = "General";
constexpr const char* kLanguageKey = "Language";

// Each language by its own name, so an operator finds theirs whatever the program speaks.
QString OwnName(const std::string& code) {
    // Any code not listed here shows as English.
    if (code == "de")
        return QStringLiteral("Deutsch");
    if (code == "es")
        return QStringLiteral("Espa\u00f1ol");
    if (code == "zh_CN")
        return QStringLiteral("\u4e2d\u6587(\u7b80\u4f53)");
    return QStringLiteral("English");
}

// The language halvoret.ini asks for; else the one in use.
QString ChosenLanguage() {
    // A stored value is used only if it is among the supported languages. A missing value, or a
    // code not in that list, falls back to the language the program is running in.
    const std::optional<std::string> setting =
        hv::ReadStationSetting(kLanguageSection, kLanguageKey);
    const auto& supported = hv::SupportedLanguages();
    if (setting && std::find(supported.begin(), supported.end(), *setting) != supported.end())
        return QString::fromStdString(*setting);
    return StationLanguageCode();
}

void SetPair(QRadioButton* on, QRadioButton* off, const std::optional<bool>& value) {
    // A missing value leaves both radios unchecked, so neither answer is preselected, and Save
    // then reads that switch as false.
    if (value)
        (*value ? on : off)->setChecked(true);
}

} // namespace

CDlgSetPref::CDlgSetPref(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Preferences"));
    CreateControls();
    // Load runs after CreateControls because it checks the radios made there.
    m_loaded = Load();
}

void CDlgSetPref::CreateControls() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    for (int row = 0; row < 3; ++row) {
        const SwitchRow& r = kRows[row];
        // Each pair gets its own exclusive group, so choosing in one row does not clear another
        // row.
        auto* group = new QButtonGroup(this);
        // References into m_radios, so the new buttons land in the slots the accessors read.
        QRadioButton*& on = m_radios[2 * row];
        QRadioButton*& off = m_radios[2 * row + 1];
        on = new QRadioButton(tr(r.on), this);
        off = new QRadioButton(tr(r.off), this);
        group->addButton(on);
        group->addButton(off);
        auto* caption = new QLabel(tr(r.caption), this);
        caption->setBuddy(on);
        // Screen readers hear the question on one line followed by the answer, for example
        // "Whether to display the report reference: Yes".
        const QString question = QString(tr(r.caption)).replace(u'\n', u' ');
        on->setAccessibleName(question + u' ' + on->text());
        off->setAccessibleName(question + u' ' + off->text());
        grid->addWidget(caption, row, 0);
        grid->addWidget(on, row, 1);
        grid->addWidget(off, row, 2);
    }
    // The language takes grid rows 3 and 4, below the three switch rows.
    CreateLanguageChoice(grid, 3);

    m_pOk = new QPushButton(tr("OK(&O)"), this);
    m_pExit = new QPushButton(tr("Exit(&E)"), this);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &CDlgSetPref::Save);
    connect(m_pExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addLayout(grid);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgSetPref::CreateLanguageChoice(QGridLayout* grid, int row) {
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setObjectName(QStringLiteral("language"));
    for (const std::string& code : hv::SupportedLanguages())
        m_pLanguage->addItem(OwnName(code), QString::fromStdString(code));
    // findData returns -1 when the chosen code is not among the items, and max clamps that to the
    // first item.
    m_pLanguage->setCurrentIndex(std::max(0, m_pLanguage->findData(ChosenLanguage())));
    // Remembered so SaveLanguage writes only a real change of choice.
    m_shownLanguage = m_pLanguage->currentData().toString();
    m_pLanguage->setAccessibleName(tr("Language"));

    auto* caption = new QLabel(tr("&Language:"), this);
    caption->setBuddy(m_pLanguage);
    auto* note = new QLabel(tr("The language changes at the next start."), this);
    note->setObjectName(QStringLiteral("languageNote"));
    // The choice and its note reach into a column of their own at the right, which takes
    // the width they need beyond the switches, so the switches keep theirs.
    grid->addWidget(caption, row, 0);
    grid->addWidget(m_pLanguage, row, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(note, row + 1, 1, 1, 3);
    grid->setColumnStretch(3, 1);
}

bool CDlgSetPref::SaveLanguage() {
    const QString code = m_pLanguage->currentData().toString();
    // An unchanged choice writes nothing, and Save goes on to the switches.
    if (code == m_shownLanguage)
        return true;
    std::string error;
    if (!hv::WriteStationSetting(kLanguageSection, kLanguageKey, code.toStdString(), error)) {
        hv::ShowMessage(
            tr("The language could not be saved: %1").arg(DataText(error)).toStdString());
        return false;
    }
    // Updated only after a successful write, so a second OK with the same choice, for example
    // after the switches failed to save, does not write again.
    m_shownLanguage = code;
    return true;
}

bool CDlgSetPref::Load() {
    const std::optional<hv::ReportPreferences> preferences = hv::LoadReportPreferences();
    // Unreadable preferences leave m_loaded false and the switches untouched.
    if (!preferences)
        return false;
    SetPair(StandardYes(), StandardNo(), preferences->showStandard);
    SetPair(DescriptionYes(), DescriptionNo(), preferences->showDescription);
    SetPair(GraphMode(), TextMode(), preferences->graphMode);
    return true;
}

int CDlgSetPref::exec() {
    // The window never shows when loading failed. The result is set so that result() agrees with
    // the returned value.
    if (!m_loaded) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void CDlgSetPref::Save() {
    if (!SaveLanguage())
        return;
    // Each switch is stored as whether its first radio is checked.
    const hv::ReportPreferences preferences{
        StandardYes()->isChecked(), DescriptionYes()->isChecked(), GraphMode()->isChecked()};
    // For any result other than Saved, the dialog stays open.
    if (hv::SaveReportPreferences(preferences) == hv::SaveResult::Saved)
        accept();
}
