// Following a CUPS job: what each state of the job and its printer means for
// the user, decided without a scheduler.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../missing_library.h"
#include "os/cups_printer.h"

namespace brambleton::os {
namespace {

using Status = JobOutcome::Status;

// Checks how a finished, stuck or unanswered print job is turned into a result, and what happens
// when the CUPS library cannot be loaded. Each row of the first test passes one snapshot and a
// time-up flag to judgeJob, which gives either nothing, to keep following, or a status with the
// text for the user. The second test sets the loader's substitute before it uses a CupsPrinter, so
// its calls fail at the load and reach no scheduler. The last test needs neither and looks at how
// a queue is classed as raw.
struct JudgeCase {
    std::string what;
    // Filled in the order job state, job reasons, job message, printer state, printer reasons,
    // printer message. An empty {} is the case of no answer.
    JobSnapshot snapshot;
    bool timeUp;
    std::optional<Status> status;  // nothing: keep following
    // Compared only when an outcome is expected; in rows with std::nullopt it is not looked at.
    std::string message;
};

TEST(JudgeJob, StatesOfTheJobAndItsPrinter) {
    // The rows fix which source wins. An aborted job reports its own message, then the printer's,
    // then a general sentence; a canceled one ignores the printer's "Ready". State 9 still fails
    // when a job message or an error reason comes with it. When the time is up, pending and
    // processing jobs count as Sent, but a held one as Failed.
    const JudgeCase cases[] = {
        {"pending, time left", {3, {}, "", 3, {}, ""}, false, std::nullopt, ""},
        {"processing, time left", {5, {}, "Printing page 1", 4, {}, ""}, false, std::nullopt, ""},
        {"pending when the time is up", {3, {}, "", 4, {}, ""}, true, Status::Sent, ""},
        {"processing when the time is up", {5, {}, "", 4, {}, ""}, true, Status::Sent, ""},
        {"no answer when the time is up", {}, true, Status::Sent, ""},
        {"completed", {9, {"job-completed-successfully"}, "", 3, {"none"}, ""}, false, Status::Printed, ""},
        {"completed, printer warns",
         {9, {}, "", 3, {"cups-missing-filter-warning"}, "Warning"},
         false,
         Status::Printed,
         ""},
        {"completed but the printer refused the document",
         {9, {"job-completed-successfully"}, "Unable to add document to print job.", 3, {}, ""},
         false,
         Status::Failed,
         "Unable to add document to print job."},
        {"completed with errors, no message",
         {9, {"job-completed-with-errors"}, "", 3, {}, ""},
         false,
         Status::Failed,
         "The print job on \"q\" completed with errors."},
        {"completed, document format error",
         {9, {"document-format-error"}, "", 3, {}, ""},
         false,
         Status::Failed,
         "document-format-error"},
        {"aborted with the job's message",
         {8, {}, "Backend failed", 3, {}, "Paper jam"},
         false,
         Status::Failed,
         "Backend failed"},
        {"aborted with the printer's message", {8, {}, "", 3, {}, "Paper jam"}, false, Status::Failed, "Paper jam"},
        {"aborted without a message",
         {8, {}, "", 3, {}, ""},
         false,
         Status::Failed,
         "The print job on \"q\" was aborted."},
        {"canceled", {7, {}, "", 3, {}, "Ready"}, false, Status::Failed, "The print job on \"q\" was canceled."},
        {"stopped", {6, {}, "", 3, {}, ""}, false, Status::Failed, "The print job on \"q\" was stopped."},
        {"pending on a stopped printer",
         {3, {}, "", 5, {"paused"}, "Out for repair"},
         false,
         Status::Failed,
         "Out for repair"},
        {"pending on a stopped printer, no message",
         {3, {}, "", 5, {"paused"}, ""},
         false,
         Status::Failed,
         "The printer \"q\" is stopped."},
        {"printer in an error state",
         {5, {}, "", 4, {"media-empty-error"}, "Out of paper"},
         false,
         Status::Failed,
         "Out of paper"},
        {"printer in an error state, no message",
         {5, {}, "", 4, {"media-jam-error"}, ""},
         false,
         Status::Failed,
         "media-jam-error"},
        {"held when the time is up",
         {4, {"job-hold-until-specified"}, "", 3, {}, ""},
         true,
         Status::Failed,
         "The print job on \"q\" is held."},
        {"held, time left", {4, {}, "", 3, {}, ""}, false, std::nullopt, ""},
    };
    for (const JudgeCase& c : cases) {
        const std::optional<JobOutcome> outcome = judgeJob(c.snapshot, "q", c.timeUp);
        // Both sides must agree on whether there is an outcome before either is dereferenced
        // below. A failed ASSERT leaves the test, so later rows are not run.
        ASSERT_EQ(outcome.has_value(), c.status.has_value()) << c.what;
        if (!outcome) continue;
        EXPECT_EQ(outcome->status, *c.status) << c.what;
        EXPECT_EQ(outcome->message, c.message) << c.what;
    }
}

TEST(CupsPrinter, WithoutTheCupsLibraryNothingIsSentAndTheMessageNamesIt) {
    // Declared before the printer, so the substitute is in force for each call below and is
    // removed after the printer is destroyed.
    const test::MissingLibrary missing(test::CupsLibrary.soname);
    CupsPrinter cups;
    const QueueList list = cups.queues();
    EXPECT_TRUE(list.libraryNotLoaded);
    EXPECT_TRUE(list.queues.empty());
    // Only the start is compared, because the loader's own reason follows it.
    EXPECT_TRUE(list.error.starts_with(test::CupsLibrary.message)) << list.error;
    const JobOutcome outcome = cups.print({"office", "T", 1, true, "bytes"});
    EXPECT_EQ(outcome.status, Status::Failed);
    EXPECT_TRUE(outcome.message.starts_with(test::CupsLibrary.message)) << outcome.message;
    // The raw path must give the same full text as queues(), loader's reason included.
    EXPECT_EQ(cups.send("bytes"), list.error);
}

TEST(PrintQueue, OnlyTheLocalRawPrinterTakesLineBytes) {
    // The inner parentheses keep the commas in the braces from splitting the macro's argument. The
    // first and third queues have the same false flag and differ in their result, so the flag does
    // not decide it.
    EXPECT_TRUE((PrintQueue{"lp", "", "Local Raw Printer", false}.raw()));
    EXPECT_FALSE((PrintQueue{"office", "", "IPP Everywhere", true}.raw()));
    EXPECT_FALSE((PrintQueue{"x", "", "", false}.raw()));
}

}  // namespace
}  // namespace brambleton::os
