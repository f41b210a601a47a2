/*
 * Tests the daily scheduled backup: the schedule panel inside the backup dialog, which reads and
 * writes the Backup station settings, and the backup that runs when the main window closes or
 * starts. A FixedClock, installed for the whole test object and reset to kEvening before each
 * test, fixes archive names and the LastMade day in advance. HeldBackup pauses the backup worker
 * at archive creation, so a ModalDriver callback can inspect the progress window while it is still
 * working and then release it.
 */
#include "LocalInstant.h"
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "backup/ScheduledBackup.h"
#include "common/StationSettings.h"
#include "ui/app/CMainFrame.h"
#include "ui/backup/BackupSchedulePanel.h"
#include "ui/backup/CDlgBackup.h"
#include "ui/backup/CDlgScheduledBackup.h"
#include "ui/widgets/FileDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The clock starts at 18:30, so the first archive is named 183000. After 15 hours it is 09:30 the
// next day, which names the archive made at that start; after 2 hours it is still the same day.
const hv::DateTime kEvening{2026, 3, 2, 18, 30, 0};

// Sorted so that comparisons do not depend on directory order.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One key of the Backup settings group, or an empty optional when it was never written.
std::optional<std::string> BackupSetting(std::string_view key) {
    return hv::ReadStationSetting("Backup", key);
}

// The label a control is announced by.
QLabel* LabelOf(QWidget* panel, QWidget* control) {
    // The first label whose buddy is control, or null if there is none.
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// Holds the scheduled backup at its first step until released, so a test sees its window.
class HeldBackup {
public:
    // m_release is declared before m_released, so it already exists when get_future is called
    // here; the hook captures a copy of the shared future, which stays valid in the worker.
    HeldBackup() : m_released(m_release.get_future().share()) {
        hv::ScheduledBackupOptions options;
        // Blocks only at CreateArchive and returns false at every point, so it adds a pause but no
        // fault.
        options.injectFault = [released = m_released](hv::FaultPoint point) {
            if (point == hv::FaultPoint::CreateArchive)
                released.wait();
            return false;
        };
        // Must be set before the main window closes so that the backup it starts uses this hook.
        CDlgScheduledBackup::SetNextOptions(std::move(options));
    }
    // Releasing in the destructor keeps the worker from waiting forever when no callback released
    // it.
    ~HeldBackup() { Release(); }
    // m_done prevents a second set_value, which would throw on a promise that is already
    // satisfied.
    void Release() {
        if (!m_done)
            m_release.set_value();
        m_done = true;
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released;
    bool m_done = false;
};

} // namespace

class TestBackupSchedule : public QObject {
    Q_OBJECT

private slots:
    // Keeps the application alive when a test closes its main window.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        // Resetting the clock undoes any Advance made by the previous test.
        m_clock.Set(hv::test::InstantAt(kEvening));
        m_install = std::make_unique<hv::test::TestInstallation>();
        m_sink = std::make_unique<hv::test::RecordingSink>();
        m_folder = m_install->path() / "backups";
        fs::create_directory(m_folder);
    }
    void cleanup() {
        m_sink.reset();
        m_install.reset();
    }

    void theDialogShowsAndWritesTheDailyBackupSettings();
    void closingMakesTheDaysBackupOnceWithItsProgressWindow();
    void aBackupCancelledAtCloseIsSaidAtTheNextStart();

private:
    void ScheduleDaily() {
        std::string error;
        // Folder, 14 backups kept, daily on; the field order matches the panel's folder,
        // kept-count and daily-box checks.
        QVERIFY(hv::WriteBackupSchedule({m_folder, 14, true}, error));
    }

    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    fs::path m_folder;
    // m_useClock is declared after m_clock, so the clock exists before it is installed, for the
    // object's whole lifetime.
    hv::FixedClock m_clock{hv::test::InstantAt(kEvening)};
    hv::ScopedClock m_useClock{m_clock};
};

void TestBackupSchedule::theDialogShowsAndWritesTheDailyBackupSettings() {
    std::string error;
    // Written before the dialog is built, so the panel shows these values on opening.
    QVERIFY(hv::WriteBackupSchedule({"/media/first", 5, false}, error));
    CDlgBackup dialog;
    BackupSchedulePanel* panel = dialog.Schedule();
    QVERIFY(panel);
    QCOMPARE(panel->FolderEdit()->text(), QStringLiteral("/media/first"));
    QCOMPARE(panel->KeepBox()->value(), 5);
    QVERIFY(!panel->DailyBox()->isChecked());
    // Every field is announced by its label and reached by its letter.
    QCOMPARE(LabelOf(panel, panel->FolderEdit())->text(), QStringLiteral("Backup &folder:"));
    QCOMPARE(LabelOf(panel, panel->KeepBox())->text(), QStringLiteral("Backups &kept:"));
    QCOMPARE(panel->DailyBox()->text(), QStringLiteral("&Daily backup"));
    QCOMPARE(panel->BrowseButton()->text(), QStringLiteral("&Browse..."));
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("backup-daily"));

    // Browse takes the folder from the queued file-dialog answer and stores it at once.
    FileDialog::setNextFileName(QString::fromStdString(m_folder.string()));
    panel->BrowseButton()->click();
    QCOMPARE(panel->FolderEdit()->text(), QString::fromStdString(m_folder.string()));
    QCOMPARE(BackupSetting("Folder").value_or(""), m_folder.string());

    panel->KeepBox()->setValue(30);
    // Changing the spin box and clicking the box store all three values.
    panel->DailyBox()->click();
    QCOMPARE(hv::ReadBackupSchedule(), (hv::BackupSchedule{m_folder, 30, true}));

    panel->FolderEdit()->setText(QStringLiteral("/srv/typed"));
    // setText alone does not emit editingFinished, and the folder is stored only on that signal,
    // so the signal is emitted by hand.
    emit panel->FolderEdit()->editingFinished();
    QCOMPARE(BackupSetting("Folder").value_or(""), std::string("/srv/typed"));

    // A dialog opened later shows what was written.
    CDlgBackup again;
    QCOMPARE(again.Schedule()->FolderEdit()->text(), QStringLiteral("/srv/typed"));
    QCOMPARE(again.Schedule()->KeepBox()->value(), 30);
    QVERIFY(again.Schedule()->DailyBox()->isChecked());
    QVERIFY(m_sink->messages.empty());
}

void TestBackupSchedule::closingMakesTheDaysBackupOnceWithItsProgressWindow() {
    ScheduleDaily();
    {
        // Scoped so that its destructor releases the worker even if the progress window never
        // showed.
        HeldBackup held;
        bool shown = false;
        ModalDriver driver([&](QWidget* modal) {
            auto* progress = qobject_cast<CDlgScheduledBackup*>(modal);
            QVERIFY(progress);
            shown = true;
            QCOMPARE(progress->windowTitle(), QStringLiteral("Daily backup"));
            QVERIFY(progress->CancelButton()->isEnabled());
            QVERIFY(progress->IsWorking());
            SaveScreenshot(*progress, QStringLiteral("daily-backup-progress"));
            held.Release();
        });
        CMainFrame frame;
        frame.show();
        // The close still succeeds; the day's backup runs as part of it.
        QVERIFY(frame.close());
        QVERIFY(shown);
    }
    // One archive, named from the clock's time.
    QCOMPARE(Listing(m_folder), std::vector<std::string>{"halvoret-2026-03-02-183000.zip"});
    QCOMPARE(BackupSetting("LastMade").value_or(""), std::string("2026-03-02"));

    // Closing again the same day makes no second backup and shows no window.
    m_clock.Advance(std::chrono::hours(2));
    CMainFrame later;
    later.show();
    QVERIFY(later.close());
    QCOMPARE(Listing(m_folder).size(), std::size_t(1));
    QVERIFY(m_sink->messages.empty());
}

void TestBackupSchedule::aBackupCancelledAtCloseIsSaidAtTheNextStart() {
    ScheduleDaily();
    {
        HeldBackup held;
        ModalDriver driver([&](QWidget* modal) {
            auto* progress = qobject_cast<CDlgScheduledBackup*>(modal);
            QVERIFY(progress);
            // Cancelled while the worker is held; after the click the button is disabled.
            progress->CancelButton()->click();
            QVERIFY(!progress->CancelButton()->isEnabled());
            held.Release();
        });
        CMainFrame frame;
        frame.show();
        QVERIFY(frame.close()); // the program closes all the same
        QVERIFY(driver.Handled());
    }
    // Nothing is written, and no message appears at the close.
    QVERIFY(Listing(m_folder).empty());
    QVERIFY2(m_sink->messages.empty(), "said at the next start, not at the close");

    // The next morning's start says it, then makes the day's backup.
    m_clock.Advance(std::chrono::hours(15));
    CMainFrame frame;
    frame.show();
    // Reports the cancellation first, then makes the day's backup; after that, LastFailure is
    // gone.
    BackupAtStart(&frame);
    const std::string said = "The scheduled backup into " + m_folder.string() +
                             " was not made: it was cancelled before it was complete.";
    QCOMPARE(m_sink->messages, std::vector<std::string>{said});
    QCOMPARE(Listing(m_folder), std::vector<std::string>{"halvoret-2026-03-03-093000.zip"});
    QVERIFY(!BackupSetting("LastFailure"));

    // Said once: the start after that is quiet.
    BackupAtStart(&frame);
    QCOMPARE(m_sink->messages.size(), std::size_t(1));
}

QTEST_MAIN(TestBackupSchedule)
#include "tst_backupSchedule.moc"
