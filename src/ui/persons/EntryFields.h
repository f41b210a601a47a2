#pragma once

#include <QDateEdit>
#include <string_view>

class QLineEdit;

// Fields of the person editor that say what they refuse: a character the field cannot take
// is not dropped without a word but named in a tool tip at the field.

// Shows text in a tool tip just below the field for a few seconds; typing on in the field
// does not hide it.
void ShowRefusal(QWidget* field, const QString& text);
// The refusal shown at the field; empty when none is shown.
QString ShownRefusal(const QWidget* field);

// Lets the line edit's validator refuse typed or pasted text visibly: the tool tip names
// the refused character in rule, a text with "%1" where the character goes.
void RefuseVisibly(QLineEdit* edit, std::string_view rule);

// A date box in which a whole date can be typed over the selected date: with the whole
// text selected, "1990-07-15" typed key by key sets the whole date, not only the section
// the cursor was in. A character no date has, or a typed date whose day the calendar does
// not have, is refused with a tool tip. Anything else works as in a plain date box.
class BirthdayEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit BirthdayEdit(QWidget* parent = nullptr);

    // True while a whole date is being typed.
    bool IsTypingWholeDate() const { return m_typing; }
    // Ends typing a whole date, as leaving the box does. False when the date typed, now or
    // when the box was left, was refused and the box went back to its date; the refusal is
    // then shown again. Whoever saves the date asks this first.
    bool TakeTypedDate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    // Ends typing a whole date; a typed text that is no date is named and the box shows
    // its date again. False when the typed text was refused.
    bool EndTyping();
    bool TypedTextIsDate(const QString& text) const;

    bool m_typing = false;
    QString m_refusal; // why the last date typed was refused
};
