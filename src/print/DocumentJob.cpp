#include "print/DocumentJob.h"

#include "data/OperatorTexts.h"
#include "print/DecorationOverlay.h"
#include "print/LocalPage.h"
#include "printing/PageDecoration.h"
#include "printing/PdfAssembly.h"
#include "printing/PrintSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <memory>

namespace hv {
namespace {

constexpr const char* kPartProperty = "halvoretPart";
// Set while the engine loads or prints for a page.
constexpr const char* kBusyProperty = "halvoretBusy";

void SetBusy(QWebEnginePage* page, bool busy) {
    page->setProperty(kBusyProperty, busy);
}

// The engine must not lose a page while it still loads or prints it, and a profile must
// outlive its pages. Pages at work when their job ends are let go once the engine is done
// with them, and the profile after the last of them.
void ReleaseWhenIdle(const std::vector<LocalPage*>& pages, QWebEngineProfile* profile) {
    auto working = std::make_shared<int>(0);
    for (LocalPage* page : pages) {
        if (!page->property(kBusyProperty).toBool()) {
            delete page;
            continue;
        }
        ++*working;
        const auto release = [page] { page->deleteLater(); };
        QObject::connect(page, &QWebEnginePage::loadFinished, page, release);
        QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, page, release);
        QObject::connect(page, &QObject::destroyed, profile, [profile, working] {
            if (--*working == 0)
                profile->deleteLater();
        });
    }
    if (*working == 0)
        delete profile;
}

QString Text(std::string_view text, std::initializer_list<std::string_view> values = {}) {
    return QString::fromStdString(texts::FillText(text, values));
}

} // namespace

PrintOptions StationPrintOptions(const QPageLayout& paper) {
    return {paper, LoadPageTexts(), PrintsBackgrounds()};
}

QPageLayout BodyLayout(const QPageLayout& paper, bool withSubject) {
    const QMarginsF m = paper.margins(QPageLayout::Point);
    const PageMargins body = BodyMargins({m.left(), m.top(), m.right(), m.bottom()}, withSubject);
    return QPageLayout(paper.pageSize(), paper.orientation(),
                       QMarginsF(body.left, body.top, body.right, body.bottom), QPageLayout::Point);
}

DocumentJob::DocumentJob(DocumentPlan plan, PrintOptions options, QString target, QObject* parent)
    : QObject(parent), m_plan(std::move(plan)), m_options(std::move(options)),
      m_target(std::move(target)), m_body(BodyLayout(m_options.paper, !m_plan.subject.empty())) {}

DocumentJob::~DocumentJob() {
    for (LocalPage* page : m_pages)
        disconnect(page, nullptr, this, nullptr);
    if (m_profile != nullptr)
        ReleaseWhenIdle(m_pages, m_profile);
}

bool DocumentJob::Start() {
    if (m_started)
        return false;
    m_started = true;
    m_running = true;
    std::string error;
    if (!m_work.Create(m_target.toStdString(), "pages", error)) {
        Fail(Text(texts::kPagesNotJoined, {error}));
        return true;
    }
    emit progress(0, Steps());
    // A profile of its own that keeps nothing on disk.
    m_profile = new QWebEngineProfile();
    const int parallel = std::min<int>(kParallelPages, static_cast<int>(m_plan.parts.size()));
    for (int i = 0; i < parallel && m_running; ++i) {
        auto* page = new LocalPage(m_profile);
        page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds,
                                       m_options.backgrounds);
        connect(page, &QWebEnginePage::loadFinished, this,
                [this, page](bool ok) { OnLoaded(page, ok); });
        connect(page, &QWebEnginePage::pdfPrintingFinished, this,
                [this, page](const QString&, bool ok) { OnRendered(page, ok); });
        m_pages.push_back(page);
        StartNext(page);
    }
    if (m_plan.parts.empty())
        Assemble();
    return true;
}

void DocumentJob::Cancel() {
    if (!m_running)
        return;
    m_cancelled = true;
    Finish(false);
}

QString DocumentJob::WorkPath(const QString& name) const {
    return QDir(QString::fromStdString(m_work.path().string())).filePath(name);
}

QString DocumentJob::PartFile(int index) const {
    return WorkPath(QStringLiteral("part-%1.pdf").arg(index, 3, 10, QLatin1Char('0')));
}

QString DocumentJob::PageName(int index) const {
    return QString::fromStdString(m_plan.parts[static_cast<std::size_t>(index)].page.string());
}

std::vector<PdfAssembly::PageSize> DocumentJob::SheetsOf(const PdfAssembly& assembly) const {
    // Where a part's page ends, the page says itself that its values are generated; the
    // sheets that do not carry that line get it from the decoration.
    const QString notice =
        QString::fromUtf8(texts::kGeneratedValuesNotice.data(),
                          static_cast<qsizetype>(texts::kGeneratedValuesNotice.size()));
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<PdfAssembly::PageSize> sheets = assembly.Pages();
    std::size_t sheet = 0;
    for (std::size_t i = 0; i < m_plan.parts.size(); ++i) {
        QPdfDocument part;
        if (part.load(PartFile(static_cast<int>(i))) != QPdfDocument::Error::None)
            return assembly.Pages();
        for (int p = 0; p < part.pageCount() && sheet < sheets.size(); ++p, ++sheet) {
            QString text = part.getAllText(p).text();
            sheets[sheet].carriesNotice =
                text.replace(blanks, QStringLiteral(" ")).contains(notice);
        }
    }
    return sheets;
}

void DocumentJob::StartNext(LocalPage* page) {
    if (!m_running || m_next >= static_cast<int>(m_plan.parts.size()))
        return;
    const int index = m_next++;
    page->setProperty(kPartProperty, index);
    SetBusy(page, true);
    const std::filesystem::path& file = m_plan.parts[static_cast<std::size_t>(index)].page;
    if (file.empty()) {
        page->Open(QUrl());
        return;
    }
    if (!std::filesystem::exists(file)) {
        SetBusy(page, false);
        Fail(Text(texts::kPageFileMissing, {file.string()}));
        return;
    }
    page->Open(QUrl::fromLocalFile(PageName(index)));
}

void DocumentJob::OnLoaded(LocalPage* page, bool ok) {
    SetBusy(page, false);
    if (!m_running)
        return;
    const int index = page->property(kPartProperty).toInt();
    if (!ok) {
        Fail(Text(texts::kPageNotLoaded, {PageName(index).toStdString()}));
        return;
    }
    SetBusy(page, true);
    page->printToPdf(PartFile(index), m_body);
}

void DocumentJob::OnRendered(LocalPage* page, bool ok) {
    SetBusy(page, false);
    if (!m_running)
        return;
    const int index = page->property(kPartProperty).toInt();
    if (!ok || !QFileInfo::exists(PartFile(index))) {
        Fail(Text(texts::kPageNotRendered, {PageName(index).toStdString()}));
        return;
    }
    emit progress(++m_done, Steps());
    if (m_done == static_cast<int>(m_plan.parts.size()))
        Assemble();
    else
        StartNext(page);
}

void DocumentJob::Assemble() {
    if (!m_running)
        return;
    PdfAssembly assembly;
    std::string error;
    for (std::size_t i = 0; i < m_plan.parts.size(); ++i)
        if (!assembly.AddPart(m_plan.parts[i].title, PartFile(static_cast<int>(i)).toStdString(),
                              error)) {
            Fail(Text(texts::kPagesNotJoined, {error}));
            return;
        }
    const QString overlay = WorkPath(QStringLiteral("decorations.pdf"));
    QString drawError;
    if (!DrawDecorations(overlay, SheetsOf(assembly), m_options.paper.margins(QPageLayout::Point),
                         m_options.texts, m_plan.subject, drawError)) {
        Fail(Text(texts::kDecorationNotDrawn, {drawError.toStdString()}));
        return;
    }
    if (!assembly.Write(overlay.toStdString(), m_plan.title, m_target.toStdString(), error)) {
        Fail(Text(texts::kPagesNotJoined, {error}));
        return;
    }
    m_pageCount = static_cast<int>(assembly.Pages().size());
    emit progress(Steps(), Steps());
    Finish(true);
}

void DocumentJob::Fail(const QString& reason) {
    if (!m_running)
        return;
    m_error = reason;
    Finish(false);
}

// A page the engine prints is left to finish: stopping it then brings the engine down.
void DocumentJob::Finish(bool ok) {
    m_running = false;
    // A page still printing writes into a folder that is gone, and reports that to no one.
    m_work.Discard();
    emit finished(ok);
}

} // namespace hv
