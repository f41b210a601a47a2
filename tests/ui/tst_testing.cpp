/*
 * Drives the testing dialog CTesting from end to end against a simulated HID sensor, a virtual
 * scheduler, a counting sound player, a recording message sink and a temporary installation with
 * its database and thirteen coloured stage pictures. init builds these before every test, and
 * cleanup tears them down with the dialog first. Each test therefore starts from a fresh sensor,
 * clock and examer row. Tests open the dialog through OpenDialog and answer the start prompt
 * through ModalDriver. They then advance virtual time with RunAndDeliver or RunToFinish and
 * compare buttons, displays, pictures, sensor reports, messages and saved rows. The last test
 * checks PlaceWindow's arithmetic without opening a dialog.
 */
#include "GifBuilder.h"
#include "ModalDriver.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "VirtualScheduler.h"
#include "common/Clock.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "data/StringTable.h"
#include "testing/CHidDevice.h"
#include "testing/SensorShared.h"
#include "testing/SimulatedHid.h"
#include "ui/testing/CAnimateClip.h"
#include "ui/testing/CMainWave.h"
#include "ui/testing/CMeter.h"
#include "ui/testing/CTestTip.h"
#include "ui/testing/CTesting.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/CPictureEx.h"
#include "ui/widgets/WindowPlacement.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// Stands in for the sound player and only counts PlayAsync calls, ignoring the sound name. The
// mutex guards the count, so a call on another thread and a read from the test never touch it at
// once.
class CountingSound final : public hv::SoundPlayer {
public:
    void PlayAsync(const std::string&) override {
        std::lock_guard lock(m_mutex);
        ++m_count;
    }
    int Count() {
        std::lock_guard lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    int m_count = 0;
};

// Stage picture n is a still picture filled with a colour of its own.
QRgb StageColour(int n) {
    // Hue steps of 27 degrees keep all thirteen pictures, 0 to 12, distinct, since 12 × 27 = 324
    // stays below 360. Picture 4, for example, gets hue 108, so one sampled pixel tells which
    // stage is on show.
    return QColor::fromHsv((n * 27) % 360, 200, 220).rgb();
}

// Writes 00-2.000 through 12-2.000 under Image as PNG data despite the .000 extension, because the
// format is named to save. The number is zero-padded to two digits. A failed save is recorded as a
// failure and ends this helper early.
void WriteStagePictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Image");
    for (int n = 0; n <= 12; ++n) {
        QImage picture(207, 221, QImage::Format_RGB32);
        picture.fill(QColor(StageColour(n)));
        const QString path = QString::fromStdString((folder / "Image").string()) +
                             QStringLiteral("/%1-2.000").arg(n, 2, 10, QLatin1Char('0'));
        QVERIFY(picture.save(path, "PNG"));
    }
}

// Which of Start, Cancel, Save and Exit are enabled, as "SCVE" with '-' for disabled.
QString ButtonStates(const CTesting& dialog) {
    // The letter V stands for Save because S is already taken by Start, so a running test reads
    // "-C--" and a finished one "--V-".
    const auto flag = [&](CTesting::Control id, char c) {
        return dialog.Button(id)->isEnabled() ? QLatin1Char(c) : QLatin1Char('-');
    };
    return QString() + flag(CTesting::IdStart, 'S') + flag(CTesting::IdCancel, 'C') +
           flag(CTesting::IdSave, 'V') + flag(CTesting::IdExit, 'E');
}

QRgb ShownStageColour(const CTesting& dialog) {
    // Point (100, 100) lies inside the 207 by 221 picture control, so it reads the uniform fill
    // colour of whichever stage picture is shown.
    return dialog.StagePictureControl()->Surface().pixel(100, 100);
}

} // namespace

class TestTesting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutFollowsTheTemplate();
    void aWholeTestFromStartToSave();
    void declinedPromptStartsNothing();
    void cancelClearsTheDisplaysAndDropsLateTicks();
    void displayTickDrawsOnlyWithContact();
    void counterShowsBlanksBeforeTheFirstDigit();
    void missingOrBrokenStagePictureLeavesTheLastOne();
    void escapeAndEnterFollowTheButtons();
    void unpluggedSensorStopsTheTestUntilCancel();
    void runForPersonRefusesWithoutSensor();
    void runForPersonEndsAtOnceWithoutDatabase();
    void runForPersonReturnsWhetherATestWasSaved();
    void theDemonstrationSensorIsNamedOnTheDialog();
    void theTitleBandNamesThePersonAndAge();
    void captionsNameTheDisplaysAndStayClearOfThem();
    void placementLeavesTheToolbarVisible();

private:
    CTesting& OpenDialog();
    void StartWithPrompt(bool accept = true);
    void RunAndDeliver(std::chrono::milliseconds span);
    void RunToFinish();
    void SaveScreenshot(const char* name);

    std::unique_ptr<hv::test::TestInstallation> m_installation;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::SimulatedHidBus> m_bus;
    // Shared with the bus that created it; tests use it to set the contact level, unplug it and
    // read the reports the dialog wrote to it.
    std::shared_ptr<hv::SimulatedHidDevice> m_sensor;
    // Routes HID access to m_bus for as long as it lives, which is why cleanup drops it before the
    // bus.
    std::unique_ptr<hv::ScopedHidBackend> m_useBus;
    std::unique_ptr<hv::VirtualScheduler> m_clock;
    CountingSound m_sound;
    std::unique_ptr<CTesting> m_dialog;
    // Key of the examer row added in init; theTitleBandNamesThePersonAndAge replaces it with keys
    // of rows it adds itself.
    int m_examerId = 0;
};

// Every test gets a fresh installation with stage pictures, a sensor on the simulated bus and one
// examer row. Contact level 40 gives contact from the first poll, which the tick counts in
// aWholeTestFromStartToSave rely on.
void TestTesting::init() {
    m_installation = std::make_unique<hv::test::TestInstallation>();
    WriteStagePictures(m_installation->path());
    m_sink = std::make_unique<hv::test::RecordingSink>();
    m_bus = std::make_unique<hv::SimulatedHidBus>();
    m_sensor = m_bus->AddDevice(hv::CHidDevice::kSensorVendorId, hv::CHidDevice::kSensorProductId);
    m_sensor->SetContactLevel(40);
    m_useBus = std::make_unique<hv::ScopedHidBackend>(*m_bus);
    m_clock = std::make_unique<hv::VirtualScheduler>();
    hv::CAdoDb db;
    QVERIFY(db.Open());
    QVERIFY(db.AddRow("Examer", {{"Name", "Cy Example"}, {"Sex", 0}}));
    m_examerId = db.LastInsertKey();
}

void TestTesting::cleanup() {
    // The dialog goes first because it was given pointers to the clock and the sound player. The
    // backend scope is then dropped before the bus it refers to.
    m_dialog.reset();
    m_clock.reset();
    m_useBus.reset();
    m_sensor.reset();
    m_bus.reset();
    m_sink.reset();
    m_installation.reset();
}

CTesting& TestTesting::OpenDialog() {
    // The dialog receives the virtual scheduler and the counting sound player, so its timing and
    // its sounds are under the test's control.
    m_dialog = std::make_unique<CTesting>(nullptr, CTesting::Options{m_clock.get(), &m_sound});
    hv::IsSensorPresent();
    m_dialog->SetExamerID(m_examerId);
    // On failure QVERIFY expands to a plain return, which cannot compile in a function returning a
    // reference, so the check sits in a lambda. A failure is recorded and the dialog is still
    // returned.
    [&] { QVERIFY(m_dialog->InitDialog()); }();
    m_dialog->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get())); }();
    // Lets work queued on the virtual scheduler during setup finish before the caller inspects the
    // dialog.
    m_clock->WaitIdle();
    return *m_dialog;
}

void TestTesting::StartWithPrompt(bool accept) {
    // Start opens a CTestTip prompt as a modal, and the driver answers it by clicking Start or
    // Cancel. Handled confirms the prompt appeared at all.
    ModalDriver driver([accept](QWidget* modal) {
        auto* tip = qobject_cast<CTestTip*>(modal);
        QVERIFY(tip != nullptr);
        (accept ? tip->StartButton() : tip->CancelButton())->click();
    });
    m_dialog->Button(CTesting::IdStart)->click();
    QVERIFY(driver.Handled());
    m_clock->WaitIdle();
}

void TestTesting::RunAndDeliver(std::chrono::milliseconds span) {
    // RunFor advances virtual time and runs the scheduled work, and processEvents then hands the
    // queued results to the dialog. The cancel test calls RunFor alone to leave ticks pending.
    m_clock->RunFor(span);
    QCoreApplication::processEvents();
}

void TestTesting::RunToFinish() {
    // Polls the run state after each step, with 200 s of virtual time as a bound well past the 57
    // s a test lasts, then delivers the last queued events.
    QVERIFY(m_clock->RunUntil([&] { return m_dialog->Run().State() == hv::TestRunState::Finished; },
                              200s));
    QCoreApplication::processEvents();
}

// With HALVORET_SCREENSHOTS=<folder> the dialog is saved there as a picture.
void TestTesting::SaveScreenshot(const char* name) {
    // An unset or empty variable saves nothing, so ordinary runs write no files.
    const QByteArray folder = qgetenv("HALVORET_SCREENSHOTS");
    if (!folder.isEmpty())
        m_dialog->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                              QLatin1String(name) + QStringLiteral(".png"));
}

void TestTesting::layoutFollowsTheTemplate() {
    CTesting& dialog = OpenDialog();
    QCOMPARE(dialog.size(), QSize(1064, 627));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.Clip()->geometry(), QRect(16, 40, 305, 469));
    QCOMPARE(dialog.Wave()->geometry(), QRect(383, 52, 421, 221));
    QCOMPARE(dialog.Meter(CTesting::IdMeterLeft)->geometry(), QRect(345, 400, 150, 95));
    QCOMPARE(dialog.Meter(CTesting::IdMeterRight)->geometry(), QRect(873, 400, 150, 95));
    QCOMPARE(dialog.StagePictureControl()->geometry(), QRect(841, 55, 207, 221));
    const std::pair<CTesting::Control, QString> buttons[] = {
        {CTesting::IdStart, QStringLiteral("Start(&R)")},
        {CTesting::IdCancel, QStringLiteral("Cancel(&C)")},
        {CTesting::IdSave, QStringLiteral("Save(&S)")},
        {CTesting::IdExit, QStringLiteral("Exit(&E)")}};
    // Buttons sit 175 pixels apart, each 145 wide with a 30 pixel gap starting at x 350, so Exit
    // begins at 875.
    int x = 350;
    for (const auto& [id, text] : buttons) {
        CBtnIcon* button = dialog.Button(id);
        QCOMPARE(button->geometry(), QRect(x, 542, 145, 45));
        QCOMPARE(button->text(), text);
        // As large as 20 pixels allows with every caption whole beside its icon.
        QVERIFY(button->font().pixelSize() <= 20 && button->font().pixelSize() >= 14);
        QCOMPARE(button->font().weight(), QFont::Black);
        // The caption is measured without the ampersand, which marks the mnemonic and is not
        // drawn.
        const int shown =
            QFontMetrics(button->font()).horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        QVERIFY2(shown <= button->TextArea().width(), qPrintable(text));
        x += 175;
    }
    // Idle: only Start and Exit are enabled.
    QCOMPARE(ButtonStates(dialog), QStringLiteral("S--E"));
    QCOMPARE(dialog.Button(CTesting::IdCancel)->CurrentFaceId(), 228);
    QCOMPARE(dialog.Button(CTesting::IdStart)->CurrentFaceId(), 194);
    QVERIFY(dialog.Meter(CTesting::IdMeterLeft)->BandsOn());
    QCOMPARE(dialog.ShownStagePicture(), 0);
    QCOMPARE(ShownStageColour(dialog), StageColour(0));
    QCOMPARE(dialog.Clip()->CurrentFrame(), 0);
    QVERIFY(!dialog.Clip()->IsPlaying());
    SaveScreenshot("testing-idle");
}

void TestTesting::aWholeTestFromStartToSave() {
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    QCOMPARE(ButtonStates(dialog), QStringLiteral("-C--"));
    QVERIFY(dialog.IsDisplayTimerActive());
    QVERIFY(dialog.Clip()->IsPlaying());
    // Worked number: 562 ticks of 0.1 s make 56.2 s, shown rounded up as 57 s before any tick has
    // passed.
    QCOMPARE(dialog.TimeLeft(), QStringLiteral("Time left: 57 s"));

    RunAndDeliver(20s);
    // Contact from the first poll at 0.2 s: tick 199 at 20 s, stage 4 from tick 150.
    QCOMPARE(dialog.ItemCounter(), 199);
    QCOMPARE(dialog.TimeLeft(), QStringLiteral("Time left: 37 s")); // 364 ticks, rounded up
    QCOMPARE(dialog.ShownStagePicture(), 4);
    QCOMPARE(ShownStageColour(dialog), StageColour(4));
    for (int bar : dialog.LevelBars())
        QVERIFY(bar >= 1 && bar <= 99);
    QVERIFY(dialog.Wave()->LinesShown());
    // Display ticks are called directly, outside the scheduler; each of the thirty adds one trace
    // point while contact holds.
    for (int i = 0; i < 30; ++i)
        dialog.OnDisplayTick();
    QCOMPARE(dialog.Trace().Count(), 30);
    QVERIFY(dialog.FieldDigits()[0] >= 1);
    SaveScreenshot("testing-running");

    RunToFinish();
    QCOMPARE(ButtonStates(dialog), QStringLiteral("--V-"));
    QVERIFY(!dialog.IsDisplayTimerActive());
    QVERIFY(!dialog.Clip()->IsPlaying());
    // The run ends on tick 562, the count behind the 57 s shown at the start.
    QCOMPARE(dialog.ItemCounter(), 562);
    QVERIFY(dialog.TimeLeft().isEmpty());
    QCOMPARE(dialog.ShownStagePicture(), 12); // a woman's final picture
    QCOMPARE(ShownStageColour(dialog), StageColour(12));
    QCOMPARE(dialog.Meter(CTesting::IdMeterLeft)->Value(), 0.0);
    QCOMPARE(dialog.FieldDigits(), (std::array<int, 4>{0, 0, 0, 0}));
    // The completion notice must be the only message that reaches the sink during the whole run.
    QCOMPARE(m_sink->messages,
             std::vector<std::string>{std::string(hv::LoadString(hv::ids::TestingComplete))});
    QCOMPARE(m_sound.Count(), 56);
    SaveScreenshot("testing-finished");

    // Save accepts and hides the dialog and writes one MeasData row for this examer, checked by
    // reopening the database.
    dialog.Button(CTesting::IdSave)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    hv::CAdoDb db;
    QVERIFY(db.Open());
    QVERIFY(db.OpenRecordset("SELECT MeasValue FROM MeasData WHERE ExamerID=?", {m_examerId}));
    QCOMPARE(db.RecordCount(), std::size_t{1});
    const std::string text = db.GetText("MeasValue");
    QCOMPARE(std::count(text.begin(), text.end(), '-'), 128);
}

void TestTesting::declinedPromptStartsNothing() {
    CTesting& dialog = OpenDialog();
    // Declining the prompt must leave the dialog idle; five seconds of virtual time then show that
    // no run and no display timer were started.
    StartWithPrompt(false);
    QCOMPARE(ButtonStates(dialog), QStringLiteral("S--E"));
    QCOMPARE(dialog.Run().State(), hv::TestRunState::Idle);
    RunAndDeliver(5s);
    QCOMPARE(dialog.ItemCounter(), 0);
    QVERIFY(!dialog.IsDisplayTimerActive());
}

void TestTesting::cancelClearsTheDisplaysAndDropsLateTicks() {
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    RunAndDeliver(6s);
    dialog.OnDisplayTick();
    QVERIFY(dialog.ItemCounter() > 0);
    // Without processEvents these ticks stay queued, so the Cancel click below meets results that
    // arrive after it and must be dropped.
    m_clock->RunFor(2s); // ticks under way, not yet delivered
    dialog.Button(CTesting::IdCancel)->click();
    QCoreApplication::processEvents();

    QCOMPARE(ButtonStates(dialog), QStringLiteral("S--E"));
    QCOMPARE(dialog.ItemCounter(), 0);
    QVERIFY(dialog.TimeLeft().isEmpty());
    QCOMPARE(dialog.LevelBars(), (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(dialog.Trace().Count(), 0);
    QVERIFY(!dialog.Wave()->LinesShown());
    QCOMPARE(dialog.ShownStagePicture(), 0);
    QCOMPARE(dialog.Meter(CTesting::IdMeterRight)->Value(), 0.0);
    QVERIFY(!dialog.IsDisplayTimerActive());
    QVERIFY(!dialog.Clip()->IsPlaying());
    // The sensor got the reset report: dark bar, digits 0.
    const auto last = m_sensor->WrittenReports().back();
    QCOMPARE(int(last[hv::report::kBarPattern]), 0);
    QCOMPARE(int(last[hv::report::kUnitsDigit]) + int(last[hv::report::kTensDigit]), 0);

    // Started again, the counter restarts.
    StartWithPrompt();
    // One second after a restart the counter lies between 1 and 11 instead of continuing from the
    // cancelled run.
    RunAndDeliver(1s);
    QVERIFY(dialog.ItemCounter() > 0 && dialog.ItemCounter() <= 11);
}

void TestTesting::displayTickDrawsOnlyWithContact() {
    // Level 0 gives no contact, so neither the counter nor the trace may move. Later, 96 still
    // counts as no contact and 95 does, which pins the boundary between the two.
    m_sensor->SetContactLevel(0);
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    RunAndDeliver(3s);
    dialog.OnDisplayTick();
    QCOMPARE(dialog.Trace().Count(), 0);
    QCOMPARE(dialog.ItemCounter(), 0);
    m_sensor->SetContactLevel(96); // still no contact
    RunAndDeliver(1s);
    dialog.OnDisplayTick();
    QCOMPARE(dialog.Trace().Count(), 0);
    m_sensor->SetContactLevel(95);
    RunAndDeliver(1s);
    dialog.OnDisplayTick();
    QCOMPARE(dialog.Trace().Count(), 1);
    QVERIFY(dialog.ItemCounter() > 0);
}

void TestTesting::counterShowsBlanksBeforeTheFirstDigit() {
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    // Processing events inside the predicate delivers each tick as it happens, so the run stops at
    // exactly five items instead of overshooting.
    QVERIFY(m_clock->RunUntil(
        [&] {
            QCoreApplication::processEvents();
            return dialog.ItemCounter() >= 5;
        },
        10s));
    QCOMPARE(dialog.ItemCounter(), 5);
    // Converting to RGB32 lets pixelColor compare against plain opaque colours.
    const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle segment of each digit: the units digit 5 lights it, the blanks do not.
    QCOMPARE(image.pixelColor(457 + 6, 338 + 19), QColor(0, 255, 0));
    // The tens and hundreds positions sit 32 pixels apart, left of the units at 457, and show the
    // dim green of an unlit segment.
    QCOMPARE(image.pixelColor(425 + 6, 338 + 19), QColor(0, 85, 0));
    QCOMPARE(image.pixelColor(393 + 6, 338 + 19), QColor(0, 85, 0));
    // The four red digits are 0 before the first display tick: middle segment unlit.
    QCOMPARE(image.pixelColor(892 + 6, 345 + 19), QColor(85, 0, 0));
}

void TestTesting::missingOrBrokenStagePictureLeavesTheLastOne() {
    const auto images = m_installation->path() / "Image";
    // Stage 1 gets no file, and stage 2 gets a GIF header with a few bytes but no image. One
    // picture therefore cannot be opened and the other cannot be decoded.
    std::filesystem::remove(images / "01-2.000");
    {
        std::ofstream broken(images / "02-2.000", std::ios::binary | std::ios::trunc);
        broken << "GIF89a\x10\x00\x10\x00";
    }
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    RunAndDeliver(6s); // ticks 10 and 50 passed: stages 1 and 2
    // Both failures leave picture 0 and its colour in place instead of blanking the control.
    QCOMPARE(dialog.ShownStagePicture(), 0);
    QCOMPARE(ShownStageColour(dialog), StageColour(0));
    RunAndDeliver(5s); // tick 100: stage 3 is fine
    QCOMPARE(dialog.ShownStagePicture(), 3);
    QCOMPARE(ShownStageColour(dialog), StageColour(3));
}

void TestTesting::escapeAndEnterFollowTheButtons() {
    CTesting& dialog = OpenDialog();
    {
        // Enter is Start while Start is enabled.
        ModalDriver driver(
            [](QWidget* modal) { qobject_cast<CTestTip*>(modal)->CancelButton()->click(); });
        // Return, with Start enabled, opens the prompt; the driver cancels it, which leaves the
        // dialog idle.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(driver.Handled());
    }
    StartWithPrompt();
    QTest::keyClick(&dialog, Qt::Key_Escape); // Exit is disabled while running
    QVERIFY(dialog.isVisible());
    dialog.Button(CTesting::IdCancel)->click();
    // Reports are counted before Escape so that the Exit path is seen to write its own reset
    // report.
    const std::size_t writes = m_sensor->WrittenReports().size();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(m_sensor->WrittenReports().size() > writes); // Exit's reset report
}

void TestTesting::unpluggedSensorStopsTheTestUntilCancel() {
    CTesting& dialog = OpenDialog();
    StartWithPrompt();
    RunAndDeliver(3s);
    const int ticks = dialog.ItemCounter();
    // After the unplug the counter may advance by at most two ticks already under way. The buttons
    // keep their running states and no message is posted; only Cancel brings the dialog back to
    // idle.
    m_sensor->Unplug();
    RunAndDeliver(120s);
    QVERIFY(dialog.ItemCounter() <= ticks + 2);
    QCOMPARE(ButtonStates(dialog), QStringLiteral("-C--"));
    QVERIFY(m_sink->messages.empty());
    dialog.Button(CTesting::IdCancel)->click();
    QCOMPARE(ButtonStates(dialog), QStringLiteral("S--E"));
}

void TestTesting::runForPersonRefusesWithoutSensor() {
    m_sensor->Unplug();
    // The driver closes any modal that appears, so a stray dialog cannot block the test. Handled
    // staying false shows RunForPerson refused before opening one.
    ModalDriver driver([](QWidget* modal) { modal->close(); });
    QVERIFY(!CTesting::RunForPerson(nullptr, m_examerId, {m_clock.get(), &m_sound}));
    QVERIFY(!driver.Handled()); // no dialog was opened
    QCOMPARE(m_sink->messages,
             std::vector<std::string>{std::string(hv::LoadString(hv::ids::HardwareNotFound))});
}

void TestTesting::runForPersonEndsAtOnceWithoutDatabase() {
    // Deleting the database file makes the connection fail; RunForPerson then reports one message
    // and opens no dialog.
    std::filesystem::remove(m_installation->databasePath());
    ModalDriver driver([](QWidget* modal) { modal->close(); });
    QVERIFY(!CTesting::RunForPerson(nullptr, m_examerId, {m_clock.get(), &m_sound}));
    QVERIFY(!driver.Handled());
    QCOMPARE(m_sink->messages.size(), std::size_t{1}); // the connection error
}

void TestTesting::runForPersonReturnsWhetherATestWasSaved() {
    // The dialog's own Exit: nothing saved.
    ModalDriver exitDriver([](QWidget* modal) {
        auto* dialog = qobject_cast<CTesting*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->Button(CTesting::IdExit)->click();
    });
    // RunForPerson returns false because Exit closes the dialog without saving.
    QVERIFY(!CTesting::RunForPerson(nullptr, m_examerId, {m_clock.get(), &m_sound}));
    QVERIFY(exitDriver.Handled());
}

void TestTesting::theDemonstrationSensorIsNamedOnTheDialog() {
    // The sensor on the test's simulated bus is not the demonstration one, so the banner is empty;
    // the dialog is then rebuilt after UseDemoSensor.
    QVERIFY(OpenDialog().DemoBanner().isEmpty()); // a sensor of this test, not the demonstration's
    m_dialog.reset();
    hv::UseDemoSensor();
    CTesting& dialog = OpenDialog();
    QVERIFY2(dialog.DemoBanner().contains(QStringLiteral("the sensor is simulated")),
             qPrintable(dialog.DemoBanner()));
    auto* banner = dialog.findChild<QLabel*>(QStringLiteral("demoBanner"));
    QVERIFY(banner && banner->isVisible());
    // The banner must lie wholly inside the dialog, not merely be visible.
    QVERIFY(dialog.rect().contains(banner->geometry()));
    SaveScreenshot("test-demo");
}

void TestTesting::theTitleBandNamesThePersonAndAge() {
    // The fixed clock makes each age exact whatever day the test runs. A birthday earlier in the
    // clock's own year gives age 0, and a missing birthday leaves the name alone in the heading.
    const hv::FixedClock clock(std::chrono::sys_days{std::chrono::year{2024} / 6 / 1});
    const hv::ScopedClock useClock(clock);
    // Each date is taken at noon and converted to an OLE date, the form in which the Birthday
    // column is written below.
    const auto date = [](int y, int m, int d) { return hv::ToOleDate({y, m, d, 12, 0, 0}); };
    struct Case {
        std::string name;
        std::optional<double> birthday;
        QString heading;
    };
    const Case cases[] = {
        {"Cy Example", date(1980, 1, 15), QStringLiteral("Cy Example, age 44")},
        {"Zoë Öberg-Łukasiewicz", std::nullopt, QStringLiteral("Zoë Öberg-Łukasiewicz")},
        {"Σοφία Newborn", date(2024, 3, 1), QStringLiteral("Σοφία Newborn, age 0")},
    };
    // Each case adds its own examer row and replaces m_examerId, so the next dialog shows that
    // person. The names carry letters beyond ASCII through the database and into the label.
    for (const Case& c : cases) {
        hv::CAdoDb db;
        QVERIFY(db.Open());
        hv::DbColumns columns{{"Name", c.name}, {"Sex", 0}};
        if (c.birthday)
            columns.push_back({"Birthday", *c.birthday});
        QVERIFY(db.AddRow("Examer", columns));
        m_examerId = db.LastInsertKey();
        CTesting& dialog = OpenDialog();
        QCOMPARE(dialog.PersonHeading(), c.heading);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Test - ") + c.heading);
        auto* band = dialog.findChild<QLabel*>(QStringLiteral("testedPerson"));
        QVERIFY(band && band->isVisible());
        QCOMPARE(band->text(), c.heading);
        QVERIFY(dialog.rect().contains(band->geometry()));
        m_dialog.reset();
    }

    // A name too long for the band ends in an ellipsis beside the demonstration notice;
    // the whole of it is the tooltip.
    hv::UseDemoSensor();
    // 150 wide W characters cannot fit the band beside the demonstration banner, which forces the
    // elided form.
    const std::string longName(150, 'W');
    hv::CAdoDb db;
    QVERIFY(db.Open());
    QVERIFY(db.AddRow("Examer", {{"Name", longName}, {"Sex", 1}}));
    m_examerId = db.LastInsertKey();
    CTesting& dialog = OpenDialog();
    auto* band = dialog.findChild<QLabel*>(QStringLiteral("testedPerson"));
    auto* banner = dialog.findChild<QLabel*>(QStringLiteral("demoBanner"));
    QVERIFY(band && banner && banner->isVisible());
    QVERIFY(!band->geometry().intersects(banner->geometry()));
    // U+2026 is the ellipsis. The elided text must still fit the band's width, while the full name
    // moves to the tooltip.
    QVERIFY(band->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(band->font()).horizontalAdvance(band->text()) <= band->width());
    QVERIFY(banner->sizeHint().width() <= banner->width());
    QCOMPARE(band->toolTip(), QString::fromStdString(longName));
    SaveScreenshot("testing-demo-long-name");
}

// Every display has a caption that is whole, inside the dialog and clear of the displays,
// the buttons and the other captions.
void TestTesting::captionsNameTheDisplaysAndStayClearOfThem() {
    CTesting& dialog = OpenDialog();
    StartWithPrompt(); // the remaining time shows while the test runs
    const QStringList names = {"curvesCaption", "traceCaption", "digitsCaption", "meterCaption1",
                               "meterCaption2", "displaysNote", "timeLeft",      "testedPerson"};
    const QStringList texts = {"Curves", "Trace", "Digits", "Meter 1", "Meter 2"};
    // Holds rectangles already claimed. Each caption is checked against them and then added, so
    // captions also stay clear of one another.
    std::vector<QRect> taken;
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.Clip(), dialog.Wave(), dialog.Meter(CTesting::IdMeterLeft),
             dialog.Meter(CTesting::IdMeterRight), dialog.StagePictureControl()})
        taken.push_back(control->geometry());
    for (CTesting::Control id :
         {CTesting::IdStart, CTesting::IdCancel, CTesting::IdSave, CTesting::IdExit})
        taken.push_back(dialog.Button(id)->geometry());
    taken.push_back(QRect(544, 343, 285, 148)); // the trace
    taken.push_back(QRect(880, 341, 137, 47));  // the four digits
    taken.push_back(QRect(381, 334, 104, 47));  // the contact count
    for (int i = 0; i < names.size(); ++i) {
        auto* label = dialog.findChild<QLabel*>(names[i]);
        QVERIFY2(label && label->isVisible(), qPrintable(names[i]));
        // Only the first five names have fixed texts; the note, the remaining time and the person
        // band are checked for placement alone.
        if (i < texts.size())
            QCOMPARE(label->text(), texts[i]);
        const QRect place = label->geometry();
        QVERIFY2(dialog.rect().contains(place), qPrintable(names[i]));
        // A wrapping label needs its height at the given width; other labels use their size hint,
        // with two pixels of height tolerance.
        const QSize needed = label->wordWrap()
                                 ? QSize(place.width(), label->heightForWidth(place.width()))
                                 : label->sizeHint();
        QVERIFY2(needed.width() <= place.width() && needed.height() <= place.height() + 2,
                 qPrintable(names[i]));
        for (const QRect& other : taken)
            QVERIFY2(!place.intersects(other), qPrintable(names[i]));
        taken.push_back(place);
    }
    SaveScreenshot("testing-captions");
}

void TestTesting::placementLeavesTheToolbarVisible() {
    const QSize dialog(1064, 627);
    const QRect toolbar(0, 0, 1366, 100);
    struct Case {
        const char* what;
        QRect area;
        QRect keepClear;
        QPoint expected;
    };
    // Worked numbers for a 1366 by 768 area: centring gives ((1366 − 1064) / 2, (768 − 627) / 2) =
    // (151, 70), which overlaps a toolbar ending at y 100. The dialog moves to y 100 because 100 +
    // 627 = 727 still fits. At height 700 it would not fit, so the dialog stays centred at y 36.
    const Case cases[] = {
        {"centred where it covers nothing", {0, 0, 1920, 1080}, {0, 0, 1920, 100}, {428, 226}},
        {"below the toolbar when centred would cover it", {0, 0, 1366, 768}, toolbar, {151, 100}},
        {"centred without a toolbar", {0, 0, 1366, 768}, {}, {151, 70}},
        {"the working area without a desktop panel", {0, 0, 1366, 740}, toolbar, {151, 100}},
        {"covers the toolbar rather than leave the area", {0, 0, 1366, 700}, toolbar, {151, 36}},
        {"on a second screen", {1920, 0, 1366, 768}, {1920, 0, 1366, 100}, {2071, 100}},
        {"a screen too small keeps the top left corner", {0, 0, 1024, 600}, {}, {0, 0}},
    };
    for (const Case& c : cases)
        QCOMPARE(PlaceWindow(dialog, c.area, c.keepClear), c.expected);
}

// Creates the application the widgets need and runs each private slot, with init before it and
// cleanup after it.
QTEST_MAIN(TestTesting)

#include "tst_testing.moc"
