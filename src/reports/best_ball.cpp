// Team Best Ball: on each hole a team counts its members' best net score.

#include <array>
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
// Counted from 0, so 8 is the ninth hole.
constexpr std::size_t HoleNine = 8;

constexpr std::string_view Heading = "Place Team  Golfer                 Gross  Hdcp  Net    Team Score";
constexpr std::size_t RuleLength = 65;

constexpr std::string_view HoleHandicapMessage =
    "The Hole Handicaps on the Course Information Screen must be filled in to         "
    "calculate Teams-Best Ball scores.  See the Edit-Course menu item.";

// One selected golfer's figures. teamScore stays 0 until the best nets of the whole team are
// known.
struct BallEntry {
    int slot = 0;
    int key = 0;
    int gross = 0;
    int handicap = 0;
    int net = 0;
    int teamScore = 0;
    std::array<int, core::HoleCount> holeNet{};
};

// The zeros in best are no scores: until entered is set, the first member's nets replace them
// whatever their value.
struct TeamBest {
    bool entered = false;
    std::array<int, core::HoleCount> best{};
};

// The members of the selection with their team scores, and each team's best
// net on every hole (teams[group[k]] is entry k's team).
struct Field {
    std::vector<BallEntry> entries;
    std::vector<std::size_t> groups;
    std::vector<TeamBest> teams;
};

// A small record to sort; the hole nets are not needed any more.
struct Ranked {
    int slot, key, gross, handicap, net, teamScore;
    std::size_t group;
};

// The members in the order of the text, and the places of their teams.
struct Standings {
    std::vector<Ranked> ranked;
    std::vector<Placing> teamPlaces;
};

// Select and refuse: every hole handicap entered, every Index on a usable
// tee, and no golfer of the selection (deleted golfers apart) on a computed
// handicap or without hole scores.
std::optional<Outcome> refusal(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                               const PlayingHandicaps& handicaps) {
    if (!boxes.holeHdcpComplete) return refusedReport({HoleHandicapMessage});
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Best Ball")) return refused;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection) || t.isDeleted(g)) continue;
        const auto slot = static_cast<std::size_t>(g);
        if (handicaps.isCallaway(g)) {
            return refusedReport(
                {"The Best Ball Report cannot be generated if any", "of the golfers has a computer generated handicap.",
                 ">> Handicap of '999' entered for- "},
                t.GolferName.at(slot));
        }
        if (t.HoleScore.at(slot)[HoleNine] == 0) {
            return refusedReport({"The Best Ball Report cannot be generated unless",
                                  "individual hole scores for each golfer are entered.", "Scores missing for- "},
                                 t.GolferName.at(slot));
        }
    }
    return std::nullopt;
}

// Compute: each golfer's nets, each team's best net on every hole and its
// score, the sum of those.
Field scoreField(const core::Tournament& t, Selection selection, const PlayingHandicaps& handicaps) {
    Field field;
    field.entries.reserve(static_cast<std::size_t>(t.GolferCount));
    std::vector<int> keys;
    keys.reserve(field.entries.capacity());
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection)) continue;
        const auto slot = static_cast<std::size_t>(g);
        const auto& scores = t.HoleScore.at(slot);
        BallEntry entry{g, teamKey(t, g), 0, handicaps.handicap(g)};
        for (std::size_t h = 0; h < core::HoleCount; ++h) {
            entry.holeNet[h] = scores[h] - handicaps.strokes(g, static_cast<int>(h));
            entry.gross += scores[h];
        }
        entry.net = entry.gross - entry.handicap;
        field.entries.push_back(entry);
        keys.push_back(entry.key);
    }

    std::size_t groupCount = 0;
    field.groups = groupNumbers(keys, groupCount);
    field.teams.resize(groupCount);
    for (std::size_t k = 0; k < field.entries.size(); ++k) {
        TeamBest& team = field.teams[field.groups[k]];
        for (std::size_t h = 0; h < core::HoleCount; ++h) {
            const int holeNet = field.entries[k].holeNet[h];
            if (!team.entered || holeNet < team.best[h]) team.best[h] = holeNet;
        }
        team.entered = true;
    }
    for (std::size_t k = 0; k < field.entries.size(); ++k) {
        int score = 0;
        for (int best : field.teams[field.groups[k]].best) score += best;
        field.entries[k].teamScore = score;
    }
    return field;
}

// Rank: teams by score, members of a team together, then the tie-break's
// places. A team counts back on its best nets over each segment; a member
// without a score on a hole of the segment closes it.
Standings rank(const core::Tournament& t, const Field& field) {
    Standings standings;
    std::vector<Ranked>& ranked = standings.ranked;
    ranked.reserve(field.entries.size());
    for (std::size_t k = 0; k < field.entries.size(); ++k) {
        const BallEntry& e = field.entries[k];
        ranked.push_back({e.slot, e.key, e.gross, e.handicap, e.net, e.teamScore, field.groups[k]});
    }
    exchangeSort(ranked, [](const Ranked& j, const Ranked& i) { return j.teamScore < i.teamScore; });
    exchangeSort(ranked, [](const Ranked& j, const Ranked& i) { return j.teamScore == i.teamScore && j.key < i.key; });
    standings.teamPlaces = applyTeamTieBreak(
        ranked, t.TieBreakMethod, [&](const Ranked& e) { return !t.isDeleted(e.slot); },
        [](const Ranked& e) { return e.teamScore; },
        [&](const std::vector<Ranked>& members) {
            CountbackKey key =
                holeValuesCountback(field.teams[members.front().group].best,
                                    t.HoleScore.at(static_cast<std::size_t>(members.front().slot)), false);
            for (const Ranked& m : members) closeWithoutScores(key, t.HoleScore.at(static_cast<std::size_t>(m.slot)));
            return key;
        });
    return standings;
}

// Write: one block per team, its first member's line with the team's place
// and score.
Outcome write(const core::Tournament& t, const BoxValues& boxes, Selection selection, const Standings& standings,
              IndexColumns indexColumns) {
    const std::vector<Ranked>& ranked = standings.ranked;
    std::string text;
    text.reserve(72 * ranked.size() + 256);
    TeamRows rows({"Place", "Team", "Golfer", "Gross", "Handicap", "Net", "Team Score"}, ranked.size(),
                  t.TieBreakMethod, indexColumns);
    const auto appendGolferColumns = [&](const Ranked& entry) {
        appendField(text, t.GolferName.at(static_cast<std::size_t>(entry.slot)), NameWidth);
        appendNumberField(text, entry.gross, 6);
        appendNumberField(text, entry.handicap, 6);
        rows.add(t, entry.slot, {tableNumber(entry.gross), tableNumber(entry.handicap), tableNumber(entry.net)},
                 entry.teamScore);
    };
    appendTeamBlocks(
        text, t, ranked, standings.teamPlaces, Heading, std::string(RuleLength, '-'),
        [&](const Ranked& entry, const Placing& placing) {
            appendTeamColumns(text, t, entry.slot, placing);
            rows.placing = placing;
            appendGolferColumns(entry);
            appendNumberField(text, entry.net, 11);
            appendLine(text, signedNumber(entry.teamScore));
        },
        [&](const Ranked& entry) {
            appendMemberIndent(text);
            appendGolferColumns(entry);
            appendLine(text, signedNumber(entry.net));
        });
    return builtReport(reportTitle(Kind::BestBall, boxes, selection), std::move(text), std::move(rows.table));
}

}  // namespace

Outcome buildBestBall(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::BestBall);
    if (std::optional<Outcome> refused = refusal(t, boxes, selection, handicaps)) return std::move(*refused);
    const Field field = scoreField(t, selection, handicaps);
    return write(t, boxes, selection, rank(t, field), IndexColumns(t, handicaps.anyIndex()));
}

}  // namespace brambleton::reports
