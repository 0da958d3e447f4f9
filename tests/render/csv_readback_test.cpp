// The CSV of every report kind (every row of the kinds table), read back with Python's csv module (a
// standard reader that spreadsheet users' tools agree with), equals the table.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../reports/report_fixtures.h"
#include "csv_read_back.h"
#include "render/csv_report.h"

namespace brambleton::render {
namespace {

using reports::testing::Card;
using reports::testing::flatCard;

// Names with commas, double and single quotes, surrounding blanks, code page
// 437 letters; ties; a deleted golfer; two flights.
std::vector<reports::testing::Golfer> golfers() {
    return {
        {"Smith, \"Bo\"", Card{4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 10, 1, 1, 0},
        {" O'Neil ", Card{4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 10, 1, 1, 0},
        {"M\x81ller, J\x94rg", Card{5, 6, 4, 5, 6, 5, 4, 5, 6, 5, 5, 4, 6, 5, 5, 4, 5, 3}, 18, 2, 2, 0},
        {"deleted", flatCard(3), 5, 199, 1, 0},
        {"\"Quoted\"", Card{6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 2, 2, 0},
        {"Line,Comma,,", Card{6, 6, 5, 5, 7, 6, 5, 5, 6, 6, 5, 2, 7, 5, 6, 5, 6, 6}, 22, 3, 2, 1},
        {"Fay Fox", Card{4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, -2, 3, 1, 0},
    };
}

class CsvReadBack : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
        dir_ = std::filesystem::temp_directory_path() / ("brambleton-csv-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "read.py") << testing::CsvReader;
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // Every kind for all golfers and each flight; the number of tables checked.
    int checkEveryKind(const core::Tournament& t) {
        int checked = 0;
        for (const reports::KindRow& row : reports::Kinds) {
            for (const reports::Selection selection :
                 {reports::AllGolfers, reports::Selection::flight(0), reports::Selection::flight(1)}) {
                const reports::Outcome outcome =
                    reports::build(row.kind, t, reports::testing::boxesWith("12.50"), selection);
                if (outcome.refused()) continue;
                const auto file = dir_ / "report.csv";
                std::ofstream(file, std::ios::binary) << tableCsv(outcome.report->table);
                EXPECT_EQ(testing::readBack(file, dir_ / "read.py"), testing::expectedRows(outcome.report->table))
                    << row.name << " item " << selection.itemIndex();
                ++checked;
            }
        }
        return checked;
    }
    std::filesystem::path dir_;
};

// With par entered every kind is built, Stableford and the net skins included.
core::Tournament withPar(const std::vector<reports::testing::Golfer>& field) {
    core::Tournament t = reports::testing::makeTournament(field);
    t.Par = {4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    return t;
}

TEST_F(CsvReadBack, EveryKindEqualsItsTable) {
    EXPECT_EQ(checkEveryKind(withPar(golfers())), 3 * static_cast<int>(reports::KindCount));
}

TEST_F(CsvReadBack, WithACallawayGolferTheStrokeTableKindsAreRefusedAndTheRestEqualTheirTables) {
    auto field = golfers();
    field[4].handicap = 999;
    core::Tournament t = withPar(field);
    t.HiddenHole = {4, core::NoHiddenHole, core::NoHiddenHole};
    // Best Ball, Best N Net, Stableford and the two net skins games are
    // refused for all golfers and for flight 2, where the Callaway golfer plays.
    EXPECT_EQ(checkEveryKind(t), 3 * static_cast<int>(reports::KindCount) - 5 * 2);
}

}  // namespace
}  // namespace brambleton::render
