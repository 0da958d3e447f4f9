/*
 * Works out a golfer's handicap from an Index and a tee, and reads and writes Index text.
 * handicapItem takes the course handicap where there is an Index and a usable tee, and the stored
 * handicap otherwise. Tees count from 1 and holes from 0, and a 0 in a tee's hole values means the
 * tournament's own value applies. Index values are in tenths, with plus values negative.
 */
#include "core/handicap.h"
#include "text/lines.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace brambleton::core {

const TeeSet* teeSet(const Tournament& t, int tee) noexcept {
    // Callers must expect nullptr; teeHolePar and teeStrokeIndex then use the tournament's values.
    if (tee < 1 || tee > TeeSetCount) return nullptr;
    return &t.TeeSets[static_cast<std::size_t>(tee - 1)];
}

int teeHolePar(const Tournament& t, int tee, int h) noexcept {
    const auto hole = static_cast<std::size_t>(h);
    const TeeSet* set = teeSet(t, tee);
    // at() checks the hole, so the plain index after it is in range. In a noexcept function a bad
    // hole ends the program instead of throwing to the caller.
    if (set != nullptr && set->Par.at(hole) != 0) return set->Par[hole];
    return t.Par.at(hole);
}

int teeStrokeIndex(const Tournament& t, int tee, int h) noexcept {
    const auto hole = static_cast<std::size_t>(h);
    const TeeSet* set = teeSet(t, tee);
    if (set != nullptr && set->StrokeIndex.at(hole) != 0) return set->StrokeIndex[hole];
    return t.HoleHdcp.at(hole);
}

int teePar(const Tournament& t, int tee) noexcept {
    int sum = 0;
    for (int h = 0; h < HoleCount; ++h) sum += teeHolePar(t, tee, h);
    return sum;
}

bool teeUsable(const Tournament& t, int tee) noexcept {
    const TeeSet* set = teeSet(t, tee);
    if (set == nullptr || set->Name.empty() || set->Rating == 0 || set->Slope == 0) return false;
    for (int h = 0; h < HoleCount; ++h) {
        // A hole with no par on either the tee or the tournament would make the sum in teePar too
        // low.
        if (teeHolePar(t, tee, h) == 0) return false;
    }
    return true;
}

std::optional<int> strokeIndexFault(const std::array<std::int16_t, HoleCount>& strokeIndex) noexcept {
    bool anyGiven = false;
    for (const std::int16_t si : strokeIndex) anyGiven = anyGiven || si != 0;
    if (!anyGiven) return std::nullopt;
    std::array<bool, HoleCount + 1> seen{};
    for (std::size_t h = 0; h < strokeIndex.size(); ++h) {
        const int si = strokeIndex[h];
        // With 4, 7, 4 the repeat is met at the third hole and 2 is returned. A 0 among given
        // values is a fault too.
        if (si < 1 || si > HoleCount || seen[static_cast<std::size_t>(si)]) return static_cast<int>(h);
        seen[static_cast<std::size_t>(si)] = true;
    }
    return std::nullopt;
}

std::optional<CourseHandicap> golferCourseHandicap(const Tournament& t, int g) noexcept {
    const auto slot = static_cast<std::size_t>(g);
    return courseHandicapOn(t, t.GolferIndex.at(slot), t.GolferTee.at(slot));
}

std::optional<CourseHandicap> courseHandicapOn(const Tournament& t, std::optional<std::int16_t> index,
                                               int tee) noexcept {
    // teeUsable is false for a tee without a set, so the dereference below never meets nullptr.
    if (!index || !teeUsable(t, tee)) return std::nullopt;
    const TeeSet& set = *teeSet(t, tee);
    return courseHandicap(*index, set.Slope, set.Rating, teePar(t, tee));
}

std::int16_t handicapItem(const Tournament& t, int g) noexcept {
    if (const std::optional<CourseHandicap> ch = golferCourseHandicap(t, g)) {
        return static_cast<std::int16_t>(roundedCourseHandicap(*ch));
    }
    return t.GolferHdcp.at(static_cast<std::size_t>(g));
}

std::string plusTenthsText(int tenths) {
    // Splitting the magnitude keeps the last digit from going negative: -24 gives "+2.4", 24 gives
    // "2.4".
    const int magnitude = std::abs(tenths);
    std::string out = tenths < 0 ? "+" : "";
    out += std::to_string(magnitude / 10);
    out += '.';
    out += static_cast<char>('0' + magnitude % 10);
    return out;
}

std::string plusNumberText(int value) { return value < 0 ? "+" + std::to_string(-value) : std::to_string(value); }

std::optional<int> parseTenths(std::string_view text, bool decimalComma) {
    int whole = 0;
    int wholeDigits = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++wholeDigits) {
        if (wholeDigits >= 3) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    int tenths = 0;
    bool tenthDigit = false;
    if (i < text.size() && (text[i] == '.' || (decimalComma && text[i] == ','))) {
        ++i;
        tenthDigit = i < text.size() && text[i] >= '0' && text[i] <= '9';
        if (tenthDigit) tenths = text[i++] - '0';
    }
    // "12" and "12." give 120 and ".5" gives 5. "12.34" leaves its 4 unread and a lone "." has no
    // digit, so both are refused.
    if (i != text.size() || (wholeDigits == 0 && !tenthDigit)) return std::nullopt;
    return whole * 10 + tenths;
}

IndexParse parseIndex(std::string_view text, bool decimalComma) {
    text = text::trimmed(text, text::TrimEnds::Both, text::SpacesAndTabs);
    if (text.empty()) return {};
    if (text.front() == '-') return {std::nullopt, "write a plus index as +2.4"};
    const bool plus = text.front() == '+';
    if (plus) text.remove_prefix(1);
    const std::optional<int> tenths = parseTenths(text, decimalComma);
    // "+2.4" is read as 24 and becomes -24. The 0 for a failed parse goes no further, as the next
    // test looks at tenths first.
    const int value = tenths ? (plus ? -*tenths : *tenths) : 0;
    if (!tenths || value < LowestIndex || value > HighestIndex) {
        return {std::nullopt, "an Index is from +10.0 to 54.0, with at most one decimal"};
    }
    return {static_cast<std::int16_t>(value), {}};
}

}  // namespace brambleton::core
