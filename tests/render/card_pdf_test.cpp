// The reports printed as cards: two scorecards or two cart signs to a
// landscape page, by the drawn layout and by the PDF's text and page count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../reports/report_fixtures.h"
#include "command_output.h"
#include "render/card_pdf.h"
#include "reports/kinds.h"

namespace brambleton::render {
namespace {

// Builds two kinds of card report from one small tournament and checks them at two levels. The
// CardPages tests read the drawn page lists directly, so they can check positions and type sizes.
// The CardPdfFile tests write a finished PDF to a temporary directory and read it back with
// pdfinfo and pdftotext, and are skipped where those tools are missing. Both levels lean on the
// groups, time and start hole set in grouped(), so a change there moves the expected page counts
// and texts.
constexpr PaperSize A4{595.0, 842.0};

// Five golfers in three groups, then one without a group: four cards and
// three carts (2 + 1 in group 1, one in group 2).
core::Tournament grouped() {
    // The third value is the handicap: Ann's 20 comes back as "Playing Handicap 20" in the PDF
    // test.
    core::Tournament t = reports::testing::makeTournament(
        {{"Ann Archer", {}, 20}, {"Bob Baker", {}, 3}, {"Cy Cole", {}, 7}, {"Di Dunn", {}, 30}, {"Ed Eve", {}, 1}});
    t.Par.fill(4);
    const std::array<int, 5> groups{1, 1, 1, 2, 0};
    // Golfers are numbered from 1 while the array counts from 0, hence g - 1. The 0 at the end
    // leaves Ed Eve without a group.
    for (std::size_t g = 1; g <= 5; ++g) t.GolferGroup.at(g) = static_cast<std::int16_t>(groups.at(g - 1));
    // Times are minutes after midnight: 490 is printed as 08:10. Only golfer 1 gets one, and it
    // stands for the whole of group 1.
    t.GolferTime[1] = 8 * 60 + 10;
    // Golfer 4 is Di Dunn, alone in group 2, so this start shows on that group's card and cart
    // sign.
    t.GolferStart[4] = 10;
    return t;
}

reports::Report report(reports::Kind kind) {
    // Dereferences the outcome without a check, so the kind must be one that build does not refuse
    // for this tournament.
    return *reports::build(kind, grouped(), reports::testing::boxesWith(), reports::AllGolfers).report;
}

TEST(CardPages, TwoCardsToALandscapePageOneAboveTheOther) {
    const reports::Report cards = report(reports::Kind::Scorecards);
    // One card each for group 1, group 2 and the golfer without a group; at two to a page they
    // take two pages.
    ASSERT_EQ(cards.scorecards.size(), 3U);
    const PaperSize paper = landscape(A4);
    EXPECT_EQ(paper.width, 842.0);
    const std::vector<PdfPage> pages = scorecardPages("Spring Open", cards.scorecards, paper);
    ASSERT_EQ(pages.size(), 2U);
    // Every text of a page's first card is in its upper half, of the second in its lower.
    double upper = 0;
    double lower = paper.height;
    for (const PdfText& text : pages[0].texts) {
        // The whole line must match. Group 2 has no time, so its heading ends after the start
        // hole.
        if (text.utf8 == "Group 1   Start: hole 1   Time: 08:10") upper = text.baseline;
        if (text.utf8 == "Group 2   Start: hole 10") lower = text.baseline;
        EXPECT_LT(text.baseline, paper.height) << text.utf8;
    }
    // Baselines grow downwards from the top of the page, so the upper card has the smaller values.
    // The starting 0 makes this fail when group 1's heading is not found.
    EXPECT_GT(upper, 0);
    EXPECT_LT(upper, paper.height / 2);
    EXPECT_GT(lower, paper.height / 2);
}

// Four golfers on four tee sets: eight hole rows, and the card still keeps to
// its half of the page.
TEST(CardPages, FourTeeSetsKeepToTheHalfPage) {
    core::Tournament t = reports::testing::makeTournament({{"A"}, {"B"}, {"C"}, {"D"}});
    t.Par.fill(4);
    for (std::size_t k = 0; k < 4; ++k) {
        // Tee sets are stored from 0, while golfers and the tee numbers they refer to count from
        // 1.
        core::TeeSet& set = t.TeeSets.at(k);
        set.Name = "Tee " + std::to_string(k + 1);
        set.Rating = 720;
        set.Slope = 113;
        t.GolferIndex.at(k + 1) = 100;
        t.GolferTee.at(k + 1) = static_cast<std::int16_t>(k + 1);
        t.GolferGroup.at(k + 1) = 1;
    }
    // Each hole gets a different value from 1 to 18, odd ones on the first nine and even ones on
    // the last.
    t.HoleHdcp = {5, 11, 13, 17, 1, 9, 7, 15, 3, 10, 16, 4, 14, 18, 2, 8, 6, 12};
    const reports::Report cards =
        *reports::build(reports::Kind::Scorecards, t, reports::testing::boxesWith(), reports::AllGolfers).report;
    // Makes sure the card really has the tall form; with fewer rows the half-page checks below
    // would prove little.
    ASSERT_EQ(cards.scorecards.at(0).rows.size(), 8U);
    const PaperSize paper = landscape(A4);
    const std::vector<PdfPage> pages = scorecardPages("Spring Open", cards.scorecards, paper);
    ASSERT_EQ(pages.size(), 1U);
    // All four golfers share group 1, so the page holds a single card and nothing may reach the
    // middle, at 595 / 2 = 297.5 points.
    for (const PdfText& text : pages[0].texts) EXPECT_LT(text.baseline, paper.height / 2) << text.utf8;
    for (const PdfLine& line : pages[0].lines) {
        // Lines thinner than 0.5 are not checked, so such a line may lie on or below the middle.
        if (line.width >= 0.5) {
            EXPECT_LT(std::max(line.y1, line.y2), paper.height / 2);
        }
    }
}

TEST(CardPages, CartSignNamesAreAtLeastThirtySixPoints) {
    const reports::Report signs = report(reports::Kind::CartSigns);
    ASSERT_EQ(signs.cartSigns.size(), 3U);
    const std::vector<PdfPage> pages = cartSignPages("Spring Open", signs.cartSigns, landscape(A4));
    ASSERT_EQ(pages.size(), 2U);
    int names = 0;
    for (const PdfPage& page : pages) {
        for (const PdfText& text : page.texts) {
            for (const char* name : {"Ann Archer", "Bob Baker", "Cy Cole", "Di Dunn"}) {
                // A name counts only when it is drawn as a text of its own, not as part of a
                // longer one.
                if (text.utf8 != name) continue;
                ++names;
                EXPECT_GE(text.size, 36.0) << name;
            }
        }
    }
    // Without this count the test would pass with no names drawn at all, as the size is checked
    // only on a match.
    EXPECT_EQ(names, 4);
}

class CardPdfFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The word is echoed only if both tools are found, and echo adds the line end.
        if (testing::commandOutput("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null && echo found") !=
            "found\n") {
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        }
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("brambleton-cards-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when dir_ is still empty.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::string write(const os::Result<std::string>& pdf) {
        // A failed result is reported with its message and the test goes on with an empty file, so
        // the later checks fail too.
        EXPECT_TRUE(pdf) << (pdf ? std::string() : pdf.failure().message);
        const auto path = dir_ / "cards.pdf";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a tool opens it.
        std::ofstream(path, std::ios::binary) << (pdf ? *pdf : std::string());
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(CardPdfFile, ScorecardsByTheirTextAndPageCount) {
    const std::string path = write(reportPdf("Spring Open", report(reports::Kind::Scorecards), A4));
    const std::string info = testing::commandOutput("pdfinfo " + path);
    // The blanks are pdfinfo's own column padding and must match exactly.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    // The paper is passed in upright; reportPdf turns it for cards.
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Spring Open - Scorecards"), std::string::npos) << info;
    const std::string page1 = testing::commandOutput("pdftotext -f 1 -l 1 " + path + " -");
    for (const char* text : {"Spring Open", "Group 1", "Time: 08:10", "Ann Archer", "Playing Handicap 20", "Group 2",
                             "Start: hole 10", "Di Dunn", "Marker", "Player", "Total", "\u2022\u2022"}) {
        EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
    }
    const std::string page2 = testing::commandOutput("pdftotext -f 2 -l 2 " + path + " -");
    // Ed Eve's card is the third, so it starts the second page.
    EXPECT_NE(page2.find("Ed Eve"), std::string::npos) << page2;
}

TEST_F(CardPdfFile, CartSignsByTheirTextAndPageCount) {
    const std::string path = write(reportPdf("Spring Open", report(reports::Kind::CartSigns), A4));
    EXPECT_NE(testing::commandOutput("pdfinfo " + path).find("Pages:           2"), std::string::npos);
    const std::string page1 = testing::commandOutput("pdftotext -f 1 -l 1 " + path + " -");
    // Group 1 has three golfers and fills two carts, Ann with Bob and then Cy alone, which pushes
    // Di's sign to page 2.
    for (const char* text : {"Spring Open", "Cart 1", "Ann Archer", "Bob Baker", "Cart 2", "Cy Cole", "08:10"}) {
        EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
    }
    const std::string page2 = testing::commandOutput("pdftotext -f 2 -l 2 " + path + " -");
    EXPECT_NE(page2.find("Di Dunn"), std::string::npos) << page2;
    EXPECT_NE(page2.find("Hole 10"), std::string::npos) << page2;
}

// A report without cards keeps its printed copy.
TEST_F(CardPdfFile, OtherReportsKeepTheirPrintedCopy) {
    const std::string path = write(reportPdf("Spring Open", report(reports::Kind::LowNet), A4));
    // The same A4 stays upright here, which tells the printed copy from the card layout.
    EXPECT_NE(testing::commandOutput("pdfinfo " + path).find("595 x 842 pts"), std::string::npos);
}

}  // namespace
}  // namespace brambleton::render
