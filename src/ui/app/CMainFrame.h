#pragma once

#include "access/Roles.h"
#include "ui/testing/CTestingOptions.h"

#include <QMainWindow>
#include <QUrl>
#include <functional>

class CBtnsBar;
class CChildHistory;
class CChildList;
class CChildPara;
class CChildReport;
class CChildView;
class CHelpView;
class CStusBar;

// The program's only top-level window: frameless, covering the screen's working area, with
// the picture toolbar at the top, the client area with its three panes and the status strip
// at the bottom. At most one pane is visible; with none, the client area shows the home
// picture. Its Show... operations are the only way to change the visible pane.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Shows the help page at an address; by default in the program's own help window
    // (CHelpView), replaceable so that tests see the address alone.
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit CMainFrame(QWidget* parent = nullptr);

    void ShowHome();
    void ShowPersonPane();
    void ShowReportPane(int measId);
    void ShowComparePane(int firstMeasId, int secondMeasId);
    void ShowHistoryPane(int examerId);

    // The toolbar's Testing command.
    void StartTest();
    // Shows Help.html of the current working directory in the help window; a missing file
    // is not reported.
    void OpenHelp();
    // The help window once help has been shown, nullptr before.
    CHelpView* HelpView() const { return m_pHelpView; }
    // Runs the about box.
    void ShowAbout();

    void SetUrlOpener(UrlOpener opener);
    // The clock and sound of the Testing command's dialog; the program keeps the defaults.
    void SetTestingOptions(const CTestingOptions& options) { m_testingOptions = options; }

    bool IsHomeShown() const { return m_bShowHome; }
    CChildList* PersonPane() const { return m_pPersonPane; }
    CChildReport* ReportPane() const { return m_pReportPane; }
    CChildPara* ComparePane() const { return m_pComparePane; }
    CChildHistory* HistoryPane() const { return m_pHistoryPane; }
    CStusBar* StatusStrip() const { return m_pStatusStrip; }
    CChildView* ClientView() const { return m_pView; }
    CBtnsBar* ButtonsBar() const { return m_pBtnsBar; }

signals:
    // A dialog of the toolbar has closed (what it did may have changed the session).
    void commandEnded();

protected:
    // Every close request (toolbar, window system, Alt+F4) asks the exit question once; on
    // Yes, the day's scheduled backup is made first when it is due.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateLayout();
    void ConnectToolbar();
    // Runs a dialog of a command the role decides, refused before it opens.
    template <typename Dialog> void RunModal(hv::Action action);
    void ShowHelpPage(const QUrl& url);
    void MarkShown(int id);

    bool m_bShowHome = true;
    CChildList* m_pPersonPane = nullptr;
    CChildReport* m_pReportPane = nullptr;
    CChildPara* m_pComparePane = nullptr;
    CChildHistory* m_pHistoryPane = nullptr;
    CStusBar* m_pStatusStrip = nullptr;
    CChildView* m_pView = nullptr;
    CBtnsBar* m_pBtnsBar = nullptr;
    CHelpView* m_pHelpView = nullptr;
    UrlOpener m_openUrl;
    CTestingOptions m_testingOptions;
};
