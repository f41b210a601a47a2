#include "ui/app/CMainFrame.h"

#include "StationTranslator.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CChildView.h"
#include "ui/app/CDlgAbout.h"
#include "ui/app/CHelpView.h"
#include "ui/app/CStusBar.h"
#include "ui/app/ControlIds.h"
#include "ui/app/HelpPage.h"
#include "ui/backup/CDlgBackup.h"
#include "ui/backup/CDlgRestore.h"
#include "ui/backup/CDlgScheduledBackup.h"
#include "ui/history/CChildHistory.h"
#include "ui/persons/CChildList.h"
#include "ui/settings/CDlgPageSet.h"
#include "ui/settings/CDlgSetting.h"
#include "ui/settings/CDlgSuggest.h"
#include "ui/testing/CTesting.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/PrintJobFollower.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowTrail.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint),
      m_openUrl([this](const QUrl& url) { ShowHelpPage(url); }) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(UiText(hv::ids::MainTitle));
    setWindowIcon(ProgramIcon());
    CreateLayout();
    ConnectToolbar();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void CMainFrame::CreateLayout() {
    auto* frameArea = new QWidget(this);
    m_pBtnsBar = new CBtnsBar(frameArea);
    m_pView = new CChildView([this] { return m_bShowHome; }, frameArea);
    m_pStatusStrip = new CStusBar(frameArea);

    // The panes belong to the client view; all start hidden, so the home picture shows.
    m_pPersonPane = new CChildList;
    m_pReportPane = new CChildReport;
    m_pComparePane = new CChildPara;
    m_pHistoryPane = new CChildHistory;
    for (QWidget* pane :
         {static_cast<QWidget*>(m_pPersonPane), static_cast<QWidget*>(m_pReportPane),
          static_cast<QWidget*>(m_pComparePane), static_cast<QWidget*>(m_pHistoryPane)}) {
        m_pView->AddPane(pane);
        pane->hide();
    }
    // The panes hand over to each other only through the frame.
    m_pPersonPane->setShowReportPane([this](int measId) { ShowReportPane(measId); });
    m_pPersonPane->setShowComparePane(
        [this](int first, int second) { ShowComparePane(first, second); });
    m_pPersonPane->setShowHistoryPane([this](int examerId) { ShowHistoryPane(examerId); });
    m_pPersonPane->setShowStatus(
        [this](const QString& text) { m_pStatusStrip->ShowMessage(text); });
    m_pReportPane->SetReturnHandler([this] { ShowPersonPane(); });
    connect(m_pReportPane, &CChildReport::saved, this, [this](const QString& file) {
        m_pStatusStrip->ShowMessage(
            UiFilled(hv::texts::kSavedTo, {QDir::toNativeSeparators(file).toStdString()}));
    });
    m_pComparePane->SetReturnHandler([this] { ShowPersonPane(); });
    m_pHistoryPane->SetReturnHandler([this] { ShowPersonPane(); });
    connect(m_pHistoryPane, &CChildHistory::saved, this, [this](const QString& file) {
        m_pStatusStrip->ShowMessage(
            UiFilled(hv::texts::kSavedTo, {QDir::toNativeSeparators(file).toStdString()}));
    });
    connect(&PrintStatus::Instance(), &PrintStatus::textChanged, m_pStatusStrip,
            &CStusBar::ShowMessage);

    auto* layout = new QVBoxLayout(frameArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBtnsBar);
    layout->addWidget(m_pView, 1);
    layout->addWidget(m_pStatusStrip);
    setCentralWidget(frameArea);
    m_pBtnsBar->MarkShown(ctl::Home);
}

void CMainFrame::ConnectToolbar() {
    auto onClick = [this](int id, auto slot) {
        connect(m_pBtnsBar->Button(id), &QAbstractButton::clicked, this, slot);
    };
    onClick(ctl::Home, [this] { ShowHome(); });
    onClick(ctl::Dossier, [this] { ShowPersonPane(); });
    onClick(ctl::Testing, [this] { StartTest(); });
    onClick(ctl::Suggest, [this] { RunModal<CDlgSuggest>(hv::Action::ChangeSettings); });
    onClick(ctl::PageSet, [this] { RunModal<CDlgPageSet>(hv::Action::ChangeSettings); });
    onClick(ctl::Backup, [this] { RunModal<CDlgBackup>(hv::Action::BackupRegister); });
    onClick(ctl::Restore, [this] { RunModal<CDlgRestore>(hv::Action::RestoreRegister); });
    onClick(ctl::Setting, [this] { RunModal<CDlgSetting>(hv::Action::ChangeSettings); });
    onClick(ctl::Help, [this] { OpenHelp(); });
    onClick(ctl::About, [this] { ShowAbout(); });
    onClick(ctl::Exit, [this] { close(); });
    onClick(ctl::CloseSign, [this] { close(); });
    onClick(ctl::Minimise, [this] { showMinimized(); });
    const std::pair<int, hv::Action> gated[] = {{ctl::Suggest, hv::Action::ChangeSettings},
                                                {ctl::PageSet, hv::Action::ChangeSettings},
                                                {ctl::Backup, hv::Action::BackupRegister},
                                                {ctl::Restore, hv::Action::RestoreRegister},
                                                {ctl::Setting, hv::Action::ChangeSettings}};
    for (const auto& [id, action] : gated)
        GateButton(m_pBtnsBar->Button(id), action);

    // Without a border the window system may offer no close command of its own.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void CMainFrame::ShowHome() {
    m_bShowHome = true;
    m_pPersonPane->hide();
    m_pReportPane->hide();
    m_pComparePane->hide();
    m_pHistoryPane->hide();
    m_pView->update();
    MarkShown(ctl::Home);
}

// The toolbar lights the button of what is on screen: Home for the picture, Dossier for the
// persons and the reports and comparisons reached from them. A message about the last
// command belongs to the pane it was given in.
void CMainFrame::MarkShown(int id) {
    m_pBtnsBar->MarkShown(id);
    m_pStatusStrip->ShowMessage(QString());
}

// The pane opens with the focus in its tree, so that the keyboard goes on from there.
void CMainFrame::ShowPersonPane() {
    m_bShowHome = false;
    m_pComparePane->hide();
    m_pReportPane->hide();
    m_pHistoryPane->hide();
    m_pPersonPane->show();
    MarkShown(ctl::Dossier);
    if (!m_pPersonPane->isAncestorOf(QApplication::focusWidget()))
        m_pPersonPane->Tree()->setFocus();
}

// The report and comparison panes are only reached from the person pane, so neither hides
// the other.
void CMainFrame::ShowReportPane(int measId) {
    if (!RecordInTrail({hv::TrailAction::ReportsOpened, std::nullopt, measId, std::nullopt, {}}))
        return;
    m_bShowHome = false;
    m_pPersonPane->hide();
    m_pReportPane->ShowTest(measId);
    m_pReportPane->show();
    m_pReportPane->repaint();
    MarkShown(ctl::Dossier);
}

void CMainFrame::ShowComparePane(int firstMeasId, int secondMeasId) {
    for (const int measId : {firstMeasId, secondMeasId})
        if (!RecordInTrail(
                {hv::TrailAction::ReportsOpened, std::nullopt, measId, std::nullopt, {}}))
            return;
    m_bShowHome = false;
    m_pPersonPane->hide();
    m_pComparePane->Compare(firstMeasId, secondMeasId);
    m_pComparePane->show();
    m_pComparePane->repaint();
    MarkShown(ctl::Dossier);
}

// Reached from the person pane too; a person who cannot be read leaves that pane in view.
void CMainFrame::ShowHistoryPane(int examerId) {
    if (!m_pHistoryPane->ShowPerson(examerId))
        return;
    m_bShowHome = false;
    m_pPersonPane->hide();
    m_pHistoryPane->show();
    m_pHistoryPane->repaint();
    MarkShown(ctl::Dossier);
}

template <typename Dialog> void CMainFrame::RunModal(hv::Action action) {
    if (!ActionAllowed(action))
        return;
    Dialog dialog(this);
    dialog.exec();
    emit commandEnded();
}

// A test needs a selected person and a present sensor; after a saved test the person pane
// shows the new test on top of the person's test list, picked for "Get Report".
void CMainFrame::StartTest() {
    ShowPersonPane();
    const int examerId = m_pPersonPane->GetSelectedExamerID();
    if (examerId == 0) {
        hv::ShowMessage(hv::ids::SelectPersonBeforeTesting);
        return;
    }
    CTestingOptions options = m_testingOptions;
    options.keepClear = m_pBtnsBar; // the dialog leaves the toolbar visible where it can
    if (CTesting::RunForPerson(this, examerId, options))
        m_pPersonPane->ShowNewTest(examerId);
}

void CMainFrame::OpenHelp() {
    m_openUrl(QUrl::fromLocalFile(HelpPageIn(QDir::current(), StationLanguageCode())));
}

void CMainFrame::ShowHelpPage(const QUrl& url) {
    if (!QFileInfo::exists(url.toLocalFile()))
        return;
    if (!m_pHelpView)
        m_pHelpView = new CHelpView(this);
    m_pHelpView->ShowPage(url);
}

void CMainFrame::ShowAbout() {
    CDlgAbout about(this);
    about.exec();
}

void CMainFrame::SetUrlOpener(UrlOpener opener) {
    m_openUrl = std::move(opener);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!hv::AskYesNo(hv::ids::ExitQuestion)) {
        event->ignore();
        return;
    }
    // The day's backup, when the station makes one and it is due; the program closes
    // whatever its end.
    BackupAtClose(this);
    event->accept();
}
