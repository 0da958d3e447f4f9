#pragma once
// Money for the skins reports: a fixed-point amount with four decimals, held
// as a count of ten-thousandths, and the texts it is read from and shown as.

#include <cstdint>
#include <string>
#include <string_view>

namespace brambleton::reports {

struct Money {
    std::int64_t tenThousandths = 0;
    friend bool operator==(Money, Money) = default;
};

// value rounded to the nearest integer, ties to even.
long double roundHalfEven(long double value);

// A real amount made money: times 10 000, rounded to the nearest integer,
// ties to even. Amounts beyond the range of the count are held at its limit.
Money moneyFromReal(long double amount);

// Sum and whole-number multiple; exact, held at the range limit on overflow.
Money operator+(Money a, Money b);
Money operator*(Money a, std::int64_t times);

// "#,##0.00", rounded to two decimals half away from zero.
std::string formatMoney(Money amount);

// A single-precision amount in "#,##0.00": the float's shortest decimal form,
// rounded to two decimals half away from zero.
std::string formatSingle(float amount);

// The amount a typed text spells, as a double: leading blanks skipped, then an optional
// sign, digits and at most one decimal point up to the first other character.
// A text with no number in front gives 0.
double amountValue(std::string_view text);

}  // namespace brambleton::reports
