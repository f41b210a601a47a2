#pragma once

#include "printing/DocumentPlan.h"

#include <QString>
#include <QUrl>
#include <memory>

class QPrinter;
class QProgressDialog;
class QWidget;
namespace hv {
class DocumentJob;
}

// What the report views share to print: a document job run to its end while the windows
// stay live, and a finished PDF drawn onto a printer.

// The document of one page: the page a browser shows (an empty address gives an empty page),
// with whose page it is printed on every page when a subject is given.
hv::DocumentPlan PagePlan(const QUrl& address, const QString& subject = QString());

// A window-modal progress dialog of steps with Cancel, shown at once and kept open until it
// is closed.
std::unique_ptr<QProgressDialog> MakeProgress(QWidget* parent, int steps);

// Runs a job to its end. With progress, a window-modal progress dialog with Cancel shows the
// steps (cancelling stops the job); without, the wait cursor shows. True when the job
// finished its file.
bool RunDocumentJob(hv::DocumentJob& job, QWidget* parent, bool progress);

struct PrintOutcome {
    enum class Result { Printed, Cancelled, Failed } result = Result::Printed;
    QString error; // what failed
};

// Draws a finished PDF on a printer: the pages the printer's range asks for (all when it
// names none), each rendered at the printer's resolution over the whole paper, since the
// document carries its own margins. With a progress parent, a progress dialog with Cancel
// shows the pages; cancelling aborts the job at the printer.
PrintOutcome PrintPdf(const QString& pdf, QPrinter& printer, QWidget* progressParent = nullptr);

// Prints a finished PDF with the choices of a print dialog. On a print server's queue the
// file itself is the job, with the copies, page ranges, sides and paper as job options; it
// is followed until the server reports it printed (the status strip tells its state, and
// with a progress parent a progress dialog waits for it, whose Cancel cancels the job at
// the server). To a PDF file the file is written as it is when all of it is asked for. Any
// other printer gets the pages drawn as pictures (PrintPdf).
PrintOutcome PrintFinishedPdf(const QString& pdf, QPrinter& printer,
                              QWidget* progressParent = nullptr);

// Makes the plan's document in a temporary folder, on the printer's paper, and prints it
// with PrintFinishedPdf; with progress, both steps show it and can be cancelled.
PrintOutcome PrintPlan(const hv::DocumentPlan& plan, QPrinter& printer, QWidget* parent,
                       bool progress);
