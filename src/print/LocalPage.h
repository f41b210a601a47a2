#pragma once

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace hv {

// A browser page that shows only the program's own page files. Scripts are off and nothing
// on the network is reached. The page goes only where the program sends it (Open): a link,
// a form or a redirect elsewhere is refused, and a link that asks for a new window opens
// nothing. What the page loads besides itself (its pictures) must be a file in the page's
// own folder or below it; every other request is blocked.
class LocalPage : public QWebEnginePage {
    Q_OBJECT

public:
    explicit LocalPage(QWebEngineProfile* profile, QObject* parent = nullptr);
    ~LocalPage() override;

    // Loads a page file (a file address) or, with an empty address, an empty page. What
    // it loads besides itself comes from the folder of `within` (a page file) when that is
    // given, else from its own.
    void Open(const QUrl& url, const QUrl& within = QUrl());

    // Whether the page may load url, its own page being page.
    static bool MayLoad(const QUrl& page, const QUrl& url);

signals:
    // A navigation to url was refused; the page shown stays.
    void refused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    class Requests;

    QUrl m_page;
    QUrl m_within; // the page whose folder the page's pictures come from
    Requests* m_requests;
};

} // namespace hv
