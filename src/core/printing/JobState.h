#pragma once

#include <string>
#include <vector>

namespace hv {

// What a print server says about one job and the printer it waits for: the IPP values of
// job-state, job-state-reasons, printer-state, printer-state-reasons and
// printer-state-message.
struct JobState {
    // IPP job states.
    enum Job {
        Pending = 3,
        Held = 4,
        Processing = 5,
        ProcessingStopped = 6,
        Canceled = 7,
        Aborted = 8,
        Completed = 9
    };
    // IPP printer states.
    enum Printer { Idle = 3, Busy = 4, Stopped = 5 };

    int job = Pending;
    std::vector<std::string> jobReasons;
    int printer = Idle;
    std::vector<std::string> printerReasons;
    std::string printerMessage;
};

// Where a followed job stands. Printing: it goes on (the text says "Printing …", or what the
// printer reports while it still may print). Stopped: it waits for someone (a stopped or
// paused printer, a held job). Printed, Cancelled, Failed: it has ended.
enum class JobPhase { Printing, Stopped, Printed, Cancelled, Failed };

struct JobProgress {
    JobPhase phase = JobPhase::Printing;
    // For the status strip: "Printing …", "Printed", or the printer and its reason.
    std::string text;
    // Why it stopped, was cancelled or failed, in words for the operator; empty otherwise.
    std::string reason;
};

// Reads a job's state as the operator needs it; printer names the printer in the texts.
JobProgress ProgressOf(const JobState& state, const std::string& printer);

// Whether a job in this phase will change no more.
bool HasEnded(JobPhase phase);

// The message that a job did not print, naming the printer and the reason.
std::string JobFailureMessage(const std::string& printer, const std::string& reason);

} // namespace hv
