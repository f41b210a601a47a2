/*
 * Qt Test cases for the person search dialog CEditSearch, run against a test installation set up
 * afresh for each case. init() fills one group with three persons whose ids the cases compare
 * against the dialog's hidden id column and its m_ExamerID result. The cases drive the dialog only
 * through child widgets found by object name, typing with SetText and pressing buttons with Click.
 * Where the dialog must be running modally, the steps are handed to Drive and take effect once
 * exec() is called. m_sink collects any message the dialog reports, and most cases expect it to
 * stay empty.
 */
#include "PersonsUiSupport.h"
#include "ui/persons/CEditSearch.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace persons_ui;

namespace {

// Collects the text of every column of one row, putting an empty string where a cell has no item,
// so rows compare whole against a QStringList.
QStringList Row(const QTableWidget& list, int row) {
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column)
        cells << (list.item(row, column) ? list.item(row, column)->text() : QString());
    return cells;
}

// Reads column 2, the name column, of every row in display order; each row is expected to have an
// item there.
QStringList Names(const QTableWidget& list) {
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names << list.item(row, 2)->text();
    return names;
}

// The point is in viewport coordinates, as visualItemRect and viewport()->height() give them.
void DoubleClick(QTableWidget& list, QPoint at) {
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestCEditSearch : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The installation comes first because the persons added below go into it.
        m_install = std::make_unique<hv::test::TestInstallation>();
        m_sink = std::make_unique<hv::test::RecordingSink>();
        const int group = AddGroup("G");
        // Dee is added last, so she has the highest id; the "newest first" order puts her before
        // Ann.
        m_ann = AddPerson(group, "Ann Smith", false, {{"Mobile", "0170 1"}});
        m_bob = AddPerson(group, "Bob O'Brien", true, {{"Height", "181"}, {"Weight", "80"}});
        m_dee = AddPerson(group, "Dee Smith", false, {{"Height", "170.0"}});
    }
    void cleanup() {
        // The sink is released before the installation, the reverse of the order in which init()
        // created them.
        m_sink.reset();
        m_install.reset();
    }

    void listsMatchesNewestFirstWithTheirColumns();
    void searchesBySexAloneAndByAQuotedName();
    void noConditionKeepsThePreviousResultsAndClearEmptiesAll();
    void selectPicksTheSelectedRowOnly();
    void doubleClickPicksTheRowOrNobody();
    void enterSearchesAndANamelessResultSaysSo();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    int m_ann = 0, m_bob = 0, m_dee = 0;
};

void TestCEditSearch::listsMatchesNewestFirstWithTheirColumns() {
    CEditSearch dialog;
    SetText(dialog, "name", QStringLiteral("Smith"));
    Click(dialog, "searchButton");
    QTableWidget& list = *dialog.ResultList();
    // "Smith" matches part of a name: Ann Smith and Dee Smith match, Bob O'Brien does not.
    QCOMPARE(list.rowCount(), 2);
    // Column 0 is a running number starting at 1, and column 1 is the person id. Height and weight
    // carry their units, and the last column is the mobile number, empty for Dee. The values not
    // passed in init() come from AddPerson.
    QCOMPARE(Row(list, 0), QStringList({"1", QString::number(m_dee), "Dee Smith", "F", "1980-05-17",
                                        "170.0 cm", "63 kg", ""}));
    QCOMPARE(Row(list, 1).at(0), QStringLiteral("2"));
    // Ann's mobile number, given in init(), lands in the last column of the second row.
    QCOMPARE(Row(list, 1).at(7), QStringLiteral("0170 1"));
    // The id column is only hidden, so tests and the dialog can still read it.
    QVERIFY(list.isColumnHidden(1));
    QCOMPARE(list.horizontalHeaderItem(2)->text(), QStringLiteral("Name"));
    QCOMPARE(list.horizontalHeaderItem(6)->text(), QStringLiteral("Weight"));
    QVERIFY(m_sink->messages.empty());
}

void TestCEditSearch::searchesBySexAloneAndByAQuotedName() {
    CEditSearch dialog;
    Child<QRadioButton>(dialog, "female")->setChecked(true);
    Click(dialog, "searchButton");
    // A sex button alone is a full condition: both women are listed, newest first.
    QCOMPARE(Names(*dialog.ResultList()), QStringList({"Dee Smith", "Ann Smith"}));

    // Clear is needed between searches, or the previous female choice and text would still apply.
    Click(dialog, "clearButton");
    Child<QRadioButton>(dialog, "male")->setChecked(true);
    // The apostrophe in the search text must match literally.
    SetText(dialog, "name", QStringLiteral("O'Br"));
    Click(dialog, "searchButton");
    QCOMPARE(Names(*dialog.ResultList()), QStringList({"Bob O'Brien"}));

    Click(dialog, "clearButton");
    SetText(dialog, "height", QStringLiteral("170"));
    Click(dialog, "searchButton");
    // Ann's height is stored as "170"; Dee's "170.0" is another text.
    QCOMPARE(Names(*dialog.ResultList()), QStringList({"Ann Smith"}));
    QVERIFY(m_sink->messages.empty());
}

void TestCEditSearch::noConditionKeepsThePreviousResultsAndClearEmptiesAll() {
    CEditSearch dialog;
    SetText(dialog, "company", QStringLiteral("x"));
    SetText(dialog, "name", QStringLiteral("Ann"));
    // Clear empties the company field typed before it, so only the name typed afterwards applies.
    Click(dialog, "clearButton");
    SetText(dialog, "name", QStringLiteral("Ann"));
    Click(dialog, "searchButton");
    QCOMPARE(dialog.ResultList()->rowCount(), 1);
    // With every field empty there is no condition: the search leaves the earlier result of one
    // row in place.
    SetText(dialog, "name", QString());
    Click(dialog, "searchButton");
    QCOMPARE(Names(*dialog.ResultList()), QStringList({"Ann Smith"}));

    Child<QRadioButton>(dialog, "female")->setChecked(true);
    Click(dialog, "clearButton");
    // Clear empties the result list as well as every field and radio button.
    QCOMPARE(dialog.ResultList()->rowCount(), 0);
    QVERIFY(!Child<QRadioButton>(dialog, "female")->isChecked());
    QVERIFY(!Child<QRadioButton>(dialog, "male")->isChecked());
    QVERIFY(Child<QLineEdit>(dialog, "company")->text().isEmpty());
}

void TestCEditSearch::selectPicksTheSelectedRowOnly() {
    CEditSearch dialog;
    auto driver = Drive<CEditSearch>([&](CEditSearch& d) {
        SetText(d, "name", QStringLiteral("Smith"));
        Click(d, "searchButton");
        Click(d, "selectButton"); // nothing selected yet
        QVERIFY(d.isVisible());
        // Row 1 is Ann, because Dee, the newer one, is listed first.
        d.ResultList()->selectRow(1);
        Click(d, "selectButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_ExamerID, m_ann);
}

void TestCEditSearch::doubleClickPicksTheRowOrNobody() {
    CEditSearch onRow;
    auto first = Drive<CEditSearch>([&](CEditSearch& d) {
        SetText(d, "name", QStringLiteral("Bob"));
        Click(d, "searchButton");
        QTableWidget& list = *d.ResultList();
        // The centre of the name cell of the only row, which is Bob's.
        DoubleClick(list, list.visualItemRect(list.item(0, 2)).center());
    });
    QCOMPARE(onRow.exec(), int(QDialog::Accepted));
    QCOMPARE(onRow.m_ExamerID, m_bob);

    CEditSearch offRows;
    auto second = Drive<CEditSearch>([&](CEditSearch& d) {
        SetText(d, "name", QStringLiteral("Bob"));
        Click(d, "searchButton");
        QTableWidget& list = *d.ResultList();
        // Near the bottom of the viewport, below the single row: the dialog still closes as
        // accepted, but with id 0.
        DoubleClick(list, QPoint(30, list.viewport()->height() - 5));
    });
    QCOMPARE(offRows.exec(), int(QDialog::Accepted));
    QCOMPARE(offRows.m_ExamerID, 0);
}

void TestCEditSearch::enterSearchesAndANamelessResultSaysSo() {
    // The name contains letters outside ASCII, to test case-insensitive matching on them.
    AddPerson(AddGroup("H"), "Åsa Öberg", false);
    CEditSearch dialog;
    auto driver = Drive<CEditSearch>([&](CEditSearch& d) {
        auto* status = Child<QLabel>(d, "searchStatus");
        SetText(d, "name", QStringLiteral("öBERG"));
        // Return in the name field starts a search instead of closing the dialog, as the
        // visibility check below shows.
        QTest::keyClick(Child<QLineEdit>(d, "name"), Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(Names(*d.ResultList()), QStringList({"Åsa Öberg"}));
        // A search that finds someone leaves the status label empty.
        QVERIFY(status->text().isEmpty());

        SetText(d, "name", QStringLiteral("Nobody"));
        // Key_Enter, the keypad key, behaves like Return.
        QTest::keyClick(Child<QLineEdit>(d, "name"), Qt::Key_Enter);
        QCOMPARE(d.ResultList()->rowCount(), 0);
        QCOMPARE(status->text(), QStringLiteral("No tested person matches."));
        Click(d, "clearButton");
        QVERIFY(status->text().isEmpty());

        // Enter in the list picks the selected row.
        SetText(d, "name", QStringLiteral("smith"));
        QTest::keyClick(Child<QLineEdit>(d, "name"), Qt::Key_Return);
        QCOMPARE(Names(*d.ResultList()), QStringList({"Dee Smith", "Ann Smith"}));
        d.ResultList()->setFocus();
        d.ResultList()->selectRow(1);
        QTest::keyClick(d.ResultList(), Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Handled() confirms the driven steps actually ran before exec() returned.
    QVERIFY(driver->Handled());
    QCOMPARE(dialog.m_ExamerID, m_ann);
    QVERIFY(m_sink->messages.empty());
}

QTEST_MAIN(TestCEditSearch)
#include "tst_CEditSearch.moc"
