/*
 * Runs start-up in a fixed order: refuse without a screen, switch to the simulated sensor if
 * asked, install the GUI message sink and password prompt (keeping the previous ones), and bring
 * the register current. After that it creates the hidden main frame and session, starts the
 * background register check and shows the splash. When the splash finishes, the session begins,
 * and the session's callback shows the frame. The register check and the frame's appearance happen
 * in either order, and damage is reported only once both have happened. The destructor undoes
 * start-up and puts the previous sink and prompt back last.
 */
#include "ui/app/CPelmoraApp.h"

#include "access/RegisterVersion.h"
#include "data/MessageSink.h"
#include "data/RegisterHealth.h"
#include "testing/SimulatedHid.h"
#include "ui/access/CStationSession.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/CSplashWnd.h"
#include "ui/app/GuiMessageSink.h"
#include "ui/backup/CDlgScheduledBackup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <utility>

// The default in Options must equal the splash window's own default; if either changes alone,
// compilation fails.
static_assert(CPelmoraApp::Options{}.splashMs == CSplashWnd::kDefaultDurationMs);

// For example, {"--splash-ms", "500"} gives 500 ms, but a trailing "--splash-ms", "-3" or "abc"
// keeps 2000.
CPelmoraApp::Options CPelmoraApp::ParseOptions(const QStringList& arguments) {
    Options options;
    options.demoSensor = arguments.contains(QStringLiteral("--demo-sensor"));
    const qsizetype at = arguments.indexOf(QStringLiteral("--splash-ms"));
    // The flag counts only when a value follows it.
    if (at >= 0 && at + 1 < arguments.size()) {
        bool ok = false;
        const int ms = arguments.at(at + 1).toInt(&ok);
        if (ok && ms >= 0)
            options.splashMs = ms;
    }
    return options;
}

CPelmoraApp::CPelmoraApp() : CPelmoraApp(Options{}) {}

CPelmoraApp::CPelmoraApp(Options options) : m_options(options) {}

// The thread is waited for first because its lambda writes m_registerDamage through this object.
CPelmoraApp::~CPelmoraApp() {
    if (m_pRegisterCheck) {
        m_pRegisterCheck->wait();
        delete m_pRegisterCheck;
    }
    // The splash is a QPointer, so once it has closed and deleted itself this is a delete of
    // nullptr.
    delete m_pSplash;
    m_pMainFrame.reset();
    // The sink and prompt were installed only when InitInstance got past the screen check, so only
    // then are the previous ones put back.
    if (m_pMessageSink) {
        hv::SetMessageSink(m_pPreviousSink);
        hv::SetPasswordPrompt(m_pPreviousPrompt);
    }
}

bool CPelmoraApp::InitInstance() {
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fputs("Halvoret: no screen to show the program on.\n", stderr);
        return false;
    }
    if (m_options.demoSensor)
        hv::UseDemoSensor();
    m_pMessageSink = std::make_unique<GuiMessageSink>();
    m_pPreviousSink = hv::SetMessageSink(m_pMessageSink.get());
    m_pPreviousPrompt = hv::SetPasswordPrompt(m_pMessageSink.get());

    // An older file register is brought forward (after a copy aside) before anything reads
    // it; a register this program cannot use is refused and the program ends.
    const hv::Outcome current = hv::EnsureRegisterCurrent();
    // A message, such as the note that the register was upgraded, is shown even on success; on
    // failure start-up ends after it.
    if (!current.message.empty())
        hv::ShowMessage(current.message);
    if (!current)
        return false;

    m_pMainFrame = std::make_unique<CMainFrame>();
    // The callback runs when the session lets the operator in, either after sign-in or straight
    // away.
    m_pSession = new CStationSession(m_pMainFrame.get(), [this] { ShowMainFrame(); });
    // The check starts only after the frame exists, because the frame is the context of its
    // finished connection.
    StartRegisterCheck();

    m_pSplash = new CSplashWnd;
    // With WA_DeleteOnClose the QPointer clears itself when the splash goes, which is why Splash()
    // returns nullptr afterwards.
    m_pSplash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_pSplash, &CSplashWnd::Finished, m_pMainFrame.get(),
                     [this] { m_pSession->Begin(); });
    m_pSplash->ShowFor(m_options.splashMs);
    return true;
}

CSplashWnd* CPelmoraApp::Splash() const {
    return m_pSplash;
}

void CPelmoraApp::ShowMainFrame() {
    m_pMainFrame->show();
    m_pMainFrame->raise();
    m_pMainFrame->activateWindow();
    // This must be set before ReportRegisterDamage, which does nothing until the frame is shown.
    m_bFrameShown = true;
    ReportRegisterDamage();
    // Once the frame is on screen: a scheduled backup that was not made is said, and the
    // day's first start makes the day's backup.
    QTimer::singleShot(0, m_pMainFrame.get(),
                       [frame = m_pMainFrame.get()] { BackupAtStart(frame); });
}

void CPelmoraApp::StartRegisterCheck() {
    // The lambda runs on the worker thread; the GUI thread reads its result only after finished.
    m_pRegisterCheck = QThread::create([this] { m_registerDamage = hv::CheckRegisterAtStart(); });
    // With the frame as context, this handler runs on the frame's thread.
    QObject::connect(m_pRegisterCheck, &QThread::finished, m_pMainFrame.get(), [this] {
        m_bRegisterChecked = true;
        ReportRegisterDamage();
    });
    m_pRegisterCheck->start(QThread::LowPriority);
}

void CPelmoraApp::ReportRegisterDamage() {
    // All three must hold, so whichever of check end or frame show comes second does the
    // reporting.
    if (!m_bRegisterChecked || !m_bFrameShown || !m_registerDamage)
        return;
    // Clearing the optional means the warning is shown at most once.
    const std::string warning = *std::exchange(m_registerDamage, std::nullopt);
    hv::ShowMessage(warning);
}
