/*
 * Drives a person's record export as a chain of steps. Start prepares the folder through m_folder
 * and reads the list of analysed tests, then NextDocument takes one test at a time, runs its
 * analysis again and hands a whole-test plan to a DocumentJob. Each DocumentJob's finished signal
 * comes back queued to OnDocumentFinished, which advances m_next and starts the next document
 * until the list is used up and the folder is finished. Every end passes through Finish, which
 * runs only once because it checks m_running and discards the folder on any end that is not ok.
 */
#include "print/PersonRecordJob.h"

#include "analysis/AnalysisRun.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonRecordTexts.h"
#include "l10n/Translate.h"
#include "print/DocumentJob.h"
#include "printing/DocumentPlan.h"

namespace hv {

PersonRecordJob::PersonRecordJob(std::int32_t examerId, std::filesystem::path target,
                                 QPageLayout paper, QObject* parent)
    : QObject(parent), m_examerId(examerId), m_target(std::move(target)),
      m_paper(std::move(paper)) {}

PersonRecordJob::~PersonRecordJob() = default;

// A second call returns false and changes nothing; m_started stays set after the job ends, so the
// job can never be started again.
bool PersonRecordJob::Start() {
    if (m_started)
        return false;
    m_started = true;
    m_running = true;
    // If the folder cannot be started, finished is emitted before Start returns false, so a caller
    // connected to finished sees the end either way.
    if (const Outcome started = m_folder.Start(m_examerId, m_target); !started) {
        m_error = QString::fromStdString(started.message);
        Finish(false);
        return false;
    }
    m_documents = m_folder.AnalysedTests();
    // Whoever shows the progress may let events run, a cancel among them.
    emit progress(1, Steps());
    // The CSV step is reported as step 1 before the first document starts; if a handler cancelled
    // during that emit, m_running is now false and nothing more starts.
    if (m_running)
        NextDocument();
    return m_running;
}

void PersonRecordJob::Cancel() {
    if (!m_running)
        return;
    m_cancelled = true;
    // While a DocumentJob runs, the cancel is only passed on to it and OnDocumentFinished ends
    // this job later; between documents no job runs, so the job ends here.
    if (m_job && m_job->IsRunning())
        m_job->Cancel(); // its end finishes this job
    else
        Finish(false);
}

void PersonRecordJob::NextDocument() {
    // m_next equals the list's size after the last document; with no analysed tests this is
    // already true on the first call, so only the folder is finished.
    if (m_next == m_documents.size()) {
        const Outcome finished = m_folder.Finish();
        if (!finished)
            m_error = QString::fromStdString(finished.message);
        Finish(finished.ok);
        return;
    }
    const std::int32_t measId = m_documents[m_next];
    // The pages are made again from the test's stored values (nothing new is generated for
    // an analysed test) and printed as the whole-test document.
    CAnalysisRun run(measId);
    if (const PrepareResult prepared = run.Prepare(); prepared != PrepareResult::Ready) {
        Fail(PrepareFailureText(prepared, measId));
        return;
    }
    if (!run.Run()) {
        Fail(texts::FillText(Tr(texts::kPdfNotSaved),
                             {TestDocumentName(measId), Tr(texts::kExportDatabaseUnread)}));
        return;
    }
    const auto plan = WholeTestPlan(measId);
    if (!plan) {
        Fail(std::string(Tr(texts::kNoReportsListed)));
        return;
    }
    const QString file =
        QString::fromStdString((m_folder.Folder() / TestDocumentName(measId)).string());
    // The connection is queued, so OnDocumentFinished runs after the old job's finished emit has
    // returned, and replacing m_job here deletes a job that is no longer running its own code.
    m_job = std::make_unique<DocumentJob>(*plan, StationPrintOptions(m_paper), file);
    connect(m_job.get(), &DocumentJob::finished, this, &PersonRecordJob::OnDocumentFinished,
            Qt::QueuedConnection);
    m_job->Start();
}

void PersonRecordJob::OnDocumentFinished(bool ok) {
    if (!m_running)
        return;
    // A cancel is checked before ok, so a cancelled job ends as cancelled whatever the DocumentJob
    // reported.
    if (m_cancelled) {
        Finish(false);
        return;
    }
    if (!ok) {
        Fail(m_job->Error().toStdString());
        return;
    }
    ++m_next;
    // Progress counts the files step plus the documents done: after the second of three tests it
    // reports 3 of 4.
    emit progress(1 + static_cast<int>(m_next), Steps());
    if (m_running)
        NextDocument();
}

void PersonRecordJob::Fail(const std::string& reason) {
    m_error = QString::fromStdString(m_folder.NotWritten(reason));
    Finish(false);
}

void PersonRecordJob::Finish(bool ok) {
    if (!m_running)
        return;
    m_running = false;
    // Discard is called before finished is emitted, so handlers of finished run after it.
    if (!ok)
        m_folder.Discard();
    // Clearing here keeps Error empty for every cancelled end, whichever path led here.
    if (m_cancelled)
        m_error.clear();
    emit finished(ok);
}

} // namespace hv
