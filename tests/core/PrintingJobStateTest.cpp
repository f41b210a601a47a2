/*
 * Checks how ProgressOf turns a print job's state, together with its printer's state, into a
 * JobProgress of phase, status text and reason, and which phases HasEnded counts as final. Each
 * table row gives a JobState literal built from the job's state and keywords and the printer's
 * state, keywords and message, and pairs it with what the operator should see. The printer name
 * "P1" is passed in and prefixes every text that reports a problem.
 */
#include "printing/JobState.h"

#include <gtest/gtest.h>

namespace {

using hv::JobPhase;
using hv::JobState;

// One row: a label for the trace, the state fed in, and the phase, status text and reason expected
// back.
struct StateCase {
    const char* name;
    JobState state;
    JobPhase phase;
    std::string text;
    std::string reason;
};

// What a job's state says to the operator: the phase, the status strip's text and the reason.
TEST(PrintingJobStateTest, StatesReadAsTheOperatorNeedsThem) {
    // The status ends in a single ellipsis character, not three dots, so the comparison is byte
    // for byte.
    const std::string printing = "Printing \u2026";
    // The rows show the rules. A pending or processing job on an idle or busy printer is Printing
    // with an empty reason; a warning keyword keeps the plain text, while an error or offline
    // keyword names the printer, its message first, else the keyword in words. A stopped printer
    // makes a waiting job Stopped with message, keyword in words, or a fixed sentence. Completed
    // wins over a stopped printer, Held reads as Stopped, Canceled as Cancelled, Aborted as
    // Failed.
    const std::vector<StateCase> cases{
        {"waiting on an idle printer",
         {JobState::Pending, {}, JobState::Idle, {}, {}},
         JobPhase::Printing,
         printing,
         ""},
        {"printing, a low supply is only a notice",
         {JobState::Processing, {}, JobState::Busy, {"toner-low-warning"}, "Toner low"},
         JobPhase::Printing,
         printing,
         ""},
        {"printing, the printer is out of paper for now",
         {JobState::Processing, {}, JobState::Busy, {"media-empty-error"}, ""},
         JobPhase::Printing,
         "Printer P1: out of paper",
         ""},
        {"printing, offline with the printer's own words",
         {JobState::Processing, {}, JobState::Busy, {"offline-report"}, "Cable unplugged"},
         JobPhase::Printing,
         "Printer P1: Cable unplugged",
         ""},
        {"completed",
         {JobState::Completed, {"job-completed-successfully"}, JobState::Idle, {}, {}},
         JobPhase::Printed,
         "Printed",
         ""},
        {"completed while the printer was stopped afterwards",
         {JobState::Completed, {}, JobState::Stopped, {"paused"}, "Paused"},
         JobPhase::Printed,
         "Printed",
         ""},
        {"waiting on a stopped printer with its message",
         {JobState::Pending, {}, JobState::Stopped, {"paused"}, "Out of paper"},
         JobPhase::Stopped,
         "Printer P1: Out of paper",
         "Out of paper"},
        {"waiting on a paused printer without a message",
         {JobState::Pending, {}, JobState::Stopped, {"paused"}, ""},
         JobPhase::Stopped,
         "Printer P1: paused",
         "paused"},
        {"stopped printer without any reason",
         {JobState::ProcessingStopped, {}, JobState::Stopped, {}, ""},
         JobPhase::Stopped,
         "Printer P1: the printer is stopped",
         "the printer is stopped"},
        {"an unknown reason keyword in words",
         {JobState::Pending, {}, JobState::Stopped, {"cover-open-error"}, ""},
         JobPhase::Stopped,
         "Printer P1: cover open",
         "cover open"},
        {"held",
         {JobState::Held, {"job-hold-until-specified"}, JobState::Idle, {}, {}},
         JobPhase::Stopped,
         "Printer P1: the job is held",
         "the job is held"},
        {"cancelled",
         {JobState::Canceled, {"job-canceled-by-user"}, JobState::Idle, {}, {}},
         JobPhase::Cancelled,
         "Printer P1: the job was cancelled",
         "the job was cancelled"},
        {"aborted with the printer's message",
         {JobState::Aborted, {"aborted-by-system"}, JobState::Idle, {}, "Filter failed"},
         JobPhase::Failed,
         "Printer P1: Filter failed",
         "Filter failed"},
        {"aborted without a message",
         {JobState::Aborted, {"aborted-by-system"}, JobState::Idle, {}, ""},
         JobPhase::Failed,
         "Printer P1: the printer gave up the job",
         "the printer gave up the job"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The name passed here is what appears after "Printer " in every problem text.
        const hv::JobProgress progress = hv::ProgressOf(c.state, "P1");
        EXPECT_EQ(progress.phase, c.phase);
        EXPECT_EQ(progress.text, c.text);
        EXPECT_EQ(progress.reason, c.reason);
    }
}

TEST(PrintingJobStateTest, OnlyPrintedCancelledAndFailedJobsHaveEnded) {
    // Only the three final phases count as ended; a Stopped job is not over.
    EXPECT_FALSE(hv::HasEnded(JobPhase::Printing));
    EXPECT_FALSE(hv::HasEnded(JobPhase::Stopped));
    EXPECT_TRUE(hv::HasEnded(JobPhase::Printed));
    EXPECT_TRUE(hv::HasEnded(JobPhase::Cancelled));
    EXPECT_TRUE(hv::HasEnded(JobPhase::Failed));
    // The failure message wraps the printer name and the reason in one sentence ending in a full
    // stop.
    EXPECT_EQ(hv::JobFailureMessage("P1", "Out of paper"),
              "The job on printer P1 did not print: Out of paper.");
}

} // namespace
