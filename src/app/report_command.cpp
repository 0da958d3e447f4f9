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
#include "app/command_options.h"
#include "app/report_args.h"
#include "core/file_boxes.h"
#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core/safe_file.h"
#include "core/tournament.h"
#include "render/formats.h"
#include "reports/kinds.h"
#include "reports/reports.h"
#include "text/cp437.h"

namespace brambleton::app {

namespace {

// Returned both when the renderer fails for a reason other than a missing library and when
// finished bytes cannot be delivered to the file or to standard output.
constexpr int WriteFailureStatus = 2;

// The usage text: the lines before the list of kinds, the kinds, the rest.
constexpr std::string_view ReportUsageHead =
    "Usage: brambleton report KIND FILE [--flight N]\n"
    "                         [--format text|pdf|html|csv] [--output PATH]\n"
    "                         [--tie-break card|countback|shared] [--fractions exact|rounded]\n";
constexpr std::string_view ReportUsageRest =
    "  N     flight 1..10; without --flight the report covers all golfers\n"
    "  --format  text as the report window shows it, pdf the printed copy, html a\n"
    "            web page, csv the standings for spreadsheets; without it the\n"
    "            extension of PATH (.pdf, .html, .htm, .csv) chooses, else text\n"
    "  PATH  write the report to this file instead of standard output\n"
    "  --tie-break  card, countback or shared: how equal scores are placed, for\n"
    "            this run instead of the file's Competition Options\n"
    "  --fractions  exact or rounded handicap fractions in a net countback\n";

std::string reportUsage() {
    return std::string(ReportUsageHead) + kindListLines("  KIND  ", 8, true, "") + std::string(ReportUsageRest);
}

// What one run needs. parseRequest fills format before it returns a request, so runReportCommand
// dereferences it without a check. An empty output means standard output.
struct Request {
    reports::Kind kind{};
    std::string file;
    reports::Selection selection = reports::AllGolfers;
    std::optional<render::Format> format;  // --format; else the extension of --output, else text
    std::optional<std::string> output;
    std::optional<core::TieBreak> tieBreak;  // overrides the file's for this run
    std::optional<core::HandicapFractions> fractions;
};

// An option added here needs its own branch in onOption below, because the last else there takes
// whatever name reaches it as --output. The flight comes back in words.request->selection instead.
constexpr std::array<OptionSpec, 5> Options{{{"--flight", "a flight number"},
                                             {"--format", "a format"},
                                             {"--output", "a file name"},
                                             {"--tie-break", "a method"},
                                             {"--fractions", "exact or rounded"}}};

// Parses the words after "report"; on a usage error writes the message and
// returns nothing.
std::optional<Request> parseRequest(std::span<const std::string_view> args, std::ostream& err) {
    Request request;
    // Checks and stores one option's value. A returned text is the usage message for a bad value;
    // nullopt means the value was accepted.
    const auto onOption = [&](std::string_view name, std::string_view value) -> std::optional<std::string> {
        if (name == "--format") {
            const std::optional<render::Format> format = render::formatNamed(value);
            if (!format) return "the format must be text, pdf, html or csv, not \"" + std::string(value) + "\"";
            request.format = *format;
        } else if (name == "--tie-break") {
            request.tieBreak = core::tieBreakFromName(value);
            if (!request.tieBreak) {
                return "the tie-break must be card, countback or shared, not \"" + std::string(value) + "\"";
            }
        } else if (name == "--fractions") {
            request.fractions = core::fractionsFromName(value);
            if (!request.fractions) return "the fractions must be exact or rounded, not \"" + std::string(value) + "\"";
        } else {
            if (value.empty()) return std::string("--output needs a file name");
            request.output = std::string(value);
        }
        return std::nullopt;
    };
    const ParsedWords words = parseReportWords(args, Options, onOption);
    if (!words.request) {
        usageError(err, "report", words.problem, reportUsage());
        return std::nullopt;
    }
    // Kind, file and selection come from the shared parser, while format, output, tie-break and
    // fractions were stored by onOption as the words were read.
    request.kind = words.request->kind;
    request.file = words.request->file;
    request.selection = words.request->selection;
    // An explicit --format wins over the file name: --format csv --output r.pdf writes CSV into
    // r.pdf. With --output r.pdf alone the extension chooses PDF, and a name that formatOfName
    // does not recognise falls back to text.
    if (!request.format) {
        request.format = request.output ? render::formatOfName(*request.output).value_or(render::Format::Text)
                                        : render::Format::Text;
    }
    return request;
}

std::string forTerminal(std::string_view text) { return render::terminalText(text); }

}  // namespace

int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // Callers of this form are treated as writing to something other than a terminal, so a PDF
    // goes to out without being refused.
    return runReportCommand(args, out, err, false);
}

int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, bool outIsTerminal) {
    const std::optional<Request> request = parseRequest(args, err);
    if (!request) return UsageStatus;
    // PDF bytes would only garble the screen.
    if (request->format == render::Format::Pdf && !request->output && outIsTerminal) {
        return usageError(err, "report",
                          "a PDF is not written to a terminal; use --output PATH or redirect standard output",
                          reportUsage());
    }

    // This has to come before the report is written: replaceFile would otherwise put the report in
    // place of the tournament it was made from.
    if (request->output && isTheFileRead(*request->output, request->file)) return outputIsTheTournament(err, "report");

    // An empty tieBreak or fractions leaves the choice to the file. Without a report, the status
    // that buildReport chose is passed on unchanged.
    const BuiltReport built =
        buildReport({request->kind, request->file, request->selection, request->tieBreak, request->fractions}, err);
    if (!built.report) return built.status;
    const os::Result<std::string> bytes =
        render::renderReport(*request->format, built.tournament.TournamentName, *built.report);
    // The missing library is tested first because the next test catches every remaining failure
    // and gives it a different status.
    if (!bytes && bytes.failure().libraryNotLoaded) {
        err << "brambleton report: " << bytes.error() << '\n';
        return LibraryStatus;
    }
    if (!bytes) {
        err << "brambleton report: the report could not be made (" << bytes.error() << ")\n";
        return WriteFailureStatus;
    }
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
    // Cleared so that a nonzero value after the failure comes from this write and not from an
    // earlier call. A stream can also fail without setting errno, which is why zero is left out of
    // the message.
    errno = 0;
    out << *bytes;
    // The bytes may still sit in the stream's buffer, where a full disk does not show, so the
    // state is tested after the flush.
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
