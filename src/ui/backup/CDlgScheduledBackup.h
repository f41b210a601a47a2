#pragma once

#include "backup/ScheduledBackup.h"

#include <QDialog>
#include <atomic>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// "Daily backup": the progress of the station's scheduled backup, made on a worker thread,
// with Cancel. Cancel (or Escape, or the window's close button) stops the backup at its next
// step; the window closes by itself once the work has ended either way, and a backup that
// was not made is kept for the next start to say.
class CDlgScheduledBackup : public QDialog {
    Q_OBJECT

public:
    static constexpr int kBarSteps = 20;

    explicit CDlgScheduledBackup(QWidget* parent = nullptr,
                                 hv::ScheduledBackupOptions options = {});
    ~CDlgScheduledBackup() override;

    // Starts the backup and shows the window until it has ended.
    const hv::ScheduledBackupResult& Run();
    // Starts the backup; the window closes itself when it ends (finished is emitted).
    void Start();

    const hv::ScheduledBackupResult& Result() const { return m_result; }
    bool IsWorking() const { return m_worker.joinable(); }
    QPushButton* CancelButton() const { return m_cancelButton; }
    QProgressBar* ProgressBar() const { return m_bar; }

    // Test seam: the options (its faults, its settings file) of the next window that
    // BackupAtStart or BackupAtClose opens, used once.
    static void SetNextOptions(hv::ScheduledBackupOptions options);
    static hv::ScheduledBackupOptions TakeNextOptions();

    // Cancels the backup; the window stays until the work has stopped.
    void reject() override;

private:
    void WorkEnded();

    hv::ScheduledBackupOptions m_options;
    std::atomic<bool> m_cancel{false};
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    std::thread m_worker;
    hv::ScheduledBackupResult m_result; // written by the worker, read once it has been joined
};

// The station's daily backup, when its settings ask for one and today's is still to be made.
bool DailyBackupDue();
// At start: says a scheduled backup that was not made, then makes today's when it is due
// (saying at once if that fails too).
void BackupAtStart(QWidget* parent);
// At close: makes today's backup when it is due; a failure is said at the next start.
void BackupAtClose(QWidget* parent);
