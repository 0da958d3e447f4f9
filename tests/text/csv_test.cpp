/*
 * Checks that a CSV field is quoted only when its content needs it, and that a row is its fields
 * joined by commas and closed with CR LF.
 */
#include "text/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brambleton::text {
namespace {

TEST(Csv, QuotesOnlyWhereNeeded) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Amy", "Amy"},
        {"", ""},
        {"Smith, John", "\"Smith, John\""},
        {"Al \"Ace\" Jones", "\"Al \"\"Ace\"\" Jones\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {" lead", "\" lead\""},
        {"M\xC3\xBCller", "M\xC3\xBCller"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.in), c.out) << c.in;
}

TEST(Csv, RowsEndWithCrLf) {
    std::string out;
    const std::vector<std::string> row{"1", "Amy, B", "72"};
    appendCsvRow(out, row);
    // A row with no fields still adds its line end, the second \r\n in the expected text.
    appendCsvRow(out, std::vector<std::string>{});
    EXPECT_EQ(out, "1,\"Amy, B\",72\r\n\r\n");
}

}  // namespace
}  // namespace brambleton::text
