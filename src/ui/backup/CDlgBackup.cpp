/*
 * Builds the Backup dialog: it adds the schedule panel below the bar, asks for the archive to
 * write, runs BackupDatabase on the worker thread, and finishes with its result.
 */
#include "ui/backup/CDlgBackup.h"

#include "backup/DatabaseBackup.h"
#include "data/DatabaseLocation.h"
#include "data/StringTable.h"
#include "ui/backup/BackupSchedulePanel.h"

namespace {

constexpr int kBackupPicture = 230; // the toolbar's Backup face

} // namespace

CDlgBackup::CDlgBackup(QWidget* parent)
    : BackupDialogBase(tr("Backup"), tr("Ready to backup..."), kBackupPicture, parent) {
    setObjectName(QStringLiteral("backupDialog"));
    m_schedule = new BackupSchedulePanel(this);
    AddSection(m_schedule);
}

void CDlgBackup::OnStart() {
    const std::string archive = ChooseArchive(ArchiveUse::Write);
    // An empty path means the file dialog was cancelled, and nothing is started.
    if (archive.empty())
        return;
    RunInBackground([this, archive](const hv::BackupOptions& options) {
        m_result = hv::BackupDatabase(hv::ConfiguredDatabase(), archive, options);
    });
}

void CDlgBackup::OnWorkDone() {
    // A damaged database gets no finishing message, because the backup has already told the
    // operator what the archive holds.
    Finish(m_result.ok, m_result.damaged ? std::nullopt : std::optional(hv::ids::BackupFinished));
}
