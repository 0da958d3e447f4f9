// Team Low Gross and Team Low Net: teams ranked by the sum of their members'
// gross or net scores.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/callaway.h"
#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "reports/ranking.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/team_blocks.h"

namespace brambleton::reports {

namespace {

// Scores every golfer of the selection, adds the scores up by team, and lists the teams in blocks
// from the lowest total. collectTeams copies the team totals onto each member's entry, so sorting,
// placing and writing can all work from single entries. Both builders then sort, get one placing
// per team from applyTeamTieBreak, and let appendTeamBlocks call back for each full or member
// line. The sort must come first, since placings are handed out in listing order and a block opens
// wherever the team key changes.
constexpr std::size_t NameWidth = 24;

constexpr std::string_view TeamLowGrossHeading = "Place Team  Golfer                 Gross  Team Score";
// Set apart from the heading, so a changed heading leaves the rule's length as it is.
constexpr std::size_t TeamLowGrossRuleLength = 53;
constexpr std::string_view TeamLowNetHeading = "Place Team  Golfer                  Gross  Hdcp  Team Score";
constexpr std::size_t TeamLowNetRuleLength = 59;

struct TeamEntry {
    int slot = 0;
    // From teamKey: twice the team number, so team 7 has 14, while deleted golfers share one odd
    // key.
    int key = 0;
    int gross = 0;
    int handicapShown = 0;  // Team Low Net
    int net = 0;            // Team Low Net
    int teamGross = 0;
    int teamNet = 0;  // Team Low Net
};

// The golfers of the selection in slot order with their team totals.
// handicaps is nullptr for the gross report.
std::vector<TeamEntry> collectTeams(const core::Tournament& t, Selection selection, const PlayingHandicaps* handicaps,
                                    std::vector<std::string>& cautions) {
    // Indexed by slot: ComputeNetScore fills in the golfer's net score, which is read back right
    // after the call.
    NetScoreArray NetScore{};
    std::vector<TeamEntry> entries;
    entries.reserve(static_cast<std::size_t>(t.GolferCount));
    std::vector<int> keys;
    keys.reserve(entries.capacity());
    for (int g = 1; g <= t.GolferCount; ++g) {
        // Deleted golfers are kept here, under their own key, because their entries still count in
        // the page positions of the listing.
        if (!inSelection(t, g, selection)) continue;
        TeamEntry entry{g, teamKey(t, g), t.gross(g)};
        // Without handicaps, net and handicapShown stay 0, and so do the net totals that the gross
        // report never reads.
        if (handicaps != nullptr) {
            const int handicap = handicaps->handicap(g);
            ComputeNetScore(t, g, handicap, NetScore, cautions);
            entry.net = NetScore.at(static_cast<std::size_t>(g));
            entry.handicapShown = handicapShown(handicap, entry.gross, entry.net);
        }
        entries.push_back(entry);
        keys.push_back(entry.key);
    }
    std::size_t groupCount = 0;
    // keys runs parallel to entries, so groups[k] is the total to which entry k adds. Keys 14, 6,
    // 14 put the first and third golfer in one group.
    const std::vector<std::size_t> groups = groupNumbers(keys, groupCount);
    std::vector<int> grossTotals(groupCount, 0);
    std::vector<int> netTotals(groupCount, 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        grossTotals[groups[k]] += entries[k].gross;
        netTotals[groups[k]] += entries[k].net;
    }
    // A second pass, because a total is complete only after all members are added. Members with 80
    // and 90 both carry 170.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        entries[k].teamGross = grossTotals[groups[k]];
        entries[k].teamNet = netTotals[groups[k]];
    }
    return entries;
}

// A team's countback: its members' gross over each segment, less for a net
// report the sum of their handicap fractions.
CountbackKey teamCountback(const core::Tournament& t, const std::vector<TeamEntry>& members, bool net) {
    CountbackKey total{};
    for (std::size_t m = 0; m < members.size(); ++m) {
        const TeamEntry& e = members[m];
        const CountbackKey key =
            cardCountback(t.HoleScore.at(static_cast<std::size_t>(e.slot)), net ? e.handicapShown : 0, t.Fractions);
        // The first member's key is taken whole and the others are added to it, so the empty
        // starting key is returned only when there are no members.
        if (m == 0) {
            total = key;
        } else {
            addCountback(total, key);
        }
    }
    return total;
}

std::string_view nameOf(const core::Tournament& t, const TeamEntry& entry) {
    return t.GolferName.at(static_cast<std::size_t>(entry.slot));
}

}  // namespace

Outcome buildTeamLowGross(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    // Filled only where handicaps are given, so it stays empty here and is not passed on with the
    // report.
    std::vector<std::string> cautions;
    std::vector<TeamEntry> entries = collectTeams(t, selection, nullptr, cautions);
    exchangeSort(entries, [](const TeamEntry& j, const TeamEntry& i) { return j.teamGross < i.teamGross; });
    // Orders teams with equal totals by key and leaves unequal ones alone. Teams 3 and 7, both on
    // 170, have keys 6 and 14, so team 3's members come first. Without this pass their members
    // could mix, and each change of key would open another block and take another placing.
    exchangeSort(entries,
                 [](const TeamEntry& j, const TeamEntry& i) { return j.teamGross == i.teamGross && j.key < i.key; });
    // Deleted golfers are left out of the placing, just as the listing skips them; otherwise the
    // placings would no longer match the blocks one for one.
    const std::vector<Placing> teamPlaces = applyTeamTieBreak(
        entries, t.TieBreakMethod, [&](const TeamEntry& e) { return !t.isDeleted(e.slot); },
        [](const TeamEntry& e) { return e.teamGross; },
        [&](const std::vector<TeamEntry>& members) { return teamCountback(t, members, false); });

    std::string text;
    text.reserve(64 * entries.size() + 256);
    TeamRows rows({"Place", "Team", "Golfer", "Gross", "Team Score"}, entries.size(), t.TieBreakMethod,
                  IndexColumns::of(t, selection, false));
    const auto addRow = [&](const TeamEntry& entry) {
        rows.add(t, entry.slot, {tableNumber(entry.gross)}, entry.teamGross);
    };
    appendTeamBlocks(
        text, t, entries, teamPlaces, TeamLowGrossHeading, std::string(TeamLowGrossRuleLength, '-'),
        [&](const TeamEntry& entry, const Placing& placing) {
            appendTeamColumns(text, t, entry.slot, placing);
            appendField(text, nameOf(t, entry), NameWidth);
            appendNumberField(text, entry.gross, 8);
            appendLine(text, signedNumber(entry.teamGross));
            // Must be set before addRow, which reads it for the place cell. The member rows that
            // follow reuse it until the next full line.
            rows.placing = placing;
            addRow(entry);
        },
        [&](const TeamEntry& entry) {
            appendMemberIndent(text);
            appendField(text, nameOf(t, entry), NameWidth);
            appendNumberField(text, entry.gross, 8);
            // The text gives the team score on full lines only, while addRow repeats it in every
            // table row.
            text.append(LineEnd);
            addRow(entry);
        });
    return builtReport(reportTitle(Kind::TeamLowGross, boxes, selection), std::move(text), std::move(rows.table));
}

Outcome buildTeamLowNet(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::TeamLowNet);
    // Checked before any score is worked out, since the net totals rest on these handicaps.
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Team Low Net")) return std::move(*refused);
    std::vector<std::string> cautions;
    std::vector<TeamEntry> entries = collectTeams(t, selection, &handicaps, cautions);
    exchangeSort(entries, [](const TeamEntry& j, const TeamEntry& i) { return j.teamNet < i.teamNet; });
    // Equal net totals are ordered by lower gross, then by key. Two teams on net 140 with gross
    // 165 and 170 are listed in that order. With both totals equal, the key keeps each team's
    // members together.
    exchangeSort(entries, [](const TeamEntry& j, const TeamEntry& i) {
        return j.teamNet == i.teamNet && (j.teamGross < i.teamGross || (j.teamGross == i.teamGross && j.key < i.key));
    });
    const std::vector<Placing> teamPlaces = applyTeamTieBreak(
        entries, t.TieBreakMethod, [&](const TeamEntry& e) { return !t.isDeleted(e.slot); },
        [](const TeamEntry& e) { return e.teamNet; },
        [&](const std::vector<TeamEntry>& members) { return teamCountback(t, members, true); });

    std::string text;
    text.reserve(64 * entries.size() + 256);
    TeamRows rows({"Place", "Team", "Golfer", "Gross", "Handicap", "Team Score"}, entries.size(), t.TieBreakMethod,
                  IndexColumns(t, handicaps.anyIndex()));
    // Shared by full and member lines, so both show the same golfer columns. It also adds the
    // table row, which is why the placing has to be set before it is called.
    const auto appendGolferColumns = [&](const TeamEntry& entry) {
        appendField(text, nameOf(t, entry), NameWidth);
        appendNumberField(text, entry.gross, 7);
        appendNumberField(text, entry.handicapShown, 8);
        rows.add(t, entry.slot, {tableNumber(entry.gross), tableNumber(entry.handicapShown)}, entry.teamNet);
    };
    appendTeamBlocks(
        text, t, entries, teamPlaces, TeamLowNetHeading, std::string(TeamLowNetRuleLength, '-'),
        [&](const TeamEntry& entry, const Placing& placing) {
            appendTeamColumns(text, t, entry.slot, placing);
            rows.placing = placing;
            appendGolferColumns(entry);
            appendLine(text, signedNumber(entry.teamNet));
        },
        [&](const TeamEntry& entry) {
            appendMemberIndent(text);
            appendGolferColumns(entry);
            text.append(LineEnd);
        });
    // Cautions gathered while the net scores were computed go out with the finished report and do
    // not stop it.
    return builtReport(reportTitle(Kind::TeamLowNet, boxes, selection), std::move(text), std::move(rows.table),
                       std::move(cautions));
}

}  // namespace brambleton::reports
