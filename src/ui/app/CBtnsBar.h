#pragma once

#include <QWidget>
#include <map>

class CBtnIcon;
class CClrTitle;
class QHBoxLayout;

// The picture toolbar across the top of the main window: the program's title, eleven
// command buttons in a row (each as wide as its picture, whose caption may make it wider than
// the English one) and the minimise and close signs at the right edge.
class CBtnsBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 100;

    explicit CBtnsBar(QWidget* parent = nullptr);

    // The button with a control id (ctl::Home ... ctl::Exit, ctl::Minimise,
    // ctl::CloseSign, ctl::Lock, ctl::SignOut); nullptr for any other id.
    CBtnIcon* Button(int id) const;
    CClrTitle* Title() const { return m_pTitle; }
    // Lights the button of what the client area shows (ctl::Home or ctl::Dossier) and no
    // other; 0 lights none.
    void MarkShown(int id);
    // The lit button's id; 0 for none.
    int Shown() const { return m_nShown; }
    // Shows or hides "Lock" and "Sign out", which only a session with an operator has.
    void ShowSessionButtons(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateTitle();
    void CreateButtons();
    void CreateSessionButtons();
    void PlaceWindowSigns();
    // Where the command row and the session buttons end, from the bar's left edge.
    int RowRight() const;

    CClrTitle* m_pTitle = nullptr;
    QHBoxLayout* m_row = nullptr;
    std::map<int, CBtnIcon*> m_buttons;
    int m_nShown = 0;
};
