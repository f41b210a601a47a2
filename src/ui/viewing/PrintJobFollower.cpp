/*
 * Follows a job on a print server queue until it ends. The constructor tells the status strip the
 * text of an empty state and starts the first reading; each reading asks the server on a worker
 * thread, and OnRead, back on the main thread, turns it into progress, emits changed when the
 * phase or text differ, and either ends the follower or starts the single-shot timer for the next
 * reading. So at most one reading runs at a time, 250 ms after the last one arrived.
 */
#include "ui/viewing/PrintJobFollower.h"

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "printing/PrintQueue.h"
#include "ui/widgets/UiText.h"

#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

namespace {

using namespace std::chrono_literals;
// How often a job's state is read while it prints.
constexpr auto kReadEvery = 250ms;

} // namespace

PrintJobFollower::PrintJobFollower(std::string queue, int job, QObject* parent)
    : QObject(parent), m_queue(std::move(queue)), m_job(job) {
    // The text shown before the first reading arrives.
    m_progress = hv::ProgressOf({}, m_queue);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kReadEvery);
    connect(&m_timer, &QTimer::timeout, this, &PrintJobFollower::Read);
    connect(&m_reading, &QFutureWatcher<Reading>::finished, this, &PrintJobFollower::OnRead);
    PrintStatus::Instance().Tell(DataText(m_progress.text));
    Read();
}

bool PrintJobFollower::Cancel(QString& error) {
    std::string reason;
    if (hv::CancelJob(m_queue, m_job, reason))
        return true;
    error = QString::fromStdString(reason);
    return false;
}

void PrintJobFollower::Read() {
    // The worker gets copies of the queue and job, never the follower itself.
    m_reading.setFuture(QtConcurrent::run([queue = m_queue, job = m_job] {
        Reading reading;
        reading.state = hv::ReadJobState(queue, job, reading.error);
        return reading;
    }));
}

void PrintJobFollower::OnRead() {
    const Reading reading = m_reading.result();
    // A reading that fails becomes a Failed phase whose text names the queue and the error.
    hv::JobProgress progress =
        reading.state ? hv::ProgressOf(*reading.state, m_queue)
                      : hv::JobProgress{hv::JobPhase::Failed,
                                        hv::texts::FillText(hv::Tr(hv::texts::kJobWaits),
                                                            {m_queue, reading.error}),
                                        reading.error};
    // Unchanged readings tell nothing, so the status strip is not told the same text again.
    const bool news = progress.phase != m_progress.phase || progress.text != m_progress.text;
    m_progress = std::move(progress);
    if (news) {
        PrintStatus::Instance().Tell(DataText(m_progress.text));
        emit changed(m_progress);
    }
    // ended is emitted before deleteLater, so listeners hear it while the follower still exists.
    if (hv::HasEnded(m_progress.phase)) {
        emit ended(m_progress);
        deleteLater();
        return;
    }
    m_timer.start();
}

PrintStatus& PrintStatus::Instance() {
    // Made on first use and shared by every follower.
    static PrintStatus status;
    return status;
}
