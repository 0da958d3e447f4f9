/*
 * Lists the CUPS queues, submits a job to one of them and polls that job until a verdict is
 * reached. print() loads the library, submit() creates the job and sends its document, then
 * lookAt() takes snapshots that judgeJob() turns into an outcome or a request to look again.
 * judgeJob() makes no CUPS call, so its verdict depends on its arguments alone. send() is a
 * shortcut that finds the default queue through queues() and passes raw bytes to print(). The
 * function table lives inside the loaded library object, so everything that refers to the table
 * must be gone before that object is.
 */
#include "os/cups_printer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <thread>

#include "os/cups_functions.h"
#include "os/reach.h"

namespace brambleton::os {

namespace {

// IPP job-state and printer-state values.
constexpr int JobHeld = 4;
// print() relies on the numeric order: a state below this one (unknown 0, held 4) may still print,
// while 6 to 9 are not canceled again.
constexpr int JobStopped = 6;
constexpr int JobCanceled = 7;
constexpr int JobAborted = 8;
constexpr int JobCompleted = 9;
constexpr int PrinterStopped = 5;

// With the default five seconds of following this gives at most about 50 looks, fewer when the
// requests themselves take time.
constexpr auto PollInterval = std::chrono::milliseconds(100);

// IPP state reasons name errors with this ending ("media-jam-error").
constexpr std::string_view ErrorReason = "-error";

// The first reason that names an error; empty when none does.
std::string_view errorReasonOf(const std::vector<std::string>& reasons) {
    const auto found =
        std::find_if(reasons.begin(), reasons.end(), [](const std::string& r) { return r.ends_with(ErrorReason); });
    // The view points into the caller's vector, so it must be used or copied while that vector
    // lives.
    return found == reasons.end() ? std::string_view() : std::string_view(*found);
}

// A job CUPS marks completed can still have failed: the printer refused the
// document, and all that is left of it is the error the backend reported
// (job-state-reasons, or an "Unable to ..." message).
bool completedWithError(const JobSnapshot& s) {
    // Needs its own test because it ends in "-errors", which the "-error" ending does not match.
    const bool withErrors = std::find(s.jobStateReasons.begin(), s.jobStateReasons.end(),
                                      "job-completed-with-errors") != s.jobStateReasons.end();
    // "rror": the backend's "Error ..." and "... error" messages alike.
    return withErrors || !errorReasonOf(s.jobStateReasons).empty() || s.jobMessage.starts_with("Unable to") ||
           s.jobMessage.find("rror") != std::string::npos;
}

JobOutcome failed(std::string message) { return {JobOutcome::Status::Failed, std::move(message)}; }

// The first text that says something: CUPS's own words before ours.
std::string firstOf(std::initializer_list<std::string_view> texts) {
    for (const std::string_view t : texts) {
        if (!t.empty()) return std::string(t);
    }
    // Callers avoid an empty result by putting a fixed sentence or a reason known not to be empty
    // last.
    return {};
}

// The deleter carries the table because ippDelete is known only at run time. The table must
// therefore outlive each Ipp made with it.
struct IppDelete {
    const CupsFunctions* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// Owns the destination array CUPS allocates. Array and count have to be freed together and once,
// hence no copying or moving.
class Dests {
public:
    // The member initializers for dests_ and count_ have already run when this body starts, so
    // CUPS is given the address of a null pointer.
    explicit Dests(const CupsFunctions& cups) : cups_(cups) { count_ = cups.cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
    Dests(Dests&&) = delete;
    Dests& operator=(Dests&&) = delete;
    ~Dests() { cups_.cupsFreeDests(count_, dests_); }
    [[nodiscard]] std::span<const cups_dest_t> all() const {
        // A negative count would turn into a huge size when cast, so it is taken as an empty list.
        return {dests_, static_cast<std::size_t>(std::max(count_, 0))};
    }

private:
    const CupsFunctions& cups_;
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

std::string optionOf(const CupsFunctions& cups, const cups_dest_t& dest, const char* name) {
    const char* value = cups.cupsGetOption(name, dest.num_options, dest.options);
    return value == nullptr ? std::string() : std::string(value);
}

// A request for a job's or a printer's attributes, by URI.
Ipp attributesRequest(const CupsFunctions& cups, ipp_op_t operation, const char* uriName, const std::string& uri,
                      std::span<const char* const> wanted) {
    Ipp request(cups.ippNewRequest(operation), IppDelete{&cups});
    // IPP expects the target URI right after the charset and language that ippNewRequest puts in,
    // so this comes before the other attributes.
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.c_str());
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(wanted.size()), nullptr, wanted.data());
    return request;
}

// cupsDoRequest frees the request itself, so ownership is released to it; keeping it would free it
// twice. The answer is a new object, null when none came.
Ipp ask(const CupsFunctions& cups, Ipp request) {
    return Ipp(cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"), IppDelete{&cups});
}

// A missing attribute gives 0, which the snapshot treats as unknown; the IPP states used here
// start at 3.
int integerOf(const CupsFunctions& cups, ipp_t* response, const char* name) {
    ipp_attribute_t* a = cups.ippFindAttribute(response, name, IPP_TAG_ENUM);
    return a == nullptr ? 0 : cups.ippGetInteger(a, 0);
}

std::string textOf(const CupsFunctions& cups, ipp_t* response, const char* name) {
    ipp_attribute_t* a = cups.ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* value = a == nullptr ? nullptr : cups.ippGetString(a, 0, nullptr);
    return value == nullptr ? std::string() : std::string(value);
}

std::vector<std::string> keywordsOf(const CupsFunctions& cups, ipp_t* response, const char* name) {
    std::vector<std::string> words;
    ipp_attribute_t* a = cups.ippFindAttribute(response, name, IPP_TAG_KEYWORD);
    // A missing attribute ends the loop before ippGetCount is called and leaves the list empty.
    for (int i = 0; a != nullptr && i < cups.ippGetCount(a); ++i) {
        if (const char* w = cups.ippGetString(a, i, nullptr)) words.emplace_back(w);
    }
    return words;
}

std::string localUri(const CupsFunctions& cups, const char* resourceFormat, const char* value) {
    std::array<char, HTTP_MAX_URI> uri{};
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr, "localhost", 0,
                          resourceFormat, value);
    return uri.data();
}

// Asks twice, for the job and then for its printer. Either request may fail alone; its fields then
// keep 0 and empty, and judgeJob() works with the other half. The two answers are not from exactly
// the same instant.
JobSnapshot lookAt(const CupsFunctions& cups, const std::string& queue, int jobId) {
    JobSnapshot s;
    static constexpr std::array<const char*, 3> jobAttributes = {"job-state", "job-state-reasons",
                                                                 "job-printer-state-message"};
    const std::string id = std::to_string(jobId);
    if (Ipp job = ask(cups, attributesRequest(cups, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri",
                                              localUri(cups, "/jobs/%s", id.c_str()), jobAttributes))) {
        s.jobState = integerOf(cups, job.get(), "job-state");
        s.jobStateReasons = keywordsOf(cups, job.get(), "job-state-reasons");
        s.jobMessage = textOf(cups, job.get(), "job-printer-state-message");
    }
    static constexpr std::array<const char*, 3> printerAttributes = {"printer-state", "printer-state-reasons",
                                                                     "printer-state-message"};
    if (Ipp printer = ask(cups, attributesRequest(cups, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri",
                                                  localUri(cups, "/printers/%s", queue.c_str()), printerAttributes))) {
        s.printerState = integerOf(cups, printer.get(), "printer-state");
        s.printerStateReasons = keywordsOf(cups, printer.get(), "printer-state-reasons");
        s.printerMessage = textOf(cups, printer.get(), "printer-state-message");
    }
    return s;
}

// CUPS keeps only the latest error, so this has to be called before another request replaces it.
// Without a text, the status code's name is used.
std::string lastError(const CupsFunctions& cups) {
    const char* text = cups.cupsLastErrorString();
    return text == nullptr || *text == '\0' ? std::string(cups.ippErrorString(cups.cupsLastError()))
                                            : std::string(text);
}

// Creates the job and sends its one document; the job's id, or CUPS's error.
struct Submitted {
    // Stays 0 on failure, which is what print() tests.
    int jobId = 0;
    std::string error;
};

Submitted submit(const CupsFunctions& cups, const SpoolerJob& job) {
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // The call may reallocate the array and returns the new count, so both are kept for the calls
    // below. A copy count of 0 or less becomes 1.
    optionCount = cups.cupsAddIntegerOption("copies", std::max(job.copies, 1), optionCount, &options);
    const int jobId = cups.cupsCreateJob(CUPS_HTTP_DEFAULT, job.queue.c_str(), job.title.c_str(), optionCount, options);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0) return {0, lastError(cups)};

    // Raw tells CUPS to pass the bytes on without converting them; a PDF goes through the queue's
    // filters.
    const char* format = job.lineBytes ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF;
    std::string error;
    // HTTP "continue" is the signal that the server is ready for document data. The last argument
    // marks this as the job's final document.
    if (cups.cupsStartDocument(CUPS_HTTP_DEFAULT, job.queue.c_str(), jobId, job.title.c_str(), format, 1) !=
        HTTP_STATUS_CONTINUE) {
        error = lastError(cups);
    } else {
        const bool written = cups.cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.document.data(), job.document.size()) ==
                             HTTP_STATUS_CONTINUE;
        if (!written) error = lastError(cups);
        // Finishing is done even after a failed write, to end the request. The write's error came
        // first and is kept. Statuses up to ok-conflicting count as success.
        if (cups.cupsFinishDocument(CUPS_HTTP_DEFAULT, job.queue.c_str()) > IPP_STATUS_OK_CONFLICTING &&
            error.empty()) {
            error = lastError(cups);
        }
    }
    if (!error.empty()) {
        // The job already exists, so it is canceled rather than left without a full document. The
        // error text was copied earlier, so this call cannot overwrite it.
        cups.cupsCancelJob2(CUPS_HTTP_DEFAULT, job.queue.c_str(), jobId, 0);
        return {0, error};
    }
    return {jobId, {}};
}

}  // namespace

// The job's own final states come first, then the printer's trouble, then the clock. A job at 9 on
// a printer at 5 is thus still Printed. A job at 5 on an idle printer gives nothing until timeUp,
// then Sent. With timeUp set there is always a verdict, which ends the loop in print().
std::optional<JobOutcome> judgeJob(const JobSnapshot& s, std::string_view queue, bool timeUp) {
    const std::string quoted = "\"" + std::string(queue) + "\"";
    switch (s.jobState) {
    case JobStopped:
        return failed(firstOf({s.jobMessage, s.printerMessage, "The print job on " + quoted + " was stopped."}));
    case JobCanceled: return failed(firstOf({s.jobMessage, "The print job on " + quoted + " was canceled."}));
    case JobAborted:
        return failed(firstOf({s.jobMessage, s.printerMessage, "The print job on " + quoted + " was aborted."}));
    case JobCompleted:
        // State 9 with the reason "media-jam-error" and no message fails with that reason as its
        // text.
        if (completedWithError(s)) {
            return failed(firstOf({s.jobMessage, errorReasonOf(s.jobStateReasons),
                                   "The print job on " + quoted + " completed with errors."}));
        }
        return JobOutcome{JobOutcome::Status::Printed, {}};
    default: break;
    }
    // Reported at once, without waiting for the time to run out, although the job itself is only
    // waiting.
    if (s.printerState == PrinterStopped) {
        return failed(firstOf({s.printerMessage, "The printer " + quoted + " is stopped."}));
    }
    // Only reasons ending in "-error" count; a "-warning" does not fail the job.
    if (const std::string_view reason = errorReasonOf(s.printerStateReasons); !reason.empty()) {
        return failed(firstOf({s.printerMessage, reason}));
    }
    if (!timeUp) return std::nullopt;
    // Judged only when time is up, so a hold that is lifted meanwhile does no harm.
    if (s.jobState == JobHeld) {
        return failed(firstOf({s.jobMessage, "The print job on " + quoted + " is held."}));
    }
    // Pending or processing (or not told): CUPS has the job, the paper is not out yet.
    return JobOutcome{JobOutcome::Status::Sent, {}};
}

Spooler::~Spooler() = default;

// With zero, print() takes one look and gives its verdict from that.
CupsPrinter::CupsPrinter(std::chrono::milliseconds followFor) : followFor_(followFor) {}

std::optional<std::string> CupsPrinter::send(std::string_view bytes) {
    const QueueList list = queues();
    if (!list.error.empty()) return list.error;
    const auto chosen =
        std::find_if(list.queues.begin(), list.queues.end(), [](const PrintQueue& q) { return q.isDefault; });
    if (chosen == list.queues.end()) return "No default printer is set up.";
    // No title, one copy, raw bytes. Both Printed and Sent count as success here and return
    // nothing.
    const JobOutcome outcome = print({chosen->name, "", 1, true, std::string(bytes)});
    if (outcome.status == JobOutcome::Status::Failed) return outcome.message;
    return std::nullopt;
}

QueueList CupsPrinter::queues() {
    // Declared before the Dests object, so it is destroyed after it and cupsFreeDests can still be
    // called.
    const Result<LoadedLibrary<CupsFunctions>> loaded = loadLibrary<CupsFunctions>(CupsLibrary);
    if (!loaded) return {{}, loaded.error(), true};
    const CupsFunctions& cups = loaded->fn;
    QueueList list;
    const Dests dests(cups);
    for (const cups_dest_t& d : dests.all()) {
        if (d.instance != nullptr) continue;  // lpoptions instances are one queue's settings, not a printer
        list.queues.push_back({d.name, optionOf(cups, d, "printer-location"),
                               optionOf(cups, d, "printer-make-and-model"), d.is_default != 0});
    }
    // Read right after the listing, while it still describes that request. Errors matter only when
    // no queue was found, and "not found" means that none is set up, so it leaves an empty list
    // without an error.
    const ipp_status_t status = cups.cupsLastError();
    if (list.queues.empty() && status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        // The scheduler did not answer; its socket error alone would not say so.
        list.error = printSystemUnreachable(cups.cupsServer(), cups.ippPort(), lastError(cups));
    } else if (list.queues.empty() && status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND) {
        list.error = lastError(cups);
    }
    return list;
}

JobOutcome CupsPrinter::print(const SpoolerJob& job) {
    const Result<LoadedLibrary<CupsFunctions>> loaded = loadLibrary<CupsFunctions>(CupsLibrary);
    if (!loaded) return failed(loaded.error());
    const CupsFunctions& cups = loaded->fn;
    const Submitted submitted = submit(cups, job);
    if (submitted.jobId == 0) return failed(submitted.error);
    // The steady clock keeps a change of the system time from stretching or cutting the wait. It
    // starts after submission, so sending a long document does not use it up.
    const auto end = std::chrono::steady_clock::now() + followFor_;
    for (;;) {
        // Read before the look, so the verdict at the deadline rests on a snapshot taken after it,
        // and there is at least one look.
        const bool timeUp = std::chrono::steady_clock::now() >= end;
        const JobSnapshot snapshot = lookAt(cups, job.queue, submitted.jobId);
        if (auto outcome = judgeJob(snapshot, job.queue, timeUp)) {
            // A job that failed here must not print later, when nobody expects it.
            if (outcome->status == JobOutcome::Status::Failed && snapshot.jobState < JobStopped) {
                // Applies, for example, when the printer is stopped while the job is pending at 3.
                // The verdict is already fixed, so the result of canceling does not change it.
                cups.cupsCancelJob2(CUPS_HTTP_DEFAULT, job.queue.c_str(), submitted.jobId, 0);
            }
            return *outcome;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

}  // namespace brambleton::os
