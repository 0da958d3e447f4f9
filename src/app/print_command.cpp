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
#include "os/cups_printer.h"
#include "os/printer.h"
#include "print/print_service.h"
#include "render/formats.h"
#include "reports/kinds.h"

namespace brambleton::app {

namespace {

// The usage text and the message in parseRequest spell out the same limit, so a change here needs
// both of them.
constexpr int MaxCopies = 99;

// The usage text: the lines before the list of kinds, the kinds, the rest.
constexpr std::string_view PrintUsageHead =
    "Usage: brambleton print KIND FILE [--flight N] [--printer NAME] [--copies N] [--raw]\n";
constexpr std::string_view PrintUsageRest =
    "  N      flight 1..10; without --flight the report covers all golfers\n"
    "  NAME   a CUPS queue; without it a BRAMBLETON_PRINTER file or device,\n"
    "         else the default queue\n"
    "  --copies N  1..99 copies (1 without it)\n"
    "  --raw  send the line printer's bytes instead of a PDF\n";

std::string printUsage() {
    return std::string(PrintUsageHead) + kindListLines("  KIND   ", 9, true, "") + std::string(PrintUsageRest);
}

struct Request {
    reports::Kind kind{};
    std::string file;
    reports::Selection selection = reports::AllGolfers;
    std::optional<std::string> printer;
    int copies = 1;
    bool raw = false;
};

// from_chars skips no leading space and stops at the first character that is not part of the
// number, so end must reach the end of the text: "5x" and " 5" give nothing. Empty text and a
// number too large for an int set error, and "0", "-1" and "100" fail the range. "07" is taken as
// 7.
std::optional<int> copiesOf(std::string_view text) {
    int copies = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), copies);
    if (error != std::errc() || end != text.data() + text.size() || copies < 1 || copies > MaxCopies) {
        return std::nullopt;
    }
    return copies;
}

// --flight has no branch in parseRequest because parseReportWords handles it itself, but it must
// be listed here to be recognised.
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
        usageError(err, "print", words.problem, printUsage());
        return std::nullopt;
    }
    request.kind = words.request->kind;
    request.file = words.request->file;
    request.selection = words.request->selection;
    return request;
}

int printFailure(std::ostream& err, std::string_view reason) {
    err << reason << '\n' << print::NotPrinted << '\n';
    return PrintFailureStatus;
}

// The command line chooses: the queue named, else the default one; the line
// printer's bytes with --raw, else the queue's own document.
class OptionsChooser final : public print::Chooser {
public:
    explicit OptionsChooser(const Request& request) : request_(request) {}

    print::Answer choose(const print::Offer& offer) override {
        print::Choice choice;
        choice.copies = request_.copies;
        if (offer.queues.empty()) return {choice, {}};
        const auto found = std::find_if(offer.queues.begin(), offer.queues.end(), [&](const os::PrintQueue& q) {
            return request_.printer ? q.name == *request_.printer : q.isDefault;
        });
        if (found == offer.queues.end()) {
            return {std::nullopt, request_.printer
                                      ? "The printer \"" + *request_.printer + "\" does not exist."
                                      : std::string("No default printer is set up; name one with --printer.")};
        }
        choice.queue = static_cast<std::size_t>(found - offer.queues.begin());
        choice.document = request_.raw ? print::Document::LineBytes : offer.documents.at(choice.queue);
        return {choice, {}};
    }

private:
    const Request& request_;
};

}  // namespace

int runPrintCommand(std::span<const std::string_view> args, std::ostream& err, const char* envDest) {
    const std::optional<Request> request = parseRequest(args, err);
    if (!request) return UsageStatus;

    const BuiltReport built = buildReport({request->kind, request->file, request->selection}, err);
    if (!built.report) return built.status;
    const core::Tournament& t = built.tournament;
    const reports::Report& report = *built.report;

    // --printer names a CUPS queue; without it the window's printer of this
    // run: a file or device from BRAMBLETON_PRINTER, else CUPS.
    const std::unique_ptr<os::Printer> printer =
        request->printer ? std::make_unique<os::CupsPrinter>() : os::choosePrinter(std::nullopt, envDest);
    OptionsChooser chooser(*request);
    print::Choices choices;
    const print::Result result = print::printReport(*printer, t.TournamentName, report, chooser, choices);
    switch (result.status) {
    case print::Result::Status::Printed:
    case print::Result::Status::Cancelled: return 0;
    case print::Result::Status::Sent: err << result.message << '\n'; return 0;
    case print::Result::Status::Failed: break;
    }
    if (result.libraryNotLoaded) {
        // Nothing was sent: the message names the library and its package.
        err << "brambleton print: " << result.message << '\n';
        return LibraryStatus;
    }
    return printFailure(err, result.message);
}

}  // namespace brambleton::app
