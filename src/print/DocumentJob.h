#pragma once

#include "common/WorkFiles.h"
#include "printing/CombinedPage.h"
#include "printing/DocumentPlan.h"
#include "printing/PdfAssembly.h"
#include "settings/PageHeadFoot.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QWebEngineProfile;

namespace hv {

class LocalPage;

// How a document is printed: the printer's page (size, orientation, margins), the header
// and footer texts, and whether page backgrounds are printed.
struct PrintOptions {
    QPageLayout paper{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    PageTexts texts;
    bool backgrounds = false;
    // Parts that can be shown together are rendered in a few combined pages; false renders
    // every part alone (slower, to the same sheets), as do printed backgrounds.
    bool combineParts = true;
};

// The options of this station for a printer's page: the stored header and footer texts and
// the station's background switch.
PrintOptions StationPrintOptions(const QPageLayout& paper);

// The page the browser engine lays a report out on: the paper with room left for the
// header (and the subject's line, with one) and the footer.
QPageLayout BodyLayout(const QPageLayout& paper, bool withSubject = false);

// Makes one finished PDF file of a document plan: every part rendered by the browser engine
// (the parts that can be shown together in a few combined pages, one per page the engine
// renders at a time, the others alone),
// the header, footer, page numbers and the line about the values drawn over each page,
// the pages numbered through the whole document, an outline entry per part. It runs in the
// background on the thread's event loop: Start returns at once, progress tells how many
// steps are done, finished tells how it ended. The target is written beside itself and
// renamed into place, so a failed or cancelled job leaves it as it was; the parts are
// rendered into a work folder beside it, removed when the job ends. A job runs once.
class DocumentJob : public QObject {
    Q_OBJECT

public:
    DocumentJob(DocumentPlan plan, PrintOptions options, QString target, QObject* parent = nullptr);
    ~DocumentJob() override;

    // False when the job has run or runs already (a second start is refused, never lost:
    // the first goes on).
    bool Start();
    // Stops the job; finished follows with Cancelled() true. Nothing when it has ended.
    void Cancel();

    bool IsRunning() const { return m_running; }
    // The steps progress counts to: one per part, and the putting together.
    int Steps() const { return static_cast<int>(m_plan.parts.size()) + 1; }
    const QString& Target() const { return m_target; }
    const PrintOptions& Options() const { return m_options; }
    // After a successful end: the pages of the document.
    int PageCount() const { return m_pageCount; }
    // After a failed end: what failed, in words for the operator; empty when cancelled.
    const QString& Error() const { return m_error; }
    bool Cancelled() const { return m_cancelled; }

    // How many pages the engine renders at the same time.
    static constexpr int kParallelPages = 2;

signals:
    void progress(int done, int total);
    void finished(bool ok);

private:
    // One document the engine renders: a part's own page, or a combined page of parts.
    struct Print {
        std::vector<int> parts; // the parts it shows, in order
        QString page;           // the file loaded; empty for an empty page
        // When the combined page did not show where each part starts: its parts alone.
        std::vector<int> redone;
    };

    // Cuts the parts into one run for each page the engine renders at a time, and each run
    // into combined pages and parts printed alone.
    void PlanPrints();
    void PlanRun(int first, int end);
    // False when the combined page could not be written (the parts are then printed alone).
    bool AddCombined(const std::vector<int>& parts, const std::vector<PagePieces>& pieces);
    void AddAlone(int part);
    // Whether a rendered combined page shows where each of its parts starts.
    bool ShowsPartStarts(int print) const;
    void RedoAlone(int print);
    // The prints that make up the document, in its order.
    std::vector<int> Finished() const;
    void StartNext(LocalPage* page);
    // The document's sheets, each marked when its own text says that the values are generated.
    std::vector<PdfAssembly::PageSize> SheetsOf(const PdfAssembly& assembly) const;
    void OnLoaded(LocalPage* page, bool ok);
    void OnRendered(LocalPage* page, bool ok);
    void Assemble();
    void Fail(const QString& reason);
    void Finish(bool ok);
    QString WorkPath(const QString& name) const;
    QString PrintFile(int index) const;
    QString PrintName(int index) const;
    QString PageName(int index) const;

    DocumentPlan m_plan;
    PrintOptions m_options;
    QString m_target;
    QPageLayout m_body;
    // The rendered parts: a work folder beside the target, for its owner only.
    WorkFolder m_work;
    QWebEngineProfile* m_profile = nullptr;
    std::vector<LocalPage*> m_pages;
    std::vector<Print> m_prints;
    int m_planned = 0; // the prints planned at the start; those after stand in for others
    int m_waiting = 0; // prints not yet rendered
    int m_next = 0;
    int m_done = 0;
    int m_pageCount = 0;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelled = false;
    QString m_error;
};

} // namespace hv
