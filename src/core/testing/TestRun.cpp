/*
 * Runs one sensor test. A polling worker keeps sending the shared output report and, during a
 * test, stores the sensor's contact reading in g_bContact. A blink worker toggles the report's
 * blink byte. A progress worker counts ticks of contact, writes the elapsed seconds into the
 * report and tells the listener of each tick until 563 are reached. The workers meet only through
 * the process-wide flags and report, and g_bPolling and g_bTesting are their stop signals.
 */
#include "testing/TestRun.h"

#include "access/Trail.h"
#include "common/Clock.h"
#include "common/OleDate.h"
#include "common/Random.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"
#include "persons/Erasure.h"
#include "persons/PersonRules.h"
#include "testing/CHidDevice.h"
#include "testing/SensorShared.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace hv {
namespace {

constexpr std::array<std::uint8_t, 6> kBarPatterns{0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
// The progress worker stops counting after this many ticks; the last one completes the
// test without a tick of its own.
constexpr int kLastCountedTick = TestRun::kTicksToComplete - 1;
// A test stopped with more ticks than this still counts as complete.
constexpr int kFinishedAbove = TestRun::kTicksToComplete - 3;
constexpr int kTicksPerHalfSecond = 5;
constexpr int kTicksPerSecond = 10;
// Stage n covers ticks 50(n-1) to 50n-1, and stage 1 is shown from tick 10.
constexpr int kTicksPerStage = 50;
constexpr int kFirstStageTick = 10;
constexpr int kLastPlainStage = 10;
constexpr int kMaleFinalPicture = 11;
constexpr int kFemaleFinalPicture = 12;

void JoinIfRunning(std::thread& thread) {
    if (thread.joinable())
        thread.join();
}

std::string CurrentDirectoryFile(const char* name) {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    // On error the bare name is returned, which resolves against whatever directory is current
    // when it is used.
    return ec ? std::string(name) : (dir / name).string();
}

} // namespace

TestRun::TestRun(TestRunListener& listener, SoundPlayer& sound, WorkerScheduler* scheduler)
    : m_listener(listener), m_sound(sound),
      m_ownScheduler(scheduler ? nullptr : std::make_unique<SystemScheduler>()),
      m_scheduler(scheduler ? *scheduler : *m_ownScheduler),
      m_soundPath(CurrentDirectoryFile("didi.wav")) {
    InitSensorOut();
    g_bPolling = false;
    g_bTesting = false;
    g_bContact = false;
}

TestRun::~TestRun() {
    g_bPolling = false;
    g_bTesting = false;
    g_bContact = false;
    m_scheduler.WakeSleepers();
    JoinIfRunning(m_progressThread);
    JoinIfRunning(m_blinkThread);
    JoinIfRunning(m_pollThread);
    // Cleared again once no worker is left that could write it.
    g_bContact = false;
}

bool TestRun::LoadPerson() {
    CAdoDb db;
    if (!db.Open() ||
        !db.OpenRecordset("SELECT Sex, Name, Birthday FROM Examer WHERE ExamerID=?", {m_examerId}))
        return false;
    if (!db.IsEOF()) {
        // Without a row, sex, name and birthday keep their current values; a NULL birthday gives
        // no age.
        m_bFemale = !SexIsMale(db.Field("Sex"));
        m_personName = db.GetText("Name");
        if (!db.IsNull("Birthday"))
            m_personBirthday = db.GetDouble("Birthday");
    }
    return true;
}

std::string TestRun::PersonHeading(double now) const {
    if (!m_personBirthday)
        return m_personName;
    return texts::FillText(Tr(texts::kTestedPersonAge),
                           {m_personName, std::to_string(AgeInWholeYears(*m_personBirthday, now))});
}

int TestRun::RemainingContactSeconds(int ticks) {
    const int left = std::max(kTicksToComplete - ticks, 0);
    // Rounded up by adding 9 before dividing. After 100 ticks, 463 remain, which gives 47 seconds;
    // past 563 the result stays 0.
    return (left + kTicksPerSecond - 1) / kTicksPerSecond;
}

void TestRun::StartPolling() {
    // A poll thread that ended after losing the sensor is still joinable, so it is not restarted.
    if (m_pollThread.joinable())
        return;
    // Raised here rather than in the worker, so that a run destroyed at once still stops it.
    g_bPolling = true;
    m_pollThread = m_scheduler.Spawn([this] { PollSensor(); });
}

void TestRun::PollSensor() {
    CHidDevice link;
    do {
        if (!link.IsConnected() && !link.OpenSensor())
            break; // the sensor is gone: no more polling in this dialog
        // The sensor answers every output report, also while nobody reads, and the
        // interface keeps only so many answers. During a test each poll first takes what
        // was collected, so that the answer to its own report finds room and the reading
        // is never older than the poll.
        const bool testing = g_bTesting;
        if (testing)
            link.DrainInput();
        const SensorReport out = SnapshotSensorOut();
        link.WriteReport(out.data(), out.size());
        if (testing)
            g_bContact = link.ReadContact();
        m_scheduler.SleepWhile(g_bPolling, kPollPeriod);
    } while (g_bPolling);
    g_bContact = false;
}

void TestRun::Start() {
    // A run that has saved or exited stays Ended; Idle and Finished runs may start a new test.
    if (m_state == TestRunState::Running || m_state == TestRunState::Ended)
        return;
    StopTestWorkers(); // leftovers of an earlier test have already ended; collect them
    m_lastHalfSecond = m_lastSecond = m_lastStage = 0;
    m_state = TestRunState::Running;
    // Raised before the workers are spawned, because both return at once while it is clear.
    g_bTesting = true;
    m_blinkThread = m_scheduler.Spawn([this] { Blink(); });
    m_progressThread = m_scheduler.Spawn([this] { CountContact(); });
}

void TestRun::Blink() {
    int phase = 0;
    while (g_bTesting) {
        // Phase 0 writes 0x00 and phase 1 writes the blink-on value, so the byte alternates each
        // period, starting off.
        g_SensorOut[report::kBlink] = phase == 1 ? report::kBlinkOn : 0x00;
        phase = 1 - phase;
        m_scheduler.SleepWhile(g_bTesting, kBlinkPeriod);
    }
}

void TestRun::CountContact() {
    if (!g_bTesting)
        return;
    int count = 0;
    do {
        if (g_bContact) {
            // Written before the increment. At a count of 237 (23.7 s of contact), the bytes
            // become 2 and 3: whole tens and units of seconds.
            g_SensorOut[report::kTensDigit] = static_cast<std::uint8_t>(count / 100);
            g_SensorOut[report::kUnitsDigit] = static_cast<std::uint8_t>(count / 10 % 10);
            ++count;
            if (count > kLastCountedTick)
                break;
            ContactTick(count);
        }
        m_scheduler.SleepWhile(g_bTesting, kTickPeriod);
    } while (g_bTesting);
    // Reached when the loop ends, either by the 563rd tick or by a cleared g_bTesting. Only a
    // count above 560 marks the test Finished, and clearing g_bTesting here also stops the blink
    // worker.
    if (count > kFinishedAbove) {
        g_bTesting = false;
        m_state = TestRunState::Finished;
        m_listener.OnTestFinished();
    }
}

void TestRun::ContactTick(int tick) {
    ContactTickReport changes;
    changes.tick = tick;
    // This triggers every 5 ticks. Tick 5 gives 1 > 0 and starts the first half second, so ticks 1
    // to 4 draw nothing.
    if (tick / kTicksPerHalfSecond > m_lastHalfSecond) {
        WaveStep step;
        for (std::size_t line = 0; line < step.dx.size(); ++line) {
            step.dx[line] = rng::Next() % 60;
            step.dy[line] = 1 + rng::Next() % 60;
        }
        changes.wave = step;
        std::array<int, 4> bars{};
        for (int& bar : bars)
            bar = 1 + rng::Next() % 99;
        changes.levelBars = bars;
        g_SensorOut[report::kBarPattern] = kBarPatterns[m_patternIndex % kBarPatterns.size()];
        ++m_patternIndex;
        m_lastHalfSecond = tick / kTicksPerHalfSecond;
    }
    // Tick 10 shows stage 1 and tick 50 gives stage 2. Ticks 500 and 550 give stages 11 and 12,
    // and both show the final picture.
    const int stage = tick / kTicksPerStage + 1;
    if (tick >= kFirstStageTick && stage > m_lastStage) {
        changes.stagePicture = StagePicture(stage);
        m_lastStage = stage;
    }
    // One beep per 10 ticks, the first at tick 10.
    if (tick / kTicksPerSecond > m_lastSecond) {
        m_sound.PlayAsync(m_soundPath);
        m_lastSecond = tick / kTicksPerSecond;
    }
    m_listener.OnContactTick(changes);
}

void TestRun::StopTestWorkers() {
    g_bTesting = false;
    if (!m_progressThread.joinable() && !m_blinkThread.joinable())
        return;
    m_scheduler.WakeSleepers();
    JoinIfRunning(m_progressThread);
    JoinIfRunning(m_blinkThread);
}

void TestRun::Cancel() {
    if (m_state != TestRunState::Running)
        return;
    // A test on its last two ticks finishes while its worker stops; that outcome stands.
    TestRunState running = TestRunState::Running;
    StopTestWorkers();
    // The state becomes Idle only if the progress worker did not set Finished while it was being
    // stopped.
    m_state.compare_exchange_strong(running, TestRunState::Idle);
    IsSensorPresent();
}

bool TestRun::Save() {
    CAdoDb db;
    // LIMIT 0 fetches no rows; it only checks that MeasData can be queried before anything is
    // computed.
    if (!db.Open() || !db.OpenRecordset("SELECT * FROM MeasData LIMIT 0")) {
        Exit();
        return false;
    }
    db.CloseRecordset();
    const double now = OleNow();
    const std::string text = MakeMeasurementText(static_cast<std::uint32_t>(CurrentTimeSeconds()));
    bool stored = false;
    {
        // The test and its trail entry are stored together, and only for a person still in
        // the register (another station may have erased the person meanwhile).
        WriteTransaction transaction(db);
        // Each step runs only after the previous one succeeds. LastInsertKey is read after AddRow,
        // so the trail entry points at the new row.
        stored =
            transaction.Begin() &&
            PersonStillStored(db, m_examerId, Tr(texts::kTestOfErasedPerson)) &&
            db.AddRow("MeasData",
                      {{"MeasDate", now}, {"ExamerID", m_examerId}, {"MeasValue", text}}) &&
            AppendTrailOrTell(
                db, {TrailAction::TestSaved, m_examerId, db.LastInsertKey(), std::nullopt, {}}) &&
            transaction.Commit();
    }
    db.Close();
    IsSensorPresent();
    // The state is Ended even when nothing was stored, so this run cannot start another test.
    m_state = TestRunState::Ended;
    return stored;
}

void TestRun::Exit() {
    StopTestWorkers();
    IsSensorPresent();
    m_state = TestRunState::Ended;
}

bool TestRun::DisplayTick(DisplayTickValues& values) {
    if (!g_bContact)
        return false;
    // With contact, each call draws seven numbers: four digits, two meters and one trace length.
    values.fieldDigits[0] = 1 + rng::Next() % 9;
    for (std::size_t i = 1; i < values.fieldDigits.size(); ++i)
        values.fieldDigits[i] = rng::Next() % 10;
    for (double& meter : values.meters)
        meter = (rng::Next() % 281) / 10.0;
    values.traceLength = 1 + rng::Next() % 30;
    return true;
}

int TestRun::StagePicture(int stage) const {
    if (stage > kLastPlainStage)
        return m_bFemale ? kFemaleFinalPicture : kMaleFinalPicture;
    return stage;
}

std::string TestRun::StagePicturePath(int picture) {
    char name[32];
    // Picture 3 gives "Image/03-2.000", and the buffer fits any int.
    std::snprintf(name, sizeof name, "Image/%02d-2.000", picture);
    return name;
}

std::string TestRun::MakeMeasurementText(std::uint32_t seed) {
    rng::Seed(seed);
    std::string text;
    for (int i = 0; i < kMeasurementNumbers; ++i) {
        text += std::to_string(rng::Next() % 300);
        text += '-';
    }
    return text;
}

} // namespace hv
