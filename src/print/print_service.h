#pragma once
// Printing one report, for the report window and `brambleton print` alike:
// list the queues, let the caller choose one, build the job, spool it, and
// judge how it ended. A file or device (os::FilePrinter) has no queues: it is
// asked only for the copies and gets the line printer's bytes.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/cups_printer.h"
#include "os/printer.h"
#include "os/result.h"
#include "reports/reports.h"

namespace brambleton::print {

// The documents a queue can be sent, in the order the Print dialog offers them.
enum class Document { Pdf, LineBytes };
inline constexpr std::array<std::string_view, 2> DocumentCaptions = {"P&DF document", "&Line printer (raw text)"};

// A queue's own document: the line printer's bytes for a raw queue (one
// without a driver), a PDF for any other.
[[nodiscard]] Document defaultDocument(const os::PrintQueue& queue);

// What is offered to choose from.
struct Offer {
    std::vector<os::PrintQueue> queues;  // none for a file or device: the copies alone
    std::size_t selected = 0;            // the queue selected at first
    std::vector<Document> documents;     // beside queues: the document chosen with each
};

struct Choice {
    int copies = 1;
    std::size_t queue = 0;  // an index into Offer::queues
    Document document = Document::Pdf;
};

// The chooser's answer: a choice, or none, with the reason when it refused
// (an empty reason: the user cancelled).
struct Answer {
    std::optional<Choice> choice;
    std::string refusal;  // UTF-8
};

// Who chooses: the Print dialog, or the command line's options.
class Chooser {
public:
    Chooser() = default;
    Chooser(const Chooser&) = delete;
    Chooser& operator=(const Chooser&) = delete;
    Chooser(Chooser&&) = delete;
    Chooser& operator=(Chooser&&) = delete;
    virtual ~Chooser();

    virtual Answer choose(const Offer& offer) = 0;
    // The job is being sent and followed (true), or that has ended (false).
    virtual void working(bool) {}
};

// What the Print dialog remembers while the program runs: the queue last
// printed on, and the document last sent to each queue.
class Choices {
public:
    // The offer for these queues: the last queue used when it is among them,
    // else the default queue, else the first; each queue's document the last
    // one it was sent, else its own (defaultDocument).
    [[nodiscard]] Offer offer(std::vector<os::PrintQueue> queues) const;
    void used(const os::PrintQueue& queue, Document document);

private:
    std::optional<std::string> lastQueue_;
    std::map<std::string, Document, std::less<>> documents_;
};

// The job for a CUPS queue, titled "TOURNAMENT NAME - REPORT TITLE": the line
// printer's bytes (the copies inside them) or one printed copy as a PDF, the
// copies being the job's attribute. Fails when the PDF cannot be made
// (render/pdf.h says why).
[[nodiscard]] os::Result<os::SpoolerJob> spoolerJob(std::string_view tournamentName, const reports::Report& report,
                                                    int copies, const os::PrintQueue& queue, Document document);

struct Result {
    enum class Status {
        Printed,    // done, or handed to a file or device
        Sent,       // CUPS took it and had not printed it when following ended
        Failed,     // not printed: message says why
        Cancelled,  // the user chose not to print
    };
    Status status = Status::Failed;
    std::string message;  // Sent: what the user is told; Failed: the reason (UTF-8)
    // Failed because a library printing needs (CUPS, or cairo and its kin for
    // the PDF) could not be loaded; message names it and its package.
    bool libraryNotLoaded = false;
};

// The last line of every message about a report that was not printed.
inline constexpr std::string_view NotPrinted = "Can't print standings.";

// Prints the report on printer as the chooser decides; choices remembers
// what was used. Never claims a success the printer or CUPS did not give.
Result printReport(os::Printer& printer, std::string_view tournamentName, const reports::Report& report,
                   Chooser& chooser, Choices& choices);

}  // namespace brambleton::print
