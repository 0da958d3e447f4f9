#pragma once
// From Handicap Index to Playing Handicap, exactly, in integers.
//
// Every rounding is half up, toward plus infinity (-2.5 gives -2), and every
// floor is a true floor, also below zero. No floating point is used anywhere.

#include <cstdint>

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

}  // namespace brambleton::core
