/*
 * Prints the report views' documents while the windows stay live. PrintPlan has a DocumentJob make
 * the plan's PDF in a work folder; RunDocumentJob waits for it in a nested event loop, behind a
 * progress dialog or the wait cursor. PrintFinishedPdf then takes one of three routes: a print
 * server queue gets the file as a job, followed by a PrintJobFollower and awaited by AwaitJob; a
 * PDF printer asked for all pages once gets a plain copy; any other printer has the pages drawn by
 * PrintPdf. Every route answers with a PrintOutcome, whose default is Printed.
 */
#include "ui/viewing/DocumentPrinting.h"

#include "analysis/CReportWriter.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "print/DocumentJob.h"
#include "print/PdfPages.h"
#include "printing/PrintQueue.h"
#include "ui/viewing/PrintJobFollower.h"
#include "ui/widgets/UiText.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <memory>

namespace {

// Fills two numbers into a text, e.g. 3 and 12 as the page shown and the page count.
QString Filled(std::string_view text, int a, int b) {
    return UiFilled(text, {std::to_string(a), std::to_string(b)});
}

// The printer's range, counted from 0, within the document's pages.
std::pair<int, int> PrintedRange(const QPrinter& printer, int pages) {
    // A from page of 0 means the dialog named no range: with 10 pages this gives {0, 9}. From 3
    // and to 0 with 5 pages gives {2, 4}; from 7 to 9 gives {4, 4}; a reversed 4 to 2 gives {3,
    // 3}.
    if (printer.fromPage() <= 0)
        return {0, pages - 1};
    const int first = std::clamp(printer.fromPage(), 1, pages) - 1;
    const int last = std::clamp(printer.toPage() <= 0 ? pages : printer.toPage(), 1, pages) - 1;
    return {first, std::max(first, last)};
}

// The print server queue a printer stands for; empty for any other printer.
std::string QueueOf(const QPrinter& printer) {
    // Only a native printer can stand for a queue; a printer writing a PDF file never does.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return {};
    const std::string name = printer.printerName().toStdString();
    return hv::IsPrintQueue(name) ? name : std::string();
}

std::string SidesOf(const QPrinter& printer) {
    // DuplexAuto leaves the choice to the page: landscape turns on the short edge, portrait on the
    // long one.
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? "two-sided-short-edge"
                                                                        : "two-sided-long-edge";
}

// The dialog's choices as job options. The pages already have the chosen orientation.
hv::JobOptions JobOptionsOf(const QPrinter& printer) {
    hv::JobOptions options;
    options.copies = printer.copyCount();
    options.collate = printer.collateCopies();
    // Ranges go to the server only when the dialog asked for a range and named one; otherwise the
    // server prints every page.
    if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty())
        options.pageRanges = printer.pageRanges().toString().toStdString();
    options.sides = SidesOf(printer);
    // The paper is named by its size in millimetres, e.g. 210 by 297.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    options.media = hv::MediaName(paper.width(), paper.height());
    return options;
}

PrintOutcome JobFailure(const std::string& queue, const std::string& reason) {
    return {PrintOutcome::Result::Failed, UiFilled(hv::texts::kJobFailedReason, {queue, reason})};
}

// Waits for a followed job while the windows go on: until it is printed, has stopped or
// failed, or the operator cancels it in the progress dialog.
PrintOutcome AwaitJob(PrintJobFollower* follower, QWidget* parent) {
    // The follower ends itself once the job has ended, perhaps while this waits.
    QPointer<PrintJobFollower> job(follower);
    // Copied now: the follower may have deleted itself by the time the loop ends.
    const std::string queue = follower->Queue();
    hv::JobProgress last = follower->Progress();
    QEventLoop loop;
    // Any phase other than Printing ends the wait; last keeps the phase and reason judged below.
    const auto settle = [&](const hv::JobProgress& progress) {
        last = progress;
        if (progress.phase != hv::JobPhase::Printing)
            loop.quit();
    };
    QObject::connect(follower, &PrintJobFollower::changed, &loop, settle);
    QObject::connect(follower, &PrintJobFollower::ended, &loop, settle);
    // Zero steps give a range of 0 to 0, which QProgressDialog shows as a busy indicator.
    std::unique_ptr<QProgressDialog> dialog = MakeProgress(parent, 0);
    dialog->setLabelText(DataText(last.text));
    QObject::connect(
        follower, &PrintJobFollower::changed, dialog.get(),
        [&](const hv::JobProgress& progress) { dialog->setLabelText(DataText(progress.text)); });
    bool cancelled = false;
    QString cancelError;
    // When the follower is already gone, or the server refuses, cancelled stays false; a refusal
    // leaves its reason in cancelError.
    QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, [&] {
        cancelled = job && job->Cancel(cancelError);
        loop.quit();
    });
    loop.exec();
    // The operator's cancel is judged first, then a refused cancel, and only then the job's last
    // phase.
    if (cancelled)
        return {PrintOutcome::Result::Cancelled, {}};
    if (!cancelError.isEmpty())
        return JobFailure(queue, cancelError.toStdString());
    if (last.phase == hv::JobPhase::Printed)
        return {};
    if (last.phase == hv::JobPhase::Cancelled)
        return {PrintOutcome::Result::Cancelled, {}};
    // Any other phase, such as a failure, reports the server's reason for it.
    return JobFailure(queue, last.reason);
}

PrintOutcome PrintOnQueue(const QString& pdf, const QPrinter& printer, const std::string& queue,
                          QWidget* parent) {
    // The job is named as the dialog names the document, else after the file.
    const QString title =
        printer.docName().isEmpty() ? QFileInfo(pdf).completeBaseName() : printer.docName();
    const hv::Submission submitted =
        hv::SubmitPdf(queue, pdf.toStdString(), title.toStdString(), JobOptionsOf(printer));
    // Job number 0 means the server did not take the file.
    if (submitted.job == 0)
        return JobFailure(queue, submitted.error);
    // The follower lives on after a stop, until the job ends, to keep the status strip told.
    auto* follower = new PrintJobFollower(queue, submitted.job, qApp);
    // Without a parent nothing waits: the outcome is Printed once the server has the job.
    if (parent == nullptr)
        return {};
    return AwaitJob(follower, parent);
}

// Whether the printer writes a PDF file of the whole document once.
bool WritesWholeFile(const QPrinter& printer) {
    // Ranges or several copies need the pages drawn; only one copy of the whole document can be
    // the file itself.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.printRange() == QPrinter::AllPages && printer.copyCount() == 1;
}

PrintOutcome CopyTo(const QString& pdf, const QString& target) {
    // QFile::copy does not overwrite an existing file, so the old one is removed first.
    QFile::remove(target);
    if (!QFile::copy(pdf, target))
        return {PrintOutcome::Result::Failed,
                UiFilled(hv::texts::kFileNotWritten, {target.toStdString()})};
    return {};
}

} // namespace

std::unique_ptr<QProgressDialog> MakeProgress(QWidget* parent, int steps) {
    auto dialog = std::make_unique<QProgressDialog>(parent);
    dialog->setObjectName(QStringLiteral("printProgress"));
    // Window-modal blocks only the parent's window; autoReset and autoClose off keep it shown when
    // the value reaches the maximum, until the caller drops it.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setRange(0, steps);
    dialog->setValue(0);
    return dialog;
}

hv::DocumentPlan PagePlan(const QUrl& address, const QString& subject) {
    hv::DocumentPlan plan;
    // A non-local address gives no file; without a subject the title is then empty, else the
    // file's base name, e.g. report-12 for report-12.html.
    const QString file = address.isLocalFile() ? address.toLocalFile() : QString();
    plan.title = subject.isEmpty() ? QFileInfo(file).completeBaseName().toStdString()
                                   : subject.toStdString();
    plan.parts.push_back({plan.title, file.toStdString()});
    plan.subject = subject.toStdString();
    return plan;
}

bool RunDocumentJob(hv::DocumentJob& job, QWidget* parent, bool progress) {
    QEventLoop loop;
    QObject::connect(&job, &hv::DocumentJob::finished, &loop, &QEventLoop::quit);
    std::unique_ptr<QProgressDialog> dialog;
    if (progress) {
        dialog = MakeProgress(parent, job.Steps());
        // The label counts one page fewer than the steps: 5 steps show 1 of 4, and done 2 of 5
        // shows 3 of 4.
        dialog->setLabelText(Filled(hv::texts::kPreparingPages, 1, job.Steps() - 1));
        QObject::connect(dialog.get(), &QProgressDialog::canceled, &job, &hv::DocumentJob::Cancel);
        QObject::connect(&job, &hv::DocumentJob::progress, dialog.get(), [&](int done, int total) {
            dialog->setValue(done);
            dialog->setLabelText(
                Filled(hv::texts::kPreparingPages, std::min(done + 1, total - 1), total - 1));
        });
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Start may finish the job at once; the loop runs only while it still runs, since a finished
    // signal already sent would never quit it.
    job.Start();
    if (job.IsRunning())
        loop.exec();
    if (!progress)
        QApplication::restoreOverrideCursor();
    // Success is judged by the pages made, not by the finished signal.
    return job.PageCount() > 0;
}

PrintOutcome PrintPdf(const QString& pdf, QPrinter& printer, QWidget* progressParent) {
    using Result = PrintOutcome::Result;
    hv::PdfPages pages;
    if (!pages.Open(pdf))
        return {Result::Failed, UiText(hv::texts::kPrintedPdfUnreadable)};
    const auto [first, last] = PrintedRange(printer, pages.PageCount());
    // The painter starts at the printable area's corner; the paper begins before it.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The painter's origin is the printable corner, so the paper is moved back by it: a printable
    // area at (50, 50) device pixels puts the paper at (-50, -50).
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel).translated(-page.topLeft());
    QPainter painter;
    if (!painter.begin(&printer))
        return {Result::Failed, UiText(hv::texts::kPrinterNotStarted)};
    std::unique_ptr<QProgressDialog> dialog;
    if (progressParent != nullptr)
        dialog = MakeProgress(progressParent, last - first + 1);
    // Called per page; returning false stops the drawing. Without a dialog it never stops.
    const bool done = pages.Paint(painter, printer, paper, first, last, [&](int n, int total) {
        if (!dialog)
            return true;
        dialog->setValue(n);
        // n counts pages done: 0 of 3 reads page 1 of 3, and 3 of 3 stays at 3.
        dialog->setLabelText(Filled(hv::texts::kPrintingPages, std::min(n + 1, total), total));
        // Lets the Cancel button be clicked between pages.
        QApplication::processEvents();
        return !dialog->wasCanceled();
    });
    if (!done) {
        const bool cancelled = dialog && dialog->wasCanceled();
        // The job is aborted before the painter ends, so nothing half drawn is sent.
        printer.abort();
        painter.end();
        return cancelled ? PrintOutcome{Result::Cancelled, {}}
                         : PrintOutcome{Result::Failed, UiText(hv::texts::kPrinterNotStarted)};
    }
    if (!painter.end())
        return {Result::Failed, UiText(hv::texts::kPrinterNotStarted)};
    return {};
}

PrintOutcome PrintPlan(const hv::DocumentPlan& plan, QPrinter& printer, QWidget* parent,
                       bool progress) {
    // The document holds persons' pages: it is made in a work folder of the program's own.
    hv::WorkFolder folder;
    std::string error;
    // Without the work folder nothing is printed; the folder's error is shown.
    if (!folder.Create(hv::kReportsFolder, "print", error))
        return {PrintOutcome::Result::Failed, UiFilled(hv::texts::kPagesNotJoined, {error})};
    hv::DocumentJob job(plan, hv::StationPrintOptions(printer.pageLayout()),
                        QString::fromStdString((folder.path() / "document.pdf").string()));
    if (!RunDocumentJob(job, parent, progress))
        return {job.Cancelled() ? PrintOutcome::Result::Cancelled : PrintOutcome::Result::Failed,
                job.Error()};
    // A job on a queue is always waited for in a progress dialog, which can cancel it.
    const bool queued = !QueueOf(printer).empty();
    return PrintFinishedPdf(job.Target(), printer, progress || queued ? parent : nullptr);
}

PrintOutcome PrintFinishedPdf(const QString& pdf, QPrinter& printer, QWidget* progressParent) {
    // The queue is tried first, then the whole-file copy, then drawing.
    if (const std::string queue = QueueOf(printer); !queue.empty())
        return PrintOnQueue(pdf, printer, queue, progressParent);
    if (WritesWholeFile(printer))
        return CopyTo(pdf, printer.outputFileName());
    return PrintPdf(pdf, printer, progressParent);
}
