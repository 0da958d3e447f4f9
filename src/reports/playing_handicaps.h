#pragma once
// The handicap each golfer of a report plays off, as that report uses it.
//
// A golfer with a Handicap Index on a usable tee plays off a Playing Handicap:
// the Course Handicap at the report family's allowance, rounded as the
// Competition Options say (core/handicap.h), plus the mixed-par strokes: the
// tee's par less the lowest par among the report's Index golfers' tees
// (deleted golfers left out; for the net skins, its skins players only), when
// the golfer's is higher. Stableford adds none: its points count against the
// golfer's own par. Such a golfer receives floor((PH - SI) / 18) + 1 strokes
// on the hole of stroke index SI on the tee, with no cap.
//
// Anyone else keeps the typed handicap (999 for Callaway) and today's stroke
// table against the course's hole handicaps: the organiser decided that
// number, so no allowance and no mixed par apply.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handicap.h"
#include "core/tournament.h"
#include "reports/reports.h"

namespace brambleton::reports {

// How a report turns an Index into the handicap it uses, and whose it is.
struct HandicapRule {
    int allowancePercent = 100;
    // Mixed-par strokes are added (all but Stableford).
    bool mixedPar = true;
    // The report's golfers are its skins players only (the net skins): they
    // give the lowest par, and the refusal looks at them alone.
    bool skinsPlayersOnly = false;
};

// A net family under the tournament's allowances.
[[nodiscard]] HandicapRule familyRule(const core::Tournament& t, core::NetFamily family) noexcept;
// A format that keeps its own allowance, with mixed par over the report's golfers.
[[nodiscard]] constexpr HandicapRule allowanceRule(int allowancePercent) noexcept {
    return {.allowancePercent = allowancePercent, .mixedPar = true, .skinsPlayersOnly = false};
}

// Every golfer's handicap for one report: computed once for the selection,
// then asked per golfer slot (1..GolferCount). Holds a reference to the
// tournament, which must outlive it.
class PlayingHandicaps {
public:
    PlayingHandicaps(const core::Tournament& t, Selection selection, HandicapRule rule) noexcept;
    PlayingHandicaps(const core::Tournament& t, Selection selection, core::NetFamily family) noexcept
        : PlayingHandicaps(t, selection, familyRule(t, family)) {}

    // Golfer g has an Index on a usable tee and plays off a Playing Handicap.
    [[nodiscard]] bool hasIndex(int g) const noexcept { return tee_.at(slot(g)) != 0; }
    // Golfer g keeps the typed handicap 999: the card computes it (Callaway).
    [[nodiscard]] bool isCallaway(int g) const noexcept {
        return !hasIndex(g) && t_->GolferHdcp.at(slot(g)) == core::CallawayHandicap;
    }
    // The handicap the report uses: the Playing Handicap, mixed-par strokes
    // included, for an Index golfer; the typed handicap (999 included) otherwise.
    [[nodiscard]] int handicap(int g) const noexcept { return handicap_.at(slot(g)); }
    // The strokes golfer g receives on hole h (0..17); below 0 for strokes given back.
    [[nodiscard]] int strokes(int g, int h) const noexcept {
        const auto hole = static_cast<std::size_t>(h);
        const int tee = tee_.at(slot(g));
        if (tee != 0)
            return core::strokesOnHole(handicap(g), tees_.at(static_cast<std::size_t>(tee)).strokeIndex[hole]);
        return typedStrokes(handicap(g), t_->HoleHdcp.at(hole));
    }
    // The par of hole h (0..17) the golfer plays against: the tee's for an
    // Index golfer, the course's otherwise.
    [[nodiscard]] int holePar(int g, int h) const noexcept {
        const auto hole = static_cast<std::size_t>(h);
        const int tee = tee_.at(slot(g));
        if (tee != 0) return tees_.at(static_cast<std::size_t>(tee)).par[hole];
        return t_->Par.at(hole);
    }
    // The mixed-par strokes in golfer g's handicap (0 without an Index).
    [[nodiscard]] int mixedParStrokes(int g) const noexcept;
    // The unrounded Course Handicap of an Index golfer on its tee, without
    // allowance or mixed par.
    [[nodiscard]] std::optional<core::CourseHandicap> courseHandicap(int g) const noexcept;
    // The exact handicap before any allowance or rounding: for an Index golfer
    // the unrounded Course Handicap plus the mixed-par strokes, for anyone else
    // the typed handicap; as a fraction over core::CourseHandicap::Denominator.
    [[nodiscard]] core::CourseHandicap exactHandicap(int g) const noexcept;
    // The lowest par among the report's Index golfers' usable tees; nothing
    // when none has one, or the rule adds no mixed par.
    [[nodiscard]] std::optional<int> lowestPar() const noexcept { return lowestPar_; }
    // A golfer of the report (golferOfReport) has an Index, whether or not
    // its tee is usable.
    [[nodiscard]] bool anyIndex() const noexcept { return anyIndex_; }
    // The first golfer of the report, in slot order, whose Index has no usable
    // tee; 0 when there is none.
    [[nodiscard]] int unusableTeeGolfer() const noexcept { return unusableTeeGolfer_; }

private:
    [[nodiscard]] static std::size_t slot(int g) noexcept { return static_cast<std::size_t>(g); }
    // Today's stroke table (reports/report_steps.h), for a typed handicap.
    [[nodiscard]] static int typedStrokes(int handicap, int holeHandicap) noexcept;

    // A usable tee's pars and stroke indexes per hole, its own or the course's,
    // found once: tee 1..10 (0 unused).
    struct TeeHoles {
        std::array<std::int8_t, core::HoleCount> par{};
        std::array<std::int8_t, core::HoleCount> strokeIndex{};
    };

    const core::Tournament* t_;
    std::array<TeeHoles, core::TeeSetCount + 1> tees_{};
    std::array<int, core::MaxGolfers + 1> handicap_{};
    std::array<std::uint8_t, core::MaxGolfers + 1> tee_{};  // the usable tee of an Index golfer, 0 = none
    std::array<std::int8_t, core::MaxGolfers + 1> mixed_{};
    std::optional<int> lowestPar_;
    bool anyIndex_ = false;
    int unusableTeeGolfer_ = 0;
};

// Golfer g is one of the report's golfers for the Index columns, the lowest
// par and the refusal: of the selection, not deleted, and for the skins a
// skins player.
[[nodiscard]] bool golferOfReport(const core::Tournament& t, int g, Selection selection,
                                  bool skinsPlayersOnly) noexcept;

// The table columns Index and Tee (the tee set's name), last after Tie:
// there exactly when a golfer of the report has an Index.
class IndexColumns {
public:
    IndexColumns(const core::Tournament& t, bool shown) noexcept : t_(&t), shown_(shown) {}
    // Whether a golfer of the report has an Index (golferOfReport).
    [[nodiscard]] static IndexColumns of(const core::Tournament& t, Selection selection, bool skinsPlayersOnly);

    // The column headings, when shown.
    [[nodiscard]] std::vector<std::string> withHeadings(std::vector<std::string> columns) const;
    // Golfer g's Index ("12.4", "+2.4") and tee name, blank without an Index; when shown.
    void appendCells(std::vector<std::string>& row, int g) const;

private:
    const core::Tournament* t_;
    bool shown_;
};

// The refusal of a report that uses a handicap when a golfer of it has an
// Index whose tee is no longer usable; reportName as "Low Net".
[[nodiscard]] std::optional<Outcome> unusableTeeRefusal(const core::Tournament& t, const PlayingHandicaps& handicaps,
                                                        std::string_view reportName);

}  // namespace brambleton::reports
