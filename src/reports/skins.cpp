// Skins, with a fixed pot and with carryover: a hole is a skin when exactly
// one golfer who plays skins has the lowest score on it. The net games count
// each hole's gross less the strokes the golfer's handicap gives there.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/kinds.h"
#include "reports/money.h"
#include "reports/playing_handicaps.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"

namespace brambleton::reports {

namespace {

// A score of 50 or more never wins a hole.
constexpr int HoleLowStart = 50;

// How one hole went among the golfers who play skins.
struct HoleResult {
    int players = 0;   // golfers taken in on the hole
    bool won = false;  // one golfer alone holds the lowest score
    int low = HoleLowStart;
    int winner = 0;        // slot of that golfer
    int missingScore = 0;  // slot of the first golfer without a score; 0 = none
    int winnerGross = 0;   // the winner's gross on the hole
};

// Gross or net: which score of a hole decides it.
enum class Scoring { Gross, Net };

bool playsSkins(const core::Tournament& t, int g, Selection selection) {
    return !t.isDeleted(g) && inSelection(t, g, selection) && t.SkinsPlayer.at(static_cast<std::size_t>(g)) == 0;
}

// A golfer without a gross score on the hole ends a gross scan (the report is
// refused); in a net scan (with the handicaps) the golfer still pays in but
// does not decide the hole.
HoleResult scanHole(const core::Tournament& t, Selection selection, std::size_t hole,
                    const PlayingHandicaps* handicaps) {
    const Scoring scoring = handicaps != nullptr ? Scoring::Net : Scoring::Gross;
    HoleResult result;
    bool tied = false;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!playsSkins(t, g, selection)) continue;
        ++result.players;
        const auto slot = static_cast<std::size_t>(g);
        const int gross = t.HoleScore.at(slot)[hole];
        if (gross == 0) {
            if (scoring == Scoring::Net) continue;
            result.missingScore = g;
            return result;
        }
        const int score = handicaps != nullptr ? gross - handicaps->strokes(g, static_cast<int>(hole)) : gross;
        // Equality first: matching the low makes the hole tied; a lower score later wins it again.
        if (score == result.low) tied = true;
        if (score < result.low) {
            result.low = score;
            tied = false;
            result.winner = g;
            result.winnerGross = gross;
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

// The table's columns: a net game shows the net and the winner's gross.
std::vector<std::string> skinsColumns(Scoring scoring) {
    if (scoring == Scoring::Net) return {"Hole", "Net", "Gross", "Winner", "Payout"};
    return {"Hole", "Score", "Winner", "Payout"};
}

// The table's column of the payout, filled in where it is known.
std::size_t payoutColumn(Scoring scoring) { return skinsColumns(scoring).size() - 1; }

// A table row of a hole won, with the winner's Index and tee where the table has them.
std::vector<std::string> skinsRow(std::size_t hole, const HoleResult& result, std::string_view winner, Scoring scoring,
                                  std::string payout, const IndexColumns& indexColumns) {
    std::vector<std::string> row{tableNumber(static_cast<long long>(hole + 1)), tableNumber(result.low)};
    if (scoring == Scoring::Net) row.push_back(tableNumber(result.winnerGross));
    row.push_back(tableName(winner));
    row.push_back(std::move(payout));
    indexColumns.appendCells(row, result.winner);
    return row;
}

// Start of a hole line: hole number and winning score right-aligned, then
// blanks; a net game shows the winner's gross in brackets in them ("3 (4)").
void appendHoleColumns(std::string& text, std::size_t hole, const HoleResult& result, Scoring scoring) {
    appendRightAligned(text, static_cast<long long>(hole + 1), 8);
    appendRightAligned(text, result.low, 11);
    if (scoring == Scoring::Net) {
        appendField(text, " (" + std::to_string(result.winnerGross) + ")", 7);
    } else {
        text.append(7, ' ');
    }
}

// The net games refuse what Best Ball refuses: a hole handicap not entered,
// a skins player's Index without a usable tee, or a skins player of the
// selection whose handicap the card would compute.
std::optional<Outcome> netRefusal(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                                  const PlayingHandicaps& handicaps) {
    if (!boxes.holeHdcpComplete) {
        return refusedReport({"The Hole Handicaps on the Course Information Screen must be filled in to",
                              "calculate Net Skins.  See the Edit-Course Handicap menu item."});
    }
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, handicaps, "Net Skins")) return refused;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (playsSkins(t, g, selection) && handicaps.isCallaway(g)) {
            return refusedReport(
                {"The Net Skins Report cannot be generated if any", "of the golfers has a computer generated handicap.",
                 ">> Handicap of '999' entered for- "},
                t.GolferName.at(static_cast<std::size_t>(g)));
        }
    }
    return std::nullopt;
}

}  // namespace

namespace {

// handicaps: nullptr for the gross game.
Outcome fixedPotSkins(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                      const PlayingHandicaps* handicaps) {
    const Scoring scoring = handicaps != nullptr ? Scoring::Net : Scoring::Gross;
    const IndexColumns indexColumns = IndexColumns::of(t, selection, true);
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
    Table table{indexColumns.withHeadings(skinsColumns(scoring)), {}};
    for (std::size_t hole = 0; hole < core::HoleCount; ++hole) {
        const HoleResult result = scanHole(t, selection, hole, handicaps);
        if (result.missingScore != 0) return missingScoreRefusal(t, result.missingScore);
        playerTally += result.players;
        if (!result.won) continue;
        ++skins;
        const std::string& winner = t.GolferName.at(static_cast<std::size_t>(result.winner));
        appendHoleColumns(text, hole, result, scoring);
        appendLine(text, winner);
        ++payoutFor(payouts, winner).skinsWon;
        table.rows.push_back(skinsRow(hole, result, winner, scoring, {}, indexColumns));
    }
    const auto players = static_cast<long long>(roundHalfEven(playerTally / 18.0));
    const Money amount = moneyFromReal(amountValue(boxes.skinAmount));
    const Money pot = amount * players;
    // Every skin pays the same share of the pot.
    if (skins > 0) {
        const long double perSkin = static_cast<long double>(pot.tenThousandths) / 10000.0L / skins;
        const std::string payout = tableMoney(formatMoney(moneyFromReal(perSkin)));
        const std::size_t column = payoutColumn(scoring);
        for (std::vector<std::string>& row : table.rows) row.at(column) = payout;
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
    return builtReport(
        reportTitle(scoring == Scoring::Net ? Kind::NetSkinsFixedPot : Kind::SkinsFixedPot, boxes, selection),
        std::move(text), std::move(table));
}

Outcome carryoverSkins(const core::Tournament& t, const BoxValues& boxes, Selection selection,
                       const PlayingHandicaps* handicaps) {
    const Scoring scoring = handicaps != nullptr ? Scoring::Net : Scoring::Gross;
    const IndexColumns indexColumns = IndexColumns::of(t, selection, true);
    struct Payout {
        std::string name;
        Money total;
    };
    const double value = amountValue(boxes.skinAmount);
    const Money amount = moneyFromReal(value);
    std::string text;
    appendLine(text, SummaryHeading);
    appendLine(text, "     Hole #     Score     Winner             Payout");
    appendLine(text, "     ------     -----     ------             ------");
    Money pot;
    int openHoles = 0;
    std::vector<Payout> payouts;
    Table table{indexColumns.withHeadings(skinsColumns(scoring)), {}};
    for (std::size_t hole = 0; hole < core::HoleCount; ++hole) {
        const HoleResult result = scanHole(t, selection, hole, handicaps);
        if (result.missingScore != 0) return missingScoreRefusal(t, result.missingScore);
        pot = pot + amount * result.players;
        if (!result.won) {
            ++openHoles;
            continue;
        }
        const std::string& winner = t.GolferName.at(static_cast<std::size_t>(result.winner));
        appendHoleColumns(text, hole, result, scoring);
        appendField(text, winner, 19);
        text.append("$ ");
        const std::string payoutText = formatMoney(pot);
        appendLine(text, payoutText);
        table.rows.push_back(skinsRow(hole, result, winner, scoring, tableMoney(payoutText), indexColumns));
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
    return builtReport(
        reportTitle(scoring == Scoring::Net ? Kind::NetSkinsCarryover : Kind::SkinsCarryover, boxes, selection),
        std::move(text), std::move(table));
}

}  // namespace

Outcome buildSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    return fixedPotSkins(t, boxes, selection, nullptr);
}

Outcome buildSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    return carryoverSkins(t, boxes, selection, nullptr);
}

Outcome buildNetSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::NetSkins);
    if (std::optional<Outcome> refusal = netRefusal(t, boxes, selection, handicaps)) return std::move(*refusal);
    return fixedPotSkins(t, boxes, selection, &handicaps);
}

Outcome buildNetSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const PlayingHandicaps handicaps(t, selection, core::NetFamily::NetSkins);
    if (std::optional<Outcome> refusal = netRefusal(t, boxes, selection, handicaps)) return std::move(*refusal);
    return carryoverSkins(t, boxes, selection, &handicaps);
}

}  // namespace brambleton::reports
