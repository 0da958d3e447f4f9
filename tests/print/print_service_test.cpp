// The printing shared by the report window and the print command: which queue
// and document are offered, what the job holds, and what comes back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../missing_library.h"
#include "print/line_printer.h"
#include "print/print_service.h"
#include "support/fake_spooler.h"

namespace brambleton::print {
namespace {

// Follows a report from the choice of queue and document to the job handed to the spooler and the
// result shown to the user. Choices remembers what was used and builds the offer; spoolerJob turns
// the chosen document into a job; printReport joins the two, with a chooser and a spooler that are
// scripted here. The three queues below are shared by the tests: they differ in default flag and
// in the document each takes unless another was sent before.
const os::PrintQueue Label{"label", "Pro shop", "Zebra", false};
// The true flag marks the default queue; the other two are without it.
const os::PrintQueue Office{"office", "Club house", "IPP Everywhere", true};
const os::PrintQueue Raw{"lp", "", "Local Raw Printer", false};

TEST(Choices, TheLastQueueUsedElseTheDefaultElseTheFirst) {
    struct Case {
        const char* what;
        std::vector<os::PrintQueue> queues;
        std::optional<os::PrintQueue> used;
        std::size_t selected;
    };
    // With Raw used before, the full list selects index 2. Once Raw is gone from the list the
    // choice falls back to Office at index 1, not to the first entry.
    const Case cases[] = {
        {"first time: the default", {Label, Office, Raw}, std::nullopt, 1},
        {"no default: the first", {Label, Raw}, std::nullopt, 0},
        {"the last used", {Label, Office, Raw}, Raw, 2},
        {"the last used is gone: the default", {Label, Office}, Raw, 1},
    };
    for (const Case& c : cases) {
        Choices choices;
        if (c.used) choices.used(*c.used, Document::Pdf);
        EXPECT_EQ(choices.offer(c.queues).selected, c.selected) << c.what;
    }
}

// The document is remembered per queue. At first Raw gets line bytes and the others PDF; after Raw
// is used with PDF and Label with line bytes those two swap, while Office, never used, keeps its
// own.
TEST(Choices, EachQueuesDocumentIsTheLastSentElseItsOwn) {
    Choices choices;
    EXPECT_EQ(choices.offer({Label, Office, Raw}).documents,
              (std::vector<Document>{Document::Pdf, Document::Pdf, Document::LineBytes}));
    choices.used(Raw, Document::Pdf);
    choices.used(Label, Document::LineBytes);
    EXPECT_EQ(choices.offer({Label, Office, Raw}).documents,
              (std::vector<Document>{Document::LineBytes, Document::Pdf, Document::Pdf}));
}

TEST(SpoolerJob, WhatIsChosenIsSent) {
    const reports::Report report{" Men Low Net", "ALPHA 70\r\n", {}};
    // Both documents are built for both queues, to show that the caller's choice decides and not
    // the kind of queue.
    for (const os::PrintQueue& queue : {Office, Raw}) {
        const os::SpoolerJob pdf = spoolerJob(" Spring Open ", report, 3, queue, Document::Pdf).value();
        EXPECT_FALSE(pdf.lineBytes) << queue.name;
        EXPECT_EQ(pdf.copies, 3) << queue.name;
        EXPECT_TRUE(pdf.document.starts_with("%PDF-")) << queue.name;
        // The blanks round the tournament's name and before the report's title are trimmed.
        EXPECT_EQ(pdf.title, "Spring Open - Men Low Net");
        const os::SpoolerJob line = spoolerJob(" Spring Open ", report, 3, queue, Document::LineBytes).value();
        EXPECT_TRUE(line.lineBytes) << queue.name;
        // The three copies are already inside the line bytes, so the spooler must be asked for
        // one; passing 3 again would print nine. The PDF holds a single copy and leaves the 3 to
        // the spooler.
        EXPECT_EQ(line.copies, 1) << queue.name;
        EXPECT_EQ(line.document, linePrinterJob(" Spring Open ", report, 3)) << queue.name;
    }
}

using test::FakeSpooler;

// A chooser that answers as told.
class FixedChooser final : public Chooser {
public:
    Answer choose(const Offer& offer) override {
        offered = offer;
        return answer;
    }
    // Keeps the order of the calls, so a test can see that busy was switched on and then off.
    void working(bool busy) override { workingCalls.push_back(busy); }
    Answer answer;
    Offer offered;
    std::vector<bool> workingCalls;
};

TEST(PrintReport, TheSequenceAndWhatComesBack) {
    using Status = Result::Status;
    const reports::Report report{"Low Net", "x", {}};
    struct Case {
        const char* what;
        os::QueueList list;
        Answer answer;
        os::JobOutcome outcome;
        Result expected;
        std::size_t jobs;
    };
    // Two copies on the queue at index 1, which is lp in the list below.
    const Choice onRaw{2, 1, Document::LineBytes};
    const os::QueueList two{{Office, Raw}, ""};
    // An empty answer means the user cancelled, while an answer with no choice but a text is a
    // failure with that text. The last two rows do give a valid choice, yet send nothing, because
    // the list has no queues; the list's own error is preferred to the general sentence.
    const Case cases[] = {
        {"printed", two, {onRaw, {}}, {os::JobOutcome::Status::Printed, ""}, {Status::Printed, ""}, 1},
        {"sent",
         two,
         {onRaw, {}},
         {os::JobOutcome::Status::Sent, ""},
         {Status::Sent, "Standings sent to lp. The printer has not printed them yet."},
         1},
        {"failed", two, {onRaw, {}}, {os::JobOutcome::Status::Failed, "jam"}, {Status::Failed, "jam"}, 1},
        {"cancelled", two, {}, {}, {Status::Cancelled, ""}, 0},
        {"refused by the chooser", two, {std::nullopt, "no such queue"}, {}, {Status::Failed, "no such queue"}, 0},
        {"no queues", {{}, ""}, {onRaw, {}}, {}, {Status::Failed, "No printers are set up."}, 0},
        {"CUPS not reached", {{}, "unreachable"}, {onRaw, {}}, {}, {Status::Failed, "unreachable"}, 0},
    };
    for (const Case& c : cases) {
        FakeSpooler spooler;
        spooler.list = c.list;
        spooler.outcome = c.outcome;
        FixedChooser chooser;
        chooser.answer = c.answer;
        Choices choices;
        const Result r = printReport(spooler, "T", report, chooser, choices);
        EXPECT_EQ(r.status, c.expected.status) << c.what;
        EXPECT_EQ(r.message, c.expected.message) << c.what;
        EXPECT_FALSE(r.libraryNotLoaded) << c.what;
        // Must stop the test on a mismatch, since jobs[0] is read below.
        ASSERT_EQ(spooler.jobs.size(), c.jobs) << c.what;
        if (c.jobs == 1) {
            EXPECT_EQ(spooler.jobs[0].queue, "lp") << c.what;
            EXPECT_EQ(spooler.jobs[0].document, linePrinterJob("T", report, 2)) << c.what;
            EXPECT_EQ(chooser.workingCalls, (std::vector<bool>{true, false})) << c.what;
            // Office, the default, stands at index 0, so index 1 can only come from the remembered
            // queue. The "failed" row passes here too: a queue is remembered even if its job
            // fails.
            EXPECT_EQ(choices.offer(c.list.queues).selected, 1U) << c.what;  // lp, the queue used
        }
    }
}

// A library printing needs that cannot be loaded: nothing is sent, and the
// result says so, for the command's exit status.
TEST(PrintReport, AMissingLibrarySendsNothingAndSaysSo) {
    const reports::Report report{"Low Net", "x", {}};
    {
        FakeSpooler spooler;
        // The third field is the list's libraryNotLoaded flag, which has to reach the result along
        // with the unchanged text.
        spooler.list = {{}, "Printing needs the CUPS library (libcups2); it could not be loaded: gone", true};
        FixedChooser chooser;
        Choices choices;
        const Result r = printReport(spooler, "T", report, chooser, choices);
        EXPECT_EQ(r.status, Result::Status::Failed);
        EXPECT_EQ(r.message, spooler.list.error);
        EXPECT_TRUE(r.libraryNotLoaded);
    }
    // In this second half the queues can be listed and the choice is made; the failure comes
    // later, when the PDF is to be built and cairo cannot be loaded.
    const test::MissingLibrary missing(test::PdfLibraries[0].soname);
    FakeSpooler spooler;
    FixedChooser chooser;
    chooser.answer = {Choice{1, 1, Document::Pdf}, {}};
    Choices choices;
    const Result r = printReport(spooler, "T", report, chooser, choices);
    EXPECT_EQ(r.status, Result::Status::Failed);
    EXPECT_TRUE(r.message.starts_with(test::PdfLibraries[0].message)) << r.message;
    EXPECT_TRUE(r.libraryNotLoaded);
    EXPECT_TRUE(spooler.jobs.empty());
    // The busy state must be ended on this failure as well, or the chooser would stay busy.
    EXPECT_EQ(chooser.workingCalls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace brambleton::print
