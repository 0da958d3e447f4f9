// `brambleton report KIND FILE [--flight N] [--format F] [--output PATH]
// [--tie-break M] [--fractions F]`:
// reads a tournament file and writes one report, as the report window would
// show it, as its printed copy (PDF), as a web page or as CSV.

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
#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core/safe_file.h"
#include "core/tournament.h"
#include "render/formats.h"
#include "reports/kind_names.h"
#include "reports/reports.h"

namespace brambleton::app {

namespace {

constexpr int ReadFailureStatus = 2;
constexpr int RefusedStatus = 1;
constexpr int WriteFailureStatus = 2;

constexpr std::string_view ReportUsage =
    "Usage: brambleton report KIND FILE [--flight N]\n"
    "                         [--format text|pdf|html|csv] [--output PATH]\n"
    "                         [--tie-break card|countback|shared] [--fractions exact|rounded]\n"
    "  KIND  low-gross, low-net, team-low-gross, team-low-net, best-ball,\n"
    "        skins-fixed, skins-carryover, stableford, net-skins-fixed\n"
    "        or net-skins-carryover\n"
    "  N     flight 1..10; without --flight the report covers all golfers\n"
    "  --format  text (the default) as the report window shows it, pdf the printed\n"
    "            copy, html a web page, csv the standings for spreadsheets\n"
    "  PATH  write the report to this file instead of standard output\n"
    "  --tie-break  card, countback or shared: how equal scores are placed, for\n"
    "            this run instead of the file's Competition Options\n"
    "  --fractions  exact or rounded handicap fractions in a net countback\n";

struct Request {
    reports::Kind kind{};
    std::string file;
    int index = reports::AllGolfers;
    render::Format format = render::Format::Text;
    std::optional<std::string> output;
    std::optional<core::TieBreak> tieBreak;  // overrides the file's for this run
    std::optional<core::HandicapFractions> fractions;
};

// The options that take a value, each given at most once.
enum class Option { Flight, Format, Output, TieBreak, Fractions };
struct OptionName {
    std::string_view name;
    Option option;
};
constexpr std::array<OptionName, 5> Options{{{"--flight", Option::Flight},
                                             {"--format", Option::Format},
                                             {"--output", Option::Output},
                                             {"--tie-break", Option::TieBreak},
                                             {"--fractions", Option::Fractions}}};
constexpr std::array<std::string_view, 5> OptionNeeds{"a flight number", "a format", "a file name", "a method",
                                                      "exact or rounded"};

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
    std::array<bool, Options.size()> given{};
    bool optionsEnded = false;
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
        const std::string_view name = arg.substr(0, arg.find('='));
        const auto* option = std::find_if(Options.begin(), Options.end(), [&](const OptionName& o) { return o.name == name; });
        if (option == Options.end()) return fail("unknown option " + std::string(arg));
        const auto which = static_cast<std::size_t>(option - Options.begin());
        std::string_view value;
        if (name.size() < arg.size()) {
            value = arg.substr(name.size() + 1);
        } else {
            if (i + 1 == args.size()) return fail(std::string(name) + " needs " + std::string(OptionNeeds.at(which)));
            value = args[++i];
        }
        if (given.at(which)) return fail(std::string(name) + " given twice");
        given.at(which) = true;
        switch (option->option) {
            case Option::Flight: {
                const std::optional<int> index = flightIndex(value);
                if (!index) return fail("the flight must be a number from 1 to 10, not \"" + std::string(value) + "\"");
                request.index = *index;
                break;
            }
            case Option::Format: {
                const std::optional<render::Format> format = render::formatNamed(value);
                if (!format) return fail("the format must be text, pdf, html or csv, not \"" + std::string(value) + "\"");
                request.format = *format;
                break;
            }
            case Option::Output:
                if (value.empty()) return fail("--output needs a file name");
                request.output = std::string(value);
                break;
            case Option::TieBreak:
                request.tieBreak = core::tieBreakFromName(value);
                if (!request.tieBreak) {
                    return fail("the tie-break must be card, countback or shared, not \"" + std::string(value) + "\"");
                }
                break;
            case Option::Fractions:
                request.fractions = core::fractionsFromName(value);
                if (!request.fractions) return fail("the fractions must be exact or rounded, not \"" + std::string(value) + "\"");
                break;
        }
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

std::string forTerminal(std::string_view text) { return render::terminalText(text); }

// The report's bytes in the format asked for; nothing when they cannot be made.
std::optional<std::string> rendered(const Request& request, const core::Tournament& t, const reports::Report& report,
                                    std::ostream& err) {
    try {
        return render::renderReport(request.format, t.TournamentName, report);
    } catch (const std::exception& failure) {
        err << "brambleton report: the report could not be made (" << failure.what() << ")\n";
        return std::nullopt;
    }
}

}  // namespace

int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return runReportCommand(args, out, err, false);
}

int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                     bool outIsTerminal) {
    const std::optional<Request> request = parseRequest(args, err);
    if (!request) return UsageStatus;
    // PDF bytes would only garble the screen.
    if (request->format == render::Format::Pdf && !request->output && outIsTerminal) {
        return usageError(err, "a PDF is not written to a terminal; use --output PATH or redirect standard output");
    }

    core::Tournament t;
    core::FileBoxes windows;
    const core::FileResult read = core::readTournamentFile(request->file, t, windows);
    if (!read.ok) {
        err << "Can't open specified file.\n" << forTerminal(read.error) << '\n';
        return ReadFailureStatus;
    }

    if (request->tieBreak) t.TieBreakMethod = *request->tieBreak;
    if (request->fractions) t.Fractions = *request->fractions;
    const reports::Outcome outcome = reports::build(request->kind, t, reports::boxValuesOf(t), request->index);
    for (const std::string& caution : outcome.cautions) err << forTerminal(caution) << '\n';
    if (outcome.refused()) {
        err << forTerminal(outcome.refusal) << '\n';
        return RefusedStatus;
    }
    const std::optional<std::string> bytes = rendered(*request, t, *outcome.report, err);
    if (!bytes) return WriteFailureStatus;
    if (request->output) {
        // The safe save: a failed write leaves whatever file was there as it was.
        const core::FileResult written = core::replaceFile(*request->output, *bytes);
        if (!written.ok) {
            err << "brambleton report: " << *request->output << " could not be written: " << forTerminal(written.error)
                << '\n';
            return WriteFailureStatus;
        }
        return 0;
    }
    errno = 0;
    out << *bytes;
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
