#pragma once
// The report builders. Each is a plain function of the tournament, of
// the few values the interactive program reads from window boxes, and of the
// report menu index (0..9: flight index + 1; 10: all golfers).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"

namespace brambleton::reports {

inline constexpr int AllGolfers = 10;

// Values that live in window boxes in the interactive program.
struct BoxValues {
    std::array<std::string, core::FlightCount> flightDesc;  // setup window's description boxes
    std::string skinAmount;                                 // setup window's skins box text
    bool holeHdcpComplete = true;                           // every course hole-handicap box holds a non-zero value
};

// What the boxes show once t has been read from its file: its descriptions and
// skins amount, and whether every hole handicap is entered.
BoxValues boxValuesOf(const core::Tournament& t);

// The report as columns and rows, one row per golfer (or team member, or hole
// won), in the order and with the places of the text. Cells hold code page 437
// text, as the report's own text does; each rendering (CSV, HTML, JSON)
// converts it. Numbers are whole values, never cut to a column's width.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// The table columns whose cells are text a user typed (golfers' names), as
// against values the report formats: a CSV keeps a spreadsheet from running
// them as formulas. A new column of typed text (a tee set's name) joins here.
inline constexpr std::array<std::string_view, 2> TypedTextColumns{"Golfer", "Winner"};
[[nodiscard]] inline bool holdsTypedText(std::string_view column) noexcept {
    for (const std::string_view typed : TypedTextColumns) {
        if (typed == column) return true;
    }
    return false;
}

struct Report {
    std::string title;  // the report window's caption
    std::string text;   // lines end with CR LF; a form feed at a line start is a page break
    Table table;        // the same standings as a table
};

struct Outcome {
    std::optional<Report> report;       // the report, unless refused
    std::string refusal;                // message-box text when refused (lines joined by CR LF)
    std::vector<std::string> cautions;  // Callaway cautions raised on the way, in order
    [[nodiscard]] bool refused() const { return !report.has_value(); }
};

enum class Kind {
    LowGross,
    LowNet,
    TeamLowGross,
    TeamLowNet,
    BestBall,
    SkinsFixedPot,
    SkinsCarryover,
    Stableford,
    NetSkinsFixedPot,
    NetSkinsCarryover,
};

Outcome buildLowGross(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildLowNet(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildTeamLowGross(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildTeamLowNet(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildBestBall(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, int index);
// Points against par with the strokes of the Best Ball table, ranked high to low.
Outcome buildStableford(const core::Tournament& t, const BoxValues& boxes, int index);
// The two skins games on each hole's net score.
Outcome buildNetSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, int index);
Outcome buildNetSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, int index);

// Dispatch by kind.
Outcome build(Kind kind, const core::Tournament& t, const BoxValues& boxes, int index);

}  // namespace brambleton::reports
