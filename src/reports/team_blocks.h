#pragma once
// Teams for the team reports: how golfers are grouped into teams, and the
// listing of sorted entries in team blocks.
//
// A team is every golfer in the selection with the same team number, whatever
// number the file holds. Deleted golfers form one group of their own, whatever
// team number they kept: it ranks where team 199 would and after a real team
// 199 that ties with it, and it never adds to a real team's totals.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"
#include "reports/playing_handicaps.h"
#include "reports/ranking.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/reports.h"

namespace brambleton::reports {

// The key that tells teams apart and orders them in the tie passes.
[[nodiscard]] inline int teamKey(const core::Tournament& t, int g) {
    if (t.isDeleted(g)) return 2 * core::DeletedTeam + 1;
    return 2 * t.GolferTeam.at(static_cast<std::size_t>(g));
}

// For each key, a dense group number 0..groupCount - 1 (equal keys, equal groups).
std::vector<std::size_t> groupNumbers(const std::vector<int>& keys, std::size_t& groupCount);

// The place and team columns that open a team's full line; a member line has
// blanks there instead.
inline void appendTeamColumns(std::string& text, const core::Tournament& t, int slot, const Placing& placing) {
    appendPlaceText(text, placing, 6);
    appendNumberField(text, t.GolferTeam.at(static_cast<std::size_t>(slot)), 6);
}
inline void appendMemberIndent(std::string& text) { text.append(12, ' '); }

// The table of a team report: one row per member listed, Place, Team and
// Team Score repeated on each, the golfer's own columns between, then Tie and
// the Index columns where the table has them.
struct TeamRows {
    TeamRows(std::vector<std::string> columns, std::size_t expectedRows, core::TieBreak method,
             IndexColumns indexColumns)
        : table{indexColumns.withHeadings(withTieColumn(std::move(columns), method)), {}},
          tieColumn(hasTieColumn(method)),
          index(indexColumns) {
        table.rows.reserve(expectedRows);
    }
    // The place of the block being listed; set by each full line.
    Placing placing;
    Table table;
    bool tieColumn = false;
    IndexColumns index;

    void add(const core::Tournament& t, int slot, std::initializer_list<std::string> golferColumns, int teamScore) {
        const auto s = static_cast<std::size_t>(slot);
        std::vector<std::string>& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.push_back(placeCell(placing));
        row.push_back(tableNumber(t.GolferTeam.at(s)));
        row.push_back(tableName(t.GolferName.at(s)));
        row.insert(row.end(), golferColumns.begin(), golferColumns.end());
        row.push_back(tableNumber(teamScore));
        if (tieColumn) row.emplace_back(tieCell(placing));
        index.appendCells(row, slot);
    }
};

// Sorted positions (deleted entries included) that start a new page.
inline constexpr std::array<std::size_t, 3> TeamPageStarts{51, 101, 151};

// Appends the listing of sorted entries in team blocks. Entry has .slot and
// .key. Deleted entries are skipped but count in the positions. An entry whose
// team differs from the one listed before it opens a block and gets the next
// team's placing (teamPlaces, one per team in listing order): fullLine(entry,
// placing). The first entry listed on a new page repeats its team:
// fullLine(entry, current placing). Others get memberLine(entry). The
// countback note closes the listing when countback decided a place.
template <typename Entry, typename FullLine, typename MemberLine>
void appendTeamBlocks(std::string& text, const core::Tournament& t, const std::vector<Entry>& sorted,
                      std::span<const Placing> teamPlaces, std::string_view heading, std::string_view rule,
                      FullLine fullLine, MemberLine memberLine) {
    appendLine(text, heading);
    appendLine(text, rule);
    std::size_t team = 0;
    const Entry* previous = nullptr;  // the entry listed before
    bool newPage = false;
    for (std::size_t position = 1; position <= sorted.size(); ++position) {
        const Entry& entry = sorted[position - 1];
        if (t.isDeleted(entry.slot)) continue;
        if (std::find(TeamPageStarts.begin(), TeamPageStarts.end(), position) != TeamPageStarts.end()) {
            appendPageBreak(text, heading, rule);
            newPage = true;
        }
        if (previous == nullptr || entry.key != previous->key) {
            fullLine(entry, teamPlaces[team++]);
            newPage = false;
        } else if (newPage) {
            fullLine(entry, teamPlaces[team - 1]);
            newPage = false;
        } else {
            memberLine(entry);
        }
        previous = &entry;
    }
    appendCountbackNote(text, teamPlaces);
}

}  // namespace brambleton::reports
