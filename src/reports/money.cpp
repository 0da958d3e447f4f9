/*
 * Does the arithmetic and text conversion for money amounts. Sums and products work on the integer
 * count and clamp at the 64-bit limits instead of wrapping. Both formatters finish their rounding
 * first and then hand plain digit strings to formatTwoDecimals, which adds the sign and the
 * commas. Typed text becomes a double in amountValue; moneyFromReal is the step from a real number
 * to the count.
 */
#include "reports/money.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include "text/lines.h"

namespace brambleton::reports {

namespace {

constexpr std::int64_t MoneyMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MoneyMin = std::numeric_limits<std::int64_t>::min();

Money saturated(bool negative) { return Money{negative ? MoneyMin : MoneyMax}; }

// The number with two decimals, integer digits grouped in threes by commas.
std::string formatTwoDecimals(bool negative, std::string_view integerDigits, std::string_view cents) {
    std::string out;
    const bool zero = integerDigits.find_first_not_of('0') == std::string_view::npos &&
                      cents.find_first_not_of('0') == std::string_view::npos;
    // Digits that rounded to zero lose their sign, so -0.004 shows as 0.00.
    if (negative && !zero) out.push_back('-');
    const std::size_t start = integerDigits.find_first_not_of('0');
    const std::string_view digits =
        start == std::string_view::npos ? std::string_view("0") : integerDigits.substr(start);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left, this one included, are a multiple of three:
        // 1234567 gets them at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    out.push_back('.');
    out.append(cents);
    return out;
}

// Adds one unit in the last place of a decimal digit string; returns the carry.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Every digit was a nine and is now zero; the caller has to place the carried 1.
    return true;
}

}  // namespace

long double roundHalfEven(long double value) {
    const long double whole = std::floor(value);
    const long double fraction = value - whole;
    // On an exact half an odd whole moves up and an even one stays: 2.5 gives 2, 3.5 gives 4, and
    // -2.5, floored to -3, gives -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) return whole + 1.0L;
    return whole;
}

Money moneyFromReal(long double amount) {
    // NaN would pass both range tests below and reach the integer cast, which is undefined for it.
    if (std::isnan(amount)) return Money{};
    const long double whole = roundHalfEven(amount * 10000.0L);
    // 2^63 is exactly representable; anything at or beyond it is out of range.
    constexpr long double limit = 9223372036854775808.0L;
    if (whole >= limit) return saturated(false);
    if (whole < -limit) return saturated(true);
    return Money{static_cast<std::int64_t>(whole)};
}

Money operator+(Money a, Money b) {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so b's sign alone picks the
    // limit.
    if (__builtin_add_overflow(a.tenThousandths, b.tenThousandths, &sum)) return saturated(b.tenThousandths < 0);
    return Money{sum};
}

Money operator*(Money a, std::int64_t times) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.tenThousandths, times, &product)) {
        return saturated((a.tenThousandths < 0) != (times < 0));
    }
    return Money{product};
}

std::string formatMoney(Money amount) {
    const bool negative = amount.tenThousandths < 0;
    // Negating as unsigned also works for the lowest count, whose magnitude does not fit a signed
    // 64-bit integer.
    const std::uint64_t magnitude = negative ? 0U - static_cast<std::uint64_t>(amount.tenThousandths)
                                             : static_cast<std::uint64_t>(amount.tenThousandths);
    // Rounding the magnitude sends ties away from zero for both signs: 12349 gives 123 cents,
    // 12350 gives 124.
    const std::uint64_t cents = (magnitude + 50U) / 100U;
    const std::string integerDigits = std::to_string(cents / 100U);
    const std::array<char, 2> centDigits{static_cast<char>('0' + cents % 100U / 10U),
                                         static_cast<char>('0' + cents % 10U)};
    return formatTwoDecimals(negative, integerDigits, std::string_view(centDigits.data(), centDigits.size()));
}

std::string formatSingle(float amount) {
    // Infinity and NaN have no digits to split; they show as the range limit and as 0.00.
    if (!std::isfinite(amount)) return formatMoney(moneyFromReal(amount));
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string integerDigits(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    // The third decimal alone decides, and must be read before the resize cuts it off.
    const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(2, '0');
    // The carry moves into the integer digits only if both decimals were nines: 999.995 becomes
    // 000 and 00, then gets its leading 1 and shows as 1,000.00.
    if (roundUp && incrementDigits(fraction) && incrementDigits(integerDigits)) {
        integerDigits.insert(integerDigits.begin(), '1');
    }
    return formatTwoDecimals(negative, integerDigits, fraction);
}

double amountValue(std::string_view text) {
    text = text::trimmed(text, text::TrimEnds::Front);
    bool negative = false;
    // The sign is taken off here because from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t length = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point counts as no number.
    if (!seenDigit) return 0.0;
    const std::string_view number = text.substr(0, length);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when a non-zero digit comes before the point.
        const std::string_view integerPart = number.substr(0, number.find('.'));
        // The same error code also reports a value too close to zero, which becomes 0.
        value = integerPart.find_first_not_of('0') == std::string_view::npos ? 0.0
                                                                             : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace brambleton::reports
