/*
 * Qt Test cases for the start-up and shut-down of the application object CPelmoraApp. InitInstance
 * is run inside a temporary install folder holding a freshly created delivered database, which may
 * first be damaged or altered with SQLite. A ModalDriver answers each message box so the cases can
 * read its caption or text. The cases check that the splash goes before the main frame appears and
 * that messages go to boxes only while the application exists. They also check how register damage
 * and register versions are reported, and how the command-line options give the splash time.
 */
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "ScreenOnRequest.h"
#include "TempDir.h"
#include "data/DeliveredDatabase.h"
#include "data/MessageSink.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CPelmoraApp.h"
#include "ui/app/CSplashWnd.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <filesystem>
#include <sqlite3.h>

namespace {

// The working directory of a program started in its installation folder: the person pane
// reads the delivered database while the main window is created.
class InstallFolder {
public:
    // m_folder, declared first, already exists when the body runs; m_previous holds the directory
    // to go back to.
    InstallFolder() : m_previous(QDir::currentPath()) {
        std::filesystem::create_directory(m_folder.path() / "DataBase");
        std::string error;
        // The && means the working directory changes only after the database was created; if
        // either step fails, Ready() is false.
        m_ready = hv::CreateDeliveredDatabase(m_folder.file("DataBase/DataBase.mdb"), error) &&
                  QDir::setCurrent(QString::fromStdString(m_folder.path().string()));
    }
    // Members are destroyed after this body, so the working directory leaves the temporary folder
    // before it is removed.
    ~InstallFolder() { QDir::setCurrent(m_previous); }
    // Copies would restore the working directory more than once and share one temporary folder.
    InstallFolder(const InstallFolder&) = delete;
    InstallFolder& operator=(const InstallFolder&) = delete;

    bool Ready() const { return m_ready; }

private:
    hv::test::TempDir m_folder;
    QString m_previous;
    bool m_ready = false;
};

// Overwrites the first page of a table with zeros, as a failing disk leaves it.
bool ZeroTablePage(const char* file, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // rootpage is the page number of the table's first page; a table that is not found gives root
    // 0.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name=?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    const int root = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr);
    const int pageSize = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    QFile out(QString::fromUtf8(file));
    // SQLite numbers pages from 1, so page root starts at (root - 1) * pageSize: root 5 with
    // 4096-byte pages starts at 16384. Page 1 holds the file header and schema, so values below 2
    // are refused. The cast keeps the product from overflowing int.
    if (root < 2 || pageSize == 0 || !out.open(QIODevice::ReadWrite) ||
        !out.seek(static_cast<qint64>(root - 1) * pageSize))
        return false;
    // True only when the whole page was written.
    return out.write(QByteArray(pageSize, '\0')) == pageSize;
}

// Records whether the splash was still on screen when the main frame was shown.
class ShowWatcher : public QObject {
public:
    // A QPointer becomes null once the splash is deleted, so the check below cannot touch a freed
    // widget.
    explicit ShowWatcher(QPointer<CSplashWnd> splash) : m_splash(std::move(splash)) {}
    bool shown = false;
    bool splashVisibleAtShow = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown = true;
            // Taken at the moment of the frame's Show event, so a splash hidden only later counts
            // as visible.
            splashVisibleAtShow = m_splash && m_splash->isVisible();
        }
        // The event is passed on, not filtered out, so the frame still shows.
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<CSplashWnd> m_splash;
};

} // namespace

class TestCPelmoraApp : public QObject {
    Q_OBJECT

private slots:
    void splashComesFirstThenTheFrame();
    void splashPictureIsCentred();
    void messagesGoToMessageBoxesWhileRunning();
    void aDamagedRegisterIsReportedOnceTheFrameIsUp();
    void theRegisterVersionIsSettledAtStart_data();
    void theRegisterVersionIsSettledAtStart();
    void options_data();
    void options();
};

void TestCPelmoraApp::splashComesFirstThenTheFrame() {
    InstallFolder folder;
    QVERIFY(folder.Ready());
    ModalDriver unexpected([](QWidget* modal) { modal->close(); });
    CPelmoraApp app(CPelmoraApp::Options{10});
    QVERIFY(app.InitInstance());
    // Any modal shown during start-up would be closed and counted here.
    QVERIFY(!unexpected.Handled()); // a sound start-up shows no message

    QPointer<CSplashWnd> splash = app.Splash();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(!app.MainFrame()->isVisible());
    ShowWatcher watcher(splash);
    // Installed while the frame is still hidden, so its first Show event is seen.
    app.MainFrame()->installEventFilter(&watcher);

    QTRY_VERIFY(app.MainFrame()->isVisible());
    QVERIFY(watcher.shown);
    // The splash was already hidden when the frame showed.
    QVERIFY(!watcher.splashVisibleAtShow);
    // The splash is deleted, not only hidden.
    QTRY_VERIFY(splash.isNull()); // the splash is gone for good
    // The register check finishes some time after start-up, so it is polled.
    QTRY_VERIFY(app.RegisterChecked());
    QVERIFY(!unexpected.Handled()); // the register is whole: nothing to say
}

void TestCPelmoraApp::splashPictureIsCentred() {
    CSplashWnd splash;
    QCOMPARE(splash.PictureSize(), QSize(624, 259));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);

    // A long time, so the splash stays up during the checks.
    splash.ShowFor(60000);
    QCOMPARE(splash.size(), QSize(624, 259));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the screen's full geometry, not on its available area.
    QCOMPARE(splash.geometry().center(), screen.center());
}

void TestCPelmoraApp::messagesGoToMessageBoxesWhileRunning() {
    InstallFolder folder;
    QVERIFY(folder.Ready());
    // Created before the application, which takes over message handling while it exists.
    hv::test::RecordingSink recording;
    {
        // The inner block ends the application's life before the last check.
        CPelmoraApp app(CPelmoraApp::Options{0});
        QVERIFY(app.InitInstance());
        QString caption;
        ModalDriver driver([&caption](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        // While the application runs, the message goes to a message box with the program's
        // caption.
        hv::ShowMessage("Save Successfully!");
        QVERIFY(driver.Handled());
        QCOMPARE(caption, QStringLiteral("Pelmora"));
        // Nothing reaches the recording sink while the boxes are in use.
        QVERIFY(recording.messages.empty());
    }
    // After shut-down the previous sink is back.
    hv::ShowMessage("after");
    // Once the application is destroyed, messages reach the recording sink again.
    QCOMPARE(recording.messages, std::vector<std::string>{"after"});
}

// Start-up checks the register in the background; damage is reported over the main window,
// not over the splash, pointing to the restore.
void TestCPelmoraApp::aDamagedRegisterIsReportedOnceTheFrameIsUp() {
    InstallFolder folder;
    QVERIFY(folder.Ready());
    // One table page is zeroed before start, so the background check finds damage while opening
    // the database still works.
    QVERIFY(ZeroTablePage("DataBase/DataBase.mdb", "ReportValue99"));
    CPelmoraApp app(CPelmoraApp::Options{50});
    QString text;
    bool frameShown = false;
    // Set up before InitInstance, since the box is shown while the event loop runs after start-up.
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        // Read at the moment the box is up, to prove it came after the frame was shown.
        frameShown = app.MainFrame()->isVisible();
        SaveScreenWhenAsked(QStringLiteral("damaged-register"), 300);
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(app.InitInstance());
    // The check runs in the background, so the box is waited for.
    QTRY_VERIFY(driver.Handled());
    QVERIFY(frameShown);
    QVERIFY2(text.startsWith(QStringLiteral("The register DataBase/DataBase.mdb is damaged: ")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("restore the latest backup with the Restore button")),
             qPrintable(text));
}

// Runs statements on the register file directly, as another program would have left it.
bool AlterRegister(const char* file, const QString& sql) {
    sqlite3* db = nullptr;
    // sqlite3_exec runs every statement of the semicolon-separated text; done is false if opening
    // or any statement fails.
    const bool done =
        sqlite3_open(file, &db) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed even after a failed open, where SQLite may still have given a handle.
    sqlite3_close(db);
    return done;
}

void TestCPelmoraApp::theRegisterVersionIsSettledAtStart_data() {
    // starts is what InitInstance must return; says is text the message box must contain.
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("says");
    // The released program's register had neither version, accounts nor trail.
    QTest::newRow("older file register")
        << "DROP TABLE RegisterVersion; DROP TABLE Operator; DROP TABLE Trail; DROP TABLE "
           "BackupKey;"
        << true << "The register DataBase/DataBase.mdb was upgraded to version 4";
    // A newer version is refused: start-up fails and no main frame is made.
    QTest::newRow("register of a newer program")
        << "UPDATE RegisterVersion SET Version = 5;" << false
        << "is a register of version 5, made by a newer program";
}

void TestCPelmoraApp::theRegisterVersionIsSettledAtStart() {
    QFETCH(QString, alteration);
    QFETCH(bool, starts);
    QFETCH(QString, says);
    InstallFolder folder;
    QVERIFY(folder.Ready());
    // The register is changed before the application opens it.
    QVERIFY(AlterRegister("DataBase/DataBase.mdb", alteration));
    CPelmoraApp app(CPelmoraApp::Options{0});
    QString text;
    ModalDriver driver([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Either way exactly one reason is told in a box, and start-up succeeds only for the older
    // register.
    QCOMPARE(app.InitInstance(), starts);
    QVERIFY(driver.Handled());
    QVERIFY2(text.contains(says), qPrintable(text));
    // A refused start leaves no main frame at all.
    QCOMPARE(app.MainFrame() != nullptr, starts);
    if (starts)
        QTRY_VERIFY(app.MainFrame()->isVisible());
}

void TestCPelmoraApp::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("splashMs");
    // Without the option the splash lasts 2000 ms.
    QTest::newRow("none") << QStringList{"halvoret"} << 2000;
    QTest::newRow("short splash") << QStringList{"halvoret", "--splash-ms", "300"} << 300;
    QTest::newRow("no splash") << QStringList{"halvoret", "--splash-ms", "0"} << 0;
    // A negative, non-numeric or missing value falls back to the 2000 ms default; only 0 and
    // positive numbers are taken.
    QTest::newRow("negative") << QStringList{"halvoret", "--splash-ms", "-5"} << 2000;
    QTest::newRow("not a number") << QStringList{"halvoret", "--splash-ms", "soon"} << 2000;
    QTest::newRow("value missing") << QStringList{"halvoret", "--splash-ms"} << 2000;
}

void TestCPelmoraApp::options() {
    QFETCH(QStringList, arguments);
    QFETCH(int, splashMs);
    // ParseOptions is static, so the options are tested without starting an application.
    QCOMPARE(CPelmoraApp::ParseOptions(arguments).splashMs, splashMs);
}

QTEST_MAIN(TestCPelmoraApp)
#include "tst_CPelmoraApp.moc"
