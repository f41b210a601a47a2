/*
 * Qt Test cases for the main window CMainFrame. They check its frameless layout of toolbar, client
 * view and status strip, and how the toolbar buttons, ShowHome and the Show...Pane calls switch
 * among three panes while one command button stays lit. They also check the status strip messages,
 * the exit confirmation that every close route must ask once, and how Help finds and shows its
 * page. VisiblePanes and LitButtons reduce the visible state to short values that compare in one
 * step. A RecordingSink, where present, records the questions asked and gives the answers queued
 * in it.
 */
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "ScreenOnRequest.h"
#include "TempDir.h"
#include "common/Version.h"
#include "testing/SimulatedHid.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CChildView.h"
#include "ui/app/CDlgAbout.h"
#include "ui/app/CHelpView.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CStusBar.h"
#include "ui/app/ControlIds.h"
#include "ui/app/HelpPage.h"
#include "ui/persons/CChildList.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/PrintJobFollower.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/UiText.h"

#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>
#include <functional>

namespace {

// The exact text the frame must ask before closing, compared against what the sink recorded.
const std::string kExitQuestion = "Are you sure you want to exit the system?";

// Which of the three panes are visible, as "person report compare" flags.
QString VisiblePanes(const CMainFrame& frame) {
    // Each pane gives one letter: "P--" means only the person pane is visible, "---" means none
    // is, as on the home picture.
    return QStringLiteral("%1%2%3")
        .arg(frame.PersonPane()->isVisible() ? 'P' : '-')
        .arg(frame.ReportPane()->isVisible() ? 'R' : '-')
        .arg(frame.ComparePane()->isVisible() ? 'C' : '-');
}

// The toolbar's command buttons that do not show their normal face while the mouse is
// elsewhere.
QList<int> LitButtons(const CBtnsBar& bar) {
    // The normal faces of Home ... Exit.
    constexpr int kNormalFaces[] = {232, 231, 237, 236, 233, 230, 234, 235, 239, 238, 254};
    // The loop indexes kNormalFaces by id - ctl::Home, so it relies on the ids Home to Exit being
    // consecutive and as many as the array's eleven entries.
    QList<int> lit;
    for (int id = ctl::Home; id <= ctl::Exit; ++id)
        if (bar.Button(id)->CurrentFaceId() != kNormalFaces[id - ctl::Home])
            lit << id;
    return lit;
}

// Activation matters where keys are sent: Space, Alt+F4 and focus only reach a window that is
// active.
void ShowAndActivate(CMainFrame& frame) {
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
}

using CloseRoute = std::function<void(CMainFrame&)>;

} // namespace

// Needed so that CloseRoute can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CloseRoute)

class TestCMainFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsFramelessOnTheWorkingAreaWithHome();
    void theStatusStripNamesTheDemonstrationSensor();
    void paneSwitching();
    void theStatusStripSaysWhereAFileWasSaved();
    void theToolbarLeadsTheKeyboardIntoThePersonTree();
    void homeRepaintsThePicture();
    void panesFillTheClientView();
    void windowSignsFollowTheFrameWidth();
    void everyCloseRouteAsksOnce_data();
    void everyCloseRouteAsksOnce();
    void minimiseSignMinimises();
    void helpOpensHelpFileOfWorkingDirectory();
    void helpShowsInTheProgramsOwnWindow();
    void helpPageOfTheLanguage_data();
    void helpPageOfTheLanguage();
    void aboutButtonRunsAboutBox();
};

void TestCMainFrame::initTestCase() {
    // The frames closed here must not end the test program's event handling.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCMainFrame::startsFramelessOnTheWorkingAreaWithHome() {
    CMainFrame frame;
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
    // The frame covers the screen's available area, which leaves out task bars, rather than its
    // full geometry.
    QCOMPARE(frame.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Halvoret"));
    QVERIFY(!frame.windowIcon().isNull());
    // No menu bar: the toolbar at the top is the only command row.
    QCOMPARE(frame.menuWidget(), nullptr);
    QVERIFY(frame.IsHomeShown());
    frame.show();
    QCOMPARE(VisiblePanes(frame), QStringLiteral("---"));

    // Toolbar on top, client view in the middle, status strip at the bottom.
    QCOMPARE(frame.ButtonsBar()->geometry().top(), 0);
    // QRect::bottom() is top + height - 1, so the next widget starts at bottom() + 1 when nothing
    // lies between them.
    QCOMPARE(frame.ClientView()->geometry().top(), frame.ButtonsBar()->geometry().bottom() + 1);
    QCOMPARE(frame.StatusStrip()->geometry().top(), frame.ClientView()->geometry().bottom() + 1);
    QCOMPARE(frame.StatusStrip()->geometry().bottom(), frame.height() - 1);
    QVERIFY(frame.StatusStrip()->Text().contains(QStringLiteral("Version ") +
                                                 UiText(hv::ProgramVersion())));
    QVERIFY(
        frame.StatusStrip()->Text().contains(QStringLiteral("Register: DataBase/DataBase.mdb")));
    // Without the demonstration sensor the strip shows no demo notice.
    QVERIFY(frame.StatusStrip()->DemoNotice().isEmpty());
}

void TestCMainFrame::theStatusStripNamesTheDemonstrationSensor() {
    // The demonstration sensor is chosen before the frame is built.
    hv::UseDemoSensor();
    CMainFrame frame;
    // The notice is still expected after the backend is reset, so the frame takes the sensor mode
    // while it is constructed.
    hv::SetHidBackend(nullptr);
    frame.show();
    QCOMPARE(frame.StatusStrip()->DemoNotice(),
             QStringLiteral("Demonstration mode: the sensor is simulated."));
    auto* notice = frame.StatusStrip()->findChild<QLabel*>(QStringLiteral("demoNotice"));
    QVERIFY(notice && notice->isVisible());
    // The notice label must lie wholly inside the strip, not be cut off at its edge.
    QVERIFY(frame.StatusStrip()->rect().contains(notice->geometry()));
}

void TestCMainFrame::paneSwitching() {
    CMainFrame frame;
    frame.show();
    CBtnsBar* bar = frame.ButtonsBar();
    // On start only Home is lit.
    QCOMPARE(LitButtons(*bar), QList<int>({ctl::Home}));

    bar->Button(ctl::Dossier)->click();
    QCOMPARE(VisiblePanes(frame), QStringLiteral("P--"));
    QVERIFY(!frame.IsHomeShown());
    QCOMPARE(LitButtons(*bar), QList<int>({ctl::Dossier}));

    // The reports and comparisons are reached from the persons; Dossier stays lit.
    frame.ShowReportPane(41);
    QCOMPARE(VisiblePanes(frame), QStringLiteral("-R-"));
    QCOMPARE(frame.ReportPane()->MeasID(), 41);
    QVERIFY(!frame.IsHomeShown());
    QCOMPARE(LitButtons(*bar), QList<int>({ctl::Dossier}));

    frame.ShowPersonPane();
    QCOMPARE(VisiblePanes(frame), QStringLiteral("P--"));
    QCOMPARE(frame.ReportPane()->MeasID(), 41); // a hidden pane keeps what it holds

    frame.ShowComparePane(52, 17);
    QCOMPARE(VisiblePanes(frame), QStringLiteral("--C"));
    QCOMPARE(frame.ComparePane()->FirstMeasID(), 52);
    QCOMPARE(frame.ComparePane()->SecondMeasID(), 17);
    QVERIFY(!frame.IsHomeShown());
    QCOMPARE(LitButtons(*bar), QList<int>({ctl::Dossier}));

    bar->Button(ctl::Home)->click();
    QCOMPARE(VisiblePanes(frame), QStringLiteral("---"));
    QVERIFY(frame.IsHomeShown());
    QCOMPARE(LitButtons(*bar), QList<int>({ctl::Home}));
}

// A file saved in the report pane is named in the status strip, until the pane changes; a
// print job says how it goes there.
void TestCMainFrame::theStatusStripSaysWhereAFileWasSaved() {
    CMainFrame frame;
    frame.show();
    frame.ShowPersonPane();
    frame.ShowReportPane(9);
    auto* message = frame.StatusStrip()->findChild<QLabel*>(QStringLiteral("commandMessage"));
    QVERIFY(message != nullptr && !message->isVisible());
    // The strip's main text is kept, so the check below can show that a save message does not
    // replace it.
    const QString notice = frame.StatusStrip()->Text();

    emit frame.ReportPane()->saved(QStringLiteral("/home/op/Desktop/Reports.zip"));
    QCOMPARE(frame.StatusStrip()->Message(),
             QStringLiteral("Saved to /home/op/Desktop/Reports.zip"));
    QVERIFY(message->isVisible());
    QVERIFY(frame.StatusStrip()->rect().contains(message->geometry()));
    // The message shows in its own label; the strip's main text stays as it was.
    QCOMPARE(frame.StatusStrip()->Text(), notice);

    frame.ShowPersonPane();
    // Switching panes clears the save message and hides its label.
    QVERIFY(frame.StatusStrip()->Message().isEmpty());
    QVERIFY(!message->isVisible());

    // A print job's state reaches the strip from wherever it was printed.
    for (const QString& text : {QStringLiteral("Printing \u2026"), QStringLiteral("Printed")}) {
        // PrintStatus is reached as a single shared instance, and its text shows even while the
        // person pane is visible.
        PrintStatus::Instance().Tell(text);
        QCOMPARE(frame.StatusStrip()->Message(), text);
        QVERIFY(message->isVisible());
    }
}

void TestCMainFrame::theToolbarLeadsTheKeyboardIntoThePersonTree() {
    CMainFrame frame;
    ShowAndActivate(frame);
    CBtnIcon* dossier = frame.ButtonsBar()->Button(ctl::Dossier);
    // Tab focus, as a keyboard user would reach the button.
    dossier->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dossier, Qt::Key_Space);
    QCOMPARE(VisiblePanes(frame), QStringLiteral("P--"));
    // After the pane opens, keyboard focus moves straight into the person tree.
    QCOMPARE(QApplication::focusWidget(), frame.PersonPane()->Tree());
}

void TestCMainFrame::homeRepaintsThePicture() {
    CMainFrame frame;
    frame.show();
    CChildView* view = frame.ClientView();
    QImage plain(view->size(), QImage::Format_RGB32);
    // A picture of the bare background, to tell whether anything is painted on the client view.
    plain.fill(view->palette().window().color());
    // Grabs are converted to RGB32, the format of plain, so the comparisons look at pixels only.
    auto shown = [view] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    const QImage atStart = shown();
    QVERIFY(atStart != plain); // the home picture fills the client area

    frame.ShowPersonPane(); // the pane covers it
    QVERIFY(shown() != atStart);

    frame.ShowHome();
    // Going home again paints exactly the first picture.
    QCOMPARE(shown(), atStart);
}

void TestCMainFrame::panesFillTheClientView() {
    CMainFrame frame;
    frame.show();
    frame.resize(1000, 700);
    // QTRY_COMPARE waits, since the window system may carry out the resize of a shown window
    // later.
    QTRY_COMPARE(frame.width(), 1000);
    const QRect full = frame.ClientView()->rect();
    // Each pane's geometry, relative to the client view, equals the view's whole rect.
    QCOMPARE(frame.PersonPane()->geometry(), full);
    QCOMPARE(frame.ReportPane()->geometry(), full);
    QCOMPARE(frame.ComparePane()->geometry(), full);
}

void TestCMainFrame::windowSignsFollowTheFrameWidth() {
    CMainFrame frame;
    frame.show();
    frame.resize(900, 600);
    QTRY_COMPARE(frame.width(), 900);
    CBtnsBar* bar = frame.ButtonsBar();
    QCOMPARE(bar->width(), 900);
    // The signs are anchored to the right edge: the close sign is 42 wide at 900 - 42 = 858, and
    // the minimise sign is 28 wide at 858 - 28 = 830.
    QCOMPARE(bar->Button(ctl::Minimise)->geometry(), QRect(830, 0, 28, 20));
    QCOMPARE(bar->Button(ctl::CloseSign)->geometry(), QRect(858, 0, 42, 20));
}

void TestCMainFrame::everyCloseRouteAsksOnce_data() {
    // Each row is one way of closing the frame; every one must end up in the same confirmation
    // question.
    QTest::addColumn<CloseRoute>("route");
    QTest::newRow("toolbar Exit") << CloseRoute(
        [](CMainFrame& f) { f.ButtonsBar()->Button(ctl::Exit)->click(); });
    QTest::newRow("close sign") << CloseRoute(
        [](CMainFrame& f) { f.ButtonsBar()->Button(ctl::CloseSign)->click(); });
    QTest::newRow("close()") << CloseRoute([](CMainFrame& f) { f.close(); });
    // Closes through the QWindow, as the window system would, rather than through the widget.
    QTest::newRow("window system close")
        << CloseRoute([](CMainFrame& f) { f.windowHandle()->close(); });
    QTest::newRow("Alt+F4") << CloseRoute(
        [](CMainFrame& f) { QTest::keyClick(&f, Qt::Key_F4, Qt::AltModifier); });
}

void TestCMainFrame::everyCloseRouteAsksOnce() {
    QFETCH(CloseRoute, route);
    hv::test::RecordingSink sink;
    // The first question is answered No and the second Yes, matching the two calls of route below.
    sink.answers = {false, true};
    CMainFrame frame;
    ShowAndActivate(frame);
    frame.ShowPersonPane();
    frame.ShowReportPane(9);

    route(frame); // No: everything stays as it was
    QCOMPARE(sink.questions, std::vector<std::string>{kExitQuestion});
    QVERIFY(frame.isVisible());
    QCOMPARE(VisiblePanes(frame), QStringLiteral("-R-"));
    QCOMPARE(frame.ReportPane()->MeasID(), 9);
    QVERIFY(!frame.IsHomeShown());

    // Activated again so that the second Alt+F4 reaches the frame.
    QApplication::setActiveWindow(&frame);
    route(frame); // Yes: the frame closes
    // Exactly one more question: answering Yes closes the frame without asking again.
    QCOMPARE(sink.questions.size(), 2u);
    QVERIFY(!frame.isVisible());
}

void TestCMainFrame::minimiseSignMinimises() {
    hv::test::RecordingSink sink;
    CMainFrame frame;
    frame.show();
    frame.ButtonsBar()->Button(ctl::Minimise)->click();
    // Minimising happens through the window system, so the state is polled.
    QTRY_VERIFY(frame.windowState() & Qt::WindowMinimized);
    // A sink with no queued answers, which also shows that minimising asks nothing.
    QVERIFY(sink.questions.empty());
}

void TestCMainFrame::helpOpensHelpFileOfWorkingDirectory() {
    hv::test::TempDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(folder.path().string())));
    CMainFrame frame;
    QList<QUrl> opened;
    // The opener is replaced so no desktop program is launched; it only records the address.
    frame.SetUrlOpener([&opened](const QUrl& url) { opened << url; });

    // The file need not exist: nothing is reported either way.
    frame.ButtonsBar()->Button(ctl::Help)->click();
    // The working directory is restored before the checks, since a failing QCOMPARE returns at
    // once and would leave it changed.
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(opened.size(), 1);
    // canonicalPath resolves links in the temporary folder's path, as the frame's address does.
    const QString expected =
        QStringLiteral("file://%1/Help.html")
            .arg(QDir(QString::fromStdString(folder.path().string())).canonicalPath());
    QCOMPARE(opened.front().toString(), expected);
}

// Help needs no program of the desktop to open web pages: the page shows in a window of the
// program's own, which a second press brings forward again. Without Help.html nothing shows.
void TestCMainFrame::helpShowsInTheProgramsOwnWindow() {
    hv::test::TempDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(folder.path().string())));
    CMainFrame frame;
    frame.show();
    frame.ButtonsBar()->Button(ctl::Help)->click();
    // With no Help.html in the working directory, no help window is created.
    QVERIFY(frame.HelpView() == nullptr);

    QFile page(QStringLiteral("Help.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Halvoret help page</title></head><body>Help</body></html>");
    page.close();
    frame.ButtonsBar()->Button(ctl::Help)->click();
    CHelpView* help = frame.HelpView();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    // The page loads asynchronously in the web view, so its title is polled for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(help->View()->title(), QStringLiteral("Halvoret help page"), 20000);
    QCOMPARE(help->Address().fileName(), QStringLiteral("Help.html"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Halvoret Help"));
    SaveScreenWhenAsked(QStringLiteral("help-window"));

    // Closing the window keeps the CHelpView object, which the next press shows again.
    help->close();
    frame.ButtonsBar()->Button(ctl::Help)->click();
    QVERIFY(QDir::setCurrent(previous));
    // The same object comes back, not a new window.
    QCOMPARE(frame.HelpView(), help);
    QVERIFY(help->isVisible());
}

void TestCMainFrame::helpPageOfTheLanguage_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    const QStringList both{QStringLiteral("Help.html"), QStringLiteral("Help.de.html")};
    // The page names put the language code between "Help." and ".html".
    QTest::newRow("translated page")
        << both << QStringLiteral("de") << QStringLiteral("Help.de.html");
    QTest::newRow("no page of the language")
        << both << QStringLiteral("es") << QStringLiteral("Help.html");
    QTest::newRow("English") << both << QStringLiteral("en") << QStringLiteral("Help.html");
    QTest::newRow("code with a region")
        << QStringList{QStringLiteral("Help.html"), QStringLiteral("Help.zh_CN.html")}
        << QStringLiteral("zh_CN") << QStringLiteral("Help.zh_CN.html");
    // A trailing slash in the list makes a folder instead of a file.
    QTest::newRow("a folder by the page's name is no page")
        << QStringList{QStringLiteral("Help.html"), QStringLiteral("Help.de.html/")}
        << QStringLiteral("de") << QStringLiteral("Help.html");
    QTest::newRow("no page at all")
        << QStringList{} << QStringLiteral("de") << QStringLiteral("Help.html");
}

// Help opens the page of the station's language where there is one, else the English one.
void TestCMainFrame::helpPageOfTheLanguage() {
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, page);
    hv::test::TempDir folder;
    const QDir dir(QString::fromStdString(folder.path().string()));
    for (const QString& name : files) {
        // The slash is removed so the folder gets exactly the page's name.
        if (name.endsWith(u'/')) {
            QVERIFY(dir.mkdir(name.chopped(1)));
            continue;
        }
        QFile file(dir.filePath(name));
        // Opening for writing creates an empty file, which is all that page lookup needs.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // HelpPageIn gives an absolute path, and gives Help.html even when that file does not exist,
    // as the last data row shows.
    QCOMPARE(HelpPageIn(dir, language), dir.absoluteFilePath(page));
}

void TestCMainFrame::aboutButtonRunsAboutBox() {
    CMainFrame frame;
    frame.show();
    frame.ShowPersonPane();
    QString seen;
    // Every modal widget is closed, so no dialog can block the test; only the About box has its
    // title recorded.
    ModalDriver driver([&seen](QWidget* modal) {
        if (auto* about = qobject_cast<CDlgAbout*>(modal))
            seen = about->windowTitle();
        modal->close();
    });
    frame.ButtonsBar()->Button(ctl::About)->click();
    // Handled() confirms a modal window actually appeared.
    QVERIFY(driver.Handled());
    QCOMPARE(seen, QStringLiteral("About Halvoret"));
    // A dialog from the toolbar leaves the button of the pane on screen lit, not its own.
    QCOMPARE(LitButtons(*frame.ButtonsBar()), QList<int>({ctl::Dossier}));
}

QTEST_MAIN(TestCMainFrame)
#include "tst_CMainFrame.moc"
