// `brambleton report KIND FILE [--flight N]`: reads a tournament file and
// writes one report to standard output, as the report window would show it.

#include "app/report_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "text/cp437.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/tournament.h"
#include "reports/kind_names.h"
#include "reports/reports.h"

namespace brambleton::app {

namespace {

constexpr int ReadFailureStatus = 2;
constexpr int RefusedStatus = 1;
constexpr int WriteFailureStatus = 2;

constexpr std::string_view ReportUsage =
    "Usage: brambleton report KIND FILE [--flight N]\n"
    "  KIND  low-gross, low-net, team-low-gross, team-low-net, best-ball,\n"
    "        skins-fixed or skins-carryover\n"
    "  N     flight 1..10; without --flight the report covers all golfers\n";

struct Request {
    reports::Kind kind{};
    std::string file;
    int index = reports::AllGolfers;
};

int usageError(std::ostream& err, std::string_view problem) {
    err << "brambleton report: " << problem << '\n' << ReportUsage;
    return UsageStatus;
}

// The menu index for flight text "1".."10", or nothing.
std::optional<int> flightIndex(std::string_view text) {
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int flight = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (flight < 1 || flight > core::FlightCount) return std::nullopt;
    return flight - 1;
}

// Parses the words after "report"; on a usage error writes the message and
// returns nothing.
std::optional<Request> parseRequest(std::span<const std::string_view> args, std::ostream& err) {
    const auto fail = [&err](std::string_view problem) {
        usageError(err, problem);
        return std::nullopt;
    };
    Request request;
    std::vector<std::string_view> positional;
    bool flightGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> flightText;
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg == "--flight") {
            if (i + 1 == args.size()) return fail("--flight needs a flight number");
            flightText = args[++i];
        } else if (!optionsEnded && arg.starts_with("--flight=")) {
            flightText = arg.substr(9);
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return fail("unknown option " + std::string(arg));
        } else {
            positional.push_back(arg);
            continue;
        }
        if (flightGiven) return fail("--flight given twice");
        flightGiven = true;
        const std::optional<int> index = flightIndex(*flightText);
        if (!index) return fail("the flight must be a number from 1 to 10, not \"" + std::string(*flightText) + "\"");
        request.index = *index;
    }
    if (positional.empty()) return fail("no report kind given");
    const std::optional<reports::Kind> kind = reports::kindNamed(positional[0]);
    if (!kind) return fail("unknown report kind \"" + std::string(positional[0]) + "\"");
    request.kind = *kind;
    if (positional.size() < 2) return fail("no tournament file given");
    if (positional.size() > 2) return fail("unexpected argument \"" + std::string(positional[2]) + "\"");
    request.file = positional[1];
    return request;
}

// A report text as the terminal shows it: each CR LF becomes one LF (form
// feeds and everything else stay), then code page 437 becomes UTF-8.
std::string forTerminal(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines.push_back(text[i]);
    }
    return text::cp437ToUtf8(lines);
}

}  // namespace

int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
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
    errno = 0;
    out << forTerminal(outcome.report->title) << '\n' << forTerminal(outcome.report->text);
    out.flush();
    if (!out) {
        // A full disk or a closed pipe: the report did not arrive, so the run failed.
        const int cause = errno;
        err << "brambleton report: the report could not be written to standard output";
        if (cause != 0) err << " (" << std::strerror(cause) << ')';
        err << '\n';
        return WriteFailureStatus;
    }
    return 0;
}

}  // namespace brambleton::app
