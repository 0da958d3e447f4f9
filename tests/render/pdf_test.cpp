// The printed copy as PDF: how it is paged, and what poppler reads back.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "command_output.h"
#include "render/pdf.h"

namespace brambleton::render {
namespace {

// Follows the printed copy of a report from lines to paper. The PrintedCopyPages tests check the
// split into pages as plain lists of lines, where the page length is a parameter and counts can be
// exact. The PdfFile tests then make real PDFs, write them to a temporary directory and read them
// back with poppler's tools, or are skipped without them. The last tests cover the document title
// and the paper size taken from the environment.
constexpr PaperSize Letter{612.0, 792.0};
constexpr PaperSize A4{595.0, 842.0};

// A 60-line report: heading, rule, 30 golfers, a form feed with the headings
// again, then 28 golfers.
reports::Report sixtyLineReport() {
    reports::Report report{"Flight 1 Low Net", {}, {}};
    // Adds the CR LF that ends each report line, so callers pass the bare text.
    const auto line = [&](const std::string& l) { report.text += l + "\r\n"; };
    line("Place   Golfer                  Gross Hdcp  Net");
    line(std::string(48, '-'));
    for (int i = 1; i <= 30; ++i) line(" " + std::to_string(i) + ".     Golfer " + std::to_string(i));
    // The form feed stands on a line of its own, and that line leaves no empty line at the top of
    // the next page.
    line("\f");
    line("Place   Golfer                  Gross Hdcp  Net");
    line(std::string(48, '-'));
    // Golfers 31 to 56 are 26 lines, which with the heading and rule make the 28 lines of the
    // second part.
    for (int i = 31; i <= 56; ++i) line(" " + std::to_string(i) + ".     Golfer " + std::to_string(i));
    return report;
}

TEST(PrintedCopyPages, CopyHeaderThenReportAndFormFeedsStartPages) {
    // At 100 lines to a page neither part fills one, so the form feed alone causes the break.
    const auto pages = printedCopyPages("Spring Open", sixtyLineReport(), 100);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0][0], "Spring Open");
    EXPECT_EQ(pages[0][1], "Flight 1 Low Net");
    EXPECT_EQ(pages[0][2], std::string(34, '-'));
    EXPECT_EQ(pages[0][3], "Place   Golfer                  Gross Hdcp  Net");
    // Three lines of copy header, then the heading, the rule and 30 golfers.
    EXPECT_EQ(pages[0].size(), 3U + 32U);
    // The page begun at the form feed has the report's own headings, once.
    EXPECT_EQ(pages[1][0], "Place   Golfer                  Gross Hdcp  Net");
    EXPECT_EQ(pages[1][2], " 31.     Golfer 31");
    // The copy header is not repeated: these are the second part's 28 lines and nothing else.
    EXPECT_EQ(pages[1].size(), 28U);
}

TEST(PrintedCopyPages, FullPageContinuesAfterRepeatingTheHeadings) {
    const auto pages = printedCopyPages("Spring Open", sixtyLineReport(), 20);
    // 35 lines before the form feed: 20 + (2 headings + 15); then 28 lines: 20 + (2 + 8).
    ASSERT_EQ(pages.size(), 4U);
    // The copy header counts towards the page length: 3 + 2 headings + golfers 1 to 15 = 20.
    EXPECT_EQ(pages[0].size(), 20U);
    EXPECT_EQ(pages[1][0], "Place   Golfer                  Gross Hdcp  Net");
    EXPECT_EQ(pages[1][1], std::string(48, '-'));
    EXPECT_EQ(pages[1][2], " 16.     Golfer 16");
    // Two repeated headings and golfers 16 to 30. The form feed ends this page before it is full.
    EXPECT_EQ(pages[1].size(), 17U);
    EXPECT_EQ(pages[2][2], " 31.     Golfer 31");
    // The report's own two headings and golfers 31 to 48, which leaves 49 to 56 for the last page.
    EXPECT_EQ(pages[2].size(), 20U);
    EXPECT_EQ(pages[3][0], "Place   Golfer                  Gross Hdcp  Net");
    EXPECT_EQ(pages[3][2], " 49.     Golfer 49");
}

TEST(PrintedCopyPages, LastLineWithoutLineEndAndReportWithoutRule) {
    const reports::Report report{"Skins", "one\r\ntwo\r\nthree", {}};
    const auto pages = printedCopyPages("T", report, 4);
    ASSERT_EQ(pages.size(), 2U);
    // The copy header and "one" fill the four lines of page 1. With no dashed rule in the report
    // there are no headings to repeat, so page 2 starts straight at "two".
    EXPECT_EQ(pages[1], (std::vector<std::string>{"two", "three"}));
}

std::string run(const std::string& command) { return testing::commandOutput(command); }

// pdftotext -layout spaces columns by page; compare words with single blanks.
std::string squeezed(const std::string& text) {
    // Only blanks are joined; line ends stay, so words from different lines never become
    // neighbours by a single blank.
    std::string out;
    for (const char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

class PdfFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (run("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null && echo found") != "found\n") {
            // Returns from SetUp before dir_ is set, which is what TearDown tests for.
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        }
        dir_ = std::filesystem::temp_directory_path() / ("brambleton-pdf-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::string write(const std::string& pdf) {
        const auto path = dir_ / "copy.pdf";
        // The stream is a temporary, closed and flushed by the end of the statement. Binary mode
        // keeps the bytes as they are, since a PDF refers to its objects by byte offset.
        std::ofstream(path, std::ios::binary) << pdf;
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(PdfFile, PagedAtTheFormFeedWithFootersOnTheSystemPaper) {
    const std::string path = write(printedCopyPdf("Spring Open", sixtyLineReport(), A4).value());
    const std::string info = squeezed(run("pdfinfo " + path));
    EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title: Spring Open - Flight 1 Low Net"), std::string::npos) << info;
    const std::string page1 = squeezed(run("pdftotext -layout -f 1 -l 1 " + path + " -"));
    const std::string page2 = squeezed(run("pdftotext -layout -f 2 -l 2 " + path + " -"));
    EXPECT_NE(page1.find("Spring Open"), std::string::npos);
    EXPECT_NE(page1.find(std::string(34, '-')), std::string::npos);
    EXPECT_NE(page1.find("30. Golfer 30"), std::string::npos);
    // The footer is added when the PDF is made; the page lists from printedCopyPages do not count
    // it.
    EXPECT_NE(page1.find("Page 1 of 2"), std::string::npos);
    // Page 1 still has room on A4, so golfer 31 is missing here only because of the form feed.
    EXPECT_EQ(page1.find("Golfer 31"), std::string::npos);
    EXPECT_NE(page2.find("Place Golfer"), std::string::npos);
    EXPECT_NE(page2.find("56. Golfer 56"), std::string::npos);
    EXPECT_NE(page2.find("Page 2 of 2"), std::string::npos);
}

TEST_F(PdfFile, LongReportRepeatsHeadingsOnEachContinuedPage) {
    reports::Report report{"Low Net", "Place   Golfer\r\n------\r\n", {}};
    // No form feeds here, so each break comes from a full page. With n lines to a page, the first
    // holds n - 5 golfers and later ones n - 2, so 150 golfers take three pages for any n from 53
    // to 78.
    for (int i = 1; i <= 150; ++i) report.text += " " + std::to_string(i) + ".     G" + std::to_string(i) + "\r\n";
    const std::string path = write(printedCopyPdf("Open", report, Letter).value());
    const std::string info = squeezed(run("pdfinfo " + path));
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
    const std::string text = squeezed(run("pdftotext -layout " + path + " -"));
    std::size_t headings = 0;
    for (std::size_t at = text.find("Place Golfer"); at != std::string::npos; at = text.find("Place Golfer", at + 1)) {
        ++headings;
    }
    EXPECT_NE(text.find("150. G150"), std::string::npos);
    EXPECT_NE(text.find("Page 3 of 3"), std::string::npos) << info;
    // One heading is the report's own and two are repeats, which equals the page count.
    EXPECT_EQ(headings, 3U) << text;
}

TEST_F(PdfFile, NamesShowTheScreenGlyphs) {
    // Code page 437: 0x81 u-umlaut, 0x9B cent sign.
    const reports::Report report{"Low Gross", " 1.  M\x81ller \x9B\r\n", {}};
    const std::string text =
        squeezed(run("pdftotext -layout " + write(printedCopyPdf("Club", report, A4).value()) + " -"));
    // The bytes must come back as the UTF-8 form of the same characters, which shows that the text
    // in the PDF can be searched and copied.
    EXPECT_NE(text.find("M\xC3\xBCller \xC2\xA2"), std::string::npos) << text;
}

TEST(DocumentTitle, PartsWithoutSurroundingBlanksInUtf8) {
    EXPECT_EQ(documentTitle("  Spring Open ", " Low Net"), "Spring Open - Low Net");
    EXPECT_EQ(documentTitle("Club", "M\x84nner - Best Ball  "), "Club - M\xC3\xA4nner - Best Ball");
    // Each part is trimmed before joining, not the result, so a blank title leaves the separator
    // with its leading blank.
    EXPECT_EQ(documentTitle("   ", "Skins"), " - Skins");
}

TEST(SystemPaperSize, FollowsPapersize) {
    const char* old = std::getenv("PAPERSIZE");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = old ? old : "";
    setenv("PAPERSIZE", "letter", 1);
    const PaperSize letter = systemPaperSize().value();
    setenv("PAPERSIZE", "a4", 1);
    // The variable must be read again on each call; a remembered size would give Letter here.
    const PaperSize a4 = systemPaperSize().value();
    // The environment belongs to the whole test process, so it is put back for later tests, and a
    // variable that was not set is removed rather than left empty.
    if (old) setenv("PAPERSIZE", saved.c_str(), 1);
    else unsetenv("PAPERSIZE");
    EXPECT_DOUBLE_EQ(letter.width, 612);
    EXPECT_DOUBLE_EQ(letter.height, 792);
    // A4 in points is not whole, about 595.28 by 841.89, while Letter is exactly 8.5 by 11 inches
    // at 72 points.
    EXPECT_NEAR(a4.width, 595, 1);
    EXPECT_NEAR(a4.height, 842, 1);
}

}  // namespace
}  // namespace brambleton::render
