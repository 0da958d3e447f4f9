#pragma once
// The field in from a spreadsheet and the whole tournament out to one.
//
// An import is planned whole before anything changes: the plan either lists
// the problems that refuse it (each "line N: ...") or holds every golfer it
// adds or updates and the summary the user is shown. Applying a plan that was
// not refused cannot fail.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_result.h"
#include "core/golfer_fields.h"
#include "core/tournament.h"

namespace brambleton::core {

inline constexpr int MaxShownProblems = 10;  // a refusal lists at most this many problems

// One row of the file as it goes into the tournament. An added golfer is the
// whole card (newImportedGolfer's values where the file has no column); an
// update changes only the fields given, those of the columns the file has.
struct RosterGolfer {
    int line = 0;  // physical line of the row in the file
    int slot = 0;  // the slot it goes into (GolferCount + 1 ... for an added golfer)
    bool added = false;
    GolferCard card;                             // the name in code page 437, as stored
    std::array<bool, GolferFieldCount> given{};  // by GolferFieldId
};

struct RosterSummary {
    int added = 0;
    int updated = 0;
    int roundedHandicaps = 0;                 // decimal handicaps with a fraction other than 0
    int changedQuotes = 0;                    // double quotes that became apostrophes
    std::vector<std::string> repeatedNames;   // added although repeated in the file or matching several golfers
    std::vector<std::string> ignoredColumns;  // header texts of the columns that were not read
};

struct RosterImport {
    std::vector<std::string> problems;  // every problem found, in line order; empty = the import may go ahead
    std::vector<RosterGolfer> golfers;  // in file order
    RosterSummary summary;

    [[nodiscard]] bool refused() const noexcept { return !problems.empty(); }
};

// The most of a CSV file that is read: far more than 200 golfers need.
inline constexpr std::size_t MaxRosterBytes = std::size_t{16} * 1024 * 1024;

// Reads a CSV file's bytes; fails with the operating system's text, or when
// the file is larger than MaxRosterBytes.
FileResult readRosterFile(const std::string& path, std::string& bytes);

// Checks the whole CSV file (its bytes as read) against t and plans the import.
// t is not changed. All texts of the result are code page 437.
[[nodiscard]] RosterImport planRosterImport(const Tournament& t, std::string_view csvBytes);

// Stores a plan that was not refused into t: golfers added in their slots,
// updated golfers changed in the columns the file had.
void applyRosterImport(const RosterImport& plan, Tournament& t);

// The summary's lines: "N golfers added, M updated" ("1 golfer added"), then one line each for
// the rounded handicaps, the changed quotes, the repeated names and the
// ignored columns, where there are any.
[[nodiscard]] std::vector<std::string> summaryLines(const RosterSummary& summary);

// A refusal's lines: a sentence saying nothing was imported, the first ten
// problems, and how many more there are.
[[nodiscard]] std::vector<std::string> refusalLines(const std::vector<std::string>& problems);

// Every non-deleted golfer in slot order as CSV: UTF-8 with a byte-order mark,
// CR LF, RFC 4180. Columns Name, Handicap, Team, Flight, Skins (Yes/No),
// Hole 1 ... Hole 18, Total.
[[nodiscard]] std::string exportRoster(const Tournament& t);

// lines joined by separator (CR LF for a message box, LF for a terminal).
[[nodiscard]] std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace brambleton::core
