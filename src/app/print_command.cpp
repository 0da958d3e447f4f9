// `brambleton print`: reads a tournament file, builds one report and prints it
// as the report window's Print button would, on the default CUPS queue or the
// one named, and says how the job ended.

#include "app/print_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_options.h"
#include "app/report_args.h"
#include "core/tournament.h"
#include "forms/print_job.h"
#include "os/cups_printer.h"
#include "os/printer.h"
#include "render/formats.h"
#include "reports/reports.h"

namespace brambleton::app {

namespace {

constexpr int MaxCopies = 99;

constexpr std::string_view PrintUsage =
    "Usage: brambleton print KIND FILE [--flight N] [--printer NAME] [--copies N] [--raw]\n"
    "  KIND   low-gross, low-net, team-low-gross, team-low-net, best-ball,\n"
    "         skins-fixed, skins-carryover, stableford, net-skins-fixed\n"
    "         or net-skins-carryover\n"
    "  N      flight 1..10; without --flight the report covers all golfers\n"
    "  NAME   a CUPS queue; without it a BRAMBLETON_PRINTER file or device,\n"
    "         else the default queue\n"
    "  --copies N  1..99 copies (1 without it)\n"
    "  --raw  send the line printer's bytes instead of a PDF\n";

struct Request {
    reports::Kind kind{};
    std::string file;
    int index = reports::AllGolfers;
    std::optional<std::string> printer;
    int copies = 1;
    bool raw = false;
};

std::optional<int> copiesOf(std::string_view text) {
    int copies = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), copies);
    if (error != std::errc() || end != text.data() + text.size() || copies < 1 || copies > MaxCopies) {
        return std::nullopt;
    }
    return copies;
}

constexpr std::array<OptionSpec, 4> Options{{{"--flight", "a flight number"},
                                             {"--printer", "a printer name"},
                                             {"--copies", "a number of copies"},
                                             {"--raw", ""}}};

// Parses the words after "print"; on a usage error writes the message and
// returns nothing.
std::optional<Request> parseRequest(std::span<const std::string_view> args, std::ostream& err) {
    Request request;
    const auto onOption = [&](std::string_view name, std::string_view value) -> std::optional<std::string> {
        if (name == "--copies") {
            const std::optional<int> copies = copiesOf(value);
            if (!copies) return "the copies must be a number from 1 to 99, not \"" + std::string(value) + "\"";
            request.copies = *copies;
        } else if (name == "--printer") {
            if (value.empty()) return std::string("--printer needs a printer name");
            request.printer = std::string(value);
        } else {
            request.raw = true;
        }
        return std::nullopt;
    };
    const ParsedWords words = parseReportWords(args, Options, onOption);
    if (!words.request) {
        usageError(err, "print", words.problem, PrintUsage);
        return std::nullopt;
    }
    request.kind = words.request->kind;
    request.file = words.request->file;
    request.index = words.request->index;
    return request;
}

int printFailure(std::ostream& err, std::string_view reason) {
    err << reason << "\nCan't print standings.\n";
    return PrintFailureStatus;
}

// A failure before anything was sent: a library printing needs is missing,
// or there is no queue to send to, or the document cannot be made.
int notSent(std::ostream& err, const os::Failure& failure) {
    if (!failure.libraryNotLoaded) return printFailure(err, failure.message);
    err << "brambleton print: " << failure.message << '\n';
    return LibraryStatus;
}

// The queue the job goes to: the one named, else the default.
os::Result<os::PrintQueue> chosenQueue(os::Spooler& spooler, const Request& request) {
    os::QueueList list = spooler.queues();
    if (!list.error.empty()) return os::Failure{std::move(list.error), list.libraryNotLoaded};
    if (list.queues.empty()) return os::Failure{"No printers are set up."};
    for (os::PrintQueue& q : list.queues) {
        if (request.printer ? q.name == *request.printer : q.isDefault) return std::move(q);
    }
    return os::Failure{request.printer ? "The printer \"" + *request.printer + "\" does not exist."
                                       : std::string("No default printer is set up; name one with --printer.")};
}

int printOnSpooler(os::Spooler& spooler, const Request& request, const core::Tournament& t,
                   const reports::Report& report, std::ostream& err) {
    const os::Result<os::PrintQueue> queue = chosenQueue(spooler, request);
    if (!queue) return notSent(err, queue.failure());
    const os::Result<os::SpoolerJob> job =
        forms::spoolerJob(t.TournamentName, report.title, report.text, request.copies, *queue, request.raw);
    if (!job) return notSent(err, job.failure());
    const os::JobOutcome outcome = spooler.print(*job);
    switch (outcome.status) {
    case os::JobOutcome::Status::Printed: return 0;
    case os::JobOutcome::Status::Sent: err << forms::sentMessage(queue->name) << '\n'; return 0;
    case os::JobOutcome::Status::Failed: break;
    }
    return printFailure(err, outcome.message);
}

}  // namespace

int runPrintCommand(std::span<const std::string_view> args, std::ostream& err, const char* envDest) {
    const std::optional<Request> request = parseRequest(args, err);
    if (!request) return UsageStatus;

    const BuiltReport built = buildReport({request->kind, request->file, request->index}, err);
    if (!built.report) return built.status;
    const core::Tournament& t = built.tournament;
    const reports::Report& report = *built.report;

    // --printer names a CUPS queue; without it the window's printer of this
    // run: a file or device from BRAMBLETON_PRINTER, else CUPS.
    const std::unique_ptr<os::Printer> printer =
        request->printer ? std::make_unique<os::CupsPrinter>() : os::choosePrinter(std::nullopt, envDest);
    if (os::Spooler* spooler = printer->spooler()) return printOnSpooler(*spooler, *request, t, report, err);
    const std::string job = forms::buildPrintJob(t.TournamentName, report.title, report.text, request->copies);
    if (const auto failure = printer->send(job)) return printFailure(err, *failure);
    return 0;
}

}  // namespace brambleton::app
