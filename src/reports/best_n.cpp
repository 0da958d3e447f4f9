// Team Best N, gross and net: on each hole a team counts the sum of its N
// lowest scores there, N set per hole (Edit > Best N Per Hole). A team with
// fewer than N scores on some hole is not ranked; it is listed after the
// ranked teams with the first such hole.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "reports/ranking.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/team_blocks.h"

namespace brambleton::reports {

namespace {

constexpr std::size_t NameWidth = 23;
constexpr std::size_t FrontNine = 9;

// The layout of Team Best Ball; the gross report leaves out the handicap and
// the net, and keeps Team Score where it is.
constexpr std::string_view NetHeading = "Place Team  Golfer                 Gross  Hdcp  Net    Team Score";
constexpr std::string_view GrossHeading = "Place Team  Golfer                 Gross                Team Score";
constexpr std::size_t RuleLength = 65;
constexpr std::size_t TeamScoreColumn = 58;
constexpr std::string_view NotRankedLine = "Not ranked:";

constexpr std::string_view HoleHandicapMessage =
    "The Hole Handicaps on the Course Information Screen must be filled in to         "
    "calculate Teams-Best N scores.  See the Edit-Course menu item.";

enum class Scoring { Gross, Net };

// One golfer of the selection: the totals of the text, and the value on each
// hole (gross, or the net after the strokes there), where the card holds a score.
struct Member {
    int slot = 0;
    int gross = 0;
    int handicap = 0;
    std::array<int, core::HoleCount> hole{};
    std::array<bool, core::HoleCount> scored{};
};

struct Team {
    int number = 0;
    std::vector<std::size_t> members;  // into the members, in slot order
    std::array<int, core::HoleCount> hole{};
    std::array<int, core::HoleCount> scores{};  // how many members scored each hole
    std::optional<std::size_t> shortHole;       // the first hole with fewer than N scores
    int total = 0;
    [[nodiscard]] int sum(std::size_t first, std::size_t last) const {
        int s = 0;
        for (std::size_t h = first; h < last; ++h) s += hole[h];
        return s;
    }
};

struct Field {
    std::vector<Member> members;
    std::vector<Team> teams;  // in team number order
};

// The teams in the order of the text: the ranked ones by place, with their
// placings, then the others in team number order.
struct Standings {
    std::vector<const Team*> ranked;
    std::vector<Placing> places;
    std::vector<const Team*> notRanked;
};

// The handicaps of the net report: for a golfer with a Handicap Index the
// Playing Handicap at the format's allowance plus the mixed-par strokes, and
// strokes by stroke index on the golfer's tee; for anyone else the typed
// handicap with the Best Ball stroke table.
PlayingHandicaps netHandicaps(const core::Tournament& t, Selection selection) {
    return {t, selection, allowanceRule(t.BestN.Allowance)};
}

// Select and refuse: the net report needs every hole handicap and no golfer
// on a computed handicap (999 without an Index); deleted golfers are left out.
// handicaps: the net report's; nothing for the gross report.
std::optional<Outcome> refusal(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                               const PlayingHandicaps* net) {
    if (net == nullptr) return std::nullopt;
    if (!boxes.holeHdcpComplete) return refusedReport({HoleHandicapMessage});
    const PlayingHandicaps& handicaps = *net;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection) || t.isDeleted(g)) continue;
        const auto slot = static_cast<std::size_t>(g);
        if (handicaps.isCallaway(g)) {
            return refusedReport(
                {"The Best N Report cannot be generated if any", "of the golfers has a computer generated handicap.",
                 ">> Handicap of '999' entered for- "},
                t.GolferName.at(slot));
        }
    }
    return unusableTeeRefusal(t, handicaps, "Best N");
}

Member memberOf(const core::Tournament& t, int g, const PlayingHandicaps* handicaps) {
    const auto& card = t.HoleScore.at(static_cast<std::size_t>(g));
    Member m{g, t.gross(g)};
    if (handicaps != nullptr) m.handicap = handicaps->handicap(g);
    const bool totalOnly = isTotalOnlyCard(card);
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        m.scored[h] = !totalOnly && card[h] != 0;
        m.hole[h] = card[h] - (handicaps != nullptr ? handicaps->strokes(g, static_cast<int>(h)) : 0);
    }
    return m;
}

// A team's score on every hole: the sum of its N lowest member values there,
// or the first hole short of N scores. values is the caller's scratch space.
void scoreTeam(const core::Tournament& t, const std::vector<Member>& members, Team& team, std::vector<int>& values) {
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        values.clear();
        for (const std::size_t k : team.members) {
            if (members[k].scored[h]) values.push_back(members[k].hole[h]);
        }
        const auto needed = static_cast<std::size_t>(t.BestN.countOn(h));
        team.scores[h] = static_cast<int>(values.size());
        if (values.size() < needed) {
            if (!team.shortHole) team.shortHole = h;
            continue;
        }
        std::partial_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(needed), values.end());
        for (std::size_t n = 0; n < needed; ++n) team.hole[h] += values[n];
    }
    team.total = team.sum(0, core::HoleCount);
}

// Compute: each member's hole values, and each team's N lowest on every hole.
Field scoreField(const core::Tournament& t, Selection selection, const PlayingHandicaps* net) {
    Field field;
    field.members.reserve(static_cast<std::size_t>(t.GolferCount));
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection) || t.isDeleted(g)) continue;
        field.members.push_back(memberOf(t, g, net));
    }
    std::vector<int> numbers;
    numbers.reserve(field.members.size());
    for (const Member& m : field.members) numbers.push_back(t.GolferTeam.at(static_cast<std::size_t>(m.slot)));
    std::size_t teamCount = 0;
    const std::vector<std::size_t> groups = groupNumbers(numbers, teamCount);
    field.teams.resize(teamCount);
    for (std::size_t k = 0; k < field.members.size(); ++k) {
        field.teams[groups[k]].number = numbers[k];
        field.teams[groups[k]].members.push_back(k);
    }
    std::vector<int> values;
    for (Team& team : field.teams) scoreTeam(t, field.members, team, values);
    return field;
}

// Every hole of a ranked team has its total, so no segment is ever closed.
constexpr std::array<std::int16_t, core::HoleCount> EveryHoleTotalled = [] {
    std::array<std::int16_t, core::HoleCount> holes{};
    holes.fill(1);
    return holes;
}();

// Rank: ranked teams by team score, team number order among equal ones, then
// the tie-break; a countback goes over the team's hole totals.
Standings rank(const core::Tournament& t, const Field& field) {
    Standings standings;
    std::vector<const Team*> byScore;
    for (const Team& team : field.teams) {
        (team.shortHole ? standings.notRanked : byScore).push_back(&team);
    }
    std::stable_sort(byScore.begin(), byScore.end(), [](const Team* a, const Team* b) { return a->total < b->total; });
    std::vector<long long> scores;
    std::vector<CountbackKey> keys;
    for (const Team* team : byScore) {
        scores.push_back(team->total);
        if (t.TieBreakMethod == core::TieBreak::Countback)
            keys.push_back(holeValuesCountback(team->hole, EveryHoleTotalled, false));
    }
    standings.places = rankEntries(scores, keys, t.TieBreakMethod);
    for (Placing& p : standings.places) {
        standings.ranked.push_back(byScore[p.entry]);
        p.entry = standings.ranked.size() - 1;
    }
    return standings;
}

std::string shortText(const core::Tournament& t, const Team& team) {
    const std::size_t h = *team.shortHole;
    const int count = team.scores[h];
    return "hole " + std::to_string(h + 1) + ": " + std::to_string(count) + (count == 1 ? " score, " : " scores, ") +
           std::to_string(t.BestN.countOn(h)) + " needed";
}

// The listing, in team blocks: a team's first line holds its place, its
// number and its score (a team not ranked: no place, and the hole it is short
// on on a line after its members). Sorted positions 51, 101 and 151 start a
// new page whose first line repeats its team.
class Listing {
public:
    Listing(const core::Tournament& t, const Field& field, Scoring scoring)
        : t_(t),
          field_(field),
          scoring_(scoring),
          heading_(scoring == Scoring::Net ? NetHeading : GrossHeading),
          rule_(RuleLength, '-') {
        text.reserve(72 * field.members.size() + 72 * field.teams.size() + 256);
        appendLine(text, heading_);
        appendLine(text, rule_);
    }

    void team(const Team& team, const Placing* placing) {
        bool first = true;
        for (const std::size_t k : team.members) {
            ++position_;
            const bool newPage =
                std::find(TeamPageStarts.begin(), TeamPageStarts.end(), position_) != TeamPageStarts.end();
            if (newPage) appendPageBreak(text, heading_, rule_);
            if (first || newPage) {
                fullLine(team, field_.members[k], placing);
            } else {
                memberLine(field_.members[k]);
            }
            first = false;
        }
        if (placing == nullptr) {
            appendMemberIndent(text);
            appendLine(text, shortText(t_, team));
        }
    }

    std::string text;

private:
    void golferColumns(const Member& m) {
        appendField(text, t_.GolferName.at(static_cast<std::size_t>(m.slot)), NameWidth);
        if (scoring_ == Scoring::Gross) {
            appendNumberField(text, m.gross, TeamScoreColumn - 35);
            return;
        }
        appendNumberField(text, m.gross, 6);
        appendNumberField(text, m.handicap, 6);
        appendNumberField(text, m.gross - m.handicap, 11);
    }

    void fullLine(const Team& team, const Member& m, const Placing* placing) {
        if (placing != nullptr) {
            appendPlaceText(text, *placing, 6);
        } else {
            text.append(6, ' ');
        }
        appendNumberField(text, team.number, 6);
        golferColumns(m);
        if (placing != nullptr) text.append(signedNumber(team.total));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text.append(LineEnd);
    }

    void memberLine(const Member& m) {
        appendMemberIndent(text);
        golferColumns(m);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text.append(LineEnd);
    }

    const core::Tournament& t_;
    const Field& field_;
    Scoring scoring_;
    std::string_view heading_;
    std::string rule_;
    std::size_t position_ = 0;
};

// The table: one row per team, the ranked ones first.
Table teamTable(const core::Tournament& t, const Field& field, const Standings& standings) {
    std::vector<std::string> columns{"Place", "Team", "Members", "Out", "In", "Total"};
    for (int h = 1; h <= core::HoleCount; ++h) columns.push_back(std::to_string(h));
    Table table{withTieColumn(std::move(columns), t.TieBreakMethod), {}};
    table.rows.reserve(field.teams.size());
    const auto add = [&](const Team& team, const Placing* placing) {
        std::vector<std::string>& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.push_back(placing != nullptr ? placeCell(*placing) : std::string());
        row.push_back(tableNumber(team.number));
        std::string names;
        for (const std::size_t k : team.members) {
            if (!names.empty()) names += " / ";
            names += tableName(t.GolferName.at(static_cast<std::size_t>(field.members[k].slot)));
        }
        row.push_back(std::move(names));
        if (placing != nullptr) {
            row.push_back(tableNumber(team.sum(0, FrontNine)));
            row.push_back(tableNumber(team.sum(FrontNine, core::HoleCount)));
            row.push_back(tableNumber(team.total));
        } else {
            row.insert(row.end(), {std::string(), std::string(), std::string("NR")});
        }
        for (std::size_t h = 0; h < core::HoleCount; ++h) {
            const bool complete = team.scores[h] >= t.BestN.countOn(h);
            row.push_back(complete ? tableNumber(team.hole[h]) : std::string());
        }
        if (hasTieColumn(t.TieBreakMethod)) row.emplace_back(placing != nullptr ? tieCell(*placing) : "");
    };
    for (std::size_t k = 0; k < standings.ranked.size(); ++k) add(*standings.ranked[k], &standings.places[k]);
    for (const Team* team : standings.notRanked) add(*team, nullptr);
    return table;
}

// Write: the ranked teams, the countback note when countback decided a place,
// and the teams not ranked under their own line.
Outcome write(const core::Tournament& t, const BoxValues& boxes, Selection selection, Scoring scoring,
              const Field& field, const Standings& standings) {
    Listing listing(t, field, scoring);
    for (std::size_t k = 0; k < standings.ranked.size(); ++k) listing.team(*standings.ranked[k], &standings.places[k]);
    appendCountbackNote(listing.text, standings.places);
    if (!standings.notRanked.empty()) {
        listing.text.append(LineEnd);
        appendLine(listing.text, NotRankedLine);
        for (const Team* team : standings.notRanked) listing.team(*team, nullptr);
    }
    const Kind kind = scoring == Scoring::Net ? Kind::TeamBestNNet : Kind::TeamBestNGross;
    return builtReport(reportTitle(kind, boxes, selection), std::move(listing.text), teamTable(t, field, standings));
}

Outcome buildBestN(const core::Tournament& t, const BoxValues& boxes, Selection selection, Scoring scoring) {
    // The net report's handicaps, made once for its refusal and its scores.
    std::optional<PlayingHandicaps> net;
    if (scoring == Scoring::Net) net.emplace(netHandicaps(t, selection));
    const PlayingHandicaps* handicaps = net ? &*net : nullptr;
    if (std::optional<Outcome> refused = refusal(t, boxes, selection, handicaps)) return std::move(*refused);
    const Field field = scoreField(t, selection, handicaps);
    return write(t, boxes, selection, scoring, field, rank(t, field));
}

}  // namespace

Outcome buildTeamBestNGross(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    return buildBestN(t, boxes, selection, Scoring::Gross);
}

Outcome buildTeamBestNNet(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    return buildBestN(t, boxes, selection, Scoring::Net);
}

}  // namespace brambleton::reports
