// Stableford: points on each hole against par, with the handicap strokes of
// the Best Ball table, ranked from the most points down.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ranking.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/reports.h"

namespace brambleton::reports {

namespace {

constexpr std::size_t NameWidth = 24;
// Holes 0 to 8 add to Out and the rest to In.
constexpr std::size_t FrontNine = 9;

constexpr std::string_view Heading = "Place   Golfer                  Hdcp  Out  In   Points";
constexpr std::size_t RuleLength = Heading.size();
// Entries listed that start a new page, as in Low Net.
constexpr std::array<int, 3> PageStarts{51, 101, 151};
constexpr std::string_view NoCardLine = "No hole-by-hole card:";

// One golfer's line in the report. The slot starts at 1 and indexes the tournament's per-golfer
// arrays; out and in hold gross strokes, while points holds the total over the whole card.
struct StablefordEntry {
    int slot = 0;
    int handicap = 0;
    int out = 0;
    int in = 0;
    int points = 0;
};

// Points on one hole: two for a net par, one more for each stroke under it,
// none below zero; a hole without a score gives none.
int holePoints(int score, int par, int strokes) {
    // Without this test an unplayed par 4 would earn 2 + 4 - 0 = 6 points.
    if (score == 0) return 0;
    // On a par 4, a score of 5 with one stroke is net 4 and gives 2 + 4 - 4 = 2 points; an 8
    // without a stroke gives -2, which is raised to 0.
    return std::max(0, 2 + par - (score - strokes));
}

// Points hole by hole. scoreCard adds them up for the total, and the countback in buildStableford
// needs them singly, so both work from the same values.
std::array<int, core::HoleCount> cardPoints(const core::Tournament& t, int g) {
    const auto slot = static_cast<std::size_t>(g);
    const auto& scores = t.HoleScore.at(slot);
    const int handicap = t.GolferHdcp.at(slot);
    std::array<int, core::HoleCount> points{};
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        points[h] = holePoints(scores[h], t.Par[h], strokesOnHole(handicap, t.HoleHdcp[h]));
    }
    return points;
}

StablefordEntry scoreCard(const core::Tournament& t, int g) {
    const auto slot = static_cast<std::size_t>(g);
    const auto& scores = t.HoleScore.at(slot);
    // The fields not named here start at zero from their defaults, which the sums in the loop
    // below rely on.
    StablefordEntry entry{g, t.GolferHdcp.at(slot)};
    const std::array<int, core::HoleCount> points = cardPoints(t, g);
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        entry.points += points[h];
        (h < FrontNine ? entry.out : entry.in) += scores[h];
    }
    return entry;
}

std::string_view nameOf(const core::Tournament& t, int slot) { return t.GolferName.at(static_cast<std::size_t>(slot)); }

}  // namespace

// Refusals come first, then the golfers are split into ranked cards and cards with only a total.
// One pass over both lists writes the text and the table together, so the two stay in step.
Outcome buildStableford(const core::Tournament& t, const BoxValues& boxes, int index) {
    // A par of zero stands for one not entered. Used in holePoints it would lower the points of
    // that hole, so a single missing par refuses the report.
    if (std::any_of(t.Par.begin(), t.Par.end(), [](std::int16_t p) { return p == 0; })) {
        return refusedReport({"The Stableford Report cannot be generated unless",
                              "the par of every hole is entered.  See the Edit-Course Par menu item."});
    }
    if (!boxes.holeHdcpComplete) {
        return refusedReport({"The Hole Handicaps on the Course Information Screen must be filled in to",
                              "calculate Stableford points.  See the Edit-Course Handicap menu item."});
    }
    std::vector<StablefordEntry> entries;
    std::vector<StablefordEntry> totalOnly;
    entries.reserve(static_cast<std::size_t>(t.GolferCount));
    for (int g = 1; g <= t.GolferCount; ++g) {
        // This comes before the handicap test, so a deleted golfer or one outside the selection
        // cannot cause a refusal.
        if (!inSelection(t, g, index) || t.isDeleted(g)) continue;
        const auto slot = static_cast<std::size_t>(g);
        // Points need a handicap known beforehand to place the strokes. The first such golfer in
        // slot order ends the build and is the one named.
        if (t.GolferHdcp.at(slot) == core::CallawayHandicap) {
            return refusedReport(
                {"The Stableford Report cannot be generated if any",
                 "of the golfers has a computer generated handicap.", ">> Handicap of '999' entered for- "},
                t.GolferName.at(slot));
        }
        (isTotalOnlyCard(t.HoleScore.at(slot)) ? totalOnly : entries).push_back(scoreCard(t, g));
    }
    // Card order: the most points first, slot order among equal points.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const StablefordEntry& a, const StablefordEntry& b) { return a.points > b.points; });
    std::vector<long long> scores;
    // Stays empty unless ties go to countback; otherwise it holds one key for each entry, in the
    // order of entries.
    std::vector<CountbackKey> keys;
    scores.reserve(entries.size());
    for (const StablefordEntry& e : entries) {
        // Negated so that scores rise along the sorted list: 38 and 35 points become -38 and -35.
        scores.push_back(-e.points);
        // Higher points better, over the segments of a card with scores on them.
        if (t.TieBreakMethod == core::TieBreak::Countback) {
            keys.push_back(
                holeValuesCountback(cardPoints(t, e.slot), t.HoleScore.at(static_cast<std::size_t>(e.slot)), true));
        }
    }
    // Each placing refers to its golfer by position in entries, so entries must not be reordered
    // after this.
    const std::vector<Placing> placings = rankEntries(scores, keys, t.TieBreakMethod);

    const bool tieColumn = hasTieColumn(t.TieBreakMethod);
    Table table;
    table.columns = {"Place", "Golfer", "Handicap", "Out", "In", "Points"};
    if (tieColumn) table.columns.emplace_back("Tie");
    table.rows.reserve(entries.size() + totalOnly.size());
    const std::string rule(RuleLength, '-');
    std::string text;
    text.reserve(64 * (entries.size() + totalOnly.size()) + 256);
    appendLine(text, Heading);
    appendLine(text, rule);
    int listed = 0;
    // Writes one golfer to the text and to the table. A null placing marks a card with only a
    // total, which gets no place, points or tie mark.
    const auto appendEntry = [&](const StablefordEntry& e, const Placing* placing) {
        // The count goes up once for each call and runs on through both lists, so the break comes
        // before the 51st golfer even when that one is in the second list.
        if (std::find(PageStarts.begin(), PageStarts.end(), ++listed) != PageStarts.end()) {
            appendPageBreak(text, Heading, rule);
        }
        if (placing != nullptr) {
            appendPlaceText(text, *placing, 8);
        } else {
            // As wide as the place column above, to keep the names aligned.
            text.append(8, ' ');
        }
        appendField(text, nameOf(t, e.slot), NameWidth);
        appendNumberField(text, e.handicap, 6);
        appendNumberField(text, e.out, 5);
        std::vector<std::string>& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.push_back(placing != nullptr ? placeCell(*placing) : std::string());
        row.push_back(tableName(nameOf(t, e.slot)));
        row.push_back(tableNumber(e.handicap));
        row.push_back(tableNumber(e.out));
        row.push_back(tableNumber(e.in));
        if (placing != nullptr) {
            appendNumberField(text, e.in, 5);
            appendLine(text, signedNumber(e.points));
            row.push_back(tableNumber(e.points));
        } else {
            appendLine(text, signedNumber(e.in));  // no points column: the line ends with In
            // An empty Points cell keeps the row as long as the table's columns.
            row.emplace_back();
        }
        if (tieColumn) row.emplace_back(placing != nullptr ? tieCell(*placing) : "");
    };
    // The order of the placings decides the listing, not the order of entries.
    for (const Placing& placing : placings) appendEntry(entries[placing.entry], &placing);
    if (!totalOnly.empty()) {
        text.append(LineEnd);
        appendLine(text, NoCardLine);
        for (const StablefordEntry& e : totalOnly) appendEntry(e, nullptr);
    }
    appendCountbackNote(text, placings);
    return builtReport(reportTitle(boxes, index, " Stableford", " Stableford"), std::move(text), std::move(table));
}

}  // namespace brambleton::reports
