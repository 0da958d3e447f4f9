#pragma once
// Printing through CUPS (libcups): the queues the system knows, one job sent
// to a queue, and the job followed for a few seconds so that a refusal CUPS
// reports only after it took the job (a printer that cannot take the
// document, a stopped queue) reaches the user instead of a false success.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/printer.h"

namespace brambleton::os {

// A queue of the print system. Texts are UTF-8, as CUPS gives them.
struct PrintQueue {
    std::string name;
    std::string location;
    std::string makeAndModel;
    bool isDefault = false;

    // A queue without a driver passes the document to the device unchanged:
    // it gets the line printer's bytes, never a PDF.
    [[nodiscard]] bool raw() const { return makeAndModel == "Local Raw Printer"; }
};

struct QueueList {
    std::vector<PrintQueue> queues;
    std::string error;              // CUPS could not be asked: its own text
    bool libraryNotLoaded = false;  // the CUPS library itself could not be loaded (error says so)
};

// One job: the document is either a PDF or the line printer's bytes, which go
// out unchanged (copies already inside them).
struct SpoolerJob {
    std::string queue;  // the queue's name
    std::string title;  // UTF-8
    int copies = 1;
    bool lineBytes = false;
    std::string document;
};

struct JobOutcome {
    enum class Status {
        Printed,  // the job completed without an error
        Sent,     // taken and still waiting when the following ended
        Failed,
    };
    Status status = Status::Failed;
    std::string message;  // Failed: CUPS's reason text (UTF-8)
};

// What CUPS says of a job and its printer at one moment (IPP values).
struct JobSnapshot {
    int jobState = 0;  // job-state: 3 pending .. 9 completed; 0 unknown
    std::vector<std::string> jobStateReasons;
    std::string jobMessage;  // job-printer-state-message
    int printerState = 0;    // printer-state: 3 idle, 4 processing, 5 stopped; 0 unknown
    std::vector<std::string> printerStateReasons;
    std::string printerMessage;  // printer-state-message
};

// The verdict on one look at a job: nothing while it is still on its way and
// there is time left to follow it.
[[nodiscard]] std::optional<JobOutcome> judgeJob(const JobSnapshot& snapshot, std::string_view queue, bool timeUp);

// The print system behind a printer: its queues and jobs sent to them.
class Spooler {
public:
    Spooler() = default;
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;
    Spooler(Spooler&&) = delete;
    Spooler& operator=(Spooler&&) = delete;
    virtual ~Spooler();

    [[nodiscard]] virtual QueueList queues() = 0;
    // Submits the job and follows it; never claims a success CUPS did not give.
    [[nodiscard]] virtual JobOutcome print(const SpoolerJob& job) = 0;
};

// The local CUPS scheduler (CUPS_SERVER and the client configuration say
// which). send() puts bytes on the default queue unchanged.
class CupsPrinter final : public Printer, public Spooler {
public:
    explicit CupsPrinter(std::chrono::milliseconds followFor = std::chrono::seconds(5));

    std::optional<std::string> send(std::string_view bytes) override;
    Spooler* spooler() override { return this; }

    [[nodiscard]] QueueList queues() override;
    [[nodiscard]] JobOutcome print(const SpoolerJob& job) override;

private:
    std::chrono::milliseconds followFor_;
};

}  // namespace brambleton::os
