// Places under the three tie-breaks: which segment a countback settles on,
// groups that stay level, cards that cannot be counted back, handicap
// fractions, team sums and the place texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "reports/ranking.h"

namespace brambleton::reports {
namespace {

using core::HandicapFractions;
using core::TieBreak;
using testing::Card;
using testing::flatCard;
using testing::withHoles;

struct Entry {
    Card card;
    int handicap = 0;
};

// Places of entries given in card order, scored by their net.
std::vector<Placing> rank(const std::vector<Entry>& entries, TieBreak method,
                          HandicapFractions fractions = HandicapFractions::Exact) {
    std::vector<long long> scores;
    std::vector<CountbackKey> keys;
    for (const Entry& e : entries) {
        long long gross = 0;
        for (auto s : e.card) gross += s;
        scores.push_back(gross - e.handicap);
        keys.push_back(cardCountback(e.card, e.handicap, fractions));
    }
    return rankEntries(scores, keys, method);
}

std::string placeTexts(const std::vector<Placing>& placings, std::size_t width = 6) {
    std::string out;
    for (const Placing& p : placings) {
        out += std::to_string(p.entry) + ":";
        appendPlaceText(out, p, width);
        out += "|";
    }
    return out;
}

// Both cards total 72; the second, listed first, is better only where the
// named segment is compared, and equal on every segment before it.
TEST(Countback, TwoLevelCardsAreDecidedOnTheFirstSegmentThatDiffers) {
    struct Case {
        const char* segment;
        Card better;
    };
    const Card flat = flatCard(4);
    const std::vector<Case> cases = {
        {"last 9", withHoles(flat, {{10, 3}, {1, 5}})},
        {"last 6", withHoles(flat, {{13, 3}, {10, 5}})},
        {"last 3", withHoles(flat, {{16, 3}, {13, 5}})},
        {"18th", withHoles(flat, {{18, 3}, {17, 5}})},
        {"front nine's last 6", withHoles(flat, {{4, 3}, {1, 5}})},
        {"front nine's last 3", withHoles(flat, {{7, 3}, {4, 5}})},
        {"9th", withHoles(flat, {{9, 3}, {8, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        const std::vector<Placing> placings = rank({{withHoles(flat, {}), 0}, {c.better, 0}}, TieBreak::Countback);
        EXPECT_EQ(placeTexts(placings), "1: 1.*  |0: 2.*  |");
        EXPECT_EQ(placeTexts(rank({{withHoles(flat, {}), 0}, {c.better, 0}}, TieBreak::Shared)), "0:T1.   |1:T1.   |");
        EXPECT_EQ(placeTexts(rank({{withHoles(flat, {}), 0}, {c.better, 0}}, TieBreak::Card)), "0: 1.   |1: 2.   |");
    }
}

TEST(Countback, ThreeLevelOneSplitOffTwoStayTied) {
    const Card flat = flatCard(4);
    const std::vector<Placing> placings =
        rank({{flat, 0}, {flat, 0}, {withHoles(flat, {{18, 3}, {1, 5}}), 0}, {flatCard(5), 0}}, TieBreak::Countback);
    EXPECT_EQ(placeTexts(placings), "2: 1.*  |0:T2.   |1:T2.   |3: 4.   |");
    EXPECT_EQ(tieCell(placings[0]), "countback");
    EXPECT_EQ(tieCell(placings[1]), "tied");
    EXPECT_EQ(tieCell(placings[3]), "");
    EXPECT_EQ(placeCell(placings[1]), "2");
}

// A total-only card, or a hole of the segment without a score, stops the
// countback: those entries stay tied with whoever they tie.
TEST(Countback, CardsThatCannotBeCountedBackStayTied) {
    const Card flat = flatCard(4);
    EXPECT_EQ(
        placeTexts(rank({{testing::totalOnly(72), 0}, {withHoles(flat, {{18, 3}, {1, 5}}), 0}}, TieBreak::Countback)),
        "0:T1.   |1:T1.   |");
    // Hole 12 missing closes the last 9 already; hole 3 missing closes only the front.
    EXPECT_EQ(placeTexts(rank({{withHoles(flat, {{12, 0}, {1, 8}}), 0}, {withHoles(flat, {{18, 3}, {1, 5}}), 0}},
                              TieBreak::Countback)),
              "0:T1.   |1:T1.   |");
    EXPECT_EQ(placeTexts(rank({{withHoles(flat, {{3, 0}, {1, 8}}), 0}, {withHoles(flat, {{18, 3}, {1, 5}}), 0}},
                              TieBreak::Countback)),
              "1: 1.*  |0: 2.*  |");
}

// Handicap 9 over the last 9 holes is 4.5 strokes: exactly 4.5, rounded 5.
// Both net 72; equal back nines gross, so exact favours the higher handicap,
// while rounded takes 5 strokes from each and goes on to the last 6.
TEST(Countback, ExactAndRoundedFractionsDecideDifferently) {
    const Card a =
        withHoles(flatCard(4), {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {10, 5}, {11, 5}, {12, 5}, {17, 5}, {18, 5}});
    const Card b =
        withHoles(flatCard(4), {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {10, 5}, {11, 5}, {16, 5}, {17, 5}, {18, 5}});
    const std::vector<Entry> entries{{a, 9}, {b, 10}};
    EXPECT_EQ(placeTexts(rank(entries, TieBreak::Countback, HandicapFractions::Exact)), "1: 1.*  |0: 2.*  |");
    EXPECT_EQ(placeTexts(rank(entries, TieBreak::Countback, HandicapFractions::Rounded)), "0: 1.*  |1: 2.*  |");
}

TEST(Countback, RoundedFractionsRoundHalvesAwayFromZero) {
    const Card flat = flatCard(4);
    // 18 x (36 - round(9 x 9 / 18)) over the last 9: 4.5 -> 5, -4.5 -> -5.
    EXPECT_EQ(cardCountback(flat, 9, HandicapFractions::Rounded)[0], 18 * (36 - 5));
    EXPECT_EQ(cardCountback(flat, -9, HandicapFractions::Rounded)[0], 18 * (36 + 5));
    EXPECT_EQ(cardCountback(flat, 9, HandicapFractions::Exact)[0], 18 * 36 - 81);
    // The 18th alone: 9/18 = 0.5 -> 1.
    EXPECT_EQ(cardCountback(flat, 9, HandicapFractions::Rounded)[3], 18 * (4 - 1));
}

// A team counts back on its members' sums; one member that cannot be counted
// back on a segment closes it for the team.
TEST(Countback, TeamsSumTheirMembersAndCloseOnAMissingHole) {
    const Card flat = flatCard(4);
    CountbackKey teamA = cardCountback(flat, 0, HandicapFractions::Exact);
    addCountback(teamA, cardCountback(withHoles(flat, {{18, 3}, {1, 5}}), 0, HandicapFractions::Exact));
    CountbackKey teamB = cardCountback(flat, 0, HandicapFractions::Exact);
    addCountback(teamB, cardCountback(flat, 0, HandicapFractions::Exact));
    EXPECT_LT(compareCountback(teamA, teamB), 0);
    EXPECT_EQ(compareCountback(teamA, teamA), 0);

    addCountback(teamA, cardCountback(testing::totalOnly(72), 0, HandicapFractions::Exact));
    EXPECT_EQ(compareCountback(teamA, teamB), 0);
}

TEST(Countback, PlaceTextsKeepTheirWidth) {
    std::string out;
    appendPlaceText(out, {0, 3, PlaceMark::None}, 5);
    appendPlaceText(out, {0, 3, PlaceMark::Tied}, 5);
    appendPlaceText(out, {0, 3, PlaceMark::Countback}, 5);
    appendPlaceText(out, {0, 100, PlaceMark::Countback}, 5);
    appendPlaceText(out, {0, 100, PlaceMark::Tied}, 5);
    EXPECT_EQ(out, " 3.  T3.   3.* 100.*T100.");
}

TEST(Countback, NoteOnlyWhenCountbackDecidedAPlace) {
    std::string text;
    const std::vector<Placing> tiedOnly{{0, 1, PlaceMark::Tied}, {1, 1, PlaceMark::Tied}};
    appendCountbackNote(text, tiedOnly);
    EXPECT_EQ(text, "");
    const std::vector<Placing> decided{{0, 1, PlaceMark::Countback}, {1, 2, PlaceMark::Countback}};
    appendCountbackNote(text, decided);
    EXPECT_EQ(text, "\r\n* decided by countback (last 9, 6, 3 and 1 holes)\r\n");
}

}  // namespace
}  // namespace brambleton::reports
