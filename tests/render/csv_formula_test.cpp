// Every report kind's CSV keeps a spreadsheet from running a golfer's name as
// a formula, and leaves the numbers the report formats as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../reports/report_fixtures.h"
#include "render/csv_report.h"
#include "reports/kinds.h"
#include "text/cp437.h"
#include "text/csv.h"
#include "text/csv_reader.h"

namespace brambleton::render {
namespace {

using reports::testing::flatCard;
using reports::testing::withHoles;

TEST(TableCsv, EveryKindWritesTypedNamesAsTextAndItsOwnNumbersAsNumbers) {
    // Each formula-like name wins a hole of its own; Fay's plus handicap gives
    // a handicap of -2 and a net below her gross.
    core::Tournament t = reports::testing::makeTournament({
        {"=1+1", withHoles(flatCard(5), {{1, 3}}), 0, 1},
        {"@SUM(1+1)", withHoles(flatCard(5), {{2, 3}}), 0, 1},
        {"+1+1", withHoles(flatCard(5), {{3, 3}}), 0, 2},
        {"-1-1", withHoles(flatCard(5), {{4, 3}}), 0, 2},
        {"'Tis", withHoles(flatCard(5), {{5, 3}}), 0, 3},
        {"Fay Fox", flatCard(5), -2, 3},
    });
    t.Par.fill(4);
    // In groups of three, so that the cart signs name every golfer too.
    for (std::size_t g = 1; g <= 6; ++g) t.GolferGroup.at(g) = static_cast<std::int16_t>(g <= 3 ? 1 : 2);
    for (const reports::KindRow& kind : reports::Kinds) {
        SCOPED_TRACE(std::string(kind.name));
        const reports::Outcome outcome =
            reports::build(kind.kind, t, reports::testing::boxesWith("12.50"), reports::AllGolfers);
        ASSERT_FALSE(outcome.refused()) << outcome.refusal;
        const reports::Table& table = outcome.report->table;
        const text::CsvTable csv = text::readCsv(tableCsv(table));
        ASSERT_EQ(csv.rows.size(), table.rows.size() + 1);
        int guarded = 0;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<std::string>& cells = csv.rows[r + 1].cells;
            ASSERT_EQ(cells.size(), table.rows[r].size());
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const std::string expected = text::cp437ToUtf8(table.rows[r][c]);
                if (!reports::holdsTypedText(table.columns[c])) {
                    EXPECT_EQ(cells[c], expected) << table.columns[c];
                    continue;
                }
                EXPECT_EQ(cells[c], text::formulaGuarded(expected)) << table.columns[c];
                if (cells[c] != expected) ++guarded;
            }
        }
        // A team table joins its members' names in one cell, which starts with
        // the first member's: teams 1 and 2 start with a formula-like name.
        const bool teamRows = std::find(table.columns.begin(), table.columns.end(), "Members") != table.columns.end();
        EXPECT_GE(guarded, teamRows ? 2 : 5) << "every formula-like name is in the table";
    }
}

}  // namespace
}  // namespace brambleton::render
