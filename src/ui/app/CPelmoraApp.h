#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

class CMainFrame;
class CStationSession;
class CSplashWnd;
class GuiMessageSink;
class QThread;
namespace hv {
class MessageSink;
class PasswordPrompt;
} // namespace hv

// Start-up and shut-down of the program on an existing QApplication: installs the message
// boxes, creates the main window hidden, shows the splash, then (where the register has
// operator accounts) the sign-in window, and then the main window.
class CPelmoraApp {
public:
    struct Options {
        int splashMs = 2000;
        // A simulated sensor that reports contact stands in for the hardware.
        bool demoSensor = false;
    };

    // Reads "--splash-ms N" and "--demo-sensor" (demonstration aids); anything else keeps
    // the defaults.
    static Options ParseOptions(const QStringList& arguments);

    CPelmoraApp();
    explicit CPelmoraApp(Options options);
    ~CPelmoraApp();
    CPelmoraApp(const CPelmoraApp&) = delete;
    CPelmoraApp& operator=(const CPelmoraApp&) = delete;

    // Runs start-up up to the splash; the main window appears when the splash has gone.
    // False when the program cannot start (no screen to show it on, a register it cannot
    // use); an older file register is upgraded first and the program says so.
    bool InitInstance();

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    // The operator's session: with operator accounts, the sign-in window stands between the
    // splash and the main window.
    CStationSession* Session() const { return m_pSession; }
    // The splash while it is shown, nullptr afterwards.
    CSplashWnd* Splash() const;
    // Whether the check of the register that start-up runs in the background has ended.
    bool RegisterChecked() const { return m_bRegisterChecked; }

private:
    void ShowMainFrame();
    // Checks the register on a thread of its own while the program starts; a damaged register
    // is reported once the main window is on screen.
    void StartRegisterCheck();
    void ReportRegisterDamage();

    Options m_options;
    std::unique_ptr<GuiMessageSink> m_pMessageSink;
    hv::MessageSink* m_pPreviousSink = nullptr;
    hv::PasswordPrompt* m_pPreviousPrompt = nullptr;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CStationSession* m_pSession = nullptr; // owned by the main frame
    QPointer<CSplashWnd> m_pSplash;
    QThread* m_pRegisterCheck = nullptr;
    std::optional<std::string> m_registerDamage; // written by the check's thread
    bool m_bRegisterChecked = false;
    bool m_bFrameShown = false;
};
