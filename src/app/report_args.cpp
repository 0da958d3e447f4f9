/*
 * Turns the words of a report request into a KindAndFile, and that into a built report.
 * parseReportWords keeps --flight for itself, hands other options to the caller's handler and then
 * checks the operands in order. buildReport reads the file, applies the overrides and builds. Both
 * stop at the first failure: the parser returns its text for the caller to show, while buildReport
 * writes it to err and sets the exit status.
 */
#include "app/report_args.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "render/formats.h"
#include "reports/kind_names.h"

namespace brambleton::app {

namespace {

ParsedWords problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

std::optional<int> flightIndex(std::string_view text) {
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The length check above leaves one or two digits, so this cannot overflow. "10" gives 1 * 10
    // + 0 = 10 and index 9, "07" gives index 6, and "0" or "11" is refused below.
    const int flight = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (flight < 1 || flight > core::FlightCount) return std::nullopt;
    return flight - 1;
}

ParsedWords parseReportWords(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                             const OptionHandler& onOption) {
    int index = reports::AllGolfers;
    const ParsedOptions parsed =
        parseOptions(args, options, [&](std::string_view name, std::string_view value) -> std::optional<std::string> {
            if (name != "--flight") return onOption(name, value);
            const std::optional<int> flight = flightIndex(value);
            if (!flight) return "the flight must be a number from 1 to 10, not \"" + std::string(value) + "\"";
            index = *flight;
            return std::nullopt;
        });
    // A problem with an option is reported before a missing or unknown operand.
    if (!parsed.problem.empty()) return problem(parsed.problem);
    const std::vector<std::string_view>& positional = parsed.operands;
    if (positional.empty()) return problem("no report kind given");
    const std::optional<reports::Kind> kind = reports::kindNamed(positional[0]);
    if (!kind) return problem("unknown report kind \"" + std::string(positional[0]) + "\"");
    if (positional.size() < 2) return problem("no tournament file given");
    if (positional.size() > 2) return problem("unexpected argument \"" + std::string(positional[2]) + "\"");
    return {KindAndFile{*kind, std::string(positional[1]), index}, {}};
}

BuiltReport buildReport(const KindAndFile& request, std::ostream& err) {
    BuiltReport built;
    core::FileBoxes windows;
    const core::FileResult read = core::readTournamentFile(request.file, built.tournament, windows);
    if (!read.ok) {
        err << "Can't open specified file.\n" << render::terminalText(read.error) << '\n';
        built.status = ReadFailureStatus;
        return built;
    }
    // The overrides must be in place before boxValuesOf and build read the tournament. They change
    // only the copy in memory, not the file.
    if (request.tieBreak) built.tournament.TieBreakMethod = *request.tieBreak;
    if (request.fractions) built.tournament.Fractions = *request.fractions;
    reports::Outcome outcome =
        reports::build(request.kind, built.tournament, reports::boxValuesOf(built.tournament), request.index);
    // Cautions are written before the refusal is tested, so they appear for a refused report too.
    for (const std::string& caution : outcome.cautions) err << render::terminalText(caution) << '\n';
    if (outcome.refused()) {
        err << render::terminalText(outcome.refusal) << '\n';
        built.status = RefusedStatus;
        return built;
    }
    built.report = std::move(outcome.report);
    return built;
}

}  // namespace brambleton::app
