/*
 * Checks the money helpers: reading an amount from typed text, rounding a real to whole
 * ten-thousandths, formatting with cents and thousands separators, and adding and multiplying. The
 * tables concentrate on the edges, namely halves, signs, malformed text and the limits of the
 * 64-bit count that Money holds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "reports/money.h"

namespace brambleton::reports {
namespace {

// Reading skips leading spaces, but not a tab, and stops at the first character that does not fit,
// so "1,000" gives 1 and "1e5" gives 1. Text with no leading number gives 0.
TEST(Money, NumericValueOfText) {
    const std::vector<std::pair<const char*, double>> cases{
        {"10", 10.0},   {"1.50", 1.5},   {"   2.25", 2.25}, {"-3", -3.0}, {"+4.5", 4.5},
        {"1.2.3", 1.2}, {"12abc", 12.0}, {"1,000", 1.0},    {".5", 0.5},  {"7.", 7.0},
        {"", 0.0},      {"   ", 0.0},    {"abc", 0.0},      {"-", 0.0},   {".", 0.0},
        {"$5", 0.0},    {"- 5", 0.0},    {"\t5", 0.0},      {"1e5", 1.0}, {"0.000001", 0.000001},
    };
    // The comparison is exact, so 0.000001 has to parse to the very double the literal gives.
    for (const auto& [text, value] : cases) EXPECT_EQ(amountValue(text), value) << '"' << text << '"';
    EXPECT_EQ(amountValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(amountValue("0." + std::string(400, '0') + "1"), 0.0);
}

// Values beyond the 64-bit range stop at its ends, and NaN becomes 0.
TEST(Money, RealsRoundToTenThousandths) {
    const std::vector<std::pair<long double, std::int64_t>> cases{
        {2.625L, 26250},
        {10.0L / 3.0L, 33333},
        {20.0L / 3.0L, 66667},
        {-2.0L / 3.0L, -6667},
        {1.5L, 15000},
        {0.0L, 0},
        {1e30L, std::numeric_limits<std::int64_t>::max()},
        {-1e30L, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const auto& [real, units] : cases)
        EXPECT_EQ(moneyFromReal(real).tenThousandths, units) << static_cast<double>(real);
}

// Halves of a cent round away from zero: 26250 is 2.625 and shows 2.63, and 99950 carries over to
// 10.00. An amount that rounds to zero loses its minus sign. The minimum has no positive
// counterpart in 64 bits, so the formatter cannot simply negate it.
TEST(Money, Format) {
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "0.00"},
        {26250, "2.63"},
        {26249, "2.62"},
        {-26250, "-2.63"},
        {-49, "0.00"},
        {50, "0.01"},
        {99950, "10.00"},
        {12345678900, "1,234,567.89"},
        {9999999950, "1,000,000.00"},
        {1000000000, "100,000.00"},
        {-12345678900, "-1,234,567.89"},
        {std::numeric_limits<std::int64_t>::max(), "922,337,203,685,477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922,337,203,685,477.58"},
    };
    for (const auto& [units, shown] : cases) EXPECT_EQ(formatMoney(Money{units}), shown) << units;
}

// 2.675f is stored slightly below 2.675 and must still show 2.68, so rounding the stored value
// exactly would fail. 1e20f is beyond what Money can hold.
TEST(Money, FormatSingle) {
    const std::vector<std::pair<float, const char*>> cases{
        {0.0f, "0.00"},   {-0.0f, "0.00"},
        {8.0f, "8.00"},   {0.125f, "0.13"},
        {2.675f, "2.68"}, {22222222.0f, "22,222,222.00"},
        {-9.0f, "-9.00"}, {999.995f, "1,000.00"},
        {0.004f, "0.00"}, {1e20f, "100,000,002,004,087,734,272.00"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(formatSingle(value), shown) << value;
}

// Sums and products stop at the 64-bit limits instead of wrapping round.
TEST(Money, Arithmetic) {
    EXPECT_EQ((Money{15000} * 7).tenThousandths, 105000);
    EXPECT_EQ((Money{15000} + Money{-20000}).tenThousandths, -5000);
    EXPECT_EQ((Money{std::numeric_limits<std::int64_t>::max()} * 2).tenThousandths,
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((Money{std::numeric_limits<std::int64_t>::min()} + Money{-1}).tenThousandths,
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace brambleton::reports
