// Low Gross and Low Net: golfers ranked one by one.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reports/callaway.h"
#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "reports/ranking.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"

namespace brambleton::reports {

namespace {

constexpr std::size_t NameWidth = 24;

constexpr std::string_view LowGrossHeading = "Pos  1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18  Tot";
constexpr std::size_t LowGrossRuleLength = 63;
// Sorted positions (deleted entries included) that start a new page.
constexpr std::array<std::size_t, 7> LowGrossPageStarts{26, 51, 76, 101, 126, 151, 176};

constexpr std::string_view LowNetHeading = "Place   Golfer                  Gross Hdcp  Net";
constexpr std::size_t LowNetRuleLength = 48;
// Golfers listed that start a new page.
constexpr std::array<int, 3> LowNetPageStarts{51, 101, 151};

// The slot leads back to the golfer's name and card after sorting has moved the entry.
struct GrossEntry {
    int gross = 0;
    int slot = 0;
};

// handicapShown is stored because a Callaway golfer's value is known only once the net score is;
// the countback and the printed line both use it.
struct NetEntry {
    int net = 0;
    int gross = 0;
    int handicapShown = 0;
    int slot = 0;
};

// The view refers to the name held by the tournament, so it is valid only as long as that text is.
std::string_view slotName(const core::Tournament& t, int slot) {
    return t.GolferName.at(static_cast<std::size_t>(slot));
}

// Two columns, one for each hole, then the total. buildLowGross must push its cells in this same
// order.
std::vector<std::string> lowGrossColumns() {
    std::vector<std::string> columns{"Place", "Golfer"};
    for (std::size_t hole = 1; hole <= core::HoleCount; ++hole) columns.push_back("Hole " + std::to_string(hole));
    columns.emplace_back("Total");
    return columns;
}

}  // namespace

Outcome buildLowGross(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    std::vector<GrossEntry> entries;
    entries.reserve(static_cast<std::size_t>(t.GolferCount));
    for (int g = 1; g <= t.GolferCount; ++g) {
        // Deleted golfers are let in here on purpose of the paging: they take up sorted positions,
        // and the loop that writes the lines skips them.
        if (inSelection(t, g, selection)) entries.push_back({t.gross(g), g});
    }
    exchangeSort(entries, [](const GrossEntry& j, const GrossEntry& i) { return j.gross < i.gross; });
    // The filter leaves deleted golfers without a placing, so placings has to be read by a count
    // of listed golfers and not by sorted position.
    const std::vector<Placing> placings = applyTieBreak(
        entries, t.TieBreakMethod, [&](const GrossEntry& e) { return !t.isDeleted(e.slot); },
        [](const GrossEntry& e) { return e.gross; },
        [&](const GrossEntry& e) {
            // Handicap 0 makes the countback compare gross scores.
            return cardCountback(t.HoleScore.at(static_cast<std::size_t>(e.slot)), 0, t.Fractions);
        });
    const bool tieColumn = hasTieColumn(t.TieBreakMethod);
    const IndexColumns indexColumns = IndexColumns::of(t, selection, false);

    const std::string rule(LowGrossRuleLength, '-');
    std::string text;
    text.reserve(160 * entries.size() + 256);
    appendLine(text, LowGrossHeading);
    appendLine(text, rule);
    Table table{indexColumns.withHeadings(withTieColumn(lowGrossColumns(), t.TieBreakMethod)), {}};
    table.rows.reserve(entries.size());
    std::size_t listed = 0;
    for (std::size_t position = 1; position <= entries.size(); ++position) {
        const GrossEntry& entry = entries[position - 1];
        if (t.isDeleted(entry.slot)) continue;
        // Position counts the skipped entries too: with two deleted golfers among the first 25, a
        // break at position 26 follows 23 listed golfers.
        if (std::find(LowGrossPageStarts.begin(), LowGrossPageStarts.end(), position) != LowGrossPageStarts.end()) {
            appendPageBreak(text, LowGrossHeading, rule);
        }
        // Advances only for golfers who are listed. This keeps it in step with placings, provided
        // the skip above uses the same test as the filter given to applyTieBreak.
        const Placing& placing = placings[listed++];
        appendPlaceText(text, placing, 5);
        appendField(text, slotName(t, entry.slot), NameWidth);
        // The name ends its own line. The scores follow on the next, indented by 4 and 3 columns
        // wide each, to stand under the hole numbers of the heading.
        text.append(LineEnd);
        text.append(4, ' ');
        std::vector<std::string>& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.push_back(placeCell(placing));
        row.push_back(tableName(slotName(t, entry.slot)));
        for (std::int16_t score : t.HoleScore.at(static_cast<std::size_t>(entry.slot))) {
            appendNumberField(text, score, 3);
            row.push_back(tableNumber(score));
        }
        text.push_back(' ');
        appendLine(text, signedNumber(entry.gross));
        row.push_back(tableNumber(entry.gross));
        // The tie cell comes after the total and before the index cells, matching the order in
        // which the headings were wrapped.
        if (tieColumn) row.emplace_back(tieCell(placing));
        indexColumns.appendCells(row, entry.slot);
    }
    appendCountbackNote(text, placings);
    return builtReport(reportTitle(Kind::LowGross, boxes, selection), std::move(text), std::move(table));
}

Outcome buildLowNet(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::LowNet);
    // Refuses before any score is computed, so a report is never built on handicaps from an
    // unusable tee.
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Low Net")) return std::move(*refused);
    std::vector<std::string> cautions;
    NetScoreArray NetScore{};
    std::vector<NetEntry> entries;
    entries.reserve(static_cast<std::size_t>(t.GolferCount));
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!inSelection(t, g, selection)) continue;
        // Passes the Low Net Playing Handicap and not the typed one, which the shorter overload
        // would use. It must run before NetScore is read for this golfer.
        ComputeNetScore(t, g, handicaps.handicap(g), NetScore, cautions);
        const int net = NetScore.at(static_cast<std::size_t>(g));
        const int gross = t.gross(g);
        // For a Callaway golfer with gross 90 and net 78 the entry shows 12; for others it shows
        // the handicap just used.
        entries.push_back({net, gross, handicapShown(handicaps.handicap(g), gross, net), g});
    }
    exchangeSort(entries, [](const NetEntry& j, const NetEntry& i) { return j.net < i.net; });
    // The second pass exchanges only entries with equal net, so the order by net survives:
    // net/gross 72/90, 72/85, 70/95 end as 70/95, 72/85, 72/90. Dropping the net test would sort
    // the whole list by gross.
    exchangeSort(entries, [](const NetEntry& j, const NetEntry& i) { return j.net == i.net && j.gross < i.gross; });
    const std::vector<Placing> placings = applyTieBreak(
        entries, t.TieBreakMethod, [&](const NetEntry& e) { return !t.isDeleted(e.slot); },
        [](const NetEntry& e) { return e.net; },
        [&](const NetEntry& e) {
            // Using the shown handicap gives a Callaway golfer the strokes actually taken off, not
            // the marker 999.
            return cardCountback(t.HoleScore.at(static_cast<std::size_t>(e.slot)), e.handicapShown, t.Fractions);
        });
    const bool tieColumn = hasTieColumn(t.TieBreakMethod);

    const std::string rule(LowNetRuleLength, '-');
    std::string text;
    text.reserve(80 * entries.size() + 256);
    appendLine(text, LowNetHeading);
    appendLine(text, rule);
    const IndexColumns indexColumns(t, handicaps.anyIndex());
    Table table{
        indexColumns.withHeadings(withTieColumn({"Place", "Golfer", "Gross", "Handicap", "Net"}, t.TieBreakMethod)),
        {}};
    table.rows.reserve(entries.size());
    int listed = 0;
    for (const NetEntry& entry : entries) {
        if (t.isDeleted(entry.slot)) continue;
        // The index is taken before the increment, so placings is read from 0 while listed then
        // holds this golfer's number from 1. The page test below relies on that: 51 breaks after
        // fifty listed golfers, deleted ones not counted.
        const Placing& placing = placings[static_cast<std::size_t>(listed++)];
        if (std::find(LowNetPageStarts.begin(), LowNetPageStarts.end(), listed) != LowNetPageStarts.end()) {
            appendPageBreak(text, LowNetHeading, rule);
        }
        // The widths 8, 24, 6 and 6 add up to 44, the column where "Net" starts in the heading;
        // changing one means changing the heading too.
        appendPlaceText(text, placing, 8);
        appendField(text, slotName(t, entry.slot), NameWidth);
        appendNumberField(text, entry.gross, 6);
        appendNumberField(text, entry.handicapShown, 6);
        appendLine(text, signedNumber(entry.net));
        table.rows.push_back({placeCell(placing), tableName(slotName(t, entry.slot)), tableNumber(entry.gross),
                              tableNumber(entry.handicapShown), tableNumber(entry.net)});
        // Tie and index cells go onto the row just added, in the order of the headings.
        if (tieColumn) table.rows.back().emplace_back(tieCell(placing));
        indexColumns.appendCells(table.rows.back(), entry.slot);
    }
    appendCountbackNote(text, placings);
    // The cautions collected while scoring travel with the finished report.
    return builtReport(reportTitle(Kind::LowNet, boxes, selection), std::move(text), std::move(table),
                       std::move(cautions));
}

}  // namespace brambleton::reports
