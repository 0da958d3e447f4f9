#pragma once
// What the report and print commands share: the words that name a report (its
// kind, the tournament file, the flight) and the report built from the file.

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/command_options.h"
#include "core/tournament.h"
#include "reports/kinds.h"

namespace brambleton::app {

inline constexpr int RefusedStatus = 1;
inline constexpr int ReadFailureStatus = 2;

// The flight for flight text "1".."10", or nothing.
[[nodiscard]] std::optional<reports::Selection> flightNamed(std::string_view text);

// The report kinds' names in the order of their rows, for a usage text: lines
// of at most 80 columns, the first starting with firstLead and the others with
// `indent` blanks, the names joined by ", " (the last by " or " when withOr),
// then `end` and a line end.
[[nodiscard]] std::string kindListLines(std::string_view firstLead, std::size_t indent, bool withOr,
                                        std::string_view end);

// The words of the report and print commands: "KIND FILE" and the options
// (app/command_options.h), each at most once. --flight N (when it is among the
// options) gives the flight; every other option found is handed to onOption
// with its value (empty for a flag), which returns a usage problem or nothing.
// Returns the kind, file and selection, or the first usage problem.
struct KindAndFile {
    reports::Kind kind{};
    std::string file;
    reports::Selection selection = reports::AllGolfers;
    // Tie-break settings that override the file's for this run.
    std::optional<core::TieBreak> tieBreak{};
    std::optional<core::HandicapFractions> fractions{};
};
struct ParsedWords {
    std::optional<KindAndFile> request;
    std::string problem;
};
[[nodiscard]] ParsedWords parseReportWords(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                                           const OptionHandler& onOption);

// The tournament read from the file and one report of it. The cautions go to
// err; a file that cannot be read or a refused report writes its message
// there, and the report is missing with the exit status for it.
struct BuiltReport {
    core::Tournament tournament;
    std::optional<reports::Report> report;
    int status = 0;
};
[[nodiscard]] BuiltReport buildReport(const KindAndFile& request, std::ostream& err);

}  // namespace brambleton::app
