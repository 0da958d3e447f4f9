/*
 * Feeds small texts to the reader and compares the table it returns: the separator it settled on,
 * the cells, the line on which each row starts, an unclosed quote and the encoding. Two helpers
 * pull cells and line numbers out of the rows, so that a case can state them as plain lists. The
 * encoding cases look at the first cell only, as their texts hold a single one.
 */
#include "text/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brambleton::text {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows cellsOf(const CsvTable& table) {
    Rows rows;
    for (const CsvRow& row : table.rows) rows.push_back(row.cells);
    return rows;
}

// The line is where a row starts in the file, which is not its position in the table once a quoted
// field spans lines.
std::vector<int> linesOf(const CsvTable& table) {
    std::vector<int> lines;
    for (const CsvRow& row : table.rows) lines.push_back(row.line);
    return lines;
}

TEST(CsvReader, SplitsFieldsAndRows) {
    const struct {
        const char* name;
        std::string in;
        char separator;
        Rows rows;
        std::vector<int> lines;
    } cases[] = {
        {"plain, CR LF", "Name,Hdcp\r\nAmy,12\r\n", ',', {{"Name", "Hdcp"}, {"Amy", "12"}}, {1, 2}},
        {"LF and lone CR", "a,b\nc,d\re,f", ',', {{"a", "b"}, {"c", "d"}, {"e", "f"}}, {1, 2, 3}},
        {"quotes, commas and line ends inside",
         "Name,Note\r\n\"Smith, J\",\"two\r\nlines\"\r\n\"Al \"\"Ace\"\"\",x\r\nBo,y\r\n",
         ',',
         {{"Name", "Note"}, {"Smith, J", "two\r\nlines"}, {"Al \"Ace\"", "x"}, {"Bo", "y"}},
         {1, 2, 4, 5}},
        {"empty fields and a blank line", "a,,b\r\n\r\n,\r\n", ',', {{"a", "", "b"}, {""}, {"", ""}}, {1, 2, 3}},
        {"semicolons", "Name;Hdcp\r\nMüller;12,4\r\n", ';', {{"Name", "Hdcp"}, {"Müller", "12,4"}}, {1, 2}},
        {"tabs", "Name\tHdcp\nAmy, B\t7\n", '\t', {{"Name", "Hdcp"}, {"Amy, B", "7"}}, {1, 2}},
        {"a quoted separator is not counted", "\"a;b;c\",d\n1,2\n", ',', {{"a;b;c", "d"}, {"1", "2"}}, {1, 2}},
        {"a lone column", "Name\nAmy\n", ',', {{"Name"}, {"Amy"}}, {1, 2}},
        {"a quote inside an unquoted field is text", "a\"b,c\n", ',', {{"a\"b", "c"}}, {1}},
        {"empty file", "", ',', {}, {}},
    };
    for (const auto& c : cases) {
        const CsvTable table = readCsv(c.in);
        EXPECT_EQ(table.separator, c.separator) << c.name;
        EXPECT_EQ(cellsOf(table), c.rows) << c.name;
        EXPECT_EQ(linesOf(table), c.lines) << c.name;
        EXPECT_FALSE(table.unclosedQuote) << c.name;
    }
}

TEST(CsvReader, AQuoteLeftOpenIsReportedAtItsLine) {
    const CsvTable table = readCsv("Name\nAmy\n\"Bo\nand the rest");
    ASSERT_TRUE(table.unclosedQuote);
    EXPECT_EQ(*table.unclosedQuote, 3);
}

TEST(CsvReader, EncodingsBecomeUtf8) {
    // Text that is not valid UTF-8 is read as Windows-1252 as a whole: the cut "M\xC3" becomes
    // "MÃ" and is no error. Byte 0x80 is the euro sign there, and the unassigned 0x81 becomes the
    // replacement character. A byte-order mark must not end up in the first cell.
    const struct {
        const char* name;
        std::string in;
        bool windows1252;
        std::string firstCell;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFM\xC3\xBCller", false, "M\xC3\xBCller"},
        {"UTF-8 without", "M\xC3\xBCller", false, "M\xC3\xBCller"},
        {"Windows-1252", "M\xFCller \x80", true, "M\xC3\xBCller \xE2\x82\xAC"},
        {"an unassigned Windows-1252 byte", "A\x81", true, "A\xEF\xBF\xBD"},
        {"a cut UTF-8 sequence is Windows-1252", "M\xC3", true, "M\xC3\x83"},
    };
    for (const auto& c : cases) {
        const CsvTable table = readCsv(c.in);
        EXPECT_EQ(table.windows1252, c.windows1252) << c.name;
        // Stops the test if there is no row, since the next line would read past the end of the
        // vector.
        ASSERT_EQ(table.rows.size(), 1U) << c.name;
        EXPECT_EQ(table.rows[0].cells.at(0), c.firstCell) << c.name;
    }
}

}  // namespace
}  // namespace brambleton::text
