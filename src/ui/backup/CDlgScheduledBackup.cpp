/*
 * Runs the daily backup in a modal progress window and provides the start and close hooks that
 * decide when to run it. Run starts the worker thread and then enters exec. The worker copies the
 * options, points their progress at a relay that moves the bar, stores the result, and queues
 * WorkEnded back to the GUI thread. WorkEnded joins the thread and closes the window as Accepted
 * or Rejected. Cancelling only sets m_cancel, whose address the options carry into the backup.
 * NextOptions holds one-shot options that the hooks take for their window.
 */
#include "ui/backup/CDlgScheduledBackup.h"

#include "data/DatabaseLocation.h"
#include "data/MessageSink.h"
#include "ui/backup/ProgressBarRelay.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace {

// A function-local static shared by all windows; it is created on first use.
std::optional<hv::ScheduledBackupOptions>& NextOptions() {
    static std::optional<hv::ScheduledBackupOptions> next;
    return next;
}

} // namespace

void CDlgScheduledBackup::SetNextOptions(hv::ScheduledBackupOptions options) {
    NextOptions() = std::move(options);
}

hv::ScheduledBackupOptions CDlgScheduledBackup::TakeNextOptions() {
    // exchange leaves the slot empty, so options that were set apply to one window only; when
    // nothing was set, default options are used.
    return std::exchange(NextOptions(), std::nullopt).value_or(hv::ScheduledBackupOptions{});
}

CDlgScheduledBackup::CDlgScheduledBackup(QWidget* parent, hv::ScheduledBackupOptions options)
    : QDialog(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("scheduledBackupDialog"));
    setWindowTitle(tr("Daily backup"));
    setModal(true);
    // The backup reads this flag through the pointer, so the window must outlive the worker; the
    // destructor makes sure of that.
    m_options.cancel = &m_cancel;

    const hv::BackupSchedule schedule = hv::ReadBackupSchedule(m_options.settings);
    m_text = new QLabel(tr("Making the daily backup into %1...")
                            .arg(QFile::decodeName(schedule.folder.string().c_str())),
                        this);
    m_text->setObjectName(QStringLiteral("statusText"));
    m_bar = NewStepBar(this, kBarSteps, 360);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancelButton, &QPushButton::clicked, this, &CDlgScheduledBackup::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDlgScheduledBackup::~CDlgScheduledBackup() {
    // Setting the flag and joining ensures that the worker, which writes m_result and uses this
    // object, has stopped before the members are destroyed.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

const hv::ScheduledBackupResult& CDlgScheduledBackup::Run() {
    Start();
    exec();
    return m_result;
}

void CDlgScheduledBackup::Start() {
    // A second Start while the worker runs does nothing.
    if (m_worker.joinable())
        return;
    m_worker = std::thread([this] {
        ProgressBarRelay relay(m_bar, kBarSteps);
        // The copy carries the m_cancel pointer set in the constructor; the relay pointer is set
        // only on the copy, so m_options never points at this stack object.
        hv::ScheduledBackupOptions options = m_options;
        options.progress = &relay;
        m_result = hv::RunScheduledBackup(hv::ConfiguredDatabase(), options);
        // The call is queued so that WorkEnded runs on the GUI thread, where the join and done are
        // allowed.
        QMetaObject::invokeMethod(
            this, [this] { WorkEnded(); }, Qt::QueuedConnection);
    });
}

void CDlgScheduledBackup::WorkEnded() {
    // The join comes before m_result is read, because the worker writes it.
    m_worker.join();
    done(m_result.ok() ? Accepted : Rejected);
}

void CDlgScheduledBackup::reject() {
    if (!IsWorking()) {
        QDialog::reject();
        return;
    }
    // While the work runs, cancelling only raises the flag; the window closes through WorkEnded
    // once the backup stops.
    m_cancel = true;
    m_cancelButton->setEnabled(false);
    m_text->setText(tr("Cancelling the backup..."));
}

bool DailyBackupDue() {
    return hv::ReadBackupSchedule().daily && hv::ScheduledBackupDue();
}

void BackupAtStart(QWidget* parent) {
    if (const auto failure = hv::TakeScheduledBackupFailure())
        hv::ShowMessage(*failure);
    if (!DailyBackupDue())
        return;
    CDlgScheduledBackup progress(parent, CDlgScheduledBackup::TakeNextOptions());
    // A failed run is reported at once only when TakeScheduledBackupFailure also returns a
    // failure.
    if (!progress.Run().ok() && hv::TakeScheduledBackupFailure())
        hv::ShowMessage(progress.Result().message);
}

void BackupAtClose(QWidget* parent) {
    if (!DailyBackupDue())
        return;
    CDlgScheduledBackup progress(parent, CDlgScheduledBackup::TakeNextOptions());
    // The result is not looked at here; a failure is left to be reported at the next start.
    progress.Run();
}
