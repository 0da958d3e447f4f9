// Which format a typed file name chooses, and the text rendering.

#include <gtest/gtest.h>

#include "render/formats.h"

namespace brambleton::render {
namespace {

// Checks how an output format is chosen, from a typed file name or from a format word, and what
// the text format writes. File names are forgiving: case is ignored, and an unknown ending gets
// .pdf added. Format words must match exactly.
TEST(SaveTargetFor, TheExtensionChoosesAnyOtherNameBecomesAPdf) {
    struct Case {
        std::string typed;
        std::string path;
        Format format;
    };
    // Only the last ending of the file name itself counts: a dot in a directory, or one that
    // begins the name as in "/d/.csv", gives no format. The typed case is kept in the path.
    const std::vector<Case> cases{
        {"/d/a.pdf", "/d/a.pdf", Format::Pdf},
        {"/d/A.PDF", "/d/A.PDF", Format::Pdf},
        {"/d/a.html", "/d/a.html", Format::Html},
        {"/d/a.Htm", "/d/a.Htm", Format::Html},
        {"/d/a.csv", "/d/a.csv", Format::Csv},
        {"/d/a.txt", "/d/a.txt", Format::Text},
        {"/d/a", "/d/a.pdf", Format::Pdf},
        {"/d/a.doc", "/d/a.doc.pdf", Format::Pdf},
        {"/d/a.csv.bak", "/d/a.csv.bak.pdf", Format::Pdf},
        {"/d/.csv", "/d/.csv.pdf", Format::Pdf},
        {"/d.csv/a", "/d.csv/a.pdf", Format::Pdf},
        {"/d/acsv", "/d/acsv.pdf", Format::Pdf},
    };
    for (const Case& c : cases) {
        const SaveTarget target = saveTargetFor(c.typed);
        EXPECT_EQ(target.path, c.path) << c.typed;
        EXPECT_EQ(target.format, c.format) << c.typed;
    }
}

TEST(FormatNamed, OnlyTheFourLowerCaseWords) {
    EXPECT_EQ(formatNamed("text"), Format::Text);
    EXPECT_EQ(formatNamed("pdf"), Format::Pdf);
    EXPECT_EQ(formatNamed("html"), Format::Html);
    EXPECT_EQ(formatNamed("csv"), Format::Csv);
    // File endings such as "htm" are not format words.
    for (const char* other : {"", "txt", "htm", "Csv", "pdf "}) EXPECT_FALSE(formatNamed(other)) << other;
}

TEST(RenderReport, TextIsTheTitleLineAndTheReportWithLfLineEnds) {
    const reports::Report report{" Low Net", "a\r\n\f\r\nM\x81ller\r\nlone\rcr", {}};
    // The title comes from the report, not from the "T" argument. Only CR LF pairs become LF; a
    // lone CR and the form feed stay.
    EXPECT_EQ(renderReport(Format::Text, "T", report).value(), " Low Net\na\n\f\nM\xC3\xBCller\nlone\rcr");
}

}  // namespace
}  // namespace brambleton::render
