/*
 * Handles print jobs through libcups, each call on the default connection. SubmitPdf first checks
 * that the queue exists. It then creates the job with the dialog's options and streams the PDF
 * into it as the job's only document. If the file cannot be sent, it cancels the job so no job
 * without a document is left behind. ReadJobState asks for the job's attributes and then the
 * printer's, each limited to the attributes it reads. Errors are turned into operator texts using
 * libcups' last error string.
 */
#include "printing/PrintQueue.h"

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cups/cups.h>
#include <cups/pwg.h>
#include <memory>
#include <vector>

namespace hv {

namespace {

// Frees exactly one destination, as returned by cupsGetNamedDest.
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct IppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestFree>;
using IppPtr = std::unique_ptr<ipp_t, IppFree>;

// The job options in libcups' own list, freed with it.
class OptionList {
public:
    // A copy count below 1 is sent as 1, so 0 copies becomes "1". Empty texts are not added at
    // all, leaving them to the queue's defaults, while collate is always sent.
    explicit OptionList(const JobOptions& options) {
        Add("copies", std::to_string(std::max(1, options.copies)));
        Add("collate", options.collate ? "true" : "false");
        Add("page-ranges", options.pageRanges);
        Add("sides", options.sides);
        Add("media", options.media);
    }
    ~OptionList() { cupsFreeOptions(m_count, m_options); }
    OptionList(const OptionList&) = delete;
    OptionList& operator=(const OptionList&) = delete;

    int Count() const { return m_count; }
    cups_option_t* Options() const { return m_options; }

private:
    // cupsAddOption may reallocate the list, so both the count and the pointer are replaced from
    // its result.
    void Add(const char* name, const std::string& value) {
        if (!value.empty())
            m_count = cupsAddOption(name, value.c_str(), m_count, &m_options);
    }
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

std::string LastError() {
    return texts::FillText(Tr(texts::kQueueRefused), {cupsLastErrorString()});
}

std::string QueueUri(const std::string& queue) {
    std::array<char, HTTP_MAX_URI> uri{};
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost",
                     ippPort(), "/printers/%s", queue.c_str());
    return uri.data();
}

// One request whose answer holds the attributes asked for; nothing when the server failed.
IppPtr Ask(ipp_op_t operation, const char* uriName, const std::string& uri, int job,
           const std::vector<const char*>& wanted) {
    // cupsDoRequest frees this request itself, so it is not wrapped in an IppPtr.
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.c_str());
    if (job > 0)
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(wanted.size()), nullptr, wanted.data());
    IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // Status codes up to IPP_STATUS_OK_CONFLICTING are the successful ones; anything above counts
    // as a failed request.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
    return response;
}

// Also reads enum attributes such as job-state. The fallback is used only when the attribute is
// absent from the answer.
int Integer(ipp_t* ipp, const char* name, int fallback) {
    ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    return attribute != nullptr ? ippGetInteger(attribute, 0) : fallback;
}

std::vector<std::string> Keywords(ipp_t* ipp, const char* name) {
    std::vector<std::string> keywords;
    ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i)
        keywords.emplace_back(ippGetString(attribute, i, nullptr));
    return keywords;
}

std::string Text(ipp_t* ipp, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    const char* text = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text != nullptr ? text : "";
}

// Streams a file into the document of a job that was just created.
bool SendFile(const std::string& queue, int job, const std::string& pdf, const std::string& title,
              std::string& error) {
    // Opened before the document is started, so an unreadable file is reported before anything
    // goes to the server.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(pdf.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        error = texts::FillText(Tr(texts::kQueueFileUnreadable), {pdf});
        return false;
    }
    // The final 1 marks this as the job's last document, so the job can print once it is finished.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE) {
        error = LastError();
        return false;
    }
    std::array<char, 65536> buffer{};
    bool written = true;
    // Sends 64 KiB chunks until fread returns 0 or a write fails.
    for (std::size_t n; written && (n = std::fread(buffer.data(), 1, buffer.size(), file.get()));)
        written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer.data(), n) == HTTP_STATUS_CONTINUE;
    const bool read = std::ferror(file.get()) == 0;
    // Called even after a failed write, to close the open request.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) == IPP_STATUS_OK;
    // A read error is reported in preference to a server error.
    if (!read)
        error = texts::FillText(Tr(texts::kQueueFileUnreadable), {pdf});
    else if (!written || !finished)
        error = LastError();
    return read && written && finished;
}

} // namespace

bool IsPrintQueue(const std::string& name) {
    if (name.empty())
        return false;
    // Only whether a destination exists matters; it is freed at once.
    return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)) != nullptr;
}

std::string DefaultPrintQueue() {
    // A null name asks for the default destination. Its name is copied into the result before dest
    // is freed.
    const DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    return dest ? dest->name : "";
}

std::string MediaName(double widthMm, double heightMm) {
    // pwgMediaForSize takes hundredths of a millimetre, rounded: 210 x 297 becomes 21000 x 29700,
    // which gives "iso_a4_210x297mm".
    const pwg_media_t* media = pwgMediaForSize(static_cast<int>(widthMm * 100 + 0.5),
                                               static_cast<int>(heightMm * 100 + 0.5));
    return media != nullptr && media->pwg != nullptr ? media->pwg : "";
}

Submission SubmitPdf(const std::string& queue, const std::string& pdf, const std::string& title,
                     const JobOptions& options) {
    if (!IsPrintQueue(queue))
        return {0, texts::FillText(Tr(texts::kNoSuchQueue), {queue})};
    const OptionList list(options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), list.Count(),
                                  list.Options());
    if (job <= 0)
        return {0, LastError()};
    std::string error;
    // The cancel's own error is dropped so the operator sees why sending failed.
    if (!SendFile(queue, job, pdf, title, error)) {
        std::string ignored;
        CancelJob(queue, job, ignored);
        return {0, error};
    }
    return {job, {}};
}

std::optional<JobState> ReadJobState(const std::string& queue, int job, std::string& error) {
    const IppPtr jobAnswer = Ask(IPP_OP_GET_JOB_ATTRIBUTES, "printer-uri", QueueUri(queue), job,
                                 {"job-state", "job-state-reasons"});
    // The printer is asked only when the job answer succeeded; either failure gives one message.
    const IppPtr printerAnswer =
        jobAnswer ? Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", QueueUri(queue), 0,
                        {"printer-state", "printer-state-reasons", "printer-state-message"})
                  : nullptr;
    if (!jobAnswer || !printerAnswer) {
        error = texts::FillText(Tr(texts::kJobStateUnknown), {cupsLastErrorString()});
        return std::nullopt;
    }
    JobState state;
    // Values the answer lacks default to JobState::Pending and JobState::Idle.
    state.job = Integer(jobAnswer.get(), "job-state", JobState::Pending);
    state.jobReasons = Keywords(jobAnswer.get(), "job-state-reasons");
    state.printer = Integer(printerAnswer.get(), "printer-state", JobState::Idle);
    state.printerReasons = Keywords(printerAnswer.get(), "printer-state-reasons");
    state.printerMessage = Text(printerAnswer.get(), "printer-state-message");
    return state;
}

bool CancelJob(const std::string& queue, int job, std::string& error) {
    // Purge is 0: the job is cancelled, not removed from the history.
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0) <= IPP_STATUS_OK_CONFLICTING)
        return true;
    error = LastError();
    return false;
}

} // namespace hv
