// Skins, with a fixed pot and with carryover: a hole is a skin when exactly
// one golfer who plays skins has the lowest score on it.

#include <string>
#include <string_view>
#include <vector>

#include "reports/money.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "reports/reports.h"

namespace brambleton::reports {

namespace {

// A score of 50 or more never wins a hole.
constexpr int HoleLowStart = 50;

// How one hole went among the golfers who play skins.
struct HoleResult {
    int players = 0;           // golfers taken in on the hole
    bool won = false;          // one golfer alone holds the lowest score
    int low = HoleLowStart;
    int winner = 0;            // slot of that golfer
    int missingScore = 0;      // slot of the first golfer without a score; 0 = none
};

bool playsSkins(const core::Tournament& t, int g, int index) {
    return !t.isDeleted(g) && inSelection(t, g, index) && t.SkinsPlayer.at(static_cast<std::size_t>(g)) == 0;
}

HoleResult scanHole(const core::Tournament& t, int index, std::size_t hole) {
    HoleResult result;
    bool tied = false;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!playsSkins(t, g, index)) continue;
        ++result.players;
        const int score = t.HoleScore.at(static_cast<std::size_t>(g))[hole];
        if (score == 0) {
            result.missingScore = g;
            return result;
        }
        // Equality first: matching the low makes the hole tied; a lower score later wins it again.
        if (score == result.low) tied = true;
        if (score < result.low) {
            result.low = score;
            tied = false;
            result.winner = g;
        }
    }
    result.won = result.winner != 0 && !tied;
    return result;
}

Outcome missingScoreRefusal(const core::Tournament& t, int slot) {
    return refusedReport({"The Skins Report cannot be generated unless",
                          "individual hole scores for each golfer are entered.", "Scores missing for - "},
                         t.GolferName.at(static_cast<std::size_t>(slot)));
}

// The winners in the order of their first skin, told apart by name only.
template <typename Payout>
Payout& payoutFor(std::vector<Payout>& payouts, std::string_view name) {
    for (Payout& payout : payouts) {
        if (payout.name == name) return payout;
    }
    Payout& added = payouts.emplace_back();
    added.name = name;
    return added;
}

// The two blocks' opening lines.
constexpr std::string_view SummaryHeading = "        HOLE BY HOLE SUMMARY";
constexpr std::string_view PayoutsHeading = "         SUMMARY OF PAYOUTS";

std::vector<std::string> skinsColumns() { return {"Hole", "Score", "Winner", "Payout"}; }

// Start of a hole line: hole number and winning score right-aligned, then blanks.
void appendHoleColumns(std::string& text, std::size_t hole, int score) {
    appendRightAligned(text, static_cast<long long>(hole + 1), 8);
    appendRightAligned(text, score, 11);
    text.append(7, ' ');
}

}  // namespace

Outcome buildSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, int index) {
    struct Payout {
        std::string name;
        int skinsWon = 0;
    };
    std::string text;
    appendLine(text, SummaryHeading);
    appendLine(text, "     Hole #     Score     Winner");
    appendLine(text, "     ------     -----     ------");
    int playerTally = 0;
    int skins = 0;
    std::vector<Payout> payouts;
    Table table{skinsColumns(), {}};
    for (std::size_t hole = 0; hole < core::HoleCount; ++hole) {
        const HoleResult result = scanHole(t, index, hole);
        if (result.missingScore != 0) return missingScoreRefusal(t, result.missingScore);
        playerTally += result.players;
        if (!result.won) continue;
        ++skins;
        const std::string& winner = t.GolferName.at(static_cast<std::size_t>(result.winner));
        appendHoleColumns(text, hole, result.low);
        appendLine(text, winner);
        ++payoutFor(payouts, winner).skinsWon;
        table.rows.push_back({tableNumber(static_cast<long long>(hole + 1)), tableNumber(result.low), tableName(winner), {}});
    }
    const auto players = static_cast<long long>(roundHalfEven(playerTally / 18.0));
    const Money amount = moneyFromReal(numericValue(boxes.skinAmount));
    const Money pot = amount * players;
    // Every skin pays the same share of the pot.
    if (skins > 0) {
        const long double perSkin = static_cast<long double>(pot.tenThousandths) / 10000.0L / skins;
        const std::string payout = tableMoney(formatMoney(moneyFromReal(perSkin)));
        for (std::vector<std::string>& row : table.rows) row.back() = payout;
    }

    text.append(LineEnd);
    appendLine(text, PayoutsHeading);
    appendLine(text, "     Golfer               Payout");
    appendLine(text, "     ------               ------");
    for (const Payout& payout : payouts) {
        const long double share = static_cast<long double>(pot.tenThousandths) / 10000.0L / skins * payout.skinsWon;
        text.append(5, ' ');
        appendField(text, payout.name, 20);
        text.append("$ ");
        appendLine(text, formatMoney(moneyFromReal(share)));
    }
    text.append(LineEnd);
    text.append("     Each golfer puts in:$ ");
    text.append(formatMoney(amount));
    return builtReport(reportTitle(boxes, index, " - Fixed Pot Skins", "Fixed Pot Skins"), std::move(text),
                       std::move(table));
}

Outcome buildSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, int index) {
    struct Payout {
        std::string name;
        Money total;
    };
    const double value = numericValue(boxes.skinAmount);
    const Money amount = moneyFromReal(value);
    std::string text;
    appendLine(text, SummaryHeading);
    appendLine(text, "     Hole #     Score     Winner             Payout");
    appendLine(text, "     ------     -----     ------             ------");
    Money pot;
    int openHoles = 0;
    std::vector<Payout> payouts;
    Table table{skinsColumns(), {}};
    for (std::size_t hole = 0; hole < core::HoleCount; ++hole) {
        const HoleResult result = scanHole(t, index, hole);
        if (result.missingScore != 0) return missingScoreRefusal(t, result.missingScore);
        pot = pot + amount * result.players;
        if (!result.won) {
            ++openHoles;
            continue;
        }
        const std::string& winner = t.GolferName.at(static_cast<std::size_t>(result.winner));
        appendHoleColumns(text, hole, result.low);
        appendField(text, winner, 19);
        text.append("$ ");
        const std::string payoutText = formatMoney(pot);
        appendLine(text, payoutText);
        table.rows.push_back({tableNumber(static_cast<long long>(hole + 1)), tableNumber(result.low), tableName(winner),
                              tableMoney(payoutText)});
        Payout& payout = payoutFor(payouts, winner);
        payout.total = payout.total + pot;
        pot = Money{};
        openHoles = 0;
    }

    text.append(LineEnd);
    appendLine(text, PayoutsHeading);
    appendLine(text, "     Golfer               Total Payout");
    appendLine(text, "     ------               ------------");
    for (const Payout& payout : payouts) {
        text.append(5, ' ');
        appendField(text, payout.name, 20);
        text.append("  $ ");
        appendLine(text, formatMoney(payout.total));
    }
    text.append(LineEnd);
    text.append(LineEnd);
    // What each golfer pays: the amount for every hole up to the last skin, in single precision.
    const auto closing = static_cast<float>((core::HoleCount - openHoles) * value);
    text.append("     Each golfer puts in:  $ ");
    text.append(formatSingle(closing));
    return builtReport(reportTitle(boxes, index, " - Carryover Skins", "Carryover Skins"), std::move(text),
                       std::move(table));
}

}  // namespace brambleton::reports
