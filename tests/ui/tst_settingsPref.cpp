/*
 * Drives the preferences dialog through Qt Test and checks both what it shows and what it writes.
 * It covers three yes/no switches kept in the SetValue row, and a language kept in the station
 * settings file under [General]. Each test gets its own Environment from init, which cleanup drops
 * again. Results are read back through the helpers below or the Exec and Value queries. Messages
 * the dialog raises are checked through the environment's sink.
 */
#include "Screenshots.h"
#include "SettingsTestSupport.h"
#include "common/StationSettings.h"
#include "data/OperatorTexts.h"
#include "settings/SettingsRow.h"
#include "ui/settings/CDlgSetPref.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace settings_test;

namespace {

// Expected text of the one message the dialog raises when the database cannot be opened.
const std::string kConnectionError = "Database connection error!";

// The six radios as a string: "1" checked, "0" not, in the order Yes No Yes No Graph Text.
QString RadioStates(const CDlgSetPref& dialog) {
    // Built one character per radio so a whole dialog state compares as one string; for example,
    // switches 1,0,0 read "100101".
    QString states;
    for (QRadioButton* radio : {dialog.StandardYes(), dialog.StandardNo(), dialog.DescriptionYes(),
                                dialog.DescriptionNo(), dialog.GraphMode(), dialog.TextMode()})
        states += radio->isChecked() ? u'1' : u'0';
    return states;
}

// Reads the three switches from the SetValue row as "standard,description,canChu"; the result is
// empty when the database or the query cannot be opened.
QString StoredSwitches() {
    hv::CAdoDb db;
    if (!db.Open() ||
        !db.OpenRecordset("select ReportStandard,ReportShuoMing,IfCanChu from SetValue"))
        return {};
    return QStringLiteral("%1,%2,%3")
        .arg(db.Field(0).AsInt64())
        .arg(db.Field(1).AsInt64())
        .arg(db.Field(2).AsInt64());
}

} // namespace

class TestCDlgSetPref : public QObject {
    Q_OBJECT

private slots:
    // Each test builds its own Environment here, and cleanup destroys it before the next test
    // builds another.
    void init() { m_env = std::make_unique<Environment>(); }
    void cleanup() { m_env.reset(); }

    void captionsAndButtons();
    void showsStoredSwitches_data();
    void showsStoredSwitches();
    void okStoresTheChoicesAndCloses();
    void exitStoresNothing();
    void keys_data();
    void keys();
    void emptySettingsTable();
    void failedUpdateKeepsTheWindowOpen();
    void unavailableDatabaseKeepsTheWindowAway();
    void languageChoice_data();
    void languageChoice();
    void unchangedLanguageWritesNothing();
    void languageNotWrittenKeepsTheWindowOpen();

private:
    std::unique_ptr<Environment> m_env;
};

void TestCDlgSetPref::captionsAndButtons() {
    CDlgSetPref dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.StandardYes()->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.DescriptionNo()->text(), QStringLiteral("No"));
    QCOMPARE(dialog.GraphMode()->text(), QStringLiteral("Graph"));
    QCOMPARE(dialog.TextMode()->text(), QStringLiteral("Text"));
    QCOMPARE(dialog.OkButton()->text(), QStringLiteral("OK(&O)"));
    // OK being the default button is what lets Enter accept the dialog in keys().
    QVERIFY(dialog.OkButton()->isDefault());
    // Collects every label's text so the checks below depend neither on the labels' order nor on
    // their object names.
    const QStringList labels = [&] {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    QVERIFY(labels.contains(QStringLiteral("Whether to display the\nreport reference:")));
    QVERIFY(labels.contains(QStringLiteral("Whether to display report\nparameter description:")));
    QVERIFY(labels.contains(QStringLiteral("Report abnormal results\nDisplay Mode:")));
    QVERIFY(labels.contains(QStringLiteral("&Language:")));
    QVERIFY(labels.contains(QStringLiteral("The language changes at the next start.")));
    QVERIFY(ShowActive(dialog));
    SaveScreenshot(dialog, QStringLiteral("preferences"));
}

void TestCDlgSetPref::showsStoredSwitches_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("description");
    QTest::addColumn<int>("canChu");
    QTest::addColumn<QString>("radios");
    // Any nonzero value selects Yes or Graph: -1 and 1 both check the first radio of their pair,
    // while 0 checks the second.
    QTest::newRow("0,-1,1 is No Yes Graph") << 0 << -1 << 1 << QStringLiteral("011010");
    QTest::newRow("1,0,0 is Yes No Text") << 1 << 0 << 0 << QStringLiteral("100101");
    // 65536 and -65536 have zero low 16 bits, so they read as No and Text; 65537 leaves 1 and
    // reads as Yes.
    QTest::newRow("only the low 16 bits count")
        << 65536 << 65537 << -65536 << QStringLiteral("011001");
}

void TestCDlgSetPref::showsStoredSwitches() {
    QFETCH(int, standard);
    QFETCH(int, description);
    QFETCH(int, canChu);
    QFETCH(QString, radios);
    // The values go in as bound parameters, replacing whatever the Environment stored.
    QVERIFY(Exec("update SetValue set ReportStandard=?,ReportShuoMing=?,IfCanChu=?",
                 {standard, description, canChu}));
    CDlgSetPref dialog;
    QVERIFY(dialog.IsLoaded());
    QCOMPARE(RadioStates(dialog), radios);
    // A row that loads cleanly raises no message.
    QVERIFY(m_env->sink.messages.empty());
}

void TestCDlgSetPref::okStoresTheChoicesAndCloses() {
    // MachineLM gets a known value only to prove that OK writes just the three switch columns and
    // leaves the rest of the row alone.
    QVERIFY(Exec("update SetValue set ReportStandard=0,ReportShuoMing=-1,IfCanChu=0,MachineLM=12"));
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    QTest::mouseClick(dialog.StandardYes(), Qt::LeftButton);
    QTest::mouseClick(dialog.DescriptionNo(), Qt::LeftButton);
    QTest::mouseClick(dialog.GraphMode(), Qt::LeftButton);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // A chosen radio is stored as 1 or 0, not as the -1 the row held before.
    QCOMPARE(StoredSwitches(), QStringLiteral("1,0,1"));
    QCOMPARE(Value("select MachineLM from SetValue"), hv::DbValue(12));
    QVERIFY(m_env->sink.messages.empty());
}

void TestCDlgSetPref::exitStoresNothing() {
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    // Taken after the window is shown, so the comparison covers only what Exit might write.
    const QString before = StoredSwitches();
    dialog.StandardNo()->click();
    dialog.GraphMode()->click();
    dialog.ExitButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(StoredSwitches(), before);
}

void TestCDlgSetPref::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");
    // With Enter, StandardNo stores 0, the untouched description switch stays 1 and GraphMode
    // stores 1.
    QTest::newRow("Enter is OK") << int(Qt::Key_Return) << int(QDialog::Accepted)
                                 << QStringLiteral("0,1,1");
    // Escape writes nothing, so the row still reads as the Environment left it.
    QTest::newRow("Escape is Exit")
        << int(Qt::Key_Escape) << int(QDialog::Rejected) << QStringLiteral("1,1,0");
}

void TestCDlgSetPref::keys() {
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(QString, stored);
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    dialog.StandardNo()->click();
    dialog.GraphMode()->click();
    // -1 is neither Accepted nor Rejected, so the comparison proves the key itself ended the
    // dialog.
    dialog.setResult(-1);
    QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(dialog.result(), result);
    QCOMPARE(StoredSwitches(), stored);
}

// Without a settings row the radios start clear. OK cannot store anything then: it says so
// and the window stays open, instead of closing as if the choices had been kept.
void TestCDlgSetPref::emptySettingsTable() {
    QVERIFY(Exec("delete from SetValue"));
    CDlgSetPref dialog;
    QVERIFY(dialog.IsLoaded());
    QCOMPARE(RadioStates(dialog), QStringLiteral("000000"));
    QVERIFY(ShowActive(dialog));
    dialog.GraphMode()->click();
    dialog.OkButton()->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_env->sink.messages,
             std::vector<std::string>{std::string(hv::texts::kSettingsRowMissing)});
    QVERIFY(dialog.GraphMode()->isChecked());
    // OK does not insert the missing row either.
    QCOMPARE(Value("select count(*) from SetValue"), hv::DbValue(0));
}

void TestCDlgSetPref::failedUpdateKeepsTheWindowOpen() {
    // The condition "1" holds for every row, so any update of SetValue is refused with the
    // helper's message.
    QVERIFY(FailUpdatesWhere("SetValue", "1"));
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    dialog.TextMode()->click();
    dialog.StandardNo()->click();
    dialog.OkButton()->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_env->sink.messages.size(), size_t(1));
    QVERIFY(Utf8(m_env->sink.messages[0]).contains(QStringLiteral("row is locked for this test")));
    // Both choices stay as picked, so OK can be tried again.
    QVERIFY(dialog.StandardNo()->isChecked());
    QVERIFY(dialog.TextMode()->isChecked());
}

void TestCDlgSetPref::unavailableDatabaseKeepsTheWindowAway() {
    // Without a database the constructor already fails to load and reports the connection error
    // once.
    m_env->RemoveDatabase();
    CDlgSetPref dialog;
    QVERIFY(!dialog.IsLoaded());
    // exec returns Rejected at once instead of showing the window.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_env->sink.messages, std::vector<std::string>{kConnectionError});
}

void TestCDlgSetPref::languageChoice_data() {
    QTest::addColumn<QString>("setting"); // empty: halvoret.ini has none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("stored");
    // Each row picks an entry other than the one shown, because an unchanged choice writes
    // nothing. The picks show that the entries stand for en, de, es and zh_CN, in that order.
    QTest::newRow("none shows the language in use")
        << QString() << QStringLiteral("English") << 1 << QStringLiteral("de");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Deutsch") << 2
                            << QStringLiteral("es");
    QTest::newRow("Chinese, by its own name")
        << QStringLiteral("zh_CN") << QStringLiteral("\u4e2d\u6587(\u7b80\u4f53)") << 0
        << QStringLiteral("en");
    // A code with no entry falls back to the language in use, here English.
    QTest::newRow("an unknown code shows the language in use")
        << QStringLiteral("fr") << QStringLiteral("English") << 3 << QStringLiteral("zh_CN");
}

// The choice shows what halvoret.ini asks for; OK writes the one picked to [General].
void TestCDlgSetPref::languageChoice() {
    QFETCH(QString, setting);
    QFETCH(QString, shown);
    QFETCH(int, pick);
    QFETCH(QString, stored);
    std::string error;
    // When the setting is left empty, no Language key is written, so the dialog finds none.
    if (!setting.isEmpty())
        QVERIFY(hv::WriteStationSetting("General", "Language", setting.toStdString(), error));
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    QComboBox* choice = dialog.LanguageChoice();
    QCOMPARE(choice->currentText(), shown);
    QStringList names;
    for (int i = 0; i < choice->count(); ++i)
        names << choice->itemText(i);
    // The list holds these four entries, each named in its own language, whichever setting is
    // shown.
    QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                 QStringLiteral("Espa\u00f1ol"),
                                 QStringLiteral("\u4e2d\u6587(\u7b80\u4f53)")}));

    choice->setCurrentIndex(pick);
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(hv::ReadStationSetting("General", "Language"), stored.toStdString());
    QVERIFY(m_env->sink.messages.empty());
}

// A language left as it was shown is not pinned into halvoret.ini.
void TestCDlgSetPref::unchangedLanguageWritesNothing() {
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // std::nullopt means no Language key exists at all, not that it is empty.
    QCOMPARE(hv::ReadStationSetting("General", "Language"), std::nullopt);
}

// halvoret.ini cannot be replaced (a folder stands in its place): the reason shows, the
// window stays open and the switches are not stored either.
void TestCDlgSetPref::languageNotWrittenKeepsTheWindowOpen() {
    // A directory at the settings file's path makes writing that file fail.
    QVERIFY(std::filesystem::create_directory(hv::kStationSettingsFile));
    CDlgSetPref dialog;
    QVERIFY(ShowActive(dialog));
    const QString before = StoredSwitches();
    dialog.StandardNo()->click();
    dialog.GraphMode()->click();
    // Index 1 differs from the English shown, so OK has to write the language.
    dialog.LanguageChoice()->setCurrentIndex(1);
    dialog.OkButton()->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_env->sink.messages.size(), size_t(1));
    const QString message = Utf8(m_env->sink.messages[0]);
    const QString lead = QStringLiteral("The language could not be saved: ");
    // The lead must be followed by a non-blank reason; the whole message is printed if the check
    // fails.
    QVERIFY2(message.startsWith(lead) && !message.mid(lead.size()).trimmed().isEmpty(),
             qPrintable(message));
    // Compared with the state read after showing, so any partial write of the switches would show
    // up here.
    QCOMPARE(StoredSwitches(), before);
}

QTEST_MAIN(TestCDlgSetPref)
#include "tst_settingsPref.moc"
