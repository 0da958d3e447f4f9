// `brambleton print`: reads a tournament file, builds one report and prints it
// as the report window's Print button would, on the default CUPS queue or the
// one named, and says how the job ended.

#include "app/print_command.h"

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/report_kinds.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/tournament.h"
#include "forms/print_job.h"
#include "os/cups_printer.h"
#include "os/printer.h"
#include "render/formats.h"
#include "reports/reports.h"

namespace brambleton::app {

namespace {

constexpr int ReadFailureStatus = 2;
constexpr int RefusedStatus = 1;
constexpr int MaxCopies = 99;

constexpr std::string_view PrintUsage =
    "Usage: brambleton print KIND FILE [--flight N] [--printer NAME] [--copies N] [--raw]\n"
    "  KIND   low-gross, low-net, team-low-gross, team-low-net, best-ball,\n"
    "         skins-fixed or skins-carryover\n"
    "  N      flight 1..10; without --flight the report covers all golfers\n"
    "  NAME   a CUPS queue; without it the default queue\n"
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

// Parses the words after "print"; on a usage error writes the message and
// returns nothing.
std::optional<Request> parseRequest(std::span<const std::string_view> args, std::ostream& err) {
    const auto fail = [&err](std::string_view problem) {
        err << "brambleton print: " << problem << '\n' << PrintUsage;
        return std::nullopt;
    };
    Request request;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    bool flightGiven = false;
    bool copiesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--raw") {
            request.raw = true;
            continue;
        }
        const std::string_view name = arg.substr(0, arg.find('='));
        if (name != "--flight" && name != "--printer" && name != "--copies") {
            return fail("unknown option " + std::string(arg));
        }
        std::string_view value;
        if (name.size() < arg.size()) {
            value = arg.substr(name.size() + 1);
        } else {
            if (i + 1 == args.size()) return fail(std::string(name) + " needs a value");
            value = args[++i];
        }
        if (name == "--flight") {
            const std::optional<int> index = flightIndex(value);
            if (flightGiven || !index) return fail("the flight must be given once, as a number from 1 to 10");
            flightGiven = true;
            request.index = *index;
        } else if (name == "--copies") {
            const std::optional<int> copies = copiesOf(value);
            if (copiesGiven || !copies) return fail("the copies must be given once, as a number from 1 to 99");
            copiesGiven = true;
            request.copies = *copies;
        } else {
            if (request.printer || value.empty()) return fail("--printer must be given once, with a queue name");
            request.printer = std::string(value);
        }
    }
    if (positional.empty()) return fail("no report kind given");
    const std::optional<reports::Kind> kind = kindNamed(positional[0]);
    if (!kind) return fail("unknown report kind \"" + std::string(positional[0]) + "\"");
    request.kind = *kind;
    if (positional.size() < 2) return fail("no tournament file given");
    if (positional.size() > 2) return fail("unexpected argument \"" + std::string(positional[2]) + "\"");
    request.file = positional[1];
    return request;
}

std::string forTerminal(std::string_view text) { return render::terminalText(text); }

int printFailure(std::ostream& err, std::string_view reason) {
    err << reason << "\nCan't print standings.\n";
    return PrintFailureStatus;
}

// The queue the job goes to: the one named, else the default.
std::optional<os::PrintQueue> chosenQueue(os::Spooler& spooler, const Request& request, std::ostream& err) {
    const os::QueueList list = spooler.queues();
    if (!list.error.empty()) {
        printFailure(err, list.error);
        return std::nullopt;
    }
    if (list.queues.empty()) {
        printFailure(err, "No printers are set up.");
        return std::nullopt;
    }
    for (const os::PrintQueue& q : list.queues) {
        if (request.printer ? q.name == *request.printer : q.isDefault) return q;
    }
    printFailure(err, request.printer ? "The printer \"" + *request.printer + "\" does not exist."
                                      : std::string("No default printer is set up; name one with --printer."));
    return std::nullopt;
}

int printOnSpooler(os::Spooler& spooler, const Request& request, const core::Tournament& t,
                   const reports::Report& report, std::ostream& err) {
    const std::optional<os::PrintQueue> queue = chosenQueue(spooler, request, err);
    if (!queue) return PrintFailureStatus;
    os::JobOutcome outcome;
    try {
        outcome = spooler.print(
            forms::spoolerJob(t.TournamentName, report.title, report.text, request.copies, *queue, request.raw));
    } catch (const std::runtime_error& e) {
        outcome = {os::JobOutcome::Status::Failed, e.what()};
    }
    switch (outcome.status) {
    case os::JobOutcome::Status::Printed:
        return 0;
    case os::JobOutcome::Status::Sent:
        err << forms::sentMessage(queue->name) << '\n';
        return 0;
    case os::JobOutcome::Status::Failed:
        break;
    }
    return printFailure(err, outcome.message);
}

}  // namespace

int runPrintCommand(std::span<const std::string_view> args, std::ostream& err, const char* envDest) {
    const std::optional<Request> request = parseRequest(args, err);
    if (!request) return UsageStatus;

    core::Tournament t;
    core::FileBoxes windows;
    const core::FileResult read = core::readTournamentFile(request->file, t, windows);
    if (!read.ok) {
        err << "Can't open specified file.\n" << forTerminal(read.error) << '\n';
        return ReadFailureStatus;
    }
    const reports::Outcome outcome = reports::build(request->kind, t, reports::boxValuesOf(t), request->index);
    for (const std::string& caution : outcome.cautions) err << forTerminal(caution) << '\n';
    if (outcome.refused()) {
        err << forTerminal(outcome.refusal) << '\n';
        return RefusedStatus;
    }
    const reports::Report& report = *outcome.report;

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
