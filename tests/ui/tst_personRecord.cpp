// "Person's record..." on the person pane's Basic Info page: a folder chosen in the file
// dialog, a progress window with Cancel, one message at the end. With HALVORET_SCREENSHOTS
// naming a folder, the pane and the progress window are saved there as pictures.
#include "PersonsUiSupport.h"
#include "Screenshots.h"
#include "ViewingTestSupport.h"
#include "analysis/AnalysisRun.h"
#include "common/Clock.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonRecordTexts.h"
#include "printing/PdfAssembly.h"
#include "ui/app/CMainFrame.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CTabPage0.h"

#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <fstream>

namespace fs = std::filesystem;

class TestPersonRecord : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTheRecordWithADocumentPerAnalysedTest();
    void cancelLeavesNoFolder();
    void anExistingFolderIsRefused();
    void theCommandWaitsForAPerson();
    void theCommandOnTheOperatorsScreen();

private:
    // Presses the command; the file dialog is answered with folder (cancelled when empty),
    // and the progress window, once it shows, is handed to onProgress.
    void Press(const QString& folder, std::function<void(QProgressDialog&)> onProgress = {});
    QString Out(const QString& name) const {
        return QString::fromStdString((m_install->path() / "out" / name.toStdString()).string());
    }

    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::FixedClock> m_clock;
    std::unique_ptr<hv::ScopedClock> m_scopedClock;
    std::unique_ptr<CChildList> m_pane;
    int m_person = 0;
    int m_analysed = 0;
    int m_unanalysed = 0;
};

void TestPersonRecord::init() {
    m_install = std::make_unique<hv::test::TestInstallation>();
    m_sink = std::make_unique<hv::test::RecordingSink>();
    m_clock = std::make_unique<hv::FixedClock>(
        std::chrono::system_clock::from_time_t(1718445600)); // 15 June 2024, 10:00 UTC
    m_scopedClock = std::make_unique<hv::ScopedClock>(*m_clock);
    fs::create_directory(m_install->path() / "out");
    const int group = persons_ui::AddGroup("Acme");
    m_person = persons_ui::AddPerson(group, "Anna Berg", false);
    m_analysed = persons_ui::AddTest(m_person, {2024, 5, 2, 9, 30, 0});
    m_unanalysed = persons_ui::AddTest(m_person, {2024, 6, 1, 11, 0, 0});
    hv::CAnalysisRun run(m_analysed);
    QCOMPARE(run.Prepare(), hv::PrepareResult::Ready);
    QVERIFY(run.Run());
    m_pane = std::make_unique<CChildList>();
    m_pane->resize(1200, 800);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
}

void TestPersonRecord::cleanup() {
    m_pane.reset();
    m_scopedClock.reset();
    m_clock.reset();
    m_sink.reset();
    m_install.reset();
}

void TestPersonRecord::Press(const QString& folder,
                             std::function<void(QProgressDialog&)> onProgress) {
    m_pane->SelectExamer(m_person);
    QPushButton* button = m_pane->BasicInfoPage()->RecordButton();
    QVERIFY(button->isEnabled());
    std::unique_ptr<ModalDriver> progress;
    ModalDriver chooser([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8(hv::texts::kRecordCaption.data(),
                                                          hv::texts::kRecordCaption.size()));
        QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("Anna Berg record")));
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        if (onProgress)
            progress = std::make_unique<ModalDriver>([&](QWidget* next) {
                auto* window = qobject_cast<QProgressDialog*>(next);
                QVERIFY2(window, next->metaObject()->className());
                onProgress(*window);
            });
        dialog->selectFile(folder);
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    button->click();
    QVERIFY(chooser.Handled());
    if (progress)
        QVERIFY(progress->Handled());
}

void TestPersonRecord::writesTheRecordWithADocumentPerAnalysedTest() {
    const QString folder = Out(QStringLiteral("Anna"));
    SaveScreenshot(*m_pane, QStringLiteral("person-record-pane"));
    Press(folder, [](QProgressDialog& window) {
        QCOMPARE(window.labelText(), QStringLiteral("Writing the person's record..."));
        SaveScreenshot(window, QStringLiteral("person-record-progress"));
    });
    const std::string shown =
        hv::texts::FillText(hv::texts::kRecordWritten, {folder.toStdString()});
    QCOMPARE(m_sink->messages, std::vector<std::string>{shown});
    const fs::path written = folder.toStdString();
    const fs::path document = written / ("test-" + std::to_string(m_analysed) + ".pdf");
    QVERIFY(fs::exists(document));
    QVERIFY(hv::PdfPageCount(document) > 0);
    QVERIFY(!fs::exists(written / ("test-" + std::to_string(m_unanalysed) + ".pdf")));
    for (const char* name :
         {"person.csv", "tests.csv", "values.csv", "summary.csv", "access.csv", "README.txt"})
        QVERIFY2(fs::exists(written / name), name);
    // Nothing else in the folder, and nothing left beside it.
    QCOMPARE(std::distance(fs::directory_iterator(written), fs::directory_iterator()), 7);
    QCOMPARE(std::distance(fs::directory_iterator(written.parent_path()), fs::directory_iterator()),
             1);
}

void TestPersonRecord::cancelLeavesNoFolder() {
    // As the operator does: the window's Cancel button.
    Press(Out(QStringLiteral("Anna")), [](QProgressDialog& window) {
        auto* cancel = window.findChild<QPushButton*>();
        QVERIFY(cancel);
        cancel->click();
    });
    QCOMPARE(m_sink->messages, std::vector<std::string>{});
    QVERIFY(fs::is_empty(m_install->path() / "out"));
    // Cancelling the folder chooser writes nothing either.
    Press(QString());
    QVERIFY(m_sink->messages.empty());
    QVERIFY(fs::is_empty(m_install->path() / "out"));
}

void TestPersonRecord::anExistingFolderIsRefused() {
    // The dialog opens a folder chosen by name rather than returning it: an existing name
    // reaches the command as a file.
    const QString taken = Out(QStringLiteral("Taken"));
    std::ofstream(taken.toStdString()) << "kept";
    Press(taken);
    QCOMPARE(m_sink->messages, std::vector<std::string>{hv::texts::FillText(
                                   hv::texts::kRecordNotWritten,
                                   {taken.toStdString(), hv::texts::kRecordTargetExists})});
    QCOMPARE(
        std::distance(fs::directory_iterator(m_install->path() / "out"), fs::directory_iterator()),
        1);
    QVERIFY(fs::is_regular_file(taken.toStdString()));
}

void TestPersonRecord::theCommandWaitsForAPerson() {
    QPushButton* button = m_pane->BasicInfoPage()->RecordButton();
    QVERIFY(!button->isEnabled());
    m_pane->SelectExamer(m_person);
    QVERIFY(button->isEnabled());
    QVERIFY(button->isVisible());
    m_pane->SelectExamer(0);
    QVERIFY(!button->isEnabled());
}

// The frame as the operator has it, the person chosen: the command sits below the person's
// data on Basic Info, whole and readable at the screen's size.
void TestPersonRecord::theCommandOnTheOperatorsScreen() {
    m_pane.reset();
    CMainFrame frame;
    frame.PersonPane()->FillTree();
    frame.ShowPersonPane();
    frame.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.PersonPane()->SelectExamer(m_person);
    QPushButton* button = frame.PersonPane()->BasicInfoPage()->RecordButton();
    QTRY_VERIFY(button->isVisible() && button->isEnabled());
    const QRect shown(button->mapTo(&frame, QPoint(0, 0)), button->size());
    QVERIFY(frame.rect().contains(shown));
    QVERIFY(button->width() >= button->sizeHint().width());
    SaveScreenshot(frame, QStringLiteral("person-record-frame"));
}

HALVORET_WEBENGINE_TEST_MAIN(TestPersonRecord)
#include "tst_personRecord.moc"
