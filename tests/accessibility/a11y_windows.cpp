// Opens every window of the program in turn, on a copy of the staged installation folder, for
// an accessibility client that reads each one as a screen reader would (check_windows.py).
//
// The client cannot open the windows itself: a modal dialog opened through an accessibility
// action would hold the action's reply until the dialog closed. So this program opens them,
// through the program's own buttons wherever an operator would, and hands each one over:
//   standard output: "WINDOW<tab>what it is<tab>window title" once the window is shown and
//                    active (it then has the keyboard), and "END" after the last one;
//   standard input:  "next" from the client when it has finished with the window, after
//                    which the window is closed and the next one opened (and "tabs" while
//                    it works, see WaitForClient).
// The event loop runs while the client works, so the program answers its questions and the
// key presses it makes. A modal dialog is handed over from inside its own event loop.
// With "--faults", only a window made with known faults is handed over, for the client's own
// test.

#include "PersonsUiSupport.h"
#include "RecordingSink.h"
#include "TempDir.h"
#include "VirtualScheduler.h"
#include "access/Accounts.h"
#include "access/Session.h"
#include "analysis/AnalysisRun.h"
#include "data/AdoDb.h"
#include "testing/CHidDevice.h"
#include "testing/SimulatedHid.h"
#include "ui/access/CDlgSignIn.h"
#include "ui/access/CStationSession.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CHelpView.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CPelmoraApp.h"
#include "ui/app/ControlIds.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CProgress.h"
#include "ui/persons/CTabPage1.h"
#include "ui/settings/CDlgSetting.h"
#include "ui/testing/CTesting.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/FileDialog.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <unistd.h>

using namespace std::chrono;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const fs::path kStagedFolder = HALVORET_STAGE_DIR;
constexpr int kWindowTimeout = 60000; // the first page starts the browser engine

class SilentSound final : public hv::SoundPlayer {
public:
    void PlayAsync(const std::string&) override {}
};

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "a11y_windows: " << why << std::endl;
    std::_Exit(1);
}

// A copy of the staged installation folder without the programs.
void CopyStagedData(const fs::path& target) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kStagedFolder)) {
        const std::string name = entry.path().filename().string();
        if (name != "halvoret" && name != "halvoret-admin")
            fs::copy(entry.path(), target / name, fs::copy_options::recursive);
    }
}

// Counts the Tab keys the program has finished with: a key's release comes after its press
// has been handled, and one key reaches several objects as it travels up to their windows,
// each time with the X server's time stamp of the key.
class TabKeys final : public QObject {
public:
    TabKeys() { qApp->installEventFilter(this); }
    int Handled() const { return static_cast<int>(m_stamps.size()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && !key->isAutoRepeat())
                m_stamps.insert(key->timestamp());
        }
        return false;
    }

private:
    std::set<quint64> m_stamps;
};

// Answers the client, with the event loop running, until it has finished with the window:
// "tabs" asks how many Tab keys the program has handled so far ("TABS <count>"), so that the
// client reads the focus only once its key has been dealt with; "next" ends the wait.
void WaitForClient(const TabKeys& tabs) {
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QEventLoop loop;
    std::string line;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char c = 0;
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got <= 0)
            Fail("the client went away");
        if (c != '\n') {
            line += c;
            return;
        }
        if (line == "tabs")
            std::cout << "TABS " << tabs.Handled() << std::endl;
        else if (line == "next")
            loop.quit();
        else
            Fail("the client said: " + line);
        line.clear();
    });
    loop.exec();
}

// Hands a shown window to the client once it is active, and waits until the client is done.
void HandOver(QWidget* window, const QString& what) {
    if (window == nullptr || !window->isVisible())
        Fail("not shown: " + what.toStdString());
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, kWindowTimeout))
        Fail("never became active: " + what.toStdString());
    std::cout << "WINDOW\t" << what.toStdString() << '\t' << window->windowTitle().toStdString()
              << std::endl;
    static const TabKeys tabs;
    WaitForClient(tabs);
}

// Opens a modal window by `open` (which returns once it has closed), hands it to the client,
// runs `inside` while it is open (to open the windows it leads to), then closes it.
void VisitModal(const QString& what, const std::function<void()>& open,
                const std::function<void()>& inside = {}) {
    QWidget* before = QApplication::activeModalWidget();
    bool handled = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before || !modal->isVisible())
            return;
        poll.stop();
        handled = true;
        QPointer<QWidget> shown(modal);
        HandOver(modal, what);
        if (inside && shown)
            inside();
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            dialog->reject();
        else if (shown)
            shown->close();
    });
    poll.start();
    open();
    if (!handled)
        Fail("did not open: " + what.toStdString());
}

// Waits for a browser that was sent to a page to have shown it.
void WaitForPage(CExplorer* browser, const QString& what) {
    if (!QTest::qWaitFor([&] { return !browser->IsLoading() && browser->IsLoaded(); },
                         kWindowTimeout))
        Fail("the page did not load: " + what.toStdString());
}

// The register the windows show: a group with a person tested twice, both tests analysed.
struct Register {
    int group = 0;
    int person = 0;
    int firstTest = 0;
    int secondTest = 0;
};

Register SeedRegister() {
    Register r;
    r.group = persons_ui::AddGroup("Tuesday screening");
    r.person = persons_ui::AddPerson(r.group, "Tomas Verin");
    r.firstTest = persons_ui::AddTest(r.person, {2026, 3, 2, 9, 0, 0});
    r.secondTest = persons_ui::AddTest(r.person, {2026, 3, 3, 9, 0, 0});
    for (int test : {r.firstTest, r.secondTest}) {
        hv::CAnalysisRun run(test);
        if (run.Prepare() != hv::PrepareResult::Ready)
            Fail("a seeded test cannot be analysed");
        run.Run();
    }
    if (r.person == 0 || r.secondTest == 0)
        Fail("the register could not be seeded");
    return r;
}

class WindowTour {
public:
    WindowTour(CMainFrame& frame, const Register& reg) : m_frame(frame), m_reg(reg) {}

    void Run() {
        HandOver(&m_frame, QStringLiteral("main frame, home"));
        VisitPersonWindows();
        VisitTestDialog();
        VisitReportPanes();
        VisitSettings();
        VisitRegisterCopies();
        VisitModal(QStringLiteral("about"), [&] { Toolbar(ctl::About)->click(); });
        VisitHelp();
    }

private:
    CChildList& Persons() const { return *m_frame.PersonPane(); }
    CBtnIcon* Toolbar(int id) const { return m_frame.ButtonsBar()->Button(id); }

    void Select(const QString& name) {
        QTreeWidgetItem* item = persons_ui::ItemNamed(*Persons().Tree(), name);
        if (item == nullptr)
            Fail("no such entry in the person tree: " + name.toStdString());
        Persons().Tree()->setCurrentItem(item);
    }

    void VisitPersonWindows() {
        Toolbar(ctl::Dossier)->click();
        Select(QStringLiteral("Tomas Verin"));
        HandOver(&m_frame, QStringLiteral("main frame, person pane"));
        Persons().TabBar()->setCurrentIndex(1);
        HandOver(&m_frame, QStringLiteral("main frame, tested record"));
        Persons().TabBar()->setCurrentIndex(0);
        VisitModal(QStringLiteral("person editor"),
                   [&] { Persons().Button(CChildList::EditPerson)->click(); });
        Select(QStringLiteral("Tuesday screening"));
        VisitModal(QStringLiteral("group editor"),
                   [&] { Persons().Button(CChildList::AddGroup)->click(); });
        VisitModal(QStringLiteral("search"),
                   [&] { Persons().Button(CChildList::SearchPerson)->click(); });
        const fs::path file = fs::current_path() / "persons.csv";
        std::ofstream(file) << "Name,Sex,Birthday\r\nLina Verin,F,2016-07-15\r\n";
        FileDialog::setNextFileName(QString::fromStdString(file.string()));
        VisitModal(QStringLiteral("import"),
                   [&] { Persons().Button(CChildList::ImportPersons)->click(); });
    }

    void VisitTestDialog() {
        Toolbar(ctl::Dossier)->click();
        Select(QStringLiteral("Tomas Verin"));
        VisitModal(QStringLiteral("test"), [&] { Toolbar(ctl::Testing)->click(); });
    }

    void VisitReportPanes() {
        m_frame.ShowReportPane(m_reg.secondTest);
        WaitForPage(m_frame.ReportPane()->Browser(), QStringLiteral("report"));
        HandOver(&m_frame, QStringLiteral("main frame, report pane"));
        VisitModal(QStringLiteral("full page"),
                   [&] { m_frame.ReportPane()->Button(ctl::view::FullPage)->click(); });
        m_frame.ShowComparePane(m_reg.secondTest, m_reg.firstTest);
        WaitForPage(m_frame.ComparePane()->UpperBrowser(), QStringLiteral("comparison"));
        WaitForPage(m_frame.ComparePane()->LowerBrowser(), QStringLiteral("comparison"));
        HandOver(&m_frame, QStringLiteral("main frame, comparison"));
        m_frame.ShowHistoryPane(m_reg.person);
        HandOver(&m_frame, QStringLiteral("main frame, history"));
    }

    void VisitSettings() {
        VisitModal(
            QStringLiteral("settings"), [&] { Toolbar(ctl::Setting)->click(); },
            [&] {
                auto* hub = qobject_cast<CDlgSetting*>(QApplication::activeModalWidget());
                if (hub == nullptr)
                    Fail("the settings window is not the one open");
                VisitModal(QStringLiteral("preferences"),
                           [&] { hub->PreferencesButton()->click(); });
                VisitModal(QStringLiteral("report selection"),
                           [&] { hub->ReportSettingButton()->click(); });
                VisitModal(QStringLiteral("sensitivity"),
                           [&] { hub->SensitivityButton()->click(); });
                VisitModal(QStringLiteral("accounts"), [&] { hub->AccountsButton()->click(); });
            });
        VisitModal(QStringLiteral("advice editor"), [&] { Toolbar(ctl::Suggest)->click(); });
        VisitModal(QStringLiteral("page set"), [&] { Toolbar(ctl::PageSet)->click(); });
    }

    void VisitRegisterCopies() {
        VisitModal(QStringLiteral("backup"), [&] { Toolbar(ctl::Backup)->click(); });
        VisitModal(QStringLiteral("restore"), [&] { Toolbar(ctl::Restore)->click(); });
    }

    void VisitHelp() {
        Toolbar(ctl::Help)->click();
        CHelpView* help = m_frame.HelpView();
        if (help == nullptr)
            Fail("help did not open");
        if (!QTest::qWaitFor([&] { return !help->View()->title().isEmpty(); }, kWindowTimeout))
            Fail("the help page did not load");
        HandOver(help, QStringLiteral("help"));
        help->close();
    }

    CMainFrame& m_frame;
    Register m_reg;
};

// With accounts in the register, the sign-in window stands before the frame and the lock
// covers it: both are shown for an administrator added now.
void VisitAccessWindows(CPelmoraApp& app) {
    hv::CAdoDb db;
    if (!db.Open() || !hv::AddAccount(db, "Ada Admin", hv::Role::Administrator, "admin-pass-1").ok)
        Fail("no account could be added");
    hv::SetAccountsRequired(true);
    {
        CDlgSignIn signIn(app.MainFrame());
        signIn.show();
        HandOver(&signIn, QStringLiteral("sign-in"));
    }
    hv::SetSignedInOperator(hv::SignedInOperator{1, "Ada Admin", hv::Role::Administrator});
    app.Session()->Lock();
    CLockWnd* lock = app.Session()->LockWindow();
    if (lock == nullptr)
        Fail("the station did not lock");
    HandOver(lock, QStringLiteral("lock"));
}

// A window with one of each fault the client looks for, between controls without one, so
// that the client is seen to find them: a field without a name, a focusable widget of no
// role, and a text box that Tab does not leave.
void VisitFaultyWindow() {
    QDialog window;
    window.setWindowTitle(QStringLiteral("Faults"));
    auto* layout = new QVBoxLayout(&window);
    auto* named = new QLineEdit(&window);
    named->setAccessibleName(QStringLiteral("Named field"));
    layout->addWidget(named);
    layout->addWidget(new QLineEdit(&window));
    auto* roleless = new QWidget(&window);
    roleless->setFocusPolicy(Qt::StrongFocus);
    roleless->setAccessibleName(QStringLiteral("Roleless"));
    roleless->setMinimumSize(40, 20);
    layout->addWidget(roleless);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    auto* notes = new QPlainTextEdit(&window);
    notes->setAccessibleName(QStringLiteral("Notes"));
    layout->addWidget(notes);
    window.show();
    named->setFocus();
    HandOver(&window, QStringLiteral("faults"));
}

} // namespace

int main(int argc, char** argv) {
    // The browser engine refuses its sandbox as root, and there is no GPU in a test run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);
    if (QApplication::arguments().contains(QStringLiteral("--faults"))) {
        VisitFaultyWindow();
        std::cout << "END" << std::endl;
        return 0;
    }

    hv::test::TempDir folder;
    CopyStagedData(folder.path());
    hv::test::ScopedWorkingDir inFolder(folder.path());
    hv::FixedClock clock{sys_days{year{2026} / 3 / 4} + 9h};
    hv::ScopedClock useClock(clock);
    hv::SimulatedHidBus bus;
    bus.AddDevice(hv::CHidDevice::kSensorVendorId, hv::CHidDevice::kSensorProductId);
    hv::ScopedHidBackend useBus(bus);
    hv::VirtualScheduler scheduler;
    SilentSound sound;
    CProgress::SetPacing(0ms);
    const Register reg = SeedRegister();

    CPelmoraApp app(CPelmoraApp::Options{200, false});
    if (!app.InitInstance())
        Fail("the program did not start");
    if (!QTest::qWaitFor([&] { return app.MainFrame()->isVisible(); }, kWindowTimeout))
        Fail("the main frame did not show");
    app.MainFrame()->SetTestingOptions({&scheduler, &sound});
    // Messages and questions the windows raise are recorded, not shown.
    hv::test::RecordingSink sink;

    WindowTour(*app.MainFrame(), reg).Run();
    VisitAccessWindows(app);
    std::cout << "END" << std::endl;
    return 0;
}
