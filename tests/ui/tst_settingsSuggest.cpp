/*
 * Tests the expert advice editor, which shows each seed report in two lists: an upper one of
 * hidden problems and a lower one of sub-health trends. Each row carries a hidden order number
 * that links it to a Product record. Clicking an advice cell or pressing F2 opens one shared plain
 * text box over that cell. Leaving the box commits its text to the row it was opened on, and only
 * Save writes the lists back to Product and then closes the window. The dialog remembers the last
 * edited list and a row per list, which the tests read through EditedList and EditedRow.
 */
#include "Screenshots.h"
#include "SettingsTestSupport.h"
#include "StationTranslator.h"
#include "common/StationSettings.h"
#include "data/SeedData.h"
#include "l10n/Translate.h"
#include "ui/settings/CDlgSuggest.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace settings_test;

namespace {

// Expected text of the message raised when the database cannot be opened.
const std::string kConnectionError = "Database connection error!";

// Text of one list's advice cell, where list is kUpper or kLower.
QString Advice(const CDlgSuggest& dialog, int list, int row) {
    return dialog.List(list)->item(row, CDlgSuggest::ColAdvice)->text();
}

// Reads the stored advice by order number, the key that the hidden column holds.
hv::DbValue StoredAdvice(int orderNo) {
    return Value("select Suggest from Product where OrderNo=?", {orderNo});
}

// Seed texts are UTF-8; the length is passed because a string_view need not end in a null.
QString SeedText(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

// Any pixel darker than mid-grey in an area of an image.
bool HasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// Short names for the two list indexes that List takes.
constexpr int kUpper = CDlgSuggest::HiddenProblems;
constexpr int kLower = CDlgSuggest::SubHealthTrends;

} // namespace

class TestCDlgSuggest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<Environment>(); }
    void cleanup() { m_env.reset(); }

    void listsShowBothKindsOfAdvice();
    void clickOnAdviceCellOpensTheBoxOverIt();
    void clickOnAnotherRowCommitsTheFirstEdit();
    void editCommitsToTheListItWasOpenedIn();
    void scrollingTheListEndsTheEdit();
    void enterNeitherClosesNorEndsAnEdit();
    void exitDiscardsEdits();
    void saveWritesEveryRowAndCloses();
    void saveByKeyboardIncludesTheOpenEdit();
    void keysOpenTheBoxAndLeaveItForTheList();
    void nothingTypedIsLostOrAltered();
    void vanishedRowIsReportedAndTheRestSaved();
    void unavailableDatabase();
    void rowsAreDrawnWrappedAndNeverHighlighted();
    void systemNamesAreNeverCut();
    void deliveredAdviceIsShownInTheStationLanguage();

private:
    std::unique_ptr<Environment> m_env;
};

void TestCDlgSuggest::listsShowBothKindsOfAdvice() {
    // Order 102 is the lower list's second row, so its CRLF text is checked there.
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {"Short.\r\nSecond line.", 102}));
    CDlgSuggest dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Expert Advice"));
    QStringList frames;
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        frames << box->title();
    QCOMPARE(frames, (QStringList{"About the probably hidden problems",
                                  "About the problems of sub-health trends"}));
    const auto& seed = hv::SeedReports();
    for (int index : {kUpper, kLower}) {
        QTableWidget* list = dialog.List(index);
        // Both lists hold one row per seed report.
        QCOMPARE(list->rowCount(), int(seed.size()));
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("System"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Expert Advice"));
        QCOMPARE(list->columnWidth(0), 40);
        QVERIFY(list->columnWidth(1) >= 180); // wider where a name needs it
        QCOMPARE(list->columnWidth(2), 500);
        // Column 3 carries the order number and stays hidden.
        QVERIFY(list->isColumnHidden(CDlgSuggest::ColOrderNo));
        QCOMPARE(list->rowHeight(0), 50);
        QCOMPARE(list->rowHeight(int(seed.size()) - 1), 50);
        QVERIFY(list->showGrid());
    }
    // Column 0 numbers the rows from 1; column 3 of upper row 0 holds order number 1.
    QCOMPARE(dialog.List(kUpper)->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(dialog.List(kUpper)->item(0, 1)->text(), SeedText(seed[0].name));
    QCOMPARE(Advice(dialog, kUpper, 0), SeedText(seed[0].adviceA));
    QCOMPARE(dialog.List(kUpper)->item(0, 3)->text(), QStringLiteral("1"));
    QCOMPARE(dialog.List(kLower)->item(1, 0)->text(), QStringLiteral("2"));
    QCOMPARE(dialog.List(kLower)->item(1, 3)->text(), QStringLiteral("102"));
    // The cell keeps the stored \r\n as it is.
    QCOMPARE(Advice(dialog, kLower, 1), QStringLiteral("Short.\r\nSecond line."));
    QVERIFY(!dialog.Editor()->isVisible());
}

void TestCDlgSuggest::clickOnAdviceCellOpensTheBoxOverIt() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* list = dialog.List(kLower);
    ClickCell(list, 1, CDlgSuggest::ColAdvice);
    QPlainTextEdit* editor = dialog.Editor();
    QVERIFY(editor->isVisible());
    // The box takes the focus, so typing goes straight into it.
    QVERIFY(editor->hasFocus());
    QCOMPARE(dialog.EditedList(), kLower);
    QCOMPARE(dialog.EditedRow(kLower), 1);
    QCOMPARE(editor->toPlainText(), Advice(dialog, kLower, 1));
    // The whole old text starts selected, so typing replaces it; later tests rely on this.
    QCOMPARE(editor->textCursor().selectedText(), Advice(dialog, kLower, 1));
    QCOMPARE(editor->cursorWidth(), 1);
    const QRect cell = list->visualItemRect(list->item(1, CDlgSuggest::ColAdvice));
    // The box sits on the cell's top-left corner in dialog coordinates and is one pixel smaller
    // than the cell each way.
    QCOMPARE(editor->geometry(),
             QRect(list->viewport()->mapTo(&dialog, cell.topLeft()), cell.size() - QSize(1, 1)));

    // A click in another column only takes the focus away, which ends the edit.
    ClickCell(list, 3, CDlgSuggest::ColSystem);
    QVERIFY(!editor->isVisible());
    // The edited row is still remembered after the box closes.
    QCOMPARE(dialog.EditedRow(kLower), 1);
}

void TestCDlgSuggest::clickOnAnotherRowCommitsTheFirstEdit() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* list = dialog.List(kUpper);
    const QString third = Advice(dialog, kUpper, 2);
    ClickCell(list, 0, CDlgSuggest::ColAdvice);
    // Typing replaces the selected old text, so the cell ends up holding exactly "First edit".
    QTest::keyClicks(dialog.Editor(), QStringLiteral("First edit"));
    ClickCell(list, 2, CDlgSuggest::ColAdvice);
    QCOMPARE(Advice(dialog, kUpper, 0), QStringLiteral("First edit"));
    QVERIFY(dialog.Editor()->isVisible());
    // The same box moves to row 2 and loads that row's text.
    QCOMPARE(dialog.EditedRow(kUpper), 2);
    QCOMPARE(dialog.Editor()->toPlainText(), third);
    QCOMPARE(Advice(dialog, kUpper, 2), third);
    // Nothing reaches the database before Save.
    QCOMPARE(StoredAdvice(1), hv::DbValue(hv::SeedReports()[0].adviceA));
}

void TestCDlgSuggest::editCommitsToTheListItWasOpenedIn() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    const QString lowerRow3 = Advice(dialog, kLower, 3);
    ClickCell(dialog.List(kUpper), 1, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("upper text"));
    // A click in the other list's System column ends the edit but starts none there.
    ClickCell(dialog.List(kLower), 3, CDlgSuggest::ColSystem);
    QCOMPARE(Advice(dialog, kUpper, 1), QStringLiteral("upper text"));
    // The lower row keeps its text although the click landed in its list.
    QCOMPARE(Advice(dialog, kLower, 3), lowerRow3);
    QVERIFY(!dialog.Editor()->isVisible());

    // The remembered list changes only when an edit starts in the other list.
    ClickCell(dialog.List(kUpper), 1, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("again"));
    // Opening the box in the lower list commits the upper edit first and then switches EditedList.
    ClickCell(dialog.List(kLower), 3, CDlgSuggest::ColAdvice);
    QCOMPARE(Advice(dialog, kUpper, 1), QStringLiteral("again"));
    QCOMPARE(Advice(dialog, kLower, 3), lowerRow3);
    QCOMPARE(dialog.EditedList(), kLower);
    QCOMPARE(dialog.EditedRow(kLower), 3);
    QCOMPARE(dialog.EditedRow(kUpper), 1);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("lower text"));
    // Moving the focus away ends the lower edit, whose text goes to lower row 3 only.
    dialog.List(kUpper)->setFocus();
    QCOMPARE(Advice(dialog, kLower, 3), QStringLiteral("lower text"));
    QCOMPARE(Advice(dialog, kUpper, 1), QStringLiteral("again"));
}

// A box left behind by a scrolled list would cover another row than it edits.
void TestCDlgSuggest::scrollingTheListEndsTheEdit() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* list = dialog.List(kUpper);
    ClickCell(list, 0, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("scrolled away"));
    list->scrollToBottom();
    // Scrolling closes the box and keeps what was typed in the row.
    QVERIFY(!dialog.Editor()->isVisible());
    QCOMPARE(Advice(dialog, kUpper, 0), QStringLiteral("scrolled away"));
}

void TestCDlgSuggest::enterNeitherClosesNorEndsAnEdit() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    // -1 is no dialog result, so any accept or reject would show.
    dialog.setResult(-1);
    ClickCell(dialog.List(kUpper), 0, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("a"));
    // Inside the box, Return starts a new line, which the text holds as \n.
    QTest::keyClick(dialog.Editor(), Qt::Key_Return);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("b"));
    QVERIFY(dialog.Editor()->isVisible());
    QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("a\nb"));

    // Return and Enter, pressed in the list or on either button, neither press a button nor close
    // the window.
    for (QWidget* focus :
         {static_cast<QWidget*>(dialog.List(kLower)), static_cast<QWidget*>(dialog.SaveButton()),
          static_cast<QWidget*>(dialog.ExitButton())}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), -1);
    }
    // The typed text was never saved.
    QCOMPARE(StoredAdvice(1), hv::DbValue(hv::SeedReports()[0].adviceA));
}

void TestCDlgSuggest::exitDiscardsEdits() {
    // Runs once with Exit and once with Escape pressed in the open box; both edits are thrown away
    // each time.
    for (bool escape : {false, true}) {
        CDlgSuggest dialog;
        QVERIFY(ShowActive(dialog));
        ClickCell(dialog.List(kUpper), 0, CDlgSuggest::ColAdvice);
        QTest::keyClicks(dialog.Editor(), QStringLiteral("never stored"));
        ClickCell(dialog.List(kLower), 0, CDlgSuggest::ColAdvice);
        QTest::keyClicks(dialog.Editor(), QStringLiteral("never stored"));
        if (escape)
            QTest::keyClick(dialog.Editor(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(Value("select count(*) from Product where Suggest='never stored'"), hv::DbValue(0));
    QVERIFY(m_env->sink.messages.empty());
}

void TestCDlgSuggest::saveWritesEveryRowAndCloses() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    ClickCell(dialog.List(kLower), 0, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("Rest well."));
    QTest::keyClick(dialog.Editor(), Qt::Key_Return);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("Drink \"water\"; it's fine"));
    // Rows changed elsewhere after the window opened are written back as it shows them.
    QVERIFY(Exec("update Product set Suggest='stale'"));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    // Save closes the window with the Rejected result, just as Exit does; only the database tells
    // them apart.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_env->sink.messages.empty());
    // Lower row 0 is at kAdviceOrderBaseB. The old text was replaced, so Return added a bare \n,
    // and both kinds of quote are stored verbatim.
    QCOMPARE(StoredAdvice(hv::kAdviceOrderBaseB),
             hv::DbValue("Rest well.\nDrink \"water\"; it's fine"));
    // Every row was rewritten from the lists, so no 'stale' row is left.
    QCOMPARE(Value("select count(*) from Product where Suggest='stale'"), hv::DbValue(0));
    // Untouched row 39 is written back with its seed text.
    QCOMPARE(StoredAdvice(hv::kAdviceOrderBaseA + 39), hv::DbValue(hv::SeedReports()[39].adviceA));
}

void TestCDlgSuggest::saveByKeyboardIncludesTheOpenEdit() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    ClickCell(dialog.List(kUpper), 5, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("typed, then Alt+S"));
    dialog.setResult(-1);
    // Alt+S pressed inside the box still saves the text that is open in it.
    QTest::keyClick(dialog.Editor(), Qt::Key_S, Qt::AltModifier);
    // QTRY waits for the mnemonic's delayed click.
    QTRY_COMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(StoredAdvice(hv::kAdviceOrderBaseA + 5), hv::DbValue("typed, then Alt+S"));
}

// Without a mouse: Tab goes from list to list, arrows choose a row, F2 opens the box over its
// advice with the old text selected, Tab leaves the box for the list, Alt+S saves.
void TestCDlgSuggest::keysOpenTheBoxAndLeaveItForTheList() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* upper = dialog.List(kUpper);
    QTableWidget* lower = dialog.List(kLower);
    // The upper list holds the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), upper);
    QTest::keyClick(upper, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lower);
    QTest::keyClick(lower, Qt::Key_Down);
    QCOMPARE(lower->currentRow(), 1);
    QTest::keyClick(lower, Qt::Key_F2);
    QVERIFY(dialog.IsEditing());
    QCOMPARE(dialog.EditedList(), kLower);
    QCOMPARE(dialog.EditedRow(kLower), 1);
    QCOMPARE(QApplication::focusWidget(), dialog.Editor());
    QTest::keyClicks(dialog.Editor(), QStringLiteral("Typed by keys"));
    // Tab ends the edit and returns the focus to the list instead of typing a tab character.
    QTest::keyClick(dialog.Editor(), Qt::Key_Tab);
    QVERIFY(!dialog.IsEditing());
    QCOMPARE(QApplication::focusWidget(), lower);
    QCOMPARE(lower->currentRow(), 1);
    QCOMPARE(Advice(dialog, kLower, 1), QStringLiteral("Typed by keys"));

    // The order number is read from the hidden column to find the row in Product.
    const int orderNo = lower->item(1, CDlgSuggest::ColOrderNo)->text().toInt();
    QTest::keyClick(lower, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(StoredAdvice(orderNo), hv::DbValue(std::string("Typed by keys")));
}

void TestCDlgSuggest::nothingTypedIsLostOrAltered() {
    const std::string windows = "line one\r\nline two\u00a0with a non-breaking space";
    const std::string longText = std::string(4990, 'x') + "\"q\" 'q'";
    const std::string mixed = "mixed\r\nline\nbreaks\rand a separator\u2028here";
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {windows, 1}));
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {longText, 2}));
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {mixed, 3}));
    {
        // Opening and leaving the box without typing changes nothing.
        CDlgSuggest dialog;
        QVERIFY(ShowActive(dialog));
        // Each click moves the box on and closes the previous edit untyped; the final click in
        // System closes it.
        for (int row : {0, 1, 2})
            ClickCell(dialog.List(kUpper), row, CDlgSuggest::ColAdvice);
        ClickCell(dialog.List(kUpper), 3, CDlgSuggest::ColSystem);
        QCOMPARE(Advice(dialog, kUpper, 0), Utf8(windows));
        QCOMPARE(Advice(dialog, kUpper, 1), Utf8(longText));
        QCOMPARE(Advice(dialog, kUpper, 2), Utf8(mixed));
        dialog.SaveButton()->click();
        QCOMPARE(StoredAdvice(1), hv::DbValue(windows));
        QCOMPARE(StoredAdvice(2), hv::DbValue(longText));
        QCOMPARE(StoredAdvice(3), hv::DbValue(mixed));
    }
    {
        // A line added to a text with Windows line breaks gets one too; the rest is kept.
        CDlgSuggest dialog;
        QVERIFY(ShowActive(dialog));
        ClickCell(dialog.List(kUpper), 0, CDlgSuggest::ColAdvice);
        // Ctrl+End moves to the end and drops the selection, so typing appends instead of
        // replacing.
        QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(dialog.Editor(), Qt::Key_Return);
        QTest::keyClicks(dialog.Editor(), QStringLiteral("three"));
        ClickCell(dialog.List(kUpper), 1, CDlgSuggest::ColAdvice);
        QTest::keyClick(dialog.Editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(dialog.Editor(), QStringLiteral("!"));
        dialog.SaveButton()->click();
        // The new line break follows the text's CRLF style.
        QCOMPARE(StoredAdvice(1), hv::DbValue(windows + "\r\nthree"));
        QCOMPARE(StoredAdvice(2), hv::DbValue(longText + "!"));
    }
    QVERIFY(m_env->sink.messages.empty());
}

void TestCDlgSuggest::vanishedRowIsReportedAndTheRestSaved() {
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    // Sets every advice cell directly, so every row has something to save.
    for (int index : {kUpper, kLower})
        for (int row = 0; row < dialog.List(index)->rowCount(); ++row)
            dialog.List(index)->item(row, CDlgSuggest::ColAdvice)->setText(QStringLiteral("new"));
    // Removing order 3 leaves one list row with no record.
    QVERIFY(Exec("delete from Product where OrderNo=3"));
    dialog.SaveButton()->click();
    // One message names the missing order number, and the save goes on with the rest.
    QCOMPARE(m_env->sink.messages,
             std::vector<std::string>{"The advice with order number 3 is no longer in the "
                                      "database, so its text was not saved."});
    // Every row except the deleted one is saved, and the missing record is not recreated.
    QCOMPARE(Value("select count(*) from Product where Suggest='new'"),
             hv::DbValue(2 * int(hv::SeedReports().size()) - 1));
    QCOMPARE(Value("select count(*) from Product where OrderNo=3"), hv::DbValue(0));
    // The window still closes after the message.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestCDlgSuggest::unavailableDatabase() {
    m_env->RemoveDatabase();
    CDlgSuggest dialog;
    // Unlike the other settings dialogs, this one still opens without a database, with both lists
    // empty.
    QVERIFY(ShowActive(dialog));
    QCOMPARE(dialog.List(kUpper)->rowCount(), 0);
    QCOMPARE(dialog.List(kLower)->rowCount(), 0);
    QCOMPARE(m_env->sink.messages, std::vector<std::string>{kConnectionError});
    dialog.setResult(-1);
    dialog.SaveButton()->click();
    // Save reports the connection error again and keeps the window open with its result untouched.
    QCOMPARE(m_env->sink.messages, std::vector<std::string>(2, kConnectionError));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), -1);
}

void TestCDlgSuggest::rowsAreDrawnWrappedAndNeverHighlighted() {
    QString words;
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("word ");
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {"first line\r\nsecond line", 1}));
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {"just one line", 2}));
    QVERIFY(Exec("update Product set Suggest=? where OrderNo=?", {words.toStdString(), 3}));
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* list = dialog.List(kUpper);
    // Row 0 is selected so that the picture also shows how a selected row is drawn.
    list->selectRow(0);
    const QImage image = list->viewport()->grab().toImage();
    const int line = list->fontMetrics().lineSpacing();
    const auto secondLine = [&](int row) {
        const QRect cell = list->visualItemRect(list->item(row, CDlgSuggest::ColAdvice));
        // This is the band where a second text line is drawn: inset 3 px at each side, starting
        // one line spacing plus 1 px below the cell's top, and line-2 px high. With a 16 px line
        // spacing and a cell top at y 100, it covers y 117 to 130.
        return QRect(cell.left() + 3, cell.top() + line + 1, cell.width() - 6, line - 2);
    };
    QVERIFY(HasInk(image, secondLine(0)));  // a line break
    QVERIFY(!HasInk(image, secondLine(1))); // a single line
    QVERIFY(HasInk(image, secondLine(2)));  // a long text wrapped at the column's edge
    // The selected row keeps its white cells.
    const QRect selected = list->visualItemRect(list->item(0, CDlgSuggest::ColSystem));
    // A point near the bottom-right of the selected row's System cell is still white, so selection
    // does not colour the row.
    QCOMPARE(image.pixelColor(selected.right() - 4, selected.bottom() - 4), QColor(Qt::white));
}

// Every system name can be read whole, on a screen 1366 x 768 too: the column grows to the
// longest name, alike in both lists, and a name longer than it grows to shows whole in its
// tool tip.
void TestCDlgSuggest::systemNamesAreNeverCut() {
    const QString longName =
        QStringLiteral("Cardiovascular and Cerebrovascular Function (Extended)");
    const QString endless = QStringLiteral("A system whose name goes on ") + QString(60, u'x');
    QVERIFY(Exec("update Product set System=? where OrderNo=1", {longName.toStdString()}));
    // Order 102 is lower row 1, so the endless name lands in a different list from the long one.
    QVERIFY(Exec("update Product set System=? where OrderNo=102", {endless.toStdString()}));
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    for (int index : {kUpper, kLower}) {
        QTableWidget* list = dialog.List(index);
        // Both lists share one System column width.
        QCOMPARE(list->columnWidth(CDlgSuggest::ColSystem),
                 dialog.List(kUpper)->columnWidth(CDlgSuggest::ColSystem));
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(ReadableCellText(list, row, CDlgSuggest::ColSystem),
                     list->item(row, CDlgSuggest::ColSystem)->text());
    }
    QCOMPARE(ReadableCellText(dialog.List(kUpper), 0, CDlgSuggest::ColSystem), longName);
    QCOMPARE(ReadableCellText(dialog.List(kLower), 1, CDlgSuggest::ColSystem), endless);
    // Even with the wider column, the dialog fits the small screen.
    QVERIFY(dialog.width() <= kSmallScreenWidth);
    QVERIFY(dialog.height() <= kSmallScreenHeight);
    SaveScreenshot(dialog, QStringLiteral("expert-advice"));
    QToolTip::hideText();

    // The box over an advice cell still covers that cell in the wider list.
    ClickCell(dialog.List(kLower), 1, CDlgSuggest::ColAdvice);
    const QRect cell =
        dialog.List(kLower)->visualItemRect(dialog.List(kLower)->item(1, CDlgSuggest::ColAdvice));
    const QPoint cellCentre = dialog.List(kLower)->viewport()->mapTo(&dialog, cell.center());
    QVERIFY(dialog.Editor()->isVisible());
    // The box covers the cell's centre even after the column grew.
    QVERIFY(dialog.Editor()->geometry().contains(cellCentre));
}

// In German the lists show the delivered texts and report names translated. Saving keeps a
// text left as shown in its stored words, so it stays translatable; a changed one is stored
// as typed.
void TestCDlgSuggest::deliveredAdviceIsShownInTheStationLanguage() {
    const QString catalogues = QStringLiteral(HALVORET_STAGE_DIR "/translations");
    std::string error;
    // The error text is printed if writing the setting fails.
    QVERIFY2(hv::WriteStationSetting("General", "Language", "de", error), error.c_str());
    // An empty result means the German catalogues were installed.
    QVERIFY(InstallStationLanguage(catalogues).empty());
    // Switches the station back to English even when a check returns early, so tests after this
    // one see English.
    const auto english = qScopeGuard([&] {
        std::string ignored;
        hv::WriteStationSetting("General", "Language", "en", ignored);
        InstallStationLanguage(catalogues);
    });
    const hv::SeedReport& first = hv::SeedReports()[0];
    CDlgSuggest dialog;
    QVERIFY(ShowActive(dialog));
    const QString shown = Advice(dialog, kLower, 0);
    // Lower row 0 shows the translation of its seed text, which differs from the English source.
    QCOMPARE(shown, SeedText(hv::Tr(first.adviceB)));
    QVERIFY(shown != SeedText(first.adviceB));
    QCOMPARE(dialog.List(kLower)->item(0, CDlgSuggest::ColSystem)->text(),
             SeedText(hv::Tr(first.name)));

    ClickCell(dialog.List(kLower), 1, CDlgSuggest::ColAdvice);
    QTest::keyClicks(dialog.Editor(), QStringLiteral("Eigener Text."));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Row 0 was left as shown, so its English source text is stored rather than the German one.
    QCOMPARE(StoredAdvice(hv::kAdviceOrderBaseB), hv::DbValue(std::string(first.adviceB)));
    // Row 1 was typed over, so its German text is stored exactly as typed.
    QCOMPARE(StoredAdvice(hv::kAdviceOrderBaseB + 1), hv::DbValue("Eigener Text."));
    // The system name is stored in English too.
    QCOMPARE(Value("select System from Product where OrderNo=?", {hv::kAdviceOrderBaseB}),
             hv::DbValue(std::string(first.name)));
}

QTEST_MAIN(TestCDlgSuggest)
#include "tst_settingsSuggest.moc"
