#include "ui/persons/EntryFields.h"

#include "data/OperatorTexts.h"
#include "ui/widgets/UiText.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kRefusalTipName = QStringLiteral("refusalTip");
// How long a refusal stays shown; typing on does not hide it, as it does a tool tip.
constexpr std::chrono::seconds kRefusalShownFor{6};

QString Filled(std::string_view text, const QString& value) {
    return UiFilled(text, {value.toStdString()});
}

// The first character of text that the validator does not take on its own; the whole text
// when each character alone passes (the refusal is of their order).
QString RefusedPart(const QValidator* validator, const QString& text) {
    for (const QChar c : text) {
        QString one(c);
        int pos = 0;
        if (validator->validate(one, pos) == QValidator::Invalid)
            return one;
    }
    return text;
}

// Names what a line edit's validator refused: the key being typed, or else the text being
// pasted (by the keyboard or the context menu).
class RefusalNamer : public QObject {
public:
    RefusalNamer(QLineEdit* edit, std::string_view rule)
        : QObject(edit), m_edit(edit), m_rule(rule) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::inputRejected, this, [this] { Name(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_typed = key->matches(QKeySequence::Paste) ? QString() : key->text();
        } else if (event->type() == QEvent::KeyRelease) {
            m_typed.clear();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Name() {
        const QString tried = m_typed.isEmpty() ? QApplication::clipboard()->text() : m_typed;
        if (tried.isEmpty() || !m_edit->validator())
            return;
        ShowRefusal(m_edit, Filled(m_rule, RefusedPart(m_edit->validator(), tried)));
    }

    QLineEdit* m_edit;
    std::string_view m_rule;
    QString m_typed; // the text of the key being pressed
};

bool IsDateCharacter(QChar c) {
    return c.isDigit() || c == u'-';
}

} // namespace

void ShowRefusal(QWidget* field, const QString& text) {
    auto* tip = field->findChild<QLabel*>(kRefusalTipName, Qt::FindDirectChildrenOnly);
    if (tip == nullptr) {
        tip = new QLabel(field, Qt::ToolTip);
        tip->setObjectName(kRefusalTipName);
        tip->setPalette(QToolTip::palette());
        tip->setAutoFillBackground(true);
        tip->setFrameShape(QFrame::Box);
        tip->setMargin(3);
        auto* timer = new QTimer(tip);
        timer->setSingleShot(true);
        timer->setInterval(kRefusalShownFor);
        QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
    }
    tip->setText(text);
    tip->adjustSize();
    tip->move(field->mapToGlobal(QPoint(0, field->height())));
    tip->show();
    tip->raise();
    tip->findChild<QTimer*>()->start();
}

QString ShownRefusal(const QWidget* field) {
    const auto* tip = field->findChild<QLabel*>(kRefusalTipName, Qt::FindDirectChildrenOnly);
    return tip && tip->isVisible() ? tip->text() : QString();
}

void RefuseVisibly(QLineEdit* edit, std::string_view rule) {
    new RefusalNamer(edit, rule);
}

BirthdayEdit::BirthdayEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(kDateFormat);
    connect(this, &QDateEdit::dateChanged, this, [this] { m_refusal.clear(); });
}

bool BirthdayEdit::TakeTypedDate() {
    if (m_typing)
        EndTyping();
    if (m_refusal.isEmpty())
        return true;
    ShowRefusal(this, m_refusal);
    return false;
}

void BirthdayEdit::keyPressEvent(QKeyEvent* event) {
    m_refusal.clear();
    if (event->matches(QKeySequence::SelectAll)) { // the whole date, not one part of it
        lineEdit()->selectAll();
        return;
    }
    const QString text = event->text();
    const bool printable = text.size() == 1 && text[0].isPrint();
    const bool wholeSelected =
        !lineEdit()->text().isEmpty() && lineEdit()->selectedText() == lineEdit()->text();
    if (printable && !IsDateCharacter(text[0])) {
        ShowRefusal(this, Filled(hv::texts::kDateCharactersOnly, text));
        return;
    }
    if (printable && (m_typing || wholeSelected)) {
        m_typing = true;
        const QString before = lineEdit()->text();
        lineEdit()->insert(text); // over the selection, if any
        if (lineEdit()->text() == before)
            ShowRefusal(this, Filled(hv::texts::kDateCharactersOnly, text));
        return;
    }
    if (m_typing && event->key() == Qt::Key_Backspace) {
        lineEdit()->backspace();
        return;
    }
    // Enter after a date that cannot be taken stays here, so that it saves nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_typing && !EndTyping() && enter)
        return;
    QDateEdit::keyPressEvent(event);
}

void BirthdayEdit::focusOutEvent(QFocusEvent* event) {
    if (m_typing)
        EndTyping();
    QDateEdit::focusOutEvent(event);
}

bool BirthdayEdit::TypedTextIsDate(const QString& text) const {
    const QDate typed = QDate::fromString(text, kDateFormat);
    return typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
}

bool BirthdayEdit::EndTyping() {
    m_typing = false;
    const QString typed = lineEdit()->text();
    if (typed == textFromDateTime(dateTime()))
        return true;
    static const QRegularExpression wholeDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    m_refusal = Filled(wholeDate.match(typed).hasMatch() ? hv::texts::kNoSuchDay
                                                         : hv::texts::kNotAWholeDate,
                       typed);
    lineEdit()->setText(textFromDateTime(dateTime()));
    // Once the key or the focus change that ended the typing is over, which would hide it.
    QTimer::singleShot(0, this, [this] {
        if (!m_refusal.isEmpty())
            ShowRefusal(this, m_refusal);
    });
    return false;
}

// While a whole date is typed, every beginning of one is kept as typed and a complete date
// becomes the box's date at once.
QValidator::State BirthdayEdit::validate(QString& input, int& pos) const {
    if (!m_typing)
        return QDateEdit::validate(input, pos);
    if (TypedTextIsDate(input))
        return QValidator::Acceptable;
    static const QRegularExpression beginning(QStringLiteral("^\\d{0,4}(-\\d{0,2}(-\\d{0,2})?)?$"));
    return beginning.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}
