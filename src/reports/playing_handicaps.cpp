/*
 * Turns a tournament's golfers, tees and typed handicaps into the per-golfer numbers a report
 * plays off, and builds the extra columns and the refusal text that depend on them. The
 * constructor does the real work in two passes: the first sets each golfer's handicap and finds
 * the lowest par, the second adds the difference in par. The accessors then read those stored
 * arrays, where a nonzero tee marks an Index golfer. golferOfReport is the shared test of who
 * belongs to the report, used by the constructor and by IndexColumns.
 */
#include "reports/playing_handicaps.h"

#include <algorithm>
#include <string>

#include "reports/report_steps.h"
#include "text/lines.h"

namespace brambleton::reports {

namespace {

// The usable tees and their pars, found once per report: tee 1..10 (0 unused).
struct TeeFacts {
    std::array<bool, core::TeeSetCount + 1> usable{};
    // Stays 0 for an unusable tee, so isUsable must be asked before a par from here is used.
    std::array<int, core::TeeSetCount + 1> par{};

    explicit TeeFacts(const core::Tournament& t) noexcept {
        for (int tee = 1; tee <= core::TeeSetCount; ++tee) {
            const auto k = static_cast<std::size_t>(tee);
            usable[k] = core::teeUsable(t, tee);
            if (usable[k]) par[k] = core::teePar(t, tee);
        }
    }
    [[nodiscard]] bool isUsable(int tee) const noexcept {
        // The range test comes first because a golfer's tee number may lie outside 1..10, and the
        // array is indexed without a check of its own.
        return tee >= 1 && tee <= core::TeeSetCount && usable[static_cast<std::size_t>(tee)];
    }
};

}  // namespace

HandicapRule familyRule(const core::Tournament& t, core::NetFamily family) noexcept {
    const int allowance = t.Allowance.at(static_cast<std::size_t>(family));
    // Stableford alone switches mixed par off, and net skins alone narrows the golfers to skins
    // players.
    return {.allowancePercent = allowance,
            .mixedPar = family != core::NetFamily::Stableford,
            .skinsPlayersOnly = family == core::NetFamily::NetSkins};
}

bool golferOfReport(const core::Tournament& t, int g, Selection selection, bool skinsPlayersOnly) noexcept {
    if (t.isDeleted(g) || !inSelection(t, g, selection)) return false;
    return !skinsPlayersOnly || t.SkinsPlayer.at(static_cast<std::size_t>(g)) == 0;
}

PlayingHandicaps::PlayingHandicaps(const core::Tournament& t, Selection selection, HandicapRule rule) noexcept
    : t_(&t) {
    const TeeFacts tees(t);
    for (int tee = 1; tee <= core::TeeSetCount; ++tee) {
        if (!tees.isUsable(tee)) continue;
        TeeHoles& holes = tees_[static_cast<std::size_t>(tee)];
        for (int h = 0; h < core::HoleCount; ++h) {
            const auto hole = static_cast<std::size_t>(h);
            holes.par[hole] = static_cast<std::int8_t>(core::teeHolePar(t, tee, h));
            holes.strokeIndex[hole] = static_cast<std::int8_t>(core::teeStrokeIndex(t, tee, h));
        }
    }
    int lowest = 0;
    bool anyPar = false;
    for (int g = 1; g <= t.GolferCount; ++g) {
        const std::size_t s = slot(g);
        // The typed handicap goes in first, so a golfer who leaves the loop early, without an
        // Index or without a usable tee, keeps it.
        handicap_[s] = t.GolferHdcp[s];
        const std::optional<std::int16_t> index = t.GolferIndex[s];
        if (!index) continue;
        const int tee = t.GolferTee[s];
        const bool usable = tees.isUsable(tee);
        const bool ofReport = golferOfReport(t, g, selection, rule.skinsPlayersOnly);
        // Recorded before the usable test below, so a golfer whose tee is unusable still counts as
        // having an Index and can trigger the refusal. Only the first such slot is kept.
        if (ofReport) {
            anyIndex_ = true;
            if (!usable && unusableTeeGolfer_ == 0) unusableTeeGolfer_ = g;
        }
        if (!usable) continue;
        const auto k = static_cast<std::size_t>(tee);
        tee_[s] = static_cast<std::uint8_t>(tee);
        // TeeSets counts from 0 while the arrays here count from 1, hence k - 1.
        const core::TeeSet& set = t.TeeSets[k - 1];
        const core::CourseHandicap ch = core::courseHandicap(*index, set.Slope, set.Rating, tees.par[k]);
        handicap_[s] = core::playingHandicap(ch, rule.allowancePercent, t.Rounding);
        // Every Index golfer on a usable tee gets a handicap, but only golfers of the report may
        // lower the par that the others are measured against.
        if (ofReport && rule.mixedPar && (!anyPar || tees.par[k] < lowest)) {
            lowest = tees.par[k];
            anyPar = true;
        }
    }
    // Without a lowest par the mixed strokes stay 0 and lowestPar() stays empty.
    if (!anyPar) return;
    lowestPar_ = lowest;
    for (int g = 1; g <= t.GolferCount; ++g) {
        const std::size_t s = slot(g);
        if (tee_[s] == 0) continue;
        // With a lowest par of 70, a golfer on a par 72 tee gets 2 strokes. A golfer outside the
        // report may be on a par 68 tee, and the floor of 0 keeps that from taking 2 strokes away.
        const int extra = std::max(0, tees.par[static_cast<std::size_t>(tee_[s])] - lowest);
        mixed_[s] = static_cast<std::int8_t>(extra);
        handicap_[s] += extra;
    }
}

int PlayingHandicaps::typedStrokes(int handicap, int holeHandicap) noexcept {
    return reports::strokesOnHole(handicap, holeHandicap);
}

int PlayingHandicaps::mixedParStrokes(int g) const noexcept { return mixed_.at(slot(g)); }

std::optional<core::CourseHandicap> PlayingHandicaps::courseHandicap(int g) const noexcept {
    if (!hasIndex(g)) return std::nullopt;
    // Worked out from the tournament at each call, whereas handicap() returns what the constructor
    // stored.
    return core::golferCourseHandicap(*t_, g);
}

core::CourseHandicap PlayingHandicaps::exactHandicap(int g) const noexcept {
    constexpr std::int64_t Denominator = core::CourseHandicap::Denominator;
    if (const std::optional<core::CourseHandicap> ch = courseHandicap(g)) {
        // Whole strokes are multiplied by the denominator before they join the numerator, so both
        // terms are in the same fraction.
        return {ch->numerator + Denominator * mixedParStrokes(g)};
    }
    return {Denominator * t_->GolferHdcp.at(slot(g))};
}

IndexColumns IndexColumns::of(const core::Tournament& t, Selection selection, bool skinsPlayersOnly) {
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.GolferIndex.at(static_cast<std::size_t>(g)) && golferOfReport(t, g, selection, skinsPlayersOnly)) {
            // One golfer is enough to show the columns, and the tee is not checked here.
            return {t, true};
        }
    }
    return {t, false};
}

std::vector<std::string> IndexColumns::withHeadings(std::vector<std::string> columns) const {
    if (shown_) {
        columns.emplace_back("Index");
        columns.emplace_back("Tee");
    }
    return columns;
}

void IndexColumns::appendCells(std::vector<std::string>& row, int g) const {
    if (!shown_) return;
    const auto s = static_cast<std::size_t>(g);
    const std::optional<std::int16_t> index = t_->GolferIndex.at(s);
    const core::TeeSet* set = index ? core::teeSet(*t_, t_->GolferTee.at(s)) : nullptr;
    row.push_back(index ? core::plusTenthsText(*index) : std::string());
    // Both cells are added even when blank, so a row keeps the same width as the headings from
    // withHeadings.
    row.emplace_back(set != nullptr ? text::trimmed(set->Name, text::TrimEnds::Back) : std::string_view());
}

std::optional<Outcome> unusableTeeRefusal(const core::Tournament& t, const PlayingHandicaps& handicaps,
                                          std::string_view reportName) {
    const int g = handicaps.unusableTeeGolfer();
    if (g == 0) return std::nullopt;
    const int tee = t.GolferTee.at(static_cast<std::size_t>(g));
    const std::string opening = "The " + std::string(reportName) + " Report cannot be generated while a golfer";
    std::string teeLine = ">> ";
    // A tee can exist and still be unusable, in which case its number is given, with its name if
    // that is not blank. Only a tee number that yields no set reads "No tee set".
    if (const core::TeeSet* set = core::teeSet(t, tee)) {
        teeLine += "Tee set " + std::to_string(tee);
        const std::string_view name = text::trimmed(set->Name, text::TrimEnds::Back);
        if (!name.empty()) teeLine += " (" + std::string(name) + ")";
    } else {
        teeLine += "No tee set";
    }
    teeLine += " entered for- ";
    return refusedReport({opening, "with a Handicap Index has no usable tee set: a name, a rating,",
                          "a slope and a par on every hole.  See the Edit-Tee Sets menu item.", teeLine},
                         t.GolferName.at(static_cast<std::size_t>(g)));
}

}  // namespace brambleton::reports
