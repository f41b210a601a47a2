#include "print/LocalPage.h"

#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace hv {
namespace {

const QUrl kEmptyPage(QStringLiteral("about:blank"));

// Settings that keep a page to itself.
void ConfineSettings(QWebEngineSettings* settings) {
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
}

// The path of the file a file address names, links followed; empty when there is none.
QString FilePath(const QUrl& url) {
    return QFileInfo(url.toLocalFile()).canonicalFilePath();
}

// Whether two addresses name the same page, however each is spelled.
bool SamePage(const QUrl& a, const QUrl& b) {
    if (a == b)
        return true;
    const QString file = a.isLocalFile() && b.isLocalFile() ? FilePath(a) : QString();
    return !file.isEmpty() && file == FilePath(b);
}

} // namespace

// Blocks every request of the page that MayLoad refuses.
class LocalPage::Requests : public QWebEngineUrlRequestInterceptor {
public:
    explicit Requests(const LocalPage& page)
        : QWebEngineUrlRequestInterceptor(nullptr), m_page(page) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl& url = info.requestUrl();
        if (!SamePage(url, m_page.m_page) && !MayLoad(m_page.m_within, url))
            info.block(true);
    }

private:
    const LocalPage& m_page;
};

LocalPage::LocalPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), m_requests(new Requests(*this)) {
    ConfineSettings(settings());
    setUrlRequestInterceptor(m_requests);
}

LocalPage::~LocalPage() {
    setUrlRequestInterceptor(nullptr);
    delete m_requests;
}

void LocalPage::Open(const QUrl& url, const QUrl& within) {
    m_page = url.isEmpty() ? kEmptyPage : url;
    m_within = within.isEmpty() ? m_page : within;
    load(m_page);
}

bool LocalPage::MayLoad(const QUrl& page, const QUrl& url) {
    if (url == kEmptyPage || SamePage(url, page))
        return true;
    if (!page.isLocalFile() || !url.isLocalFile())
        return false;
    const QString pageFile = FilePath(page);
    const QString file = FilePath(url);
    return !pageFile.isEmpty() && !file.isEmpty() &&
           file.startsWith(QFileInfo(pageFile).path() + QLatin1Char('/'));
}

bool LocalPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The page itself, asked for by the program (again, on a reload); nothing else.
    const bool asked =
        type == NavigationTypeTyped || type == NavigationTypeReload || type == NavigationTypeOther;
    if (isMainFrame && asked && (SamePage(url, m_page) || url == kEmptyPage))
        return true;
    emit refused(url);
    return false;
}

} // namespace hv
