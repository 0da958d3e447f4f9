#pragma once
// From Handicap Index to Playing Handicap, exactly, in integers.
//
// With HI the index in tenths (a plus index negative), CR the Course Rating in
// tenths, S the Slope, P the tee's par and A the allowance in percent:
//
//   Course Handicap          CH = (HI x S + 113 x (CR - 10 x P)) / 1130, an exact fraction
//   rounded                  floor(CH + 1/2)
//   Playing Handicap         PH = floor(CH x A / 100 + 1/2)
//   (rounding course first)  PH = floor(floor(CH + 1/2) x A / 100 + 1/2)
//   strokes on a hole        floor((PH - SI) / 18) + 1, SI the hole's stroke index
//
// Every rounding is half up, toward plus infinity (-2.5 gives -2), and every
// floor is a true floor, also below zero. No floating point is used anywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"

namespace brambleton::core {

// The Course Handicap as an exact fraction: numerator / Denominator.
struct CourseHandicap {
    static constexpr std::int64_t Denominator = 1130;
    std::int64_t numerator = 0;

    friend bool operator==(const CourseHandicap&, const CourseHandicap&) = default;
};

// floor(a / b) for b > 0, also for negative a.
[[nodiscard]] constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

[[nodiscard]] constexpr CourseHandicap courseHandicap(int indexTenths, int slope, int ratingTenths, int par) noexcept {
    return {std::int64_t{indexTenths} * slope + std::int64_t{113} * (ratingTenths - 10 * std::int64_t{par})};
}

// floor(CH + 1/2): what the score sheet shows and the file stores.
[[nodiscard]] constexpr int roundedCourseHandicap(CourseHandicap ch) noexcept {
    return static_cast<int>(floorDiv(2 * ch.numerator + CourseHandicap::Denominator, 2 * CourseHandicap::Denominator));
}

// floor(10 x CH + 1/2): the Course Handicap in tenths, for showing it with one decimal.
[[nodiscard]] constexpr int courseHandicapTenths(CourseHandicap ch) noexcept {
    return static_cast<int>(floorDiv(20 * ch.numerator + CourseHandicap::Denominator, 2 * CourseHandicap::Denominator));
}

// The Playing Handicap at allowancePercent, rounded once or course first.
[[nodiscard]] constexpr int playingHandicap(CourseHandicap ch, int allowancePercent,
                                            CourseHandicapRounding rounding) noexcept {
    if (rounding == CourseHandicapRounding::CourseFirst) {
        return static_cast<int>(floorDiv(std::int64_t{2} * roundedCourseHandicap(ch) * allowancePercent + 100, 200));
    }
    const std::int64_t over = 100 * CourseHandicap::Denominator;  // CH x A / 100 over this
    return static_cast<int>(floorDiv(2 * ch.numerator * allowancePercent + over, 2 * over));
}

// Strokes received on the hole of stroke index strokeIndex (1..18); negative
// for a plus handicap, which gives strokes back from stroke index 18 upward.
[[nodiscard]] constexpr int strokesOnHole(int playingHandicap, int strokeIndex) noexcept {
    return static_cast<int>(floorDiv(std::int64_t{playingHandicap} - strokeIndex, HoleCount)) + 1;
}

// ---- Tee sets ----

// Tee number 1..10 names a tee set; anything else gives nothing.
[[nodiscard]] const TeeSet* teeSet(const Tournament& t, int tee) noexcept;
// The par of hole h (0..17) on the tee: its own, else the course's (0 when neither).
[[nodiscard]] int teeHolePar(const Tournament& t, int tee, int h) noexcept;
// The stroke index of hole h on the tee: its own, else the course's hole handicap.
[[nodiscard]] int teeStrokeIndex(const Tournament& t, int tee, int h) noexcept;
// The tee's par P: the sum of its 18 hole pars, its own or the course's.
[[nodiscard]] int teePar(const Tournament& t, int tee) noexcept;
// A tee set a golfer can play from: a name, a rating, a slope and a par on all 18 holes.
[[nodiscard]] bool teeUsable(const Tournament& t, int tee) noexcept;

// Stroke indexes are either all 0 or each of 1 to 18 once. The hole (0..17)
// at fault otherwise: a blank among given ones, or the second of a pair.
[[nodiscard]] std::optional<int> strokeIndexFault(const std::array<std::int16_t, HoleCount>& strokeIndex) noexcept;

// ---- A golfer's handicap ----

// An index on a tee that is usable: its Course Handicap.
[[nodiscard]] std::optional<CourseHandicap> courseHandicapOn(const Tournament& t, std::optional<std::int16_t> index,
                                                             int tee) noexcept;
// The golfer of slot g has an index and a usable tee: its Course Handicap.
[[nodiscard]] std::optional<CourseHandicap> golferCourseHandicap(const Tournament& t, int g) noexcept;
// The golfer's handicap item as the file holds it: the rounded Course Handicap
// for a golfer with an index and a usable tee, else the handicap as typed.
[[nodiscard]] std::int16_t handicapItem(const Tournament& t, int g) noexcept;

// ---- Texts ----

// The index range in tenths: +10.0 to 54.0.
inline constexpr int LowestIndex = -100;
inline constexpr int HighestIndex = 540;

// Tenths with one decimal, a value below 0 with "+": 124 "12.4", -24 "+2.4", 540 "54.0".
[[nodiscard]] std::string plusTenthsText(int tenths);
// A whole number, a value below 0 with "+": -2 "+2".
[[nodiscard]] std::string plusNumberText(int value);

// Digits with at most one decimal ("71.3", "72", ".5"; with decimalComma
// "71,3" too), at most three before it: the value in tenths, else nothing.
[[nodiscard]] std::optional<int> parseTenths(std::string_view text, bool decimalComma = false);

struct IndexParse {
    std::optional<std::int16_t> tenths;  // nothing for a blank text
    std::string problem;                 // empty when the text is fine
};
// A typed Handicap Index: "12.4", "54", "+2.4", blank for none; decimalComma
// takes "12,4" as well. "-2.4" is refused: programs disagree on what the minus means.
[[nodiscard]] IndexParse parseIndex(std::string_view text, bool decimalComma = false);

}  // namespace brambleton::core
