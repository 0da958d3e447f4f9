// The line printer's copy of a report: margins, heading, copies and form feeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "print/line_printer.h"

namespace brambleton::print {
namespace {

// Compares linePrinterJob's output byte for byte. Each copy is a margin command, two line ends,
// the heading, the title, 34 dashes, the text and a form feed; one margin reset closes the whole
// job.
const std::string Esc = "\x1b";

TEST(PrintJob, OneCopy) {
    // The text's own last line end is kept and another added, hence the blank line before the form
    // feed. The reset ends in a NUL, so its string needs the explicit length 2.
    const std::string expected = Esc + "l\x04" + "\r\n\r\n" + "Spring Open\r\n" + " Men Low Net\r\n" +
                                 std::string(34, '-') + "\r\n" + "line 1\r\nline 2\r\n" + "\r\n" + "\f" + Esc +
                                 std::string("l\0", 2);
    EXPECT_EQ(linePrinterJob("Spring Open", {" Men Low Net", "line 1\r\nline 2\r\n", {}}, 1), expected);
}

TEST(PrintJob, CopiesFollowEachOtherAndTheMarginIsResetOnceAtTheEnd) {
    const std::string copy = Esc + "l\x04" + "\r\n\r\nT\r\nTitle\r\n" + std::string(34, '-') + "\r\nabc\r\n\f";
    EXPECT_EQ(linePrinterJob("T", {"Title", "abc", {}}, 2), copy + copy + Esc + std::string("l\0", 2));
    // Zero copies still prints one.
    EXPECT_EQ(linePrinterJob("T", {"Title", "abc", {}}, 0), copy + Esc + std::string("l\0", 2));
}

TEST(PrintJob, AFormFeedInTheTextStaysWhereItStands) {
    const std::string text = "page 1\r\n\f\r\npage 2";
    const std::string job = linePrinterJob("", {"", text, {}}, 1);
    const std::string body = "\r\n" + std::string(34, '-') + "\r\n" + text + "\r\n\f";
    // Guards the unsigned subtraction below, which would wrap round for a short job. The 3 is the
    // closing reset: Esc, "l" and NUL.
    ASSERT_GE(job.size(), body.size() + 3);
    EXPECT_EQ(job.substr(job.size() - 3 - body.size(), body.size()), body);
    EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 2);
}

}  // namespace
}  // namespace brambleton::print
