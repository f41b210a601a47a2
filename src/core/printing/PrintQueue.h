#pragma once

#include "printing/JobState.h"

#include <optional>
#include <string>

namespace hv {

// Jobs on a print server's queues, through libcups: the server CUPS_SERVER or the client
// configuration names (the local scheduler when neither does). Every call is one short
// request; none waits for a job to end.

// The choices a print dialog makes that travel with a job. Empty texts are left to the
// queue's defaults.
struct JobOptions {
    int copies = 1;
    bool collate = true;
    std::string pageRanges; // "2-3,7"
    std::string sides;      // "one-sided", "two-sided-long-edge", "two-sided-short-edge"
    std::string media;      // a PWG media name, "iso_a4_210x297mm"
};

// Whether the server knows a queue of this name.
bool IsPrintQueue(const std::string& name);

// The server's default queue; empty when it has none (or cannot be reached).
std::string DefaultPrintQueue();

// The PWG name of the paper of this size (millimetres), "iso_a4_210x297mm"; a custom name
// for a size the standard does not list.
std::string MediaName(double widthMm, double heightMm);

struct Submission {
    int job = 0;       // the job's id, 0 when it was not accepted
    std::string error; // why not, for the operator
};

// Sends a PDF file to a queue as one job with the options.
Submission SubmitPdf(const std::string& queue, const std::string& pdf, const std::string& title,
                     const JobOptions& options);

// The state of a job and of its queue's printer; nothing, with the reason in error, when the
// server could not say.
std::optional<JobState> ReadJobState(const std::string& queue, int job, std::string& error);

// Cancels a job at the server. False, with the reason, when the server refused.
bool CancelJob(const std::string& queue, int job, std::string& error);

} // namespace hv
