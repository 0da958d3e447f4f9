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

// A spreadsheet runs a cell that begins with = + - @ (and a tab or CR may
// hide one): typed text gets an apostrophe before it, which the reader drops
// again only where it came from the guard.
TEST(Csv, TypedTextThatASpreadsheetWouldRunGetsAnApostrophe) {
    const struct {
        const char* typed;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x/\",\"y\")", "'=HYPERLINK(\"http://x/\",\"y\")"},
        {"@SUM(1+1)", "'@SUM(1+1)"},
        {"+1+1", "'+1+1"},
        {"-2", "'-2"},
        {"\tx", "'\tx"},
        {"\rx", "'\rx"},
        {"'Tis", "''Tis"},
        {"'", "''"},
        {"Amy", "Amy"},
        {"", ""},
        {"A=B", "A=B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formulaGuarded(c.typed), c.cell) << c.typed;
        EXPECT_EQ(withoutFormulaGuard(c.cell), c.typed) << c.cell;
    }
    // An apostrophe before anything else is the text's own.
    for (const char* own : {"'Tis", "'", "'a=b", "' =x"}) EXPECT_EQ(withoutFormulaGuard(own), own);
}

}  // namespace
}  // namespace brambleton::text
