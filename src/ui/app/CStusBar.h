#pragma once

#include <QWidget>

class QLabel;

// The one-line strip at the bottom of the main window: a centred grey notice with the
// program's version and the register in use (the file, or the server database), and while
// the demonstration's simulated sensor serves, a notice saying so before it; with operator
// accounts, who is signed in.
class CStusBar : public QWidget {
    Q_OBJECT

public:
    explicit CStusBar(QWidget* parent = nullptr);

    QString Text() const;
    // The demonstration notice; empty when the real sensor serves.
    QString DemoNotice() const;

    // Says what the last command did ("Saved to ...", "5 persons were imported ..."), at the
    // right, until the next message or until it is cleared (an empty text).
    void ShowMessage(const QString& text);
    QString Message() const;

    // Names the operator signed in ("Signed in: NAME (role)") at the left; nobody: hidden.
    void ShowOperator(const QString& text);
    QString OperatorText() const;

private:
    QLabel* m_pOperator;
    QLabel* m_pNotice;
    QLabel* m_pDemo = nullptr;
    QLabel* m_pMessage;
};
