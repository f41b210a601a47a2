/*
 * Builds the scheduled-backup group box from the schedule in the settings file, and writes the
 * schedule back whenever a control changes. The constructor fills the folder edit, the spin box
 * and the check box from ReadBackupSchedule, lays them out in a form, and only then connects their
 * change signals to Save. ChooseFolder puts the chosen folder into the edit and calls Save itself.
 * Save rebuilds the whole schedule from the three controls and writes only when it differs from
 * what the file holds.
 */
#include "ui/backup/BackupSchedulePanel.h"

#include "backup/ScheduledBackup.h"
#include "data/MessageSink.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/UiText.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

BackupSchedulePanel::BackupSchedulePanel(QWidget* parent, std::filesystem::path settings)
    : QGroupBox(tr("Scheduled backups"), parent), m_settings(std::move(settings)) {
    setObjectName(QStringLiteral("backupSchedule"));
    const hv::BackupSchedule schedule = hv::ReadBackupSchedule(m_settings);

    // decodeName turns the path's file-system bytes into a QString; Save reverses this with
    // encodeName, so a folder read and saved unchanged keeps its spelling.
    m_folder = new QLineEdit(QFile::decodeName(schedule.folder.string().c_str()), this);
    m_folder->setObjectName(QStringLiteral("backupFolder"));
    m_folder->setMinimumWidth(280);
    m_browse = new QPushButton(tr("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("browseFolder"));
    // Browse is kept from becoming the dialog's default button, so Return in the folder edit does
    // not open the folder chooser.
    m_browse->setAutoDefault(false);
    m_keep = new QSpinBox(this);
    m_keep->setObjectName(QStringLiteral("backupsKept"));
    // A stored count outside 1..kMostBackupsKept is clamped by setValue, and the first change
    // writes the clamped value.
    m_keep->setRange(1, hv::kMostBackupsKept);
    m_keep->setValue(schedule.keep);
    m_daily = new QCheckBox(tr("&Daily backup"), this);
    m_daily->setObjectName(QStringLiteral("dailyBackup"));
    m_daily->setChecked(schedule.daily);
    m_daily->setToolTip(tr("Make a backup into the folder once a day: when the "
                           "program closes, or at its first start of a day."));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto* folderLabel = new QLabel(tr("Backup &folder:"), this);
    folderLabel->setBuddy(m_folder);
    auto* keepLabel = new QLabel(tr("Backups &kept:"), this);
    keepLabel->setBuddy(m_keep);
    auto* form = new QFormLayout(this);
    form->addRow(folderLabel, folderRow);
    form->addRow(keepLabel, m_keep);
    form->addRow(m_daily);

    // Connected only after the controls hold the file's values, so filling them in above does not
    // trigger a Save.
    connect(m_browse, &QPushButton::clicked, this, &BackupSchedulePanel::ChooseFolder);
    connect(m_folder, &QLineEdit::editingFinished, this, &BackupSchedulePanel::Save);
    connect(m_keep, &QSpinBox::valueChanged, this, &BackupSchedulePanel::Save);
    connect(m_daily, &QCheckBox::toggled, this, &BackupSchedulePanel::Save);
}

void BackupSchedulePanel::ChooseFolder() {
    // An empty folder edit starts the chooser in the current folder.
    const QString start = m_folder->text().isEmpty() ? QDir::currentPath() : m_folder->text();
    const QString folder = FileDialog::getExistingDirectory(this, tr("Backup folder"), start);
    // A cancelled chooser returns an empty string and leaves both the edit and the file as they
    // were.
    if (folder.isEmpty())
        return;
    m_folder->setText(QDir::toNativeSeparators(folder));
    // setText does not emit editingFinished, so the new folder is saved here explicitly.
    Save();
}

void BackupSchedulePanel::Save() {
    hv::BackupSchedule schedule;
    schedule.folder = QFile::encodeName(m_folder->text().trimmed()).toStdString();
    schedule.keep = m_keep->value();
    schedule.daily = m_daily->isChecked();
    // Every signal leads here, so a schedule equal to the file's is not written again; for
    // example, choosing the folder already shown writes nothing.
    if (schedule == hv::ReadBackupSchedule(m_settings))
        return;
    std::string error;
    // A failed write leaves the controls showing the unsaved values and reports the error text.
    if (!hv::WriteBackupSchedule(schedule, error, m_settings))
        hv::ShowMessage(
            tr("The backup settings could not be saved: %1.").arg(DataText(error)).toStdString());
}
