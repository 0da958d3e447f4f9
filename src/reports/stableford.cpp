// Stableford: points on each hole against par, with the strokes the golfer's
// handicap gives there, ranked from the most points down. Out and In are the
// points of the front and back nines, so Out + In = Points.

#include <algorithm>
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

struct StablefordEntry {
    int slot = 0;
    int handicap = 0;
    int out = 0;  // points of holes 1-9
    int in = 0;   // points of holes 10-18
    int points = 0;
};

// The golfers of the selection: those with hole scores, and after them those
// whose card holds only a total (no hole scores, so no points).
struct Field {
    std::vector<StablefordEntry> cards;
    std::vector<StablefordEntry> totalOnly;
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

// A golfer with an Index counts against the par of each hole on the tee.
std::array<int, core::HoleCount> cardPoints(const core::Tournament& t, const PlayingHandicaps& handicaps, int g) {
    const auto& scores = t.HoleScore.at(static_cast<std::size_t>(g));
    std::array<int, core::HoleCount> points{};
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        const int hole = static_cast<int>(h);
        points[h] = holePoints(scores[h], handicaps.holePar(g, hole), handicaps.strokes(g, hole));
    }
    return points;
}

StablefordEntry scoreCard(const core::Tournament& t, const PlayingHandicaps& handicaps, int g) {
    StablefordEntry entry{g, handicaps.handicap(g)};
    const std::array<int, core::HoleCount> points = cardPoints(t, handicaps, g);
    for (std::size_t h = 0; h < core::HoleCount; ++h) (h < FrontNine ? entry.out : entry.in) += points[h];
    entry.points = entry.out + entry.in;
    return entry;
}

std::string_view golferName(const core::Tournament& t, int slot) {
    return t.GolferName.at(static_cast<std::size_t>(slot));
}

// Select and refuse: the course must give par and hole handicaps, every
// Index a usable tee, and no golfer of the selection may play on a computed
// (Callaway) handicap.
std::optional<Outcome> refusal(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                               const PlayingHandicaps& handicaps) {
    if (std::any_of(t.Par.begin(), t.Par.end(), [](std::int16_t p) { return p == 0; })) {
        return refusedReport({"The Stableford Report cannot be generated unless",
                              "the par of every hole is entered.  See the Edit-Course Par menu item."});
    }
    if (!boxes.holeHdcpComplete) {
        return refusedReport({"The Hole Handicaps on the Course Information Screen must be filled in to",
                              "calculate Stableford points.  See the Edit-Course Handicap menu item."});
    }
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Stableford")) return refused;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection) || t.isDeleted(g)) continue;
        if (handicaps.isCallaway(g)) {
            return refusedReport(
                {"The Stableford Report cannot be generated if any",
                 "of the golfers has a computer generated handicap.", ">> Handicap of '999' entered for- "},
                golferName(t, g));
        }
    }
    return std::nullopt;
}

// Compute: every card of the selection scored, in slot order.
Field scoreField(const core::Tournament& t, Selection selection, const PlayingHandicaps& handicaps) {
    Field field;
    field.cards.reserve(static_cast<std::size_t>(t.GolferCount));
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection) || t.isDeleted(g)) continue;
        const bool totalOnly = isTotalOnlyCard(t.HoleScore.at(static_cast<std::size_t>(g)));
        (totalOnly ? field.totalOnly : field.cards).push_back(scoreCard(t, handicaps, g));
    }
    return field;
}

// Rank: the most points first, slot order among equal points, then the
// tie-break's places.
std::vector<Placing> rank(const core::Tournament& t, const PlayingHandicaps& handicaps,
                          std::vector<StablefordEntry>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const StablefordEntry& a, const StablefordEntry& b) { return a.points > b.points; });
    std::vector<long long> scores;
    std::vector<CountbackKey> keys;
    scores.reserve(cards.size());
    for (const StablefordEntry& e : cards) {
        scores.push_back(-e.points);
        // Higher points better, over the segments of a card with scores on them.
        if (t.TieBreakMethod == core::TieBreak::Countback) {
            keys.push_back(holeValuesCountback(cardPoints(t, handicaps, e.slot),
                                               t.HoleScore.at(static_cast<std::size_t>(e.slot)), true));
        }
    }
    return rankEntries(scores, keys, t.TieBreakMethod);
}

// Write: the text and the table, the placed cards and then the total-only ones.
Outcome write(const core::Tournament& t, const BoxValues& boxes, Selection selection, const Field& field,
              const std::vector<Placing>& placings, IndexColumns indexColumns) {
    const std::size_t listedCount = field.cards.size() + field.totalOnly.size();
    const bool tieColumn = hasTieColumn(t.TieBreakMethod);
    Table table{indexColumns.withHeadings(
                    withTieColumn({"Place", "Golfer", "Handicap", "Out", "In", "Points"}, t.TieBreakMethod)),
                {}};
    table.rows.reserve(listedCount);
    const std::string rule(RuleLength, '-');
    std::string text;
    text.reserve(64 * listedCount + 256);
    appendLine(text, Heading);
    appendLine(text, rule);
    int listed = 0;
    const auto appendEntry = [&](const StablefordEntry& e, const Placing* placing) {
        if (std::find(PageStarts.begin(), PageStarts.end(), ++listed) != PageStarts.end()) {
            appendPageBreak(text, Heading, rule);
        }
        if (placing != nullptr) {
            appendPlaceText(text, *placing, 8);
        } else {
            text.append(8, ' ');
        }
        appendField(text, golferName(t, e.slot), NameWidth);
        appendNumberField(text, e.handicap, 6);
        appendNumberField(text, e.out, 5);
        appendNumberField(text, e.in, 5);
        appendLine(text, signedNumber(e.points));
        table.rows.push_back({placing != nullptr ? placeCell(*placing) : std::string(),
                              tableName(golferName(t, e.slot)), tableNumber(e.handicap), tableNumber(e.out),
                              tableNumber(e.in), tableNumber(e.points)});
        if (tieColumn) table.rows.back().emplace_back(placing != nullptr ? tieCell(*placing) : "");
        indexColumns.appendCells(table.rows.back(), e.slot);
    };
    for (const Placing& placing : placings) appendEntry(field.cards[placing.entry], &placing);
    if (!field.totalOnly.empty()) {
        text.append(LineEnd);
        appendLine(text, NoCardLine);
        for (const StablefordEntry& e : field.totalOnly) appendEntry(e, nullptr);
    }
    appendCountbackNote(text, placings);
    return builtReport(reportTitle(Kind::Stableford, boxes, selection), std::move(text), std::move(table));
}

}  // namespace

Outcome buildStableford(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::Stableford);
    if (std::optional<Outcome> refused = refusal(t, boxes, selection, handicaps)) return std::move(*refused);
    Field field = scoreField(t, selection, handicaps);
    const std::vector<Placing> placings = rank(t, handicaps, field.cards);
    return write(t, boxes, selection, field, placings, IndexColumns(t, handicaps.anyIndex()));
}

}  // namespace brambleton::reports
