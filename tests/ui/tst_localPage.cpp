// The report browsers show only the program's own page files: no scripts of a page run, a
// page reads no file outside its folder, and a link leads nowhere.

#include "ViewingTestSupport.h"
#include "print/LocalPage.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtTest>
#include <fstream>

using namespace viewing_test;
namespace fs = std::filesystem;

namespace {

// Writes the text as raw bytes, with no newline translation. The stream is a temporary, so it is
// closed and flushed at the end of this statement, and the file is complete before any later line
// reads it. A file that cannot be opened is skipped without notice.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Resolves a relative name against the current folder and turns it into a file address, so a name
// such as Reports/Probe.htm points under the folder the test runs in. Pages and targets both pass
// through here, so MayLoad compares addresses built the same way.
QUrl FileUrl(const fs::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(fs::absolute(file).string()));
}

// A page in the Reports folder that tries what the pages must not do.
const char* const kProbePage = "<html><head><title>Probe</title></head><body>"
                               "<img id=inside src=Pagebg.jpg><img id=outside src=../Outside.jpg>"
                               "<script>document.title = 'script ran';</script>"
                               "<a id=web href=\"https://example.org/\">web</a>"
                               "<a id=folder href=\"Other.htm\">another page of the folder</a>"
                               "<a id=file href=\"../Outside.htm\">a file outside</a>"
                               "</body></html>";

} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so every case
// starts with a new Environment and freshly written files.
class TestLocalPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mayLoadOnlyThePageAndFilesOfItsFolder_data();
    void mayLoadOnlyThePageAndFilesOfItsFolder();
    void scriptsDoNotRunAndOnlyPicturesOfTheFolderShow();
    void goesOnlyWhereTheProgramSendsIt_data();
    void goesOnlyWhereTheProgramSendsIt();
    void aLinkLeadsNowhere();
    void aPageMadeElsewhereShowsOnlyThePicturesOfTheFolderItIsGiven();

private:
    std::unique_ptr<Environment> m_env;
};

void TestLocalPage::init() {
    // The environment is made first. Every file below is written by a relative name into the
    // folder that is current once it exists.
    m_env = std::make_unique<Environment>();
    // The probe page's inside picture names Pagebg.jpg, and the tests expect Reports/Pagebg.jpg to
    // load, so it must exist once this returns.
    WriteReportPictures();
    // A real picture above the Reports folder; its pixels do not matter. Because the file exists
    // and decodes, a width of zero for it later shows a refusal rather than a missing file.
    QImage(8, 8, QImage::Format_RGB32).save(QStringLiteral("Outside.jpg"), "JPG");
    // Outside.htm and Other.htm exist so that a refused navigation to them is refused for where it
    // leads, not because the target is absent.
    WriteText("Outside.htm", "<html><body>outside</body></html>");
    WriteText("Reports/Other.htm", "<html><body>other</body></html>");
    WriteText("Reports/Probe.htm", kProbePage);
}

void TestLocalPage::cleanup() {
    m_env.reset();
}

// Files are named relative to the installation folder, where the test runs.
void TestLocalPage::mayLoadOnlyThePageAndFilesOfItsFolder_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target"); // a file, or an address with its scheme
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the page itself") << "Reports/Probe.htm"
                                     << "Reports/Probe.htm" << true;
    QTest::newRow("a picture beside it") << "Reports/Probe.htm"
                                         << "Reports/Pagebg.jpg" << true;
    // Here the page lies in the install folder, written by the test function. Reports is then a
    // folder below it and counts as part of the page's folder.
    QTest::newRow("a picture in a folder below the page's") << "Probe.htm"
                                                            << "Reports/Pagebg.jpg" << true;
    QTest::newRow("a file above its folder") << "Reports/Probe.htm"
                                             << "Outside.jpg" << false;
    // The path names the page's own folder before climbing out of it. It is refused like the file
    // above, so the rule must go by where the path ends.
    QTest::newRow("a way out through ..") << "Reports/Probe.htm"
                                          << "Reports/../Outside.jpg" << false;
    // A file that is not there is refused, even inside the folder.
    QTest::newRow("a file that does not exist") << "Reports/Probe.htm"
                                                << "Reports/Missing.jpg" << false;
    QTest::newRow("the empty page") << "Reports/Probe.htm"
                                    << "about:blank" << true;
    QTest::newRow("the web") << "Reports/Probe.htm"
                             << "https://example.org/" << false;
    QTest::newRow("a data address") << "Reports/Probe.htm"
                                    << "data:text/html,<b>x</b>" << false;
}

void TestLocalPage::mayLoadOnlyThePageAndFilesOfItsFolder() {
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    // Written for every row, so the row whose page sits in the install folder has a real page; for
    // the other rows the rewrite changes nothing.
    WriteText("Probe.htm", kProbePage);
    // The relative file names in the table never hold a colon, so a colon marks an address with a
    // scheme, which is taken as it stands.
    const QUrl url =
        target.contains(QLatin1Char(':')) ? QUrl(target) : FileUrl(target.toStdString());
    QCOMPARE(hv::LocalPage::MayLoad(FileUrl(page.toStdString()), url), allowed);
}

void TestLocalPage::scriptsDoNotRunAndOnlyPicturesOfTheFolderShow() {
    CExplorer browser;
    QSignalSpy loads(&browser, &CExplorer::loadFinished);
    browser.Navigate(FileUrl("Reports/Probe.htm"));
    QVERIFY(WaitForLoad(loads));
    const QWebEngineSettings* settings = browser.View()->page()->settings();
    // JavaScript is off in the settings of the page the browser shows, and local content may not
    // reach remote addresses.
    QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    // The title is still the one in the page's markup. The page's inline script would have
    // replaced it, so this shows that script never ran, even though RunScript still gets an
    // answer.
    QCOMPARE(RunScript(&browser, QStringLiteral("document.title")).toString(),
             QStringLiteral("Probe"));
    QVERIFY(RunScript(&browser, QStringLiteral("document.getElementById('inside').naturalWidth"))
                .toInt() > 0);
    // naturalWidth stays 0 for a picture that did not load. Outside.jpg exists, so 0 means the
    // page was refused the file above its folder.
    QCOMPARE(RunScript(&browser, QStringLiteral("document.getElementById('outside').naturalWidth"))
                 .toInt(),
             0);
    // Neither the load nor the refusals above put a message into the environment's sink.
    QVERIFY(m_env->sink.messages.empty());
}

// The page's answer to a navigation, as the engine asks it.
class AskedPage : public hv::LocalPage {
public:
    using LocalPage::LocalPage;
    // Makes the protected acceptNavigationRequest callable, so a test can put one navigation to
    // the page's rules directly, without the engine loading anything.
    bool Accepts(const QUrl& url, NavigationType type, bool isMainFrame) {
        return acceptNavigationRequest(url, type, isMainFrame);
    }
};

// Only a main-frame navigation the program starts (typed) or a reload is accepted. Any link, form
// or redirect is refused whatever its target, even the page itself, and so is a load in a frame.
void TestLocalPage::goesOnlyWhereTheProgramSendsIt_data() {
    QTest::addColumn<QString>("target"); // a file, or an address with its scheme
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("accepted");
    using Page = QWebEnginePage;
    QTest::newRow("the page, sent by the program")
        << "Reports/Probe.htm" << int(Page::NavigationTypeTyped) << true << true;
    QTest::newRow("the page, reloaded")
        << "Reports/Probe.htm" << int(Page::NavigationTypeReload) << true << true;
    QTest::newRow("the empty page")
        << "about:blank" << int(Page::NavigationTypeTyped) << true << true;
    // Same address as the accepted rows, refused only because it comes from a link: the navigation
    // type decides, not the target.
    QTest::newRow("the page from a link in it")
        << "Reports/Probe.htm" << int(Page::NavigationTypeLinkClicked) << true << false;
    QTest::newRow("another page of the folder")
        << "Reports/Other.htm" << int(Page::NavigationTypeLinkClicked) << true << false;
    QTest::newRow("a file outside")
        << "Outside.htm" << int(Page::NavigationTypeLinkClicked) << true << false;
    QTest::newRow("the web") << "https://example.org/" << int(Page::NavigationTypeLinkClicked)
                             << true << false;
    QTest::newRow("a form") << "Reports/Other.htm" << int(Page::NavigationTypeFormSubmitted) << true
                            << false;
    QTest::newRow("a redirect") << "https://example.org/" << int(Page::NavigationTypeRedirect)
                                << true << false;
    QTest::newRow("a frame inside the page")
        << "Reports/Probe.htm" << int(Page::NavigationTypeTyped) << false << false;
}

void TestLocalPage::goesOnlyWhereTheProgramSendsIt() {
    QFETCH(QString, target);
    QFETCH(int, type);
    QFETCH(bool, mainFrame);
    QFETCH(bool, accepted);
    // Declared before the page, so it is destroyed after it; a page must not outlive its profile.
    QWebEngineProfile profile;
    AskedPage page(&profile);
    // Watches the page's refused signal; the last check expects one emission per refused request
    // and none for an accepted one.
    QSignalSpy refusals(&page, &hv::LocalPage::refused);
    // Opening the probe page first gives the page the address its rules are checked against.
    page.Open(FileUrl("Reports/Probe.htm"));
    const QUrl url =
        target.contains(QLatin1Char(':')) ? QUrl(target) : FileUrl(target.toStdString());
    QCOMPARE(page.Accepts(url, QWebEnginePage::NavigationType(type), mainFrame), accepted);
    QCOMPARE(refusals.size(), accepted ? 0 : 1);
}

// A link clicked in a page ends as a load that failed; the page shown stays, and the browser
// still counts it as loaded.
void TestLocalPage::aLinkLeadsNowhere() {
    CExplorer browser;
    QSignalSpy loads(&browser, &CExplorer::loadFinished);
    const QUrl probe = FileUrl("Reports/Probe.htm");
    browser.Navigate(probe);
    QVERIFY(WaitForLoad(loads));
    // Made after the first load has been waited for, so it sees only the load the link starts.
    QSignalSpy pageLoads(browser.View()->page(), &QWebEnginePage::loadFinished);
    RunScript(&browser, QStringLiteral("document.getElementById('web').click()"));
    // The refused link still ends in one loadFinished of the page, with false as its result.
    QVERIFY(pageLoads.wait(kEngineTimeout));
    QCOMPARE(pageLoads.takeFirst().at(0).toBool(), false);
    QCOMPARE(browser.View()->page()->url(), probe);
    QCOMPARE(RunScript(&browser, QStringLiteral("document.title")).toString(),
             QStringLiteral("Probe"));
    // The browser keeps its loaded state, and its own loadFinished spy has no new entry, so the
    // failed link load is not passed on as a load of the browser.
    QVERIFY(browser.IsLoaded());
    QVERIFY(loads.isEmpty());
}

// A page the program writes into a folder of its own (pages shown together) takes its
// pictures from the folder it is given, and still from nowhere else, not even its own folder.
void TestLocalPage::aPageMadeElsewhereShowsOnlyThePicturesOfTheFolderItIsGiven() {
    fs::create_directory("work");
    QImage(8, 8, QImage::Format_RGB32).save(QStringLiteral("work/Own.jpg"), "JPG");
    // The base address is the Reports folder as a file address with a closing slash. Pagebg.jpg
    // then resolves to Reports/Pagebg.jpg, ../Outside.jpg to the install folder, and
    // ../work/Own.jpg back into the document's own work folder.
    WriteText("work/Together.htm", "<html><head><base href=\"" +
                                       FileUrl("Reports").toString().toStdString() +
                                       "/\"></head><body><img id=given src=Pagebg.jpg>"
                                       "<img id=outside src=../Outside.jpg>"
                                       "<img id=own src=../work/Own.jpg></body></html>");
    QWebEngineProfile profile;
    hv::LocalPage page(&profile);
    QSignalSpy loads(&page, &QWebEnginePage::loadFinished);
    // The second address is the page whose folder sets the limits. The checks below expect only
    // pictures from Reports to load, so the work folder the document lies in is not allowed
    // either.
    page.Open(FileUrl("work/Together.htm"), FileUrl("Reports/Probe.htm"));
    QVERIFY(loads.wait(kEngineTimeout));
    QVERIFY(loads.takeFirst().at(0).toBool());
    // runJavaScript answers asynchronously, so the lambda spins the event loop until the callback
    // has run. A timeout gives -1, which cannot pass for the 0 expected of a refused picture.
    const auto width = [&](const char* id) {
        QVariant result;
        bool done = false;
        page.runJavaScript(QStringLiteral("document.getElementById('%1').naturalWidth").arg(id),
                           QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
                               result = v;
                               done = true;
                           });
        return QTest::qWaitFor([&] { return done; }, kEngineTimeout) ? result.toInt() : -1;
    };
    QVERIFY(width("given") > 0);
    QCOMPARE(width("outside"), 0);
    QCOMPARE(width("own"), 0);
}

HALVORET_WEBENGINE_TEST_MAIN(TestLocalPage)
#include "tst_localPage.moc"
