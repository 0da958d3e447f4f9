// The web page and the spreadsheet file made from a report table.

#include <gtest/gtest.h>

#include <string>

#include "render/csv_report.h"
#include "render/html.h"
#include "text/cp437.h"
#include "text/csv.h"

namespace brambleton::render {
namespace {

// Both renderings are tested on these rows: a byte above 127, markup characters beside a negative
// total, and a comma together with quotes.
reports::Table sampleTable() {
    // "M\x81ller" is "Müller" in code page 437.
    return {{"Place", "Golfer", "Total"},
            {{"1", "M\x81ller", "72"}, {"2", "<b>Al</b> & 'Co'", "-3"}, {"2", "Smith, \"Bo\"", "73"}}};
}

// Escaping is not idempotent: "&amp;" becomes "&amp;amp;", so a text must go through htmlEscape
// once and no more. The UTF-8 bytes of the last case pass through as they are.
TEST(HtmlEscape, EveryMarkupCharacterBecomesAReference) {
    struct Case {
        std::string_view in, out;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"plain", "plain"}, Case{"<b>Al</b> & 'Co'", "&lt;b&gt;Al&lt;/b&gt; &amp; &#39;Co&#39;"},
          Case{"\"q\"", "&quot;q&quot;"}, Case{"&amp;", "&amp;amp;"}, Case{"M\xC3\xBCller", "M\xC3\xBCller"}}) {
        EXPECT_EQ(htmlEscape(c.in), c.out) << c.in;
    }
}

TEST(TableHtml, HeaderRowThenOneRowPerTableRowWithCellsInUtf8) {
    const std::string html = tableHtml(sampleTable());
    EXPECT_TRUE(html.starts_with("<table>"));
    EXPECT_NE(html.find("<thead><tr><th>Place</th><th>Golfer</th><th>Total</th></tr></thead>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"t\">M\xC3\xBCller</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"t\">&lt;b&gt;Al&lt;/b&gt; &amp; &#39;Co&#39;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>-3</td>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    std::size_t rows = 0;
    // Resuming one character further on keeps the search from finding the same tag again; the
    // header row and three golfers make 4.
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
    EXPECT_EQ(rows, 4U);
}

TEST(ReportHtml, SelfContainedPageWithHeadingTitleAndTable) {
    const reports::Report report{"Flight <1> Low Net", "text", sampleTable()};
    const std::string html = reportHtml("Club & \x84pfel", report);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("name=\"viewport\""), std::string::npos);
    EXPECT_NE(html.find("<h1>Club &amp; \xC3\xA4pfel</h1>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Flight &lt;1&gt; Low Net</h2>"), std::string::npos);
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_NE(html.find(tableHtml(report.table)), std::string::npos);
    // These would let the page load something from elsewhere. The whole page is searched, so the
    // titles and cells used here must not contain them either.
    for (std::string_view outside : {"<script", "src=", "href=", "url(", "@import"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
}

TEST(TableCsv, BomHeaderCrLfAndQuotesOnlyWhereNeeded) {
    // The field with a comma and quotes is wrapped and its inner quotes doubled, while markup
    // stays as it is. "Place" can follow the byte order mark directly because P is no hex digit; a
    // header starting with A to F would be read as part of the last escape.
    EXPECT_EQ(tableCsv(sampleTable()),
              "\xEF\xBB\xBFPlace,Golfer,Total\r\n"
              "1,M\xC3\xBCller,72\r\n"
              "2,<b>Al</b> & 'Co',-3\r\n"
              "2,\"Smith, \"\"Bo\"\"\",73\r\n");
}

// Cells go through a shortcut for printable ASCII; every other byte is
// converted as a whole text would be, in both renderings alike.
TEST(TableRenderings, EveryCodePage437ByteAsCp437ToUtf8GivesIt) {
    std::string all;
    // Zero is left out, and so are six characters that are special in HTML or CSV, which leaves
    // 249 bytes in one cell.
    for (int b = 1; b < 256; ++b) {
        if (b != '"' && b != '&' && b != '<' && b != '>' && b != '\'' && b != ',') all += static_cast<char>(b);
    }
    const reports::Table table{{"C"}, {{all}}};
    const std::string utf8 = text::cp437ToUtf8(all);
    EXPECT_NE(tableHtml(table).find("<td class=\"t\">" + utf8 + "</td>"), std::string::npos);
    // csvField is applied to the expected text as well, so any quoting the control bytes call for
    // is the same on both sides.
    EXPECT_EQ(tableCsv(table), std::string(text::Utf8Bom) + "C\r\n" + text::csvField(utf8) + "\r\n");
}

TEST(TableCsv, EmptyTableIsTheHeaderRowAlone) {
    EXPECT_EQ(tableCsv({{"Hole", "Score"}, {}}), "\xEF\xBB\xBFHole,Score\r\n");
}

}  // namespace
}  // namespace brambleton::render
