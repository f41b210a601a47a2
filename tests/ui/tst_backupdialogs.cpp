/*
 * Tests the manual backup and restore dialogs end to end. Each test queues the file name that
 * FileDialog will return, runs the dialog with exec, and presses Start from a ModalDriver callback
 * once the dialog shows. Work reports through the message sink, so results are read from
 * RecordingSink's messages, questions and answers, or, in one test, from real message boxes that
 * BoxAnswerer clicks. CountingRestore counts program ends instead of ending, and the live
 * database's bytes are compared before and after to prove that declined or failed restores change
 * nothing. Sealed archives add a key-file and passphrase dialog, answered by a second, nested
 * driver.
 */
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "backup/BackupKey.h"
#include "backup/DatabaseBackup.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "ui/app/GuiMessageSink.h"
#include "ui/backup/CDlgBackup.h"
#include "ui/backup/CDlgRestore.h"
#include "ui/backup/CDlgSealedKey.h"
#include "ui/widgets/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <minizip/unzip.h>

namespace fs = std::filesystem;

namespace {

// The texts below are compared word for word with what the dialogs send to the sink.
const std::string kBackupFinished = "Backup finished!";
const std::string kQuestion = "The database will be replaced, do you want to go on?";
const std::string kRestoreFinished =
    "Restore finished! The application will exit after you click the 'OK' button and restart "
    "the application please";

// The whole file as bytes, used to prove that the live database is unchanged byte for byte.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entry names of a zip archive, in order.
QStringList EntryNames(const fs::path& archive) {
    QStringList names;
    // A file that is not a zip gives null here, and the list is then empty.
    unzFile unzip = unzOpen64(archive.string().c_str());
    if (!unzip)
        return names;
    // Walks the entries in stored order until unzGoToNextFile no longer returns UNZ_OK at the end.
    for (int rc = unzGoToFirstFile(unzip); rc == UNZ_OK; rc = unzGoToNextFile(unzip)) {
        char name[256] = {};
        unzGetCurrentFileInfo64(unzip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        names << QString::fromUtf8(name);
    }
    unzClose(unzip);
    return names;
}

// Returns -1 when the database or the query cannot be opened, which is distinct from a count of 0.
int CountPersons(const std::string& name) {
    hv::CAdoDb db;
    if (!db.Open() || !db.OpenRecordset("SELECT count(*) AS cnt FROM Examer WHERE Name=?", {name}))
        return -1;
    return db.GetLong("cnt");
}

void AddPerson(const std::string& name) {
    hv::CAdoDb db;
    QVERIFY(db.Open());
    QVERIFY(db.AddRow("Examer", {{"GroupID", 1}, {"Name", name}, {"Sex", 0}}));
}

// Records, like the test sink, whether questions reached it off the GUI thread.
class ThreadNotingSink final : public hv::MessageSink {
public:
    // Installs itself as the sink and keeps the previous one, which the destructor puts back; it
    // must therefore end before the sink it wraps.
    explicit ThreadNotingSink(hv::test::RecordingSink& inner)
        : m_inner(inner), m_previous(hv::SetMessageSink(this)) {}
    ~ThreadNotingSink() override { hv::SetMessageSink(m_previous); }

    void ShowMessage(const std::string& text) override { m_inner.ShowMessage(text); }
    bool AskYesNo(const std::string& text) override {
        // Overwritten on every question, so it reflects the last one asked.
        askedOffTheGuiThread = QThread::currentThread() != qApp->thread();
        return m_inner.AskYesNo(text);
    }
    bool askedOffTheGuiThread = false;

private:
    hv::test::RecordingSink& m_inner;
    hv::MessageSink* m_previous;
};

// Answers the program's message boxes as they show, one button per box, in order, and
// notes their captions and texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> buttons)
        : m_buttons(std::move(buttons)) {
        // Polls every 5 ms; the nested event loop of an open box keeps the timer firing.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    QStringList captions;
    QStringList texts;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Answers at most one box per poll and does nothing once the buttons run out.
        if (!box || !box->isVisible() || m_buttons.isEmpty())
            return;
        captions << box->windowTitle();
        texts << box->text();
        // takeFirst removes the button, so the n-th box shown gets the n-th button.
        box->button(m_buttons.takeFirst())->click();
    }

    QList<QMessageBox::StandardButton> m_buttons;
    QTimer m_timer;
};

// The restore dialog, counting the ends of the program it asks for instead of ending it.
class CountingRestore final : public CDlgRestore {
public:
    int programEnds = 0;

protected:
    void EndProgram() override { ++programEnds; }
};

} // namespace

class TestBackupDialogs : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_install = std::make_unique<hv::test::TestInstallation>();
        m_sink = std::make_unique<hv::test::RecordingSink>();
        // The installation's database file, read before and after restores for byte comparisons.
        m_live = m_install->databasePath();
    }
    void cleanup() {
        m_sink.reset();
        m_install.reset();
    }

    void backupWritesTheArchiveAndSaysFinished();
    void cancellingTheFileDialogClosesTheBackupAtOnce();
    void failedBackupSaysWhyAndNeverFinished();
    void restoreAnsweredNoLeavesTheDatabaseAsItWas();
    void restoreAnsweredYesReplacesTheDatabaseAndEndsTheProgram();
    void rejectedArchiveIsReportedAndChangesNothing();
    void programsMessageBoxesAnswerTheWorker();
    void sealedRestoreAsksForKeyFileAndPassphrase();
    void sealedRestoreWithTheWrongPassphraseChangesNothing();
    void cancellingTheKeyQuestionClosesTheRestore();

private:
    // Presses Start on the dialog once it shows.
    static std::unique_ptr<ModalDriver> PressStartWhenShown() {
        return std::make_unique<ModalDriver>([](QWidget* modal) {
            auto* dialog = qobject_cast<BackupDialogBase*>(modal);
            QVERIFY(dialog);
            // The dialog must open with an empty bar, 0 out of kBarSteps, before Start is pressed.
            QCOMPARE(dialog->ProgressBar()->value(), 0);
            QCOMPARE(dialog->ProgressBar()->maximum(), BackupDialogBase::kBarSteps);
            dialog->StartButton()->click();
        });
    }

    // A backup of the database as it is now; then a person added that the backup lacks.
    fs::path ArchiveThenChange() {
        AddPerson("Saved");
        const fs::path archive = m_install->path() / "Saved.zip";
        // Made directly with BackupDatabase, without the dialog, so the archive holds the first
        // person and not the one added next.
        hv::BackupDatabase(m_live.string(), archive.string());
        AddPerson("Later");
        return archive;
    }

    // A sealed backup of the database as it is now (its key file and passphrase made
    // first); then a person added that the backup lacks.
    fs::path SealedArchiveThenChange() {
        // With the key made first, the backup below is the sealed archive that the tests expect.
        const hv::Outcome made = hv::MakeBackupKey(hv::ConfiguredDatabase(), KeyFile(), kKey);
        // A failure here is only logged; the test's own checks then fail.
        if (!made)
            qWarning() << made.message.c_str();
        AddPerson("Saved");
        const fs::path archive = m_install->path() / "Sealed.zip";
        hv::BackupDatabase(m_live.string(), archive.string());
        AddPerson("Later");
        return archive;
    }
    fs::path KeyFile() const { return m_install->path() / "backup.key"; }
    static constexpr const char* kKey = "the passphrase";

    // Presses Start on the restore dialog once it shows, then answers the key question that
    // Start opens with the key file (chosen through Browse...) and passphrase.
    std::unique_ptr<ModalDriver> StartAndAnswerKey(const std::string& passphrase, bool& asked) {
        // Nested drivers: the outer one presses Start, and the inner one answers the key dialog
        // that Start opens. The inner one is kept in m_keyDriver so that it outlives this
        // callback.
        return std::make_unique<ModalDriver>([this, passphrase, &asked](QWidget* modal) {
            auto* restore = qobject_cast<BackupDialogBase*>(modal);
            QVERIFY(restore);
            m_keyDriver = std::make_unique<ModalDriver>([this, passphrase, &asked](QWidget* w) {
                auto* ask = qobject_cast<CDlgSealedKey*>(w);
                QVERIFY(ask);
                asked = true;
                QCOMPARE(ask->windowTitle(), QStringLiteral("Sealed backup"));
                // OK stays disabled until both a key file and a passphrase are given.
                QVERIFY(!ask->OkButton()->isEnabled());
                FileDialog::setNextFileName(QString::fromStdString(KeyFile().string()));
                ask->BrowseButton()->click();
                QCOMPARE(ask->KeyFileEdit()->text(), QString::fromStdString(KeyFile().string()));
                QVERIFY(!ask->OkButton()->isEnabled());
                QCOMPARE(ask->PassphraseEdit()->echoMode(), QLineEdit::Password);
                // keyClicks types as a user would, so the edit's change signals are what enable
                // OK.
                QTest::keyClicks(ask->PassphraseEdit(), QString::fromStdString(passphrase));
                QVERIFY(ask->OkButton()->isEnabled());
                SaveScreenshot(*ask, QStringLiteral("sealed-backup-key"));
                ask->OkButton()->click();
            });
            restore->StartButton()->click();
        });
    }

    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    // Lives on the fixture because it is created inside a callback and must last until the key
    // dialog shows.
    std::unique_ptr<ModalDriver> m_keyDriver;
    fs::path m_live;
};

void TestBackupDialogs::backupWritesTheArchiveAndSaysFinished() {
    const fs::path archive = m_install->path() / "Chosen.zip";
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CDlgBackup dialog;
    QList<int> values;
    // Records every value the bar takes, so the test can check that it only rose.
    connect(dialog.ProgressBar(), &QProgressBar::valueChanged, [&values](int v) { values << v; });
    auto driver = PressStartWhenShown();

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QVERIFY(driver->Handled());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Backup"));
    // What the file dialog was asked for: the caption, the zip filter, and Backup.zip in the
    // current folder as the default.
    const FileDialog::Request& request = FileDialog::lastRequest();
    QCOMPARE(request.caption, QStringLiteral("Backup file to"));
    QCOMPARE(request.filter, QStringLiteral("Backup Files (*.zip)"));
    QCOMPARE(request.path, QDir::current().filePath(QStringLiteral("Backup.zip")));
    QCOMPARE(m_sink->messages, std::vector<std::string>{kBackupFinished});
    // The archive holds only the database file, under a single entry.
    QCOMPARE(EntryNames(archive), QStringList{QStringLiteral("DataBase.mdb")});
    // The bar rose step by step to its end, moved by the worker through queued calls.
    QVERIFY(!values.isEmpty());
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.last(), BackupDialogBase::kBarSteps);
}

void TestBackupDialogs::cancellingTheFileDialogClosesTheBackupAtOnce() {
    // An empty queued name is a cancelled file dialog: the backup is rejected, with no message and
    // no file.
    FileDialog::setNextFileName(QString());
    CDlgBackup dialog;
    auto driver = PressStartWhenShown();

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QVERIFY(m_sink->messages.empty());
    QVERIFY(!fs::exists(m_install->path() / "Backup.zip"));
}

void TestBackupDialogs::failedBackupSaysWhyAndNeverFinished() {
    // The target sits in a folder that does not exist, so the backup fails.
    const fs::path archive = m_install->path() / "NoSuchFolder" / "Backup.zip";
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CDlgBackup dialog;
    auto driver = PressStartWhenShown();

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QCOMPARE(m_sink->messages.size(), std::size_t{1});
    QVERIFY(m_sink->messages.front().starts_with("The backup was not made: "));
    QVERIFY(!fs::exists(archive));
}

void TestBackupDialogs::restoreAnsweredNoLeavesTheDatabaseAsItWas() {
    const fs::path archive = ArchiveThenChange();
    const std::string before = ReadBytes(m_live);
    // The sink answers the replace question with No.
    m_sink->answers = {false};
    // Wraps the recording sink to learn which thread asked the question.
    ThreadNotingSink noting(*m_sink);
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    auto driver = PressStartWhenShown();

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QCOMPARE(FileDialog::lastRequest().caption, QStringLiteral("Open backup file"));
    QCOMPARE(FileDialog::lastRequest().filter, QStringLiteral("Backup Files (*.zip)"));
    QCOMPARE(m_sink->questions, std::vector<std::string>{kQuestion});
    QVERIFY2(noting.askedOffTheGuiThread, "the restore runs on a worker thread");
    QVERIFY(m_sink->messages.empty());
    // Declining leaves the live database byte-identical.
    QVERIFY(ReadBytes(m_live) == before);
    QCOMPARE(dialog.programEnds, 0);
}

void TestBackupDialogs::restoreAnsweredYesReplacesTheDatabaseAndEndsTheProgram() {
    const fs::path archive = ArchiveThenChange();
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    auto driver = PressStartWhenShown();

    // No answers are queued here, and the restore goes ahead and is accepted.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Restore"));
    QCOMPARE(m_sink->questions, std::vector<std::string>{kQuestion});
    QCOMPARE(m_sink->messages, std::vector<std::string>{kRestoreFinished});
    QCOMPARE(dialog.ProgressBar()->value(), BackupDialogBase::kBarSteps);
    // The restored database has the person from before the backup and lacks the one added after
    // it.
    QCOMPARE(CountPersons("Saved"), 1);
    QCOMPARE(CountPersons("Later"), 0);
    // One program end requested, counted rather than performed.
    QCOMPARE(dialog.programEnds, 1);
}

void TestBackupDialogs::rejectedArchiveIsReportedAndChangesNothing() {
    AddPerson("Kept");
    const fs::path archive = m_install->path() / "Other.zip";
    // A plain text file under a .zip name.
    std::ofstream(archive) << "this is not an archive";
    const std::string before = ReadBytes(m_live);
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    auto driver = PressStartWhenShown();

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    // Refused before the replace question is ever asked.
    QCOMPARE(m_sink->messages, std::vector<std::string>{"Can not find the backup database"});
    QVERIFY(m_sink->questions.empty());
    QVERIFY(ReadBytes(m_live) == before);
    QCOMPARE(dialog.programEnds, 0);
}

// The program's own message sink: the worker's question waits for the box on the GUI
// thread, and every box carries the program's caption.
void TestBackupDialogs::programsMessageBoxesAnswerTheWorker() {
    const fs::path archive = ArchiveThenChange();
    // The recording sink is dropped, so GuiMessageSink's real boxes are what the test sees.
    m_sink.reset();
    GuiMessageSink gui;
    // Declared after gui, so it is destroyed first and puts the previous sink back before gui
    // goes, even when a check fails.
    struct Installed {
        hv::MessageSink* previous;
        ~Installed() { hv::SetMessageSink(previous); }
    } installed{hv::SetMessageSink(&gui)};

    FileDialog::setNextFileName(QString::fromStdString((m_install->path() / "New.zip").string()));
    CDlgBackup backup;
    auto pressBackup = PressStartWhenShown();
    // Made before exec, so its timer is already polling when the box shows.
    BoxAnswerer finished({QMessageBox::Ok});
    QCOMPARE(backup.exec(), int(QDialog::Accepted));
    QCOMPARE(finished.texts, QStringList{QString::fromStdString(kBackupFinished)});

    // The backup has noted itself in the register's trail; a restore declined changes nothing.
    const std::string before = ReadBytes(m_live);
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore restore;
    auto pressRestore = PressStartWhenShown();
    // Answers No to the replace question, so the restore is rejected.
    BoxAnswerer question({QMessageBox::No});
    QCOMPARE(restore.exec(), int(QDialog::Rejected));
    QCOMPARE(question.texts, QStringList{QString::fromStdString(kQuestion)});
    QVERIFY(ReadBytes(m_live) == before);

    // Both boxes, one from the backup and one from the restore, carry the same caption.
    QCOMPARE(finished.captions + question.captions,
             (QStringList{QStringLiteral("Pelmora"), QStringLiteral("Pelmora")}));
}

void TestBackupDialogs::sealedRestoreAsksForKeyFileAndPassphrase() {
    const fs::path archive = SealedArchiveThenChange();
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    bool asked = false;
    // kKey is the passphrase the key file was made with.
    auto driver = StartAndAnswerKey(kKey, asked);

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QVERIFY(asked);
    // The last file dialog was the key file's Browse, which came after the archive's.
    QCOMPARE(FileDialog::lastRequest().caption, QStringLiteral("Open key file"));
    QCOMPARE(m_sink->questions, std::vector<std::string>{kQuestion});
    QCOMPARE(m_sink->messages, std::vector<std::string>{kRestoreFinished});
    QCOMPARE(CountPersons("Saved"), 1);
    QCOMPARE(CountPersons("Later"), 0);
    QCOMPARE(dialog.programEnds, 1);
}

void TestBackupDialogs::sealedRestoreWithTheWrongPassphraseChangesNothing() {
    const fs::path archive = SealedArchiveThenChange();
    const std::string before = ReadBytes(m_live);
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    bool asked = false;
    auto driver = StartAndAnswerKey("not the passphrase", asked);

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QVERIFY(asked);
    // A wrong passphrase stops the restore before the replace question.
    QVERIFY(m_sink->questions.empty());
    QCOMPARE(m_sink->messages.size(), std::size_t{1});
    QVERIFY2(m_sink->messages.front().starts_with("The passphrase does not open the key file"),
             m_sink->messages.front().c_str());
    QVERIFY(ReadBytes(m_live) == before);
    QCOMPARE(dialog.programEnds, 0);
}

void TestBackupDialogs::cancellingTheKeyQuestionClosesTheRestore() {
    const fs::path archive = SealedArchiveThenChange();
    const std::string before = ReadBytes(m_live);
    FileDialog::setNextFileName(QString::fromStdString(archive.string()));
    CountingRestore dialog;
    auto driver = std::make_unique<ModalDriver>([this](QWidget* modal) {
        m_keyDriver = std::make_unique<ModalDriver>([](QWidget* w) {
            QVERIFY(qobject_cast<CDlgSealedKey*>(w));
            // Rejecting the key dialog must close the restore as well.
            qobject_cast<QDialog*>(w)->reject();
        });
        qobject_cast<BackupDialogBase*>(modal)->StartButton()->click();
    });

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QVERIFY(m_keyDriver->Handled());
    // A cancelled key question leaves no message and no change to the database.
    QVERIFY(m_sink->messages.empty());
    QVERIFY(ReadBytes(m_live) == before);
}

QTEST_MAIN(TestBackupDialogs)
#include "tst_backupdialogs.moc"
