// The report browsers show only the program's own page files: no scripts of a page run, a
// page reads no file outside its folder, and a link leads nowhere.

#include "ViewingTestSupport.h"
#include "print/LocalPage.h"

#include <QWebEngineSettings>
#include <QtTest>
#include <fstream>

using namespace viewing_test;
namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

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

class TestLocalPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mayLoadOnlyThePageAndFilesOfItsFolder_data();
    void mayLoadOnlyThePageAndFilesOfItsFolder();
    void scriptsDoNotRunAndOnlyPicturesOfTheFolderShow();
    void linksLeadNowhere_data();
    void linksLeadNowhere();

private:
    std::unique_ptr<Environment> m_env;
};

void TestLocalPage::init() {
    m_env = std::make_unique<Environment>();
    WriteReportPictures();
    QImage(8, 8, QImage::Format_RGB32).save(QStringLiteral("Outside.jpg"), "JPG");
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
    QTest::newRow("a picture in a folder below the page's") << "Probe.htm"
                                                            << "Reports/Pagebg.jpg" << true;
    QTest::newRow("a file above its folder") << "Reports/Probe.htm"
                                             << "Outside.jpg" << false;
    QTest::newRow("a way out through ..") << "Reports/Probe.htm"
                                          << "Reports/../Outside.jpg" << false;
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
    WriteText("Probe.htm", kProbePage);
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
    QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QCOMPARE(RunScript(&browser, QStringLiteral("document.title")).toString(),
             QStringLiteral("Probe"));
    QVERIFY(RunScript(&browser, QStringLiteral("document.getElementById('inside').naturalWidth"))
                .toInt() > 0);
    QCOMPARE(RunScript(&browser, QStringLiteral("document.getElementById('outside').naturalWidth"))
                 .toInt(),
             0);
    QVERIFY(m_env->sink.messages.empty());
}

void TestLocalPage::linksLeadNowhere_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target"); // a file, or an address with its scheme
    QTest::newRow("to the web") << "web"
                                << "https://example.org/";
    QTest::newRow("to another page of the folder") << "folder"
                                                   << "Reports/Other.htm";
    QTest::newRow("to a file outside") << "file"
                                       << "Outside.htm";
}

// The page shown stays, and the browser still counts it as loaded.
void TestLocalPage::linksLeadNowhere() {
    QFETCH(QString, link);
    QFETCH(QString, target);
    CExplorer browser;
    QSignalSpy loads(&browser, &CExplorer::loadFinished);
    const QUrl probe = FileUrl("Reports/Probe.htm");
    browser.Navigate(probe);
    QVERIFY(WaitForLoad(loads));
    auto* page = qobject_cast<hv::LocalPage*>(browser.View()->page());
    QVERIFY(page != nullptr);
    QSignalSpy refusals(page, &hv::LocalPage::refused);
    RunScript(&browser, QStringLiteral("document.getElementById('%1').click()").arg(link));
    QVERIFY(refusals.wait(kEngineTimeout));
    const QUrl expected =
        target.contains(QLatin1Char(':')) ? QUrl(target) : FileUrl(target.toStdString());
    QCOMPARE(refusals.takeFirst().at(0).toUrl(), expected);
    QCOMPARE(page->url(), probe);
    QCOMPARE(RunScript(&browser, QStringLiteral("document.title")).toString(),
             QStringLiteral("Probe"));
    QVERIFY(browser.IsLoaded());
    QVERIFY(loads.isEmpty());
}

HALVORET_WEBENGINE_TEST_MAIN(TestLocalPage)
#include "tst_localPage.moc"
