#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// The help page in the program's own browser, a window of its own beside the main window:
// help shows wherever the program runs, whether or not the desktop has a program that opens
// web pages. Links between help pages stay in it; a link to any other address goes to the
// desktop's browser.
class CHelpView : public QWidget {
    Q_OBJECT

public:
    explicit CHelpView(QWidget* parent = nullptr);

    // Loads the page and brings the window to the front.
    void ShowPage(const QUrl& url);
    QUrl Address() const;
    QWebEngineView* View() const { return m_pView; }

signals:
    void loadFinished(bool ok);

private:
    QWebEngineView* m_pView = nullptr;
};
