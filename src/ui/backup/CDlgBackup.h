#pragma once

#include "backup/DatabaseBackup.h"
#include "ui/backup/BackupDialogBase.h"

#include <string>

class BackupSchedulePanel;

// "Backup": Start asks where to write the archive ("Backup.zip" in the current folder is
// proposed), then writes a consistent snapshot of the database into it on a worker thread
// while the bar fills. "Backup finished!" follows and the dialog closes with OK; a backup of
// a damaged database is written too, and closes with OK after saying plainly what it holds.
// A backup that fails has said why and closes with Cancel; cancelling the file dialog
// closes it with Cancel at once. Below the bar, the station's daily backup is set up
// (BackupSchedulePanel).
class CDlgBackup : public BackupDialogBase {
    Q_OBJECT

public:
    explicit CDlgBackup(QWidget* parent = nullptr);

    BackupSchedulePanel* Schedule() const { return m_schedule; }

protected:
    void OnStart() override;
    void OnWorkDone() override;

private:
    BackupSchedulePanel* m_schedule = nullptr;
    hv::BackupResult m_result; // written by the worker, read once it has been joined
};
