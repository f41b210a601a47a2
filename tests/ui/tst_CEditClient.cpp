/*
 * Drives the person editor dialog (CEditClient) through its widgets and checks what it stores,
 * shows and reports. Each test builds a fresh installation, message sink and fixed clock in
 * init(), fills the dialog's fields by object name, and then presses Save, Enter or Exit. Most
 * tests run their steps through Drive while exec() runs, then check the result code, the sink's
 * messages and questions, and the Examer rows. Table-driven cases pair a _data function with its
 * test, and the tests that look at tool tips and drawn pixels show the dialog without running
 * exec().
 */
#include "PersonsUiSupport.h"
#include "Screenshots.h"
#include "common/Clock.h"
#include "data/OperatorTexts.h"
#include "persons/PersonRules.h"
#include "persons/PersonStore.h"
#include "ui/persons/CEditClient.h"
#include "ui/persons/EntryFields.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace persons_ui;

namespace {

// The exact message the sink must record when the database cannot be reached, whether before the
// dialog shows or at Save.
const std::string kConnectionError = "Database connection error!";

// 10 March 2024, 10:00.
std::chrono::system_clock::time_point Today() {
    // Gives 2024-03-10 as the dialog's "today", so a new birthday starts there and 2024-01-02 is
    // younger than one year.
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 10} + std::chrono::hours{10};
}

// Entries that pass every check (170 cm and 63 kg are inside the usual ranges), so a test can
// change one field and see only that field's effect. The group is left as the dialog picks it, so
// callers add one first unless a missing group is the point.
void FillValid(CEditClient& dialog) {
    SetText(dialog, "name", QStringLiteral("Ann"));
    Child<QDateEdit>(dialog, "birthday")->setDate(QDate(1980, 7, 15));
    SetText(dialog, "height", QStringLiteral("170"));
    SetText(dialog, "weight", QStringLiteral("63"));
}

} // namespace

// Each member is rebuilt in init() before every test function, so no test sees another's database
// file, messages or clock.
class TestCEditClient : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Some tests delete this installation's database file, so each test needs a new one.
        m_install = std::make_unique<hv::test::TestInstallation>();
        m_sink = std::make_unique<hv::test::RecordingSink>();
        // The scoped clock is built from this fixed clock, which is why the clock is created
        // first.
        m_clock = std::make_unique<hv::FixedClock>(Today());
        m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    }
    void cleanup() {
        // The scoped clock is released first, before the sink and the installation go, and the
        // clock itself is replaced by the next init().
        m_scopedClock.reset();
        m_sink.reset();
        m_install.reset();
    }

    // QtTest runs each of these tests once per row that the matching _data function adds, with the
    // columns read by QFETCH.
    void refusedEntriesKeepTheDialogOpenAsTyped_data();
    void refusedEntriesKeepTheDialogOpenAsTyped();
    void savesEveryFieldWithTheDerivedColumns();
    void presetGroupIsChosenAndEnterSaves();
    void editingShowsTheStoredPersonAndUpdatesItsRow();
    void withoutAGroupNothingIsSaved();
    void aMissingDatabaseCancelsBeforeShowing();
    void everyWayOfShowingLoadsThePerson();
    void aDatabaseLostBeforeSaveKeepsTheEntry();
    void refusedCharactersAreNamedAtTheField_data();
    void refusedCharactersAreNamedAtTheField();
    void implausibleMeasuresAreAskedAbout_data();
    void implausibleMeasuresAreAskedAbout();
    void aWholeDateTypedOverTheBirthdaySetsIt_data();
    void aWholeDateTypedOverTheBirthdaySetsIt();
    void aRefusedTypedBirthdayIsNotSaved();
    void selectedCapitalsKeepTheirMarks();

private:
    // Owns the database whose path the missing-database tests delete.
    std::unique_ptr<hv::test::TestInstallation> m_install;
    // Collects the messages and questions the dialog would show, and holds the answers it gives to
    // questions.
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
};

void TestCEditClient::refusedEntriesKeepTheDialogOpenAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString name = QStringLiteral("The name can not be null!");
    const QString birthday =
        QStringLiteral("The birthday is error(less than 1 years old can not be tested)!");
    const QString height = QStringLiteral("The height can not be null!");
    const QString weight = QStringLiteral("The weight can not be null!");
    // thisYear is under one year before the fixed today, so it trips the birthday check, and adult
    // passes it.
    const QDate adult(1980, 7, 15), thisYear(2024, 1, 2);
    auto row = [](const char* what, const char* n, QDate b, const char* h, const char* w,
                  const QString& m, const char* f) {
        QTest::newRow(what) << QString::fromUtf8(n) << b << QString::fromUtf8(h)
                            << QString::fromUtf8(w) << m << QString::fromUtf8(f);
    };
    // An empty name with a young birthday and zero measures reports only the name message. The
    // name is checked before anything else, and only one message is recorded.
    row("empty name first", "", thisYear, "0", "0", name, "name");
    row("a name of spaces", "   ", adult, "170", "63", name, "name");
    row("a name of tabs and wide blanks", "\t\xE3\x80\x80\xC2\xA0", adult, "170", "63", name,
        "name");
    // With a valid name, the young birthday is reported instead of the zero height, which shows
    // that the birthday is checked before the height.
    row("birthday before height", "Ann", thisYear, "0", "0", birthday, "birthday");
    // SetText places letters that typing would refuse, so the Save check itself must reject them;
    // the row also asserts they stay in the box.
    row("height of letters", "Ann", adult, "abc", "63", height, "height");
    row("height 0", "Ann", adult, "0", "63", height, "height");
    row("weight 0", "Ann", adult, "170", "0", weight, "weight");
}

void TestCEditClient::refusedEntriesKeepTheDialogOpenAsTyped() {
    QFETCH(QString, name);
    QFETCH(QDate, birthday);
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    AddGroup("Morning");
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        SetText(d, "name", name);
        Child<QDateEdit>(d, "birthday")->setDate(birthday);
        SetText(d, "height", height);
        SetText(d, "weight", weight);
        Click(d, "saveButton");
        // A refused entry leaves the dialog open with focus on the field named in the row, and
        // keeps the height and birthday as they were set.
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget()->objectName(), focus);
        QCOMPARE(Child<QLineEdit>(d, "height")->text(), height);
        QCOMPARE(Child<QDateEdit>(d, "birthday")->date(), birthday);
        Click(d, "exitButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(driver->Handled());
    QCOMPARE(m_sink->messages, std::vector<std::string>{message.toStdString()});
    // No row may reach the database, whichever field was refused.
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer"), 0L);
}

void TestCEditClient::savesEveryFieldWithTheDerivedColumns() {
    AddGroup("Morning");
    const int evening = AddGroup("Evening");
    // The quotes, apostrophe and %s check that the name is stored literally and not taken as SQL
    // or format text.
    const QString name = QString::fromUtf8("\xE6\x9D\x8E \"Lee\" O'Neil %s");
    const QString remark = QStringLiteral("first line\nsecond line");
    // A 5000-character address must come back unchanged, with no truncation.
    const QString address(5000, QLatin1Char('a'));
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        QCOMPARE(Child<QComboBox>(d, "group")->count(), 2);
        // Index 1 is Evening, as the later m_GroupID check confirms, so the saved group follows
        // the combo and not the default.
        Child<QComboBox>(d, "group")->setCurrentIndex(1);
        SetText(d, "name", name);
        Child<QRadioButton>(d, "female")->setChecked(true);
        Child<QDateEdit>(d, "birthday")->setDate(QDate(1985, 12, 31));
        // 160cm is stored as typed, yet the result is computed from 160 and 54, giving "Standard
        // body weight".
        SetText(d, "height", QStringLiteral("160cm")); // leading digits count
        SetText(d, "weight", QStringLiteral("54"));
        SetText(d, "telephone", QStringLiteral("555-0100"));
        SetText(d, "mobile", QStringLiteral("0170 222"));
        SetText(d, "email", QStringLiteral("lee@example.org"));
        SetText(d, "company", QStringLiteral("Acme"));
        SetText(d, "occupation", QStringLiteral("Nurse"));
        SetText(d, "address", address);
        Child<QPlainTextEdit>(d, "remark")->setPlainText(remark);
        Click(d, "saveButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(m_sink->messages.empty());
    QVERIFY(dialog.m_ExamerID > 0);
    QCOMPARE(dialog.m_GroupID, evening);

    hv::PersonRecord saved;
    QCOMPARE(hv::LoadPerson(dialog.m_ExamerID, saved), hv::ReadStatus::Found);
    QCOMPARE(saved.groupId, evening);
    QCOMPARE(QString::fromStdString(saved.name), name);
    QVERIFY(!saved.male);
    QCOMPARE(*saved.birthday, hv::ToOleDate({1985, 12, 31}));
    QCOMPARE(saved.height, std::string("160cm"));
    QCOMPARE(saved.weight, std::string("54"));
    // Result, BzHW, BzY and BzM are derived columns. BzY 1985 and BzM 12 come from the birthday,
    // and Result from height and weight.
    QCOMPARE(saved.result, std::string("Standard body weight"));
    QCOMPARE(saved.bzHW, std::string("QP"));
    QCOMPARE(saved.bzY, 1985);
    QCOMPARE(saved.bzM, 12);
    QCOMPARE(saved.telephone, std::string("555-0100"));
    QCOMPARE(saved.mobile, std::string("0170 222"));
    QCOMPARE(saved.email, std::string("lee@example.org"));
    QCOMPARE(saved.company, std::string("Acme"));
    QCOMPARE(saved.job, std::string("Nurse"));
    QCOMPARE(QString::fromStdString(saved.address), address);
    QCOMPARE(QString::fromStdString(saved.remark), remark);
    // Female is stored as Sex=0; the male case in the next test is stored as -1.
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer WHERE Sex=0"), 1L);
}

void TestCEditClient::presetGroupIsChosenAndEnterSaves() {
    AddGroup("Morning");
    const int evening = AddGroup("Evening");
    CEditClient dialog;
    // Setting m_GroupID before exec() preselects that group in the combo.
    dialog.m_GroupID = evening;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        QCOMPARE(Child<QComboBox>(d, "group")->currentText(), QStringLiteral("Evening"));
        QVERIFY(Child<QRadioButton>(d, "male")->isChecked());
        // A new person's birthday starts at today.
        QCOMPARE(Child<QDateEdit>(d, "birthday")->date(), QDate(2024, 3, 10));
        FillValid(d);
        // Return in the name field acts as Save, as the Accepted result shows.
        QTest::keyClick(Child<QLineEdit>(d, "name"), Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_GroupID, evening);
    // Male, the default radio button, is stored as Sex=-1, and 170 cm with 63 kg gives "Standard
    // body weight".
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer WHERE GroupID=? AND Sex=-1 AND "
                   "BzHW='QP' AND Result='Standard body weight'",
                   {evening}),
             1L);
}

void TestCEditClient::editingShowsTheStoredPersonAndUpdatesItsRow() {
    const int morning = AddGroup("Morning");
    const int evening = AddGroup("Evening");
    const int woman = AddPerson(evening, "Dana", false,
                                {{"Birthday", hv::ToOleDate({1990, 2, 3})},
                                 {"Height", "160"},
                                 {"Weight", "54"},
                                 {"Mobile", "0170"},
                                 {"Remark", "r1\nr2"}});
    // A null Sex must still load, and the dialog shows it as male.
    const int unknownSex = AddPerson(morning, "Sam", true, {{"Sex", nullptr}});

    CEditClient edit;
    edit.m_ExamerID = woman;
    edit.m_GroupID = evening;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        QCOMPARE(Child<QComboBox>(d, "group")->currentText(), QStringLiteral("Evening"));
        QCOMPARE(Child<QLineEdit>(d, "name")->text(), QStringLiteral("Dana"));
        QVERIFY(Child<QRadioButton>(d, "female")->isChecked());
        QVERIFY(!Child<QRadioButton>(d, "male")->isChecked());
        QCOMPARE(Child<QDateEdit>(d, "birthday")->date(), QDate(1990, 2, 3));
        QCOMPARE(Child<QLineEdit>(d, "height")->text(), QStringLiteral("160"));
        QCOMPARE(Child<QLineEdit>(d, "mobile")->text(), QStringLiteral("0170"));
        QCOMPARE(Child<QPlainTextEdit>(d, "remark")->toPlainText(), QStringLiteral("r1\nr2"));
        SetText(d, "weight", QStringLiteral("70"));
        // Moving to index 0 switches the person to Morning, and m_GroupID follows on return.
        Child<QComboBox>(d, "group")->setCurrentIndex(0);
        Click(d, "saveButton");
    });
    QCOMPARE(edit.exec(), int(QDialog::Accepted));
    QCOMPARE(edit.m_ExamerID, woman);
    QCOMPARE(edit.m_GroupID, morning);
    hv::PersonRecord saved;
    QCOMPARE(hv::LoadPerson(woman, saved), hv::ReadStatus::Found);
    QCOMPARE(saved.groupId, morning);
    // The same 160 cm at 70 kg now yields "Severe partial fat", so Result is derived again on
    // update.
    QCOMPARE(saved.result, std::string("Severe partial fat"));
    // Still two rows: editing updates the existing row rather than adding one.
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer"), 2L);

    CEditClient unknown;
    unknown.m_ExamerID = unknownSex;
    auto second = Drive<CEditClient>([&](CEditClient& d) {
        QVERIFY(Child<QRadioButton>(d, "male")->isChecked());
        Click(d, "exitButton");
    });
    QCOMPARE(unknown.exec(), int(QDialog::Rejected));
    QVERIFY(second->Handled());
}

void TestCEditClient::withoutAGroupNothingIsSaved() {
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        // With no groups at all the combo is empty, so valid entries still cannot be saved. Focus
        // goes to the combo and the no-group text is reported.
        QCOMPARE(Child<QComboBox>(d, "group")->count(), 0);
        FillValid(d);
        Click(d, "saveButton");
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("group"));
        Click(d, "exitButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(m_sink->messages, std::vector<std::string>{std::string(hv::texts::kNoGroupForPerson)});
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer"), 0L);
}

void TestCEditClient::aMissingDatabaseCancelsBeforeShowing() {
    std::filesystem::remove(m_install->databasePath());
    // Both a new person (0) and an id that was never stored are cancelled before loading.
    for (int examerId : {0, 5}) {
        // Cleared each round so each iteration must report exactly one connection error.
        m_sink->messages.clear();
        CEditClient dialog;
        dialog.m_ExamerID = examerId;
        auto driver = Drive<CEditClient>([](CEditClient& d) { d.reject(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The callback must not run: the dialog is rejected before it is ever shown.
        QVERIFY(!driver->Handled());
        QCOMPARE(m_sink->messages, std::vector<std::string>{kConnectionError});
    }
}

void TestCEditClient::everyWayOfShowingLoadsThePerson() {
    const int group = AddGroup("Morning");
    const int person = AddPerson(group, "Dana", false);
    for (const bool modeless : {false, true}) {
        CEditClient dialog;
        dialog.m_ExamerID = person;
        // Both open() and show() must load the person, not only exec().
        modeless ? dialog.show() : dialog.open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(Child<QLineEdit>(dialog, "name")->text(), QStringLiteral("Dana"));
        QVERIFY(Child<QRadioButton>(dialog, "female")->isChecked());
        dialog.reject();
    }
    // Without a database neither way shows the dialog; it ends with Cancel.
    std::filesystem::remove(m_install->databasePath());
    for (const bool modeless : {false, true}) {
        CEditClient dialog;
        dialog.m_ExamerID = person;
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        modeless ? dialog.show() : dialog.open();
        // Polled with QTRY because the rejection may arrive after show() or open() returns.
        QTRY_COMPARE(rejected.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Only the second loop reports; the first added nothing, so exactly two messages in all.
    QCOMPARE(m_sink->messages, std::vector<std::string>(2, kConnectionError));
}

void TestCEditClient::aDatabaseLostBeforeSaveKeepsTheEntry() {
    AddGroup("Morning");
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        FillValid(d);
        // Deleting the database after filling makes Save fail at writing, after every field check
        // has passed.
        std::filesystem::remove(m_install->databasePath());
        Click(d, "saveButton");
        QVERIFY(d.isVisible());
        QCOMPARE(Child<QLineEdit>(d, "name")->text(), QStringLiteral("Ann"));
        Click(d, "exitButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(m_sink->messages, std::vector<std::string>{kConnectionError});
    // No id is taken when the save fails, and the typed name stays for another try.
    QCOMPARE(dialog.m_ExamerID, 0);
}

// A character a box cannot take is not dropped without a word: the box keeps what it had
// and a tool tip at the box names the character.
void TestCEditClient::refusedCharactersAreNamedAtTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // A typed character that is refused leaves the box as it was and is named in the tip.
    QTest::addColumn<QString>("tip"); // empty: no tool tip
    auto digits = [](const char* c) {
        return QStringLiteral("Only whole numbers can be typed here; \"%1\" was not taken.")
            .arg(QString::fromUtf8(c));
    };
    QTest::newRow("weight with a point") << "weight"
                                         << "71.5"
                                         << "715" << digits(".");
    QTest::newRow("weight with a comma") << "weight"
                                         << "71,5"
                                         << "715" << digits(",");
    QTest::newRow("height with its unit") << "height"
                                          << "170cm"
                                          << "170" << digits("m");
    QTest::newRow("height with a sign") << "height"
                                        << "-5"
                                        << "5" << digits("-");
    QTest::newRow("digits only") << "height"
                                 << "170"
                                 << "170" << QString();
}

void TestCEditClient::refusedCharactersAreNamedAtTheField() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    AddGroup("Morning");
    CEditClient dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Looked up as a plain QWidget and read through the "text" property, so the same code serves
    // any field in the table.
    auto* box = Child<QWidget>(dialog, qPrintable(field));
    box->setFocus();
    // keyClicks sends one key at a time, so each character passes through the box's input
    // filtering.
    QTest::keyClicks(box, typed);
    QCOMPARE(box->property("text").toString(), text);
    // Polled because the tool tip may appear after the keys are handled; an empty tip means none
    // is shown.
    QTRY_COMPARE(ShownRefusal(box), tip);
    if (!tip.isEmpty())
        SaveScreenshot(dialog, QStringLiteral("editor-refuses-") + QTest::currentDataTag());
}

// Outside 30 - 250 cm and 2 - 400 kg the editor asks before it saves; No keeps the dialog
// open on the field asked about, Yes saves.
void TestCEditClient::implausibleMeasuresAreAskedAbout_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("focus");
    const QString height500 =
        QStringLiteral("The height is 500 cm, outside the usual 30 to 250 cm. Is this right?");
    const QString weight715 =
        QStringLiteral("The weight is 715 kg, outside the usual 2 to 400 kg. Is this right?");
    QTest::newRow("usual measures") << "170"
                                    << "63" << true << QString() << QString();
    // The bounds are inclusive: 30 cm and 2 kg, and 250 cm and 400 kg, ask nothing.
    QTest::newRow("the least usual") << "30"
                                     << "2" << true << QString() << QString();
    QTest::newRow("the most usual") << "250"
                                    << "400" << true << QString() << QString();
    QTest::newRow("500 cm, No") << "500"
                                << "63" << false << height500 << "height";
    QTest::newRow("500 cm, Yes") << "500"
                                 << "63" << true << height500 << QString();
    QTest::newRow("715 kg, No") << "170"
                                << "715" << false << weight715 << "weight";
    QTest::newRow("1 kg, Yes")
        << "170"
        << "1" << true
        << QStringLiteral("The weight is 1 kg, outside the usual 2 to 400 kg. Is this right?")
        << QString();
}

void TestCEditClient::implausibleMeasuresAreAskedAbout() {
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, focus);
    AddGroup("Morning");
    // The sink answers the dialog's question with this value: false is No, true is Yes.
    m_sink->answers = {answer};
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        FillValid(d);
        SetText(d, "height", height);
        SetText(d, "weight", weight);
        Click(d, "saveButton");
        // Only a No keeps the dialog open. Focus must then be on the field asked about, and the
        // typed weight must be unchanged.
        if (d.isVisible()) {
            QCOMPARE(d.focusWidget()->objectName(), focus);
            QCOMPARE(Child<QLineEdit>(d, "weight")->text(), weight);
            Click(d, "exitButton");
        }
    });
    const bool saved = dialog.exec() == QDialog::Accepted;
    QVERIFY(driver->Handled());
    QCOMPARE(saved, answer);
    // Exactly one question for an out-of-range row, and none inside the ranges.
    QCOMPARE(m_sink->questions, question.isEmpty()
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{question.toStdString()});
    QVERIFY(m_sink->messages.empty());
    // A row exists with these exact text values only when the save went through.
    QCOMPARE(Count("SELECT count(*) AS cnt FROM Examer WHERE Height=? AND Weight=?",
                   {height.toStdString(), weight.toStdString()}),
             saved ? 1L : 0L);
}

// With the whole birthday selected, a date typed key by key replaces the whole date; a date
// the calendar does not have is named and the box keeps its date.
void TestCEditClient::aWholeDateTypedOverTheBirthdaySetsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("tip");
    // The fixed today, which the birthday box starts at and keeps when a typed date is refused.
    const QDate start(2024, 3, 10);
    QTest::newRow("a whole date") << "1990-07-15" << QDate(1990, 7, 15) << QString();
    QTest::newRow("a leap day") << "2000-02-29" << QDate(2000, 2, 29) << QString();
    QTest::newRow("a day February does not have")
        << "1990-02-30" << start
        << QStringLiteral("1990-02-30 is not a date: the day does not exist.");
    QTest::newRow("half a date")
        << "1990-07" << start
        << QStringLiteral(
               "1990-07 is not a whole date; type it as yyyy-mm-dd, for example 1990-07-15.");
}

void TestCEditClient::aWholeDateTypedOverTheBirthdaySetsIt() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, tip);
    AddGroup("Morning");
    CEditClient dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* birthday = Child<QDateEdit>(dialog, "birthday");
    QCOMPARE(birthday->date(), QDate(2024, 3, 10));
    birthday->setFocus();
    // With everything selected, the typed text replaces the whole date rather than one section.
    QTest::keyClick(birthday, Qt::Key_A, Qt::ControlModifier); // select the whole date
    QTest::keyClicks(birthday, typed);
    // Leaving the box finishes the typing, and the date is checked then.
    QTest::keyClick(birthday, Qt::Key_Tab); // leave the box
    QCOMPARE(birthday->date(), date);
    // The box always shows its date as yyyy-MM-dd, including when it falls back to the start date.
    QCOMPARE(birthday->text(), date.toString(QStringLiteral("yyyy-MM-dd")));
    QTRY_COMPARE(ShownRefusal(birthday), tip);
    if (!tip.isEmpty())
        SaveScreenshot(dialog, QStringLiteral("editor-birthday-") + QTest::currentDataTag());
}

// Leaving the birthday for Save ends the typing: a date refused then is not saved as the date
// the box went back to.
void TestCEditClient::aRefusedTypedBirthdayIsNotSaved() {
    AddGroup("Morning");
    CEditClient dialog;
    auto driver = Drive<CEditClient>([&](CEditClient& d) {
        FillValid(d);
        auto* birthday = Child<QDateEdit>(d, "birthday");
        birthday->setFocus();
        QTest::keyClick(birthday, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(birthday, QStringLiteral("1990-02-30"));
        // Moving focus to Save first ends the birthday typing before the click, as a mouse click
        // would.
        Child<QWidget>(d, "saveButton")->setFocus(); // as a click on Save does first
        Click(d, "saveButton");
        QVERIFY(d.isVisible());
        // Save is refused even though the box went back to a valid date, and focus returns to the
        // birthday.
        QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("birthday"));
        QTRY_COMPARE(ShownRefusal(birthday),
                     QStringLiteral("1990-02-30 is not a date: the day does not exist."));
        // Once the date is set again, Save goes on.
        birthday->setDate(QDate(1990, 2, 28));
        Click(d, "saveButton");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    hv::PersonRecord saved;
    QCOMPARE(hv::LoadPerson(dialog.m_ExamerID, saved), hv::ReadStatus::Found);
    QCOMPARE(*saved.birthday, hv::ToOleDate({1990, 2, 28}));
}

// A selected name is drawn so that the marks of its capitals (the ring of "Å", the dots of
// "Ä") stay visible: drawn selected, they stand out from both the field's background and
// the selection, in rows above the top of a selected "A".
void TestCEditClient::selectedCapitalsKeepTheirMarks() {
    AddGroup("Morning");
    CEditClient dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = Child<QLineEdit>(dialog, "name");
    name->setFocus();
    // Returns the topmost row holding ink once the whole text is selected, or the image height
    // when no ink is found.
    auto inkRows = [&](const QString& text) {
        name->setText(text);
        name->selectAll();
        const QImage image = name->grab().toImage();
        const QColor base = name->palette().color(QPalette::Base);
        const QColor highlight = name->palette().color(QPalette::Highlight);
        // Ink must differ by more than 60 in lightness from both the base and the highlight.
        // Anti-aliased edges close to either colour therefore do not count.
        auto ink = [&](int x, int y) {
            const int lightness = image.pixelColor(x, y).lightness();
            return qAbs(lightness - base.lightness()) > 60 &&
                   qAbs(lightness - highlight.lightness()) > 60;
        };
        // The topmost row that holds ink: a pixel of neither the background nor the
        // highlight, in a column that is not the text cursor (a line through most rows).
        int top = image.height();
        for (int x = 0; x < image.width(); ++x) {
            int rows = 0, first = -1;
            for (int y = 0; y < image.height(); ++y)
                if (ink(x, y)) {
                    ++rows;
                    if (first < 0)
                        first = y;
                }
            // A column with ink in half or more of the rows is taken as the text cursor and
            // skipped. In a 30-row image, 20 ink rows are skipped and 10 are counted.
            if (rows > 0 && rows < image.height() / 2)
                top = std::min(top, first);
        }
        return top;
    };
    const int plain = inkRows(QStringLiteral("AAAA"));
    // Proves that plain selected A draws ink at all, so the comparisons below measure something.
    QVERIFY(plain < name->height());
    // The ring must add ink in rows strictly above the top of a selected A.
    QVERIFY2(inkRows(QString::fromUtf8("ÅÅÅÅ")) < plain, "the rings of selected Å vanish");
    QVERIFY2(inkRows(QString::fromUtf8("ÄÄÄÄ")) < plain, "the dots of selected Ä vanish");
}

// Makes main() run every private slot of this class as a test, with init() and cleanup() around
// each.
QTEST_MAIN(TestCEditClient)
#include "tst_CEditClient.moc"
