#include "print/DocumentJob.h"

#include "analysis/PageFragments.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "print/DecorationOverlay.h"
#include "print/LocalPage.h"
#include "printing/PageDecoration.h"
#include "printing/PdfAssembly.h"
#include "printing/PrintSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <map>
#include <memory>
#include <optional>

namespace hv {
namespace {

constexpr const char* kPrintProperty = "halvoretPrint";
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

// The text of a page file as UTF-8. Only a file that says its encoding by a byte-order mark
// is read: nullopt for others, and for a file that cannot be read or decoded.
std::optional<std::string> PageText(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return std::nullopt;
    QStringDecoder decode(*encoding);
    const QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    return text.toStdString();
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = file.empty() ? 0 : std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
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
        Fail(Text(Tr(texts::kPagesNotJoined), {error}));
        return true;
    }
    emit progress(0, Steps());
    // A profile of its own that keeps nothing on disk.
    m_profile = new QWebEngineProfile();
    PlanPrints();
    const int parallel = std::min<int>(kParallelPages, static_cast<int>(m_prints.size()));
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
    if (m_prints.empty())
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

QString DocumentJob::PrintFile(int index) const {
    return WorkPath(QStringLiteral("print-%1.pdf").arg(index, 3, 10, QLatin1Char('0')));
}

// The page file a print is named by in a message: a part's own, or the first of a combined
// page's parts.
QString DocumentJob::PrintName(int index) const {
    const Print& print = m_prints[static_cast<std::size_t>(index)];
    return print.parts.empty() ? print.page : PageName(print.parts.front());
}

QString DocumentJob::PageName(int index) const {
    return QString::fromStdString(m_plan.parts[static_cast<std::size_t>(index)].page.string());
}

std::vector<PdfAssembly::PageSize> DocumentJob::SheetsOf(const PdfAssembly& assembly) const {
    // Where a part's page ends, the page says itself that its values are generated; the
    // sheets that do not carry that line get it from the decoration. A combined page marks
    // where each part says it; the other sheets are read.
    const QString notice =
        QString::fromUtf8(Tr(texts::kGeneratedValuesNotice).data(),
                          static_cast<qsizetype>(Tr(texts::kGeneratedValuesNotice).size()));
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<PdfAssembly::PageSize> sheets = assembly.Pages();
    const std::vector<std::size_t> counts = assembly.PartPageCounts();
    std::size_t sheet = 0;
    std::size_t part = 0;
    for (const int print : Finished()) {
        const QString file = PrintFile(print);
        const std::map<std::string, int> named = NamedDestinationPages(file.toStdString());
        QPdfDocument document;
        const auto says = [&](int page) {
            if (document.status() != QPdfDocument::Status::Ready &&
                document.load(file) != QPdfDocument::Error::None)
                return false;
            QString text = document.getAllText(page).text();
            return text.replace(blanks, QStringLiteral(" ")).contains(notice);
        };
        int page = 0;
        const std::size_t parts = m_prints[static_cast<std::size_t>(print)].parts.size();
        for (std::size_t k = 0; k < parts && part < counts.size(); ++k, ++part) {
            const auto marked = named.find(NoticeMarker(k));
            for (std::size_t p = 0; p < counts[part] && sheet < sheets.size(); ++p, ++page)
                sheets[sheet++].carriesNotice =
                    marked != named.end() ? marked->second == page : says(page);
        }
    }
    return sheets;
}

void DocumentJob::PlanPrints() {
    // A page's background is laid out over the whole page it belongs to: among others, it
    // would not stand on the sheets where it stands alone.
    if (!m_options.combineParts || m_options.backgrounds) {
        for (std::size_t i = 0; i < m_plan.parts.size(); ++i)
            AddAlone(static_cast<int>(i));
        m_planned = static_cast<int>(m_prints.size());
        return;
    }
    std::vector<std::uintmax_t> sizes;
    for (const DocumentPart& part : m_plan.parts)
        sizes.push_back(SizeOf(part.page));
    std::vector<std::size_t> ends = EvenCuts(sizes, kParallelPages);
    ends.push_back(m_plan.parts.size());
    std::size_t first = 0;
    for (const std::size_t end : ends) {
        PlanRun(static_cast<int>(first), static_cast<int>(end));
        first = end;
    }
    m_planned = static_cast<int>(m_prints.size());
}

// Neighbouring parts that share their head and folder are combined; a part that cannot join
// others is printed alone.
void DocumentJob::PlanRun(int first, int end) {
    std::vector<int> parts;
    std::vector<PagePieces> pieces;
    const auto printRun = [&] {
        if (parts.size() < 2 || !AddCombined(parts, pieces))
            for (const int part : parts)
                AddAlone(part);
        parts.clear();
        pieces.clear();
    };
    for (int i = first; i < end; ++i) {
        const std::filesystem::path& file = m_plan.parts[static_cast<std::size_t>(i)].page;
        const std::optional<std::string> text = file.empty() ? std::nullopt : PageText(file);
        std::optional<PagePieces> split = text ? SplitPage(*text) : std::nullopt;
        if (!split) {
            printRun();
            AddAlone(i);
            continue;
        }
        const std::filesystem::path& runFile =
            m_plan.parts[static_cast<std::size_t>(parts.empty() ? i : parts.front())].page;
        if (!pieces.empty() &&
            (pieces.front().head != split->head || runFile.parent_path() != file.parent_path()))
            printRun();
        parts.push_back(i);
        pieces.push_back(std::move(*split));
    }
    printRun();
}

bool DocumentJob::AddCombined(const std::vector<int>& parts,
                              const std::vector<PagePieces>& pieces) {
    const QString folder = QFileInfo(PageName(parts.front())).absolutePath() + QLatin1Char('/');
    const std::string base = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toStdString();
    const QString file =
        WorkPath(QStringLiteral("combined-%1.htm").arg(m_prints.size(), 3, 10, QLatin1Char('0')));
    // Written as UTF-8 with its byte-order mark, which rules over what the head declares.
    std::string error;
    const std::string notice = page::HtmlEscape(Tr(texts::kGeneratedValuesNotice));
    if (!WriteWholeFile(file.toStdString(), "\xEF\xBB\xBF" + CombinedPage(pieces, base, notice),
                        error))
        return false;
    // Loaded by its address, which needs the whole path.
    m_prints.push_back({parts, QFileInfo(file).absoluteFilePath(), {}});
    ++m_waiting;
    return true;
}

void DocumentJob::AddAlone(int part) {
    const bool empty = m_plan.parts[static_cast<std::size_t>(part)].page.empty();
    m_prints.push_back({{part}, empty ? QString() : PageName(part), {}});
    ++m_waiting;
}

bool DocumentJob::ShowsPartStarts(int print) const {
    const std::vector<int>& parts = m_prints[static_cast<std::size_t>(print)].parts;
    PdfAssembly probe;
    std::string error;
    return probe.AddParts(std::vector<std::string>(parts.size()), PrintFile(print).toStdString(),
                          error);
}

// The parts of a combined page that did not show where each starts are printed again alone.
void DocumentJob::RedoAlone(int print) {
    const std::vector<int> parts = m_prints[static_cast<std::size_t>(print)].parts;
    for (const int part : parts) {
        m_prints[static_cast<std::size_t>(print)].redone.push_back(
            static_cast<int>(m_prints.size()));
        AddAlone(part);
    }
}

std::vector<int> DocumentJob::Finished() const {
    std::vector<int> order;
    for (int i = 0; i < m_planned; ++i) {
        const Print& print = m_prints[static_cast<std::size_t>(i)];
        if (print.redone.empty())
            order.push_back(i);
        else
            order.insert(order.end(), print.redone.begin(), print.redone.end());
    }
    return order;
}

void DocumentJob::StartNext(LocalPage* page) {
    if (!m_running || m_next >= static_cast<int>(m_prints.size()))
        return;
    const int index = m_next++;
    const Print& print = m_prints[static_cast<std::size_t>(index)];
    page->setProperty(kPrintProperty, index);
    SetBusy(page, true);
    if (print.page.isEmpty()) {
        page->Open(QUrl());
        return;
    }
    if (!QFileInfo::exists(print.page)) {
        SetBusy(page, false);
        Fail(Text(Tr(texts::kPageFileMissing), {print.page.toStdString()}));
        return;
    }
    // A combined page takes its pictures from the folder of the parts' own pages.
    const QUrl within =
        print.parts.size() > 1 ? QUrl::fromLocalFile(PageName(print.parts.front())) : QUrl();
    page->Open(QUrl::fromLocalFile(print.page), within);
}

void DocumentJob::OnLoaded(LocalPage* page, bool ok) {
    SetBusy(page, false);
    if (!m_running)
        return;
    const int index = page->property(kPrintProperty).toInt();
    if (!ok) {
        Fail(Text(Tr(texts::kPageNotLoaded), {PrintName(index).toStdString()}));
        return;
    }
    SetBusy(page, true);
    page->printToPdf(PrintFile(index), m_body);
}

void DocumentJob::OnRendered(LocalPage* page, bool ok) {
    SetBusy(page, false);
    if (!m_running)
        return;
    const int index = page->property(kPrintProperty).toInt();
    if (!ok || !QFileInfo::exists(PrintFile(index))) {
        Fail(Text(Tr(texts::kPageNotRendered), {PrintName(index).toStdString()}));
        return;
    }
    --m_waiting;
    const std::size_t parts = m_prints[static_cast<std::size_t>(index)].parts.size();
    if (parts > 1 && !ShowsPartStarts(index)) {
        RedoAlone(index);
    } else {
        m_done += static_cast<int>(parts);
        emit progress(m_done, Steps());
    }
    if (m_waiting == 0) {
        Assemble();
        return;
    }
    // Every free engine page takes the next print: one left without work may get some again
    // when a combined page is printed again part by part.
    for (LocalPage* free : m_pages)
        if (!free->property(kBusyProperty).toBool())
            StartNext(free);
}

void DocumentJob::Assemble() {
    if (!m_running)
        return;
    PdfAssembly assembly;
    std::string error;
    for (const int index : Finished()) {
        std::vector<std::string> titles;
        for (const int part : m_prints[static_cast<std::size_t>(index)].parts)
            titles.push_back(m_plan.parts[static_cast<std::size_t>(part)].title);
        if (!assembly.AddParts(titles, PrintFile(index).toStdString(), error)) {
            Fail(Text(Tr(texts::kPagesNotJoined), {error}));
            return;
        }
    }
    const QString overlay = WorkPath(QStringLiteral("decorations.pdf"));
    QString drawError;
    if (!DrawDecorations(overlay, SheetsOf(assembly), m_options.paper.margins(QPageLayout::Point),
                         m_options.texts, m_plan.subject, drawError)) {
        Fail(Text(Tr(texts::kDecorationNotDrawn), {drawError.toStdString()}));
        return;
    }
    if (!assembly.Write(overlay.toStdString(), m_plan.title, m_target.toStdString(), error)) {
        Fail(Text(Tr(texts::kPagesNotJoined), {error}));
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
