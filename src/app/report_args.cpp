/*
 * Turns the words of a report request into a kind, a file and a selection, then reads that file
 * and builds the report. parseReportWords leaves the option syntax to parseOptions and looks at
 * the operands only once the options have passed; buildReport works from such a request. Failures
 * come back as values: a problem text from the parser, an exit status without a report from the
 * builder.
 */
#include "app/report_args.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "render/formats.h"

namespace brambleton::app {

namespace {

ParsedWords problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

std::optional<reports::Selection> flightNamed(std::string_view text) {
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Two digits are read as tens and units, so "07" is flight 7, while "0" and "00" fail the
    // range check. Selections count from 0: "3" becomes flight(2).
    const int flight = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (flight < 1 || flight > core::FlightCount) return std::nullopt;
    return reports::Selection::flight(flight - 1);
}

std::string kindListLines(std::string_view firstLead, std::size_t indent, bool withOr, std::string_view end) {
    constexpr std::size_t Width = 80;
    std::string out(firstLead);
    std::size_t lineStart = 0;
    for (std::size_t k = 0; k < reports::KindCount; ++k) {
        const bool last = k + 1 == reports::KindCount;
        std::string word = last && withOr ? "or " : "";
        word += reports::Kinds.at(k).name;
        // With withOr the last but one name gets no comma, as in "a, b or c". The "or " and end
        // are part of the last word, so a line break never parts them from it.
        if (!last && !(withOr && k + 2 == reports::KindCount)) word += ',';
        if (last) word += end;
        // True while the line holds only its lead or indent: the next name then goes in without a
        // blank or a line break, even if it is too long.
        const bool lineEmpty = out.size() == lineStart + (lineStart == 0 ? firstLead.size() : indent);
        // The 1 is the blank before the word: after 70 columns a word of 9 still fits in 80, one
        // of 10 starts a new line.
        if (!lineEmpty && out.size() - lineStart + 1 + word.size() > Width) {
            out += '\n';
            lineStart = out.size();
            out.append(indent, ' ');
        } else if (!lineEmpty) {
            out += ' ';
        }
        out += word;
    }
    out += '\n';
    return out;
}

ParsedWords parseReportWords(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                             const OptionHandler& onOption) {
    reports::Selection selection = reports::AllGolfers;
    const ParsedOptions parsed =
        parseOptions(args, options, [&](std::string_view name, std::string_view value) -> std::optional<std::string> {
            // parseOptions has already refused names missing from options, so --flight arrives
            // only for a command that lists it.
            if (name != "--flight") return onOption(name, value);
            const std::optional<reports::Selection> flight = flightNamed(value);
            if (!flight) return "the flight must be a number from 1 to 10, not \"" + std::string(value) + "\"";
            selection = *flight;
            return std::nullopt;
        });
    if (!parsed.problem.empty()) return problem(parsed.problem);
    const std::vector<std::string_view>& positional = parsed.operands;
    if (positional.empty()) return problem("no report kind given");
    const std::optional<reports::Kind> kind = reports::kindNamed(positional[0]);
    if (!kind) return problem("unknown report kind \"" + std::string(positional[0]) + "\"");
    if (positional.size() < 2) return problem("no tournament file given");
    if (positional.size() > 2) return problem("unexpected argument \"" + std::string(positional[2]) + "\"");
    return {KindAndFile{*kind, std::string(positional[1]), selection}, {}};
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
    // The overrides come after the read and before the build so that the report uses them; they
    // change only this copy in memory.
    if (request.tieBreak) built.tournament.TieBreakMethod = *request.tieBreak;
    if (request.fractions) built.tournament.Fractions = *request.fractions;
    reports::Outcome outcome =
        reports::build(request.kind, built.tournament, reports::boxValuesOf(built.tournament), request.selection);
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
