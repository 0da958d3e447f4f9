#pragma once
// Steps every report builder shares: which golfers a selection covers, the
// two ways a build ends, and the exchange sort that ranks entries.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tournament.h"
#include "reports/kinds.h"
#include "reports/reports.h"

namespace brambleton::reports {

// Golfer slot g is in the report: every golfer for all golfers, else those of
// the selected flight.
[[nodiscard]] inline bool inSelection(const core::Tournament& t, int g, Selection selection) {
    return selection.covers(t.GolferFlight.at(static_cast<std::size_t>(g)));
}

Outcome builtReport(std::string title, std::string text, std::vector<std::string> cautions = {});
Outcome builtReport(std::string title, std::string text, Table table, std::vector<std::string> cautions = {});

// Table cells. A whole number in plain decimal, never cut to a column.
std::string tableNumber(long long value);
// A golfer's whole name as stored, without trailing blanks.
std::string tableName(std::string_view storedName);
// Money with two decimals as the text rounds it, without thousands separators.
std::string tableMoney(std::string_view formattedMoney);

// The refusal message: lines joined by CR LF, the golfer's name as stored at
// the end of the last line.
Outcome refusedReport(std::initializer_list<std::string_view> lines, std::string_view name = {});

// Handicap strokes a golfer receives on a hole: one for a handicap at least
// the hole's, one more for every further 18, at most 6.
[[nodiscard]] inline int strokesOnHole(int golferHandicap, int holeHandicap) {
    const int d = golferHandicap - holeHandicap;
    if (d < 0) return 0;
    return d >= 90 ? 6 : d / 18 + 1;
}

// The plain exchange sort the rankings use: for i = first .. n - 2, for
// j = i + 1 .. n - 1, swap when entry j is better than entry i. The order it
// leaves among ties is part of every report, so no other sort may replace it.
template <typename Entry, typename Better>
void exchangeSort(std::vector<Entry>& entries, Better better) {
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (better(entries[j], entries[i])) std::swap(entries[i], entries[j]);
        }
    }
}

}  // namespace brambleton::reports
