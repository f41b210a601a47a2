// halvoret-admin pdf: a whole test as one PDF file, made without a display.
#include "AdminCommands.h"
#include "AdminText.h"
#include "PdfArguments.h"
#include "analysis/AnalysisRun.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonRecordTexts.h"
#include "history/HistoryPages.h"
#include "print/DocumentJob.h"
#include "print/HeadlessWebEngine.h"
#include "print/PersonRecordJob.h"
#include "printing/DocumentPlan.h"
#include "printing/PrintQueue.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <chrono>
#include <clocale>
#include <iostream>
#include <memory>
#include <thread>

namespace {

// The analysis of the test: a test analysed before keeps its values. False when it could not
// run, or a value or a page could not be stored (already reported).
bool AnalyseForPdf(std::int32_t measId) {
    hv::CAnalysisRun run(measId);
    return AnalyseTest(run, measId);
}

// Paper without a printer: A4 upright, the margins left to the document's minimum.
QPageLayout DefaultPaper() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// The application the browser engine needs; it lives as long as the command runs.
std::unique_ptr<QGuiApplication> HeadlessApplication() {
    hv::PrepareHeadlessWebEngine();
    static int argc = 1;
    static char name[] = "halvoret-admin";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Numbers in files keep their point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

// Runs a job with Start, IsRunning and finished to its end on an event loop of its own.
template <class Job> void RunToEnd(Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &Job::finished, &loop, &QEventLoop::quit);
    if (job.Start() && job.IsRunning())
        loop.exec();
}

bool WriteDocument(const hv::DocumentPlan& plan, const QString& target, QString& error,
                   int& pages) {
    hv::DocumentJob job(plan, hv::StationPrintOptions(DefaultPaper()), target);
    RunToEnd(job);
    error = job.Error();
    pages = job.PageCount();
    return pages > 0;
}

// Analyses a test and writes its whole document to target; false with the reason on stderr.
bool WriteWholeTest(std::int32_t measId, const std::string& target, int& pages) {
    if (!AnalyseForPdf(measId))
        return false;
    const auto plan = hv::WholeTestPlan(measId);
    QString error;
    if (!plan)
        error = QString::fromStdString(std::string(hv::Tr(hv::texts::kNoReportsListed)));
    const auto app = plan ? HeadlessApplication() : nullptr;
    if (plan && WriteDocument(*plan, QString::fromStdString(target), error, pages))
        return true;
    std::cerr << "halvoret-admin: "
              << hv::texts::FillText(hv::Tr(hv::texts::kPdfNotSaved), {target, error.toStdString()})
              << '\n';
    return false;
}

int PrintFailed(const std::string& queue, const std::string& reason) {
    std::cerr << "halvoret-admin: " << hv::JobFailureMessage(queue, reason) << '\n';
    return 1;
}

// Follows a job until the server reports it printed (0), or it fails or stops (1).
int FollowToEnd(const std::string& queue, int job) {
    using namespace std::chrono_literals;
    for (;;) {
        std::string error;
        const auto state = hv::ReadJobState(queue, job, error);
        if (!state)
            return PrintFailed(queue, error);
        const hv::JobProgress progress = hv::ProgressOf(*state, queue);
        if (progress.phase == hv::JobPhase::Printed)
            return 0;
        if (progress.phase != hv::JobPhase::Printing)
            return PrintFailed(queue, progress.reason);
        std::this_thread::sleep_for(200ms);
    }
}

} // namespace

int RunPersonRecord(const AdminArgs& args) {
    PersonRecordArguments parsed;
    if (!ParsePersonRecordArguments(args, parsed)) {
        std::cerr << UsageWord() << kPersonRecordUsage;
        return 2;
    }
    const auto app = HeadlessApplication();
    hv::PersonRecordJob job(parsed.examerId, parsed.target, DefaultPaper());
    RunToEnd(job);
    if (!job.Error().isEmpty() || job.IsRunning()) {
        std::cerr << "halvoret-admin: " << job.Error().toStdString() << '\n';
        return 1;
    }
    std::cout << hv::texts::FillText(hv::Tr(hv::texts::kRecordWritten), {parsed.target}) << '\n';
    return 0;
}

int RunPdf(const AdminArgs& args) {
    PdfArguments parsed;
    if (!ParsePdfArguments(args, parsed)) {
        std::cerr << UsageWord() << " halvoret-admin pdf MEASID FILE.pdf\n";
        return 2;
    }
    int pages = 0;
    if (!WriteWholeTest(parsed.measId, parsed.target, pages))
        return 1;
    std::cout << Say(HV_TEXT("hv", "wrote %1 (%2 pages)"), {parsed.target, std::to_string(pages)})
              << '\n';
    return 0;
}

// A person's history: the pages are written into a work folder beside the target and go
// through the same document path as a whole test.
int RunHistory(const AdminArgs& args) {
    HistoryArguments parsed;
    if (!ParseHistoryArguments(args, parsed)) {
        std::cerr << UsageWord() << kHistoryUsage;
        return 2;
    }
    const hv::HistoryLoad load = hv::LoadHistory(parsed.examerId, parsed.report);
    const auto notSaved = [&](const std::string& reason) {
        std::cerr << "halvoret-admin: "
                  << hv::texts::FillText(hv::Tr(hv::texts::kPdfNotSaved), {parsed.target, reason})
                  << '\n';
        return 1;
    };
    if (load.status != hv::HistoryLoad::Status::Loaded)
        return notSaved(load.message);
    hv::WorkFolder pages;
    std::string error;
    if (!pages.Create(parsed.target, "history", error))
        return notSaved(error);
    const hv::HistoryDocument document = hv::WriteHistoryPages(load.history, pages.path());
    if (!document.outcome)
        return notSaved(document.outcome.message);
    const auto app = HeadlessApplication();
    QString failure;
    int count = 0;
    if (!WriteDocument(document.plan, QString::fromStdString(parsed.target), failure, count))
        return notSaved(failure.toStdString());
    std::cout << Say(HV_TEXT("hv", "wrote %1 (%2 pages)"), {parsed.target, std::to_string(count)})
              << '\n';
    return 0;
}

int RunPrint(const AdminArgs& args) {
    PrintArguments parsed;
    if (!ParsePrintArguments(args, parsed)) {
        std::cerr << UsageWord() << kPrintUsage;
        return 2;
    }
    const std::string queue = parsed.printer.empty() ? hv::DefaultPrintQueue() : parsed.printer;
    if (queue.empty())
        return PrintFailed(parsed.printer, std::string(hv::Tr(hv::texts::kNoDefaultQueue)));
    if (!hv::IsPrintQueue(queue))
        return PrintFailed(queue, hv::texts::FillText(hv::Tr(hv::texts::kNoSuchQueue), {queue}));
    // The document holds persons' pages: it is made in a work folder of the program's own.
    hv::WorkFolder folder;
    std::string error;
    if (!folder.Create(hv::kReportsFolder, "print", error))
        return PrintFailed(queue, hv::texts::FillText(hv::Tr(hv::texts::kPagesNotJoined), {error}));
    const std::string document = (folder.path() / "document.pdf").string();
    int pages = 0;
    if (!WriteWholeTest(parsed.measId, document, pages))
        return 1;
    hv::JobOptions options;
    options.copies = parsed.copies;
    options.media = hv::MediaName(210, 297);
    const std::string title =
        hv::texts::FillText(hv::Tr(hv::texts::kWholeTestTitle), {std::to_string(parsed.measId)});
    const hv::Submission submitted = hv::SubmitPdf(queue, document, title, options);
    if (submitted.job == 0)
        return PrintFailed(queue, submitted.error);
    const int status = FollowToEnd(queue, submitted.job);
    if (status == 0)
        std::cout << Say(HV_TEXT("hv", "printed %1 pages on %2 (job %3)"),
                         {std::to_string(pages), queue, std::to_string(submitted.job)})
                  << '\n';
    return status;
}
