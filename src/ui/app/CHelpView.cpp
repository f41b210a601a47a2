/*
 * Shows help pages in an embedded web view inside a separate top-level window, with Back, Forward
 * and Close buttons above the page. A page subclass decides for each navigation whether the view
 * loads it or hands it to the desktop. ShowPage loads an address and brings the window forward,
 * and the view's loadFinished is passed on as the window's own signal.
 */
#include "ui/app/CHelpView.h"

#include "data/OperatorTexts.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Help pages are files; anything else is opened by the desktop, when it can.
class HelpPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // Local files and data addresses load here, and so does any navigation that is not a
        // clicked link. A clicked link to any other address goes to the desktop, and returning
        // false keeps the view on the current page.
        if (url.isLocalFile() || url.scheme() == QLatin1String("data") ||
            type != NavigationTypeLinkClicked)
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        QDesktopServices::openUrl(url);
        return false;
    }
};

QPushButton* AddButton(QHBoxLayout* row, std::string_view text, const char* name) {
    auto* button = new QPushButton(UiText(text));
    button->setObjectName(QLatin1String(name));
    // Without auto-default, pressing Enter in the window does not trigger Back, Forward or Close.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

CHelpView::CHelpView(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpView"));
    setWindowTitle(UiText(hv::texts::kHelpTitle));
    setWindowIcon(ProgramIcon());

    m_pView = new QWebEngineView(this);
    m_pView->setAccessibleName(tr("Help page"));
    m_pView->setPage(new HelpPage(m_pView));
    connect(m_pView, &QWebEngineView::loadFinished, this, &CHelpView::loadFinished);

    auto* buttons = new QHBoxLayout;
    QPushButton* back = AddButton(buttons, hv::texts::kHelpBack, "helpBack");
    QPushButton* forward = AddButton(buttons, hv::texts::kHelpForward, "helpForward");
    buttons->addStretch(1);
    QPushButton* close = AddButton(buttons, hv::texts::kHelpClose, "helpClose");
    connect(back, &QPushButton::clicked, m_pView, &QWebEngineView::back);
    connect(forward, &QPushButton::clicked, m_pView, &QWebEngineView::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(m_pView, 1);

    // Most of the screen, centred, so the page reads comfortably beside nothing else.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an available area of 1920 by 1040 gives a 1440 by 910 window, which is then
        // centred on that area.
        QRect frame(0, 0, area.width() * 3 / 4, area.height() * 7 / 8);
        frame.moveCenter(area.center());
        setGeometry(frame);
    }
}

void CHelpView::ShowPage(const QUrl& url) {
    m_pView->load(url);
    // Showing, raising and activating together bring a window that is already open but hidden or
    // covered to the front.
    show();
    raise();
    activateWindow();
}

QUrl CHelpView::Address() const {
    return m_pView->url();
}
