// halvoret-admin pdf: a whole test as one PDF file, made without a display.
#include "AdminCommands.h"
#include "PdfArguments.h"
#include "analysis/AnalysisRun.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonRecordTexts.h"
#include "history/HistoryPages.h"
#include "print/DocumentJob.h"
#include "print/HeadlessWebEngine.h"
#include "print/PersonRecordJob.h"
#include "printing/DocumentPlan.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <clocale>
#include <iostream>
#include <memory>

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

} // namespace

int RunPersonRecord(const AdminArgs& args) {
    PersonRecordArguments parsed;
    if (!ParsePersonRecordArguments(args, parsed)) {
        std::cerr << kPersonRecordUsage;
        return 2;
    }
    const auto app = HeadlessApplication();
    hv::PersonRecordJob job(parsed.examerId, parsed.target, DefaultPaper());
    RunToEnd(job);
    if (!job.Error().isEmpty() || job.IsRunning()) {
        std::cerr << "halvoret-admin: " << job.Error().toStdString() << '\n';
        return 1;
    }
    std::cout << hv::texts::FillText(hv::texts::kRecordWritten, {parsed.target}) << '\n';
    return 0;
}

int RunPdf(const AdminArgs& args) {
    PdfArguments parsed;
    if (!ParsePdfArguments(args, parsed)) {
        std::cerr << "usage: halvoret-admin pdf MEASID FILE.pdf\n";
        return 2;
    }
    if (!AnalyseForPdf(parsed.measId))
        return 1;
    const auto plan = hv::WholeTestPlan(parsed.measId);
    if (!plan) {
        std::cerr << "halvoret-admin: "
                  << hv::texts::FillText(hv::texts::kPdfNotSaved,
                                         {parsed.target, hv::texts::kNoReportsListed})
                  << '\n';
        return 1;
    }
    const auto app = HeadlessApplication();
    QString error;
    int pages = 0;
    if (!WriteDocument(*plan, QString::fromStdString(parsed.target), error, pages)) {
        std::cerr << "halvoret-admin: "
                  << hv::texts::FillText(hv::texts::kPdfNotSaved,
                                         {parsed.target, error.toStdString()})
                  << '\n';
        return 1;
    }
    std::cout << "wrote " << parsed.target << " (" << pages << " pages)\n";
    return 0;
}

// A person's history: the pages are written into a work folder beside the target and go
// through the same document path as a whole test.
int RunHistory(const AdminArgs& args) {
    HistoryArguments parsed;
    if (!ParseHistoryArguments(args, parsed)) {
        std::cerr << kHistoryUsage;
        return 2;
    }
    const hv::HistoryLoad load = hv::LoadHistory(parsed.examerId, parsed.report);
    const auto notSaved = [&](const std::string& reason) {
        std::cerr << "halvoret-admin: "
                  << hv::texts::FillText(hv::texts::kPdfNotSaved, {parsed.target, reason}) << '\n';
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
    std::cout << "wrote " << parsed.target << " (" << count << " pages)\n";
    return 0;
}
