/*
 * Tests the report display dialog, which lists reports in a men's table and a women's table. Each
 * row's Indicate cell can be toggled between "1" and "0", and Save writes the shown flags into the
 * IfShow_M and IfShow_F columns of ReportList. Rows are found by the hidden report number column
 * rather than by position. Expected row counts come from the seed report list through SeedCount.
 * Stored flags read -1 for set and 0 for clear, while the tables show 1 and 0. Each test works on
 * its own Environment, made in init and dropped in cleanup.
 */
#include "Screenshots.h"
#include "SettingsTestSupport.h"
#include "data/SeedData.h"
#include "ui/settings/CDlgSetRept.h"

#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

using namespace settings_test;

namespace {

const std::string kConnectionError = "Database connection error!";
// Message expected after each successful save; the window stays open, so the message can appear
// more than once.
const std::string kSaveSuccessfully = "Save Successfully!";

// Searches the hidden report number column row by row and returns -1 when the list does not hold
// the report, which lets tests check which list a report belongs to.
int RowOf(const QTableWidget* list, const QString& reportNo) {
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, CDlgSetRept::ColReportNo)->text() == reportNo)
            return row;
    return -1;
}

// Returns an empty string when the report is not in the list, so a missing row never passes as a
// flag value.
QString Flag(const QTableWidget* list, const QString& reportNo) {
    const int row = RowOf(list, reportNo);
    return row < 0 ? QString() : list->item(row, CDlgSetRept::ColIndicate)->text();
}

// "M,F" of a report's stored flags.
QString StoredFlags(const std::string& reportNo) {
    // Returns an empty string if the database or the row cannot be read.
    hv::CAdoDb db;
    if (!db.Open() ||
        !db.OpenRecordset("select IfShow_M,IfShow_F from ReportList where ReportNo=?", {reportNo}))
        return {};
    return QStringLiteral("%1,%2").arg(db.Field(0).AsInt64()).arg(db.Field(1).AsInt64());
}

// The reports listed for a sex ("M", "F"), or of both sexes only ("A").
std::size_t SeedCount(std::string_view sex) {
    std::size_t n = 0;
    for (const hv::SeedReport& r : hv::SeedReports())
        n += r.sex == sex || (sex != "A" && r.sex == "A");
    return n;
}

} // namespace

class TestCDlgSetRept : public QObject {
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<Environment>(); }
    void cleanup() { m_env.reset(); }

    void listsShowTheReportsOfEachSex();
    void reportForBothSexesHasTwoIndependentFlags();
    void clickInIndicateTogglesTheFlag();
    void keysTickReportsInBothLists();
    void saveWritesEveryFlagAndStaysOpen();
    void failedSaveShowsNoSuccess();
    void exitAndEscapeStoreNothing();
    void unavailableDatabaseKeepsTheWindowAway();
    void reportNamesAreNeverCut();

private:
    std::unique_ptr<Environment> m_env;
};

void TestCDlgSetRept::listsShowTheReportsOfEachSex() {
    // Giving R09 ShowOrder 0 puts it first in the men's list, ahead of R01, which shows that the
    // rows follow ShowOrder.
    QVERIFY(Exec("update ReportList set ShowOrder=0 where ReportNo='R09'"));
    CDlgSetRept dialog;
    QVERIFY(dialog.IsLoaded());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Display report setting"));
    QTableWidget* male = dialog.MaleList();
    QTableWidget* female = dialog.FemaleList();
    QCOMPARE(male->rowCount(), int(SeedCount("M")));
    QCOMPARE(female->rowCount(), int(SeedCount("F")));

    QStringList headings;
    for (int c = 0; c < 3; ++c)
        headings << male->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, (QStringList{"No.", "Report Name", "Indicate"}));
    QCOMPARE(male->columnWidth(0), 70);
    QVERIFY(male->columnWidth(1) >= 140); // wider where a name needs it
    QCOMPARE(male->columnWidth(2), 70);
    // The report number column is hidden but still filled, which RowOf relies on.
    QVERIFY(male->isColumnHidden(CDlgSetRept::ColReportNo));
    QCOMPARE(male->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(male->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(male->showGrid());

    // Display order, numbered from 1.
    QCOMPARE(male->item(0, CDlgSetRept::ColReportNo)->text(), QStringLiteral("R09"));
    QCOMPARE(male->item(0, CDlgSetRept::ColNo)->text(), QStringLiteral("1"));
    QCOMPARE(male->item(0, CDlgSetRept::ColName)->text(), QStringLiteral("Spine and Joints"));
    QCOMPARE(male->item(1, CDlgSetRept::ColReportNo)->text(), QStringLiteral("R01"));
    QCOMPARE(male->item(1, CDlgSetRept::ColNo)->text(), QStringLiteral("2"));
    // R16 is a men's report and R18 a women's one, so each appears in one list only.
    QVERIFY(RowOf(male, "R16") >= 0);
    QCOMPARE(RowOf(female, "R16"), -1);
    QVERIFY(RowOf(female, "R18") >= 0);
    QCOMPARE(RowOf(male, "R18"), -1);
}

void TestCDlgSetRept::reportForBothSexesHasTwoIndependentFlags() {
    // R03 is in both lists; giving its two flags different values shows that each list reads its
    // own column.
    QVERIFY(Exec("update ReportList set IfShow_M=0, IfShow_F=-1 where ReportNo='R03'"));
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    QCOMPARE(Flag(dialog.MaleList(), "R03"), QStringLiteral("0"));
    QCOMPARE(Flag(dialog.FemaleList(), "R03"), QStringLiteral("1"));

    ClickCell(dialog.MaleList(), RowOf(dialog.MaleList(), "R03"), CDlgSetRept::ColIndicate);
    QCOMPARE(Flag(dialog.MaleList(), "R03"), QStringLiteral("1"));
    QCOMPARE(Flag(dialog.FemaleList(), "R03"), QStringLiteral("1"));
    ClickCell(dialog.FemaleList(), RowOf(dialog.FemaleList(), "R03"), CDlgSetRept::ColIndicate);
    dialog.SaveButton()->click();
    // The men's flag, set by the first click, is stored as -1; the women's flag, cleared by the
    // second click, is stored as 0.
    QCOMPARE(StoredFlags("R03"), QStringLiteral("-1,0"));
}

void TestCDlgSetRept::clickInIndicateTogglesTheFlag() {
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* list = dialog.FemaleList();
    // Row 4 of the women's list starts set in the seed data.
    QCOMPARE(list->item(4, CDlgSetRept::ColIndicate)->text(), QStringLiteral("1"));
    ClickCell(list, 4, CDlgSetRept::ColIndicate);
    QCOMPARE(list->item(4, CDlgSetRept::ColIndicate)->text(), QStringLiteral("0"));
    ClickCell(list, 4, CDlgSetRept::ColIndicate);
    QCOMPARE(list->item(4, CDlgSetRept::ColIndicate)->text(), QStringLiteral("1"));
    // Clicks in the other columns change nothing.
    ClickCell(list, 4, CDlgSetRept::ColNo);
    ClickCell(list, 4, CDlgSetRept::ColName);
    QCOMPARE(list->item(4, CDlgSetRept::ColIndicate)->text(), QStringLiteral("1"));
    // A row far down the list is reached by scrolling and toggles the same way.
    const int last = list->rowCount() - 1;
    ClickCell(list, last, CDlgSetRept::ColIndicate);
    QCOMPARE(list->item(last, CDlgSetRept::ColIndicate)->text(), QStringLiteral("0"));
}

// Without a mouse: the men's list has the focus first, arrows choose a row, Space ticks or
// clears it, Tab goes on to the women's list, Alt+S saves.
void TestCDlgSetRept::keysTickReportsInBothLists() {
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    QTableWidget* male = dialog.MaleList();
    QTableWidget* female = dialog.FemaleList();
    QCOMPARE(QApplication::focusWidget(), male);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(male, Qt::Key_Down);
    // Four Down presses from row 0 land on row 4.
    QCOMPARE(male->currentRow(), 4);
    const QString maleReport = male->item(4, CDlgSetRept::ColReportNo)->text();
    QTest::keyClick(male, Qt::Key_Space);
    QCOMPARE(Flag(male, maleReport), QStringLiteral("0"));
    QTest::keyClick(male, Qt::Key_Space);
    QTest::keyClick(male, Qt::Key_Space);
    // Three presses in all: set, then clear, set and clear again.
    QCOMPARE(Flag(male, maleReport), QStringLiteral("0"));

    QTest::keyClick(male, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), female);
    // Tab enters the women's list at its first row.
    QCOMPARE(female->currentRow(), 0);
    const QString femaleReport = female->item(0, CDlgSetRept::ColReportNo)->text();
    QTest::keyClick(female, Qt::Key_Space);
    QCOMPARE(Flag(female, femaleReport), QStringLiteral("0"));

    QTest::keyClick(female, Qt::Key_S, Qt::AltModifier);
    // QTRY waits because the Alt+S mnemonic clicks Save after the key event has returned.
    QTRY_COMPARE(m_env->sink.messages, std::vector<std::string>{kSaveSuccessfully});
    QCOMPARE(Value("select IfShow_M from ReportList where ReportNo=?", {maleReport.toStdString()}),
             hv::DbValue(0));
    QCOMPARE(
        Value("select IfShow_F from ReportList where ReportNo=?", {femaleReport.toStdString()}),
        hv::DbValue(0));
}

void TestCDlgSetRept::saveWritesEveryFlagAndStaysOpen() {
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    ClickCell(dialog.MaleList(), RowOf(dialog.MaleList(), "R16"), CDlgSetRept::ColIndicate);
    ClickCell(dialog.FemaleList(), RowOf(dialog.FemaleList(), "R22"), CDlgSetRept::ColIndicate);
    // Flags changed elsewhere meanwhile are overwritten with what the window shows, but
    // the women's flag of a men's report is not the window's to write.
    QVERIFY(Exec("update ReportList set IfShow_M=0, IfShow_F=0"));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_env->sink.messages, std::vector<std::string>{kSaveSuccessfully});
    // R16's men's flag is cleared as shown; its women's flag keeps the 0 just written outside the
    // window.
    QCOMPARE(StoredFlags("R16"), QStringLiteral("0,0"));
    QCOMPARE(StoredFlags("R22"), QStringLiteral("0,0"));
    // R01, shown set in both lists, gets both flags back.
    QCOMPARE(StoredFlags("R01"), QStringLiteral("-1,-1"));
    // Every men's-list row except R16 is written back as set.
    QCOMPARE(Value("select count(*) from ReportList where IfShow_M<0"),
             hv::DbValue(int(SeedCount("M")) - 1));
    QCOMPARE(Value("select count(*) from ReportList where IfShow_F<0"),
             hv::DbValue(int(SeedCount("F")) - 1));

    // Saving again without changes rewrites the same flags and says so again. (A mnemonic
    // clicks its button a moment after the key.)
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    // Two identical messages, one per save.
    QTRY_COMPARE(m_env->sink.messages, std::vector<std::string>(2, kSaveSuccessfully));
    QCOMPARE(StoredFlags("R16"), QStringLiteral("0,0"));
    QVERIFY(dialog.isVisible());
}

void TestCDlgSetRept::failedSaveShowsNoSuccess() {
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    // Clears every shown flag directly through the items, without clicks.
    for (QTableWidget* list : {dialog.MaleList(), dialog.FemaleList()})
        for (int row = 0; row < list->rowCount(); ++row)
            list->item(row, CDlgSetRept::ColIndicate)->setText(QStringLiteral("0"));
    // Only the update of R05 is refused.
    QVERIFY(FailUpdatesWhere("ReportList", "NEW.ReportNo='R05'"));
    dialog.SaveButton()->click();
    QCOMPARE(m_env->sink.messages.size(), size_t(1));
    QVERIFY(Utf8(m_env->sink.messages[0]).contains(QStringLiteral("row is locked for this test")));
    // R04 was written before the refusal and stays written, while R06 was never reached: the save
    // stops at the failing row without undoing the rows before it.
    QCOMPARE(StoredFlags("R04"), QStringLiteral("0,-1"));
    QCOMPARE(StoredFlags("R06"), QStringLiteral("-1,-1"));
    // The choices stay on screen, so saving again once the row is free writes them all.
    QCOMPARE(Flag(dialog.MaleList(), "R06"), QStringLiteral("0"));
    // RefuseUpdate is the trigger that FailUpdatesWhere installed.
    QVERIFY(Exec("drop trigger RefuseUpdate"));
    dialog.SaveButton()->click();
    QCOMPARE(m_env->sink.messages.back(), kSaveSuccessfully);
    // Every flag the window shows is now clear; only the other sex's flag of the men's and
    // women's reports is still set.
    const std::size_t singleSex = hv::SeedReports().size() - SeedCount("A");
    QCOMPARE(Value("select count(*) from ReportList where IfShow_M<0 or IfShow_F<0"),
             hv::DbValue(int(singleSex)));
}

void TestCDlgSetRept::exitAndEscapeStoreNothing() {
    // Runs once with Exit and once with Escape, each time with a fresh dialog.
    for (bool escape : {false, true}) {
        CDlgSetRept dialog;
        QVERIFY(ShowActive(dialog));
        ClickCell(dialog.MaleList(), 0, CDlgSetRept::ColIndicate);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.ExitButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // No flag is stored as clear, so the click on row 0 was thrown away.
        QCOMPARE(Value("select count(*) from ReportList where IfShow_M=0"), hv::DbValue(0));
    }
    // Neither way out raises a message.
    QVERIFY(m_env->sink.messages.empty());
}

void TestCDlgSetRept::unavailableDatabaseKeepsTheWindowAway() {
    // Without a database the constructor fails to load and the dialog never shows.
    m_env->RemoveDatabase();
    CDlgSetRept dialog;
    QVERIFY(!dialog.IsLoaded());
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_env->sink.messages, std::vector<std::string>{kConnectionError});
}

// Every report name can be read whole, on a screen 1366 x 768 too: the name column grows
// to the longest name, alike in both lists, and a name longer than it grows to shows whole
// in its tool tip.
void TestCDlgSetRept::reportNamesAreNeverCut() {
    const QString longName =
        QStringLiteral("Cardiovascular and Cerebrovascular Function (Extended)");
    // Long enough that the column cannot grow to fit it, so the tool tip path is tested.
    const QString endless = QStringLiteral("A report whose name goes on ") + QString(60, u'x');
    QVERIFY(
        Exec("update ReportList set ReportName=? where ReportNo='R01'", {longName.toStdString()}));
    QVERIFY(
        Exec("update ReportList set ReportName=? where ReportNo='R02'", {endless.toStdString()}));
    CDlgSetRept dialog;
    QVERIFY(ShowActive(dialog));
    for (QTableWidget* list : {dialog.MaleList(), dialog.FemaleList()}) {
        // Both lists share one name column width.
        QCOMPARE(list->columnWidth(CDlgSetRept::ColName),
                 dialog.MaleList()->columnWidth(CDlgSetRept::ColName));
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(ReadableCellText(list, row, CDlgSetRept::ColName),
                     list->item(row, CDlgSetRept::ColName)->text());
        // The list is wide enough for every column plus its frame on both sides, so no column is
        // clipped.
        QVERIFY(list->width() >= list->horizontalHeader()->length() + 2 * list->frameWidth());
    }
    QCOMPARE(
        ReadableCellText(dialog.MaleList(), RowOf(dialog.MaleList(), "R01"), CDlgSetRept::ColName),
        longName);
    // The dialog must still fit the small screen in both directions.
    QVERIFY(dialog.width() <= kSmallScreenWidth);
    QVERIFY(dialog.height() <= kSmallScreenHeight);
    SaveScreenshot(dialog, QStringLiteral("report-setting"));
    // Hides any tool tip still showing before the next test.
    QToolTip::hideText();
}

QTEST_MAIN(TestCDlgSetRept)
#include "tst_settingsRept.moc"
