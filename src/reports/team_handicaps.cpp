// Team Handicaps: the sheet an organiser posts before a scramble or a pairs
// event. Each team's scramble, foursomes and Chapman handicap, from its
// members' handicaps held exactly, rounded once at the end.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handicap.h"
#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/team_blocks.h"

namespace brambleton::reports {

namespace {

constexpr std::size_t NameWidth = 23;
constexpr std::size_t HandicapWidth = 8;
constexpr std::size_t FigureWidth = 12;  // "20.00 -> 20" and a blank: a line fits the report window

constexpr std::string_view Heading = "Team  Golfer                 Handicap  Scramble    Foursomes   Chapman";
constexpr std::string_view CallawayText = "Callaway";

// A team format: the percentages of the members' handicaps, sorted low to
// high, for a team of 1, 2, 3 and 4 golfers; no percentages where the format
// does not apply to a team of that size.
struct TeamFormat {
    std::string_view column;
    std::array<std::array<int, 4>, 5> percentBySize;
};

constexpr std::array<TeamFormat, 3> Formats{{
    {"Scramble", {{{}, {}, {35, 15}, {30, 20, 10}, {25, 20, 15, 10}}}},
    {"Foursomes", {{{}, {}, {50, 50}, {}, {}}}},
    {"Chapman", {{{}, {}, {60, 40}, {}, {}}}},
}};

[[nodiscard]] bool applies(const TeamFormat& format, std::size_t size) {
    return size < format.percentBySize.size() && format.percentBySize[size][0] != 0;
}

// A member's handicap as used here, exactly: numerator / 1130 strokes. With
// a Handicap Index, the unrounded Course Handicap plus the mixed-par strokes;
// otherwise the typed handicap.
struct Member {
    int slot = 0;
    bool callaway = false;
    bool index = false;
    std::int64_t numerator = 0;
};

struct Team {
    int number = 0;
    std::vector<Member> members;  // in slot order
};

// A figure: the exact sum in hundredths beside the rounded whole number, or
// Callaway, or nothing where the format does not apply.
struct Figure {
    bool applies = false;
    bool callaway = false;
    std::int64_t hundredths = 0;
    std::int64_t rounded = 0;
};

// Compute: the members' exact values, teams in team number order (team 0 and
// deleted golfers have none).
std::vector<Team> teamsOf(const core::Tournament& t, Selection selection, const PlayingHandicaps& handicaps) {
    std::vector<Team> teams;
    for (int g = 1; g <= t.GolferCount; ++g) {
        const auto slot = static_cast<std::size_t>(g);
        const int number = t.GolferTeam.at(slot);
        if (!inSelection(t, g, selection) || t.isDeleted(g) || number == 0) continue;
        auto found = std::find_if(teams.begin(), teams.end(), [&](const Team& team) { return team.number == number; });
        if (found == teams.end()) found = teams.insert(teams.end(), Team{number, {}});
        found->members.push_back(
            {g, handicaps.isCallaway(g), handicaps.hasIndex(g), handicaps.exactHandicap(g).numerator});
    }
    std::sort(teams.begin(), teams.end(), [](const Team& a, const Team& b) { return a.number < b.number; });
    return teams;
}

Figure figureOf(const TeamFormat& format, const Team& team) {
    Figure figure;
    const std::size_t size = team.members.size();
    if (!applies(format, size)) return figure;
    figure.applies = true;
    if (std::any_of(team.members.begin(), team.members.end(), [](const Member& m) { return m.callaway; })) {
        figure.callaway = true;
        return figure;
    }
    std::array<std::int64_t, 4> sorted{};
    for (std::size_t m = 0; m < size; ++m) sorted.at(m) = team.members[m].numerator;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(size));
    std::int64_t sum = 0;  // in 1 / (100 x 1130) strokes
    for (std::size_t m = 0; m < size; ++m) sum += format.percentBySize[size].at(m) * sorted.at(m);
    constexpr std::int64_t Whole = 100 * core::CourseHandicap::Denominator;
    figure.rounded = core::floorDiv(2 * sum + Whole, 2 * Whole);
    figure.hundredths =
        core::floorDiv(2 * sum + core::CourseHandicap::Denominator, 2 * core::CourseHandicap::Denominator);
    return figure;
}

// Hundredths with two decimals, a value below 0 with "+": 1365 "13.65", -35 "+0.35".
std::string plusHundredths(std::int64_t hundredths) {
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2) cents.insert(0, 1, '0');
    return (hundredths < 0 ? "+" : "") + std::to_string(magnitude / 100) + "." + cents;
}

std::string handicapText(const Member& m) {
    if (m.callaway) return std::string(CallawayText);
    if (m.index) return core::plusTenthsText(core::courseHandicapTenths({m.numerator}));
    return core::plusNumberText(static_cast<int>(m.numerator / core::CourseHandicap::Denominator));
}

std::string figureText(const Figure& f) {
    if (!f.applies) return {};
    if (f.callaway) return std::string(CallawayText);
    return plusHundredths(f.hundredths) + " -> " + core::plusNumberText(static_cast<int>(f.rounded));
}

std::string figureCell(const Figure& f) {
    if (!f.applies) return {};
    if (f.callaway) return std::string(CallawayText);
    return core::plusNumberText(static_cast<int>(f.rounded));
}

void appendMember(std::string& text, const core::Tournament& t, const Member& m) {
    appendField(text, t.GolferName.at(static_cast<std::size_t>(m.slot)), NameWidth);
    const std::string handicap = handicapText(m);
    text.append(HandicapWidth - std::min(HandicapWidth, handicap.size()), ' ');
    text.append(handicap);
}

// The team's lines of the text: the team number and the figures beside its
// first member, and again beside the first member on a new page. position
// counts the members written so far.
void appendTeamLines(std::string& text, const core::Tournament& t, const Team& team,
                     const std::array<Figure, Formats.size()>& figures, const std::string& rule,
                     std::size_t& position) {
    bool first = true;
    for (const Member& m : team.members) {
        ++position;
        const bool newPage = std::find(TeamPageStarts.begin(), TeamPageStarts.end(), position) != TeamPageStarts.end();
        if (newPage) appendPageBreak(text, Heading, rule);
        if (first || newPage) {
            appendNumberField(text, team.number, 6);
            appendMember(text, t, m);
            text.append(2, ' ');
            for (std::size_t f = 0; f < figures.size(); ++f) {
                const std::string figure = figureText(figures.at(f));
                if (f + 1 < figures.size()) appendField(text, figure, FigureWidth);
                else text.append(figure);
            }
            while (text.back() == ' ') text.pop_back();
        } else {
            text.append(6, ' ');
            appendMember(text, t, m);
        }
        text.append(LineEnd);
        first = false;
    }
}

// The team's table row: number, names and handicaps joined by " / ", figures.
std::vector<std::string> teamRow(const core::Tournament& t, const Team& team,
                                 const std::array<Figure, Formats.size()>& figures) {
    std::vector<std::string> row;
    row.push_back(tableNumber(team.number));
    std::string names;
    std::string handicaps;
    for (const Member& m : team.members) {
        if (!names.empty()) {
            names += " / ";
            handicaps += " / ";
        }
        names += tableName(t.GolferName.at(static_cast<std::size_t>(m.slot)));
        handicaps += handicapText(m);
    }
    row.push_back(std::move(names));
    row.push_back(std::move(handicaps));
    for (const Figure& f : figures) row.push_back(figureCell(f));
    return row;
}

// Write: one block per team, the figures on its first line; member positions
// 51, 101 and 151 start a new page, whose first line repeats its team.
Outcome write(const core::Tournament& t, const BoxValues& boxes, Selection selection, const std::vector<Team>& teams) {
    std::string text;
    text.reserve(80 * static_cast<std::size_t>(t.GolferCount) + 256);
    const std::string rule(Heading.size(), '-');
    appendLine(text, Heading);
    appendLine(text, rule);
    Table table{{"Team", "Members", "Handicaps"}, {}};
    for (const TeamFormat& format : Formats) table.columns.emplace_back(format.column);
    table.rows.reserve(teams.size());
    std::size_t position = 0;
    for (const Team& team : teams) {
        std::array<Figure, Formats.size()> figures{};
        for (std::size_t f = 0; f < Formats.size(); ++f) figures.at(f) = figureOf(Formats.at(f), team);
        appendTeamLines(text, t, team, figures, rule, position);
        table.rows.push_back(teamRow(t, team, figures));
    }
    return builtReport(reportTitle(Kind::TeamHandicaps, boxes, selection), std::move(text), std::move(table));
}

}  // namespace

Outcome buildTeamHandicaps(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    // The unrounded Course Handicap (allowance 100) plus the mixed-par strokes.
    const PlayingHandicaps handicaps(t, selection, allowanceRule(100));
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Team Handicaps")) return std::move(*refused);
    return write(t, boxes, selection, teamsOf(t, selection, handicaps));
}

}  // namespace brambleton::reports
