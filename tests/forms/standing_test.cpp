// The report window: reading only, Exit and Esc, replacing reports, printing, saving.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "../core/core_test_support.h"
#include "../missing_library.h"
#include "../test_files.h"
#include "core/glf_file.h"
#include "forms_fixture.h"
#include "os/cups_printer.h"
#include "print/line_printer.h"
#include "render/csv_report.h"
#include "render/html.h"
#include "support/fake_spooler.h"

namespace brambleton::forms {
namespace {

// The text of the message box on a screen: its lines inside the double frame,
// each trimmed, joined by one blank as they were before the box wrapped them.
std::string messageText(const std::string& screen) {
    constexpr std::string_view Side = "\u2551";  // the box's double vertical line
    std::string text;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        // A line counts when its very first bytes are the box's side; a side further along the row
        // does not make it part of the message.
        if (!line.starts_with(Side)) continue;
        std::string_view inside(line);
        // The side is one character on the screen but three bytes in UTF-8, so the prefix is
        // measured by Side.size() and not by 1.
        inside.remove_prefix(Side.size());
        // Without a closing side find returns npos, and substr then keeps the rest of the line.
        inside = inside.substr(0, inside.find(Side));
        const std::size_t first = inside.find_first_not_of(' ');
        // Blank rows inside the box are skipped here, so they add no second blank to the joined
        // text, and the last non-blank looked up below is sure to exist.
        if (first == std::string_view::npos) continue;
        // Both ends are positions, hence the + 1: for "  ab  " first is 2, the last non-blank is
        // 3, and 3 - 2 + 1 keeps two characters.
        inside = inside.substr(first, inside.find_last_not_of(' ') - first + 1);
        if (!text.empty()) text += ' ';
        text += inside;
    }
    return text;
}

using brambleton::test::readBytes;
using testing::FormsTest;

const std::string Esc = "\x1b";

// ---- The window ----

class StandingTest : public FormsTest {
protected:
    // Binds to a member of the base class, which is fully built before this one.
    FrmStanding& w = forms.frmStanding;

    // A report long enough to scroll.
    static std::string longText(int lines) {
        std::string s;
        // Every line ends in CR LF, the last one too, as in the report texts that the window is
        // given.
        for (int i = 1; i <= lines; ++i) s += "Line " + std::to_string(i) + "\r\n";
        return s;
    }
};

TEST_F(StandingTest, FirstLook) {
    T.TournamentName = "Spring Open";
    w.showReport({"Low Gross", "Name      Score\r\nALPHA        72", {}});
    run();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtGrossScore.hasFocus());
    EXPECT_NE(row(0).find("Low Gross"), std::string::npos);
    EXPECT_NE(row(2).find("Name      Score"), std::string::npos);
    EXPECT_NE(row(3).find("ALPHA        72"), std::string::npos);
    EXPECT_NE(row(21).find("Print"), std::string::npos);
    EXPECT_NE(row(21).find("Exit"), std::string::npos);
    // The buttons sit at columns 54 and 64 of the client area (screen column + 1).
    EXPECT_LT(row(21).find("Print"), row(21).find("Exit"));
    // The offset counts bytes, and frame characters of several bytes can push it past the screen
    // column, so this is a lower bound and not an equality.
    EXPECT_GE(row(21).find("Print"), 55U);
}

TEST_F(StandingTest, CharacterKeysAndDeleteBeepAndLeaveTheText) {
    const std::string text = longText(3);
    w.showReport({"Low Net", text, {}});
    term.type("a");
    term.type("7");
    term.press(tui::key::Backspace);
    term.press(tui::key::Enter);
    term.type(" ");
    term.press(tui::key::Delete);
    run();
    EXPECT_EQ(w.txtGrossScore.text(), text);
    // One beep for each of the six keys above: two characters, Backspace, Enter, the blank and
    // Delete.
    EXPECT_EQ(term.beeps(), 6);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtGrossScore.hasFocus());
}

TEST_F(StandingTest, PageAndArrowKeysScrollWithoutBeeping) {
    // Sixty lines are far more than fit between the top of the text and the button row, so two
    // pages down still find text to scroll to.
    w.showReport({"Low Net", longText(60), {}});
    term.press(tui::key::PageDown);
    term.press(tui::key::PageDown);
    term.press(tui::key::Down);
    run();
    EXPECT_GT(w.txtGrossScore.topLine(), 0);
    EXPECT_EQ(term.beeps(), 0);
    const int top = w.txtGrossScore.topLine();
    // The way up is a page longer than the way down, so the keys also press on at the top of the
    // text, and that must not beep either.
    term.press(tui::key::PageUp);
    term.press(tui::key::PageUp);
    term.press(tui::key::PageUp);
    term.press(tui::key::Up);
    run();
    EXPECT_LT(w.txtGrossScore.topLine(), top);
    EXPECT_EQ(term.beeps(), 0);
}

TEST_F(StandingTest, ExitAndEscHideTheWindowAndKeepTheReport) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas below capture nothing and get the terminal as
        // their argument.
        void (*keys)(tui::MemoryTerminal&);
    };
    const std::vector<Case> cases = {
        {"Alt+X", [](tui::MemoryTerminal& t) { t.alt('x'); }},
        {"Esc", [](tui::MemoryTerminal& t) { t.press(tui::key::Escape); }},
        {"Tab Tab Enter",
         [](tui::MemoryTerminal& t) {
             // The focus starts in the report text; two Tabs lead to Exit, and Enter presses it.
             t.press(tui::key::Tab);
             t.press(tui::key::Tab);
             t.press(tui::key::Enter);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has hidden the window, so each one shows the report afresh, which also
        // puts the focus back into the text.
        w.showReport({"Low Net", "text", {}});
        c.keys(term);
        run();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.caption, "Low Net");
        EXPECT_EQ(w.txtGrossScore.text(), "text");
        // Whichever way the window was closed, the focus ends on Exit, also after Esc, which names
        // no button.
        EXPECT_EQ(w.activeControl(), &w.cmdExit);
        EXPECT_EQ(term.beeps(), 0);
    }
}

TEST_F(StandingTest, ASecondReportReplacesCaptionAndText) {
    w.showReport({"Low Gross", "first", {}});
    term.press(tui::key::Tab);  // the focus leaves the text
    run();
    w.showReport({" 2. Ladies Low Net", "second", {}});
    run();
    EXPECT_EQ(w.caption, " 2. Ladies Low Net");
    EXPECT_EQ(w.txtGrossScore.text(), "second");
    // Showing a report moves the focus back to the text, although Tab had taken it away.
    EXPECT_TRUE(w.txtGrossScore.hasFocus());
    EXPECT_NE(row(0).find("2. Ladies Low Net"), std::string::npos);
    term.alt('x');
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.txtGrossScore.text(), "second");
}

// Alt+P opens the print dialog; the copies box has the focus with "1" selected.
TEST_F(StandingTest, PrintSendsAllCopiesAsOneJob) {
    T.TournamentName = "Spring Open";
    // The form feed between the pages has to reach both the text box and the job unchanged.
    const std::string text = "page 1\r\n\f\r\npage 2\r\n";
    w.showReport({"Low Net", text, {}});
    term.alt('p');
    // then() queues a callback among the keys: it runs once the keys before it are handled and
    // before the next one, here while the dialog is open.
    term.then([&] {
        EXPECT_NE(term.text().find("Print"), std::string::npos);
        EXPECT_EQ(w.activeControl(), &w.cmdExit);  // focus moved before the dialog
    });
    // The digit replaces the selected "1", so this asks for 2 copies and not 12; \r is the Enter
    // that prints.
    term.type("2\r");
    run();
    ASSERT_EQ(printer.jobs.size(), 1U);
    // The number of copies goes into the bytes of the job, which is why two copies still make one
    // entry in printer.jobs.
    EXPECT_EQ(printer.jobs[0], print::linePrinterJob("Spring Open", {"Low Net", std::string(text), {}}, 2));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtGrossScore.text(), text);
}

TEST_F(StandingTest, CopiesFromTheDialogBox) {
    // Blank, zero and negative entries print one copy, and anything above 99 is cut to 99: "-3"
    // gives 1, "150" gives 99.
    const std::vector<std::pair<std::string, int>> cases = {{"1", 1},  {"0", 1},    {"", 1},
                                                            {"-3", 1}, {"150", 99}, {"3", 3}};
    for (const auto& [typed, copies] : cases) {
        SCOPED_TRACE(typed);
        // The printer keeps its jobs from case to case; cleared here, a size of 1 below means this
        // case's job.
        printer.jobs.clear();
        w.showReport({"R", "x", {}});
        term.alt('p');
        // Typing an empty string would leave the offered "1" in the box; Delete removes the
        // selection, so that the box is really blank when Enter comes.
        if (typed.empty()) term.press(tui::key::Delete);
        else term.type(typed);
        term.press(tui::key::Enter);
        run();
        ASSERT_EQ(printer.jobs.size(), 1U);
        EXPECT_EQ(printer.jobs[0], print::linePrinterJob("", {"R", std::string("x"), {}}, copies));
    }
}

TEST_F(StandingTest, CancelInThePrintDialogSendsNothing) {
    w.showReport({"Low Net", "x", {}});
    term.alt('p');
    term.type("2");
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StandingTest, APrinterFailureShowsItsTextAndSendsNothing) {
    printer.failure = "lp: The printer or class does not exist.";
    w.showReport({"Low Net", "x", {}});
    term.alt('p');
    term.press(tui::key::Enter);
    std::string shown;
    // The message box is gone when run() returns, so its text is taken before the Enter that
    // closes it.
    term.then([&] { shown = term.text(); });
    term.press(tui::key::Enter);  // OK in the message box
    run();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_NE(shown.find("lp: The printer or class does not exist."), std::string::npos);
    EXPECT_NE(shown.find("Can't print standings."), std::string::npos);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption, "Low Net");
}

// ---- Printing through the print system ----

using FakeCups = test::FakeSpooler;

// Builds its own Forms instead of using FormsTest, because the spooler has to be handed over when
// Forms is constructed.
class SpoolerStandingTest : public ::testing::Test {
protected:
    tui::MemoryTerminal term;
    tui::App app{term};
    core::Tournament T;
    core::RunningState S;
    FakeCups cups;
    // Members are built in the order they are declared: forms must stand after the terminal,
    // application, tournament, state and spooler it rests on, and w after forms.
    Forms forms{app, T, S, cups};
    FrmStanding& w = forms.frmStanding;

    // Print with the keys typed in the dialog; returns the screen as it was
    // after them: with messageExpected, the message box, which Enter then closes.
    std::string print(const std::function<void()>& keys, bool messageExpected) {
        // The blanks around this name and before the report title are meant: the title of a PDF
        // job is expected without them, the line printer's document with them.
        T.TournamentName = " Spring Open ";
        w.showReport({" Men Low Net", std::string(Text), {}});
        term.alt('p');
        std::string shown;
        // Queued before the test's own keys, so dialog holds the screen as Alt+P left it.
        term.then([&] { dialog = term.text(); });
        keys();
        if (messageExpected) {
            term.then([&] { shown = term.text(); });
            // Queued only when a message is expected; otherwise there is no box to take this
            // Enter, and it would go to the report window, which answers it with a beep.
            term.press(tui::key::Enter);
        }
        // Up to here keys and callbacks are only queued; this call plays them all, so the locals
        // they capture must live until it returns.
        tui::runScript(app, term);
        // With no message box to catch, the screen after the whole script is the one to return.
        if (!messageExpected) shown = term.text();
        return shown;
    }
    static constexpr std::string_view Text = "Name     Net\r\n------\r\nALPHA     70\r\n";
    // Filled anew by each call of print().
    std::string dialog;
};

TEST_F(SpoolerStandingTest, TheDefaultQueueGetsAPdfWithTheCopiesAndTheTitle) {
    const std::string shown = print([&] { term.type("2\r"); }, false);
    EXPECT_NE(dialog.find("office                   Club house"), std::string::npos);
    EXPECT_NE(dialog.find("Line printer (raw text)"), std::string::npos);
    ASSERT_EQ(cups.jobs.size(), 1U);
    const os::SpoolerJob& job = cups.jobs[0];
    EXPECT_EQ(job.queue, "office");
    EXPECT_EQ(job.title, "Spring Open - Men Low Net");
    // For a PDF the spooler is told the number of copies and the document is sent once, unlike
    // line bytes, where the copies are inside the document.
    EXPECT_EQ(job.copies, 2);
    EXPECT_FALSE(job.lineBytes);
    EXPECT_TRUE(job.document.starts_with("%PDF-"));
    EXPECT_EQ(shown.find("Can't print standings."), std::string::npos);
    EXPECT_TRUE(w.isVisible());
}

// One after the other in one run: each dialog opens on the queue last used.
TEST_F(SpoolerStandingTest, LineBytesForARawQueueOrWhenChosen) {
    using tui::key::Down, tui::key::Enter, tui::key::Tab, tui::key::Up;
    struct Case {
        const char* keys;  // what the keys do, for the failure text
        std::vector<int> presses;
        bool lineChoice;
        const char* queue;
    };
    // The order matters, as each case starts on the queue the one before used: office, then Down
    // to lp, then from lp two Up to label. The raw queue needs no Alt+L to get line bytes.
    const Case cases[] = {{"Alt+L on the default queue", {}, true, "office"},
                          {"Tab Down to the raw queue", {Tab, Down}, false, "lp"},
                          {"Tab Up Up Alt+L", {Tab, Up, Up}, true, "label"}};
    for (const Case& c : cases) {
        cups.jobs.clear();
        print(
            [&] {
                term.type("2");
                for (const int k : c.presses) term.press(k);
                if (c.lineChoice) term.alt('l');
                term.press(Enter);
            },
            false);
        ASSERT_EQ(cups.jobs.size(), 1U) << c.keys;
        EXPECT_EQ(cups.jobs[0].queue, c.queue) << c.keys;
        EXPECT_TRUE(cups.jobs[0].lineBytes) << c.keys;
        // The 2 typed is already in the document, which linePrinterJob builds with both copies; a
        // job count of 2 as well would print four.
        EXPECT_EQ(cups.jobs[0].copies, 1) << c.keys;
        EXPECT_EQ(cups.jobs[0].document,
                  print::linePrinterJob(" Spring Open ", {" Men Low Net", std::string(Text), {}}, 2))
            << c.keys;
    }
}

// The queue that Enter prints on is marked while the focus is in the copies
// box; the next dialog opens on the queue last used, with the document last
// sent to it, and each queue brings its own document along: the line
// printer's bytes for a raw queue, PDF for another, the last one it was sent
// once it was sent one. What is chosen is sent, PDF to a raw queue included.
TEST_F(SpoolerStandingTest, TheDialogMarksItsQueueAndRemembersTheQueueAndDocumentsUsed) {
    using tui::key::Down, tui::key::Enter, tui::key::Tab, tui::key::Up;
    // Gives the first screen row that holds the entry, or -1 when none does.
    const auto rowOf = [&](std::string_view entry) {
        for (int r = 0; r < tui::ScreenRows; ++r) {
            if (term.row(r).find(entry) != std::string::npos) return r;
        }
        return -1;
    };
    const auto marked = [&](std::string_view entry) {
        const int r = rowOf(entry);
        // The test of r comes first, so a missing entry counts as not marked and the terminal is
        // not asked for row -1.
        return r >= 0 && term.styleAt(r, static_cast<int>(term.row(r).find(entry))) == tui::Style::Selection;
    };
    struct Look {
        bool officeMarked, lpMarked, lineChosen;
    };
    const auto look = [&] {
        // The words "Line printer" are in the dialog whatever is chosen; the filled mark before
        // them tells that this choice is on.
        return Look{marked("office"), marked("lp"), term.text().find("(\u2022) Line printer") != std::string::npos};
    };
    struct Step {
        const char* what;
        std::vector<int> presses;  // after the copies, before Enter
        bool pdfChoice;            // Alt+D before Enter
        Look opened;               // the dialog as it opens, the focus in Copies
        const char* queue;
        bool lineBytes;
    };
    // The steps are one story and cannot be reordered. Step 2 sends lp line bytes, so step 3 opens
    // with Line printer chosen; step 3 sends it PDF, so step 4 opens on lp with PDF, and step 5,
    // coming Down from office, gets PDF again although lp is a raw queue.
    const Step steps[] = {
        {"first time: the default queue, its PDF", {}, false, {true, false, false}, "office", false},
        {"again; then the raw queue, its line bytes", {Tab, Down}, false, {true, false, false}, "lp", true},
        {"on the raw queue; PDF chosen for it", {}, true, {false, true, true}, "lp", false},
        {"on the raw queue with PDF; Up: office's PDF", {Tab, Up}, false, {false, true, false}, "office", false},
        {"on office; Down: the raw queue's last, PDF", {Tab, Down}, false, {true, false, false}, "lp", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        cups.jobs.clear();
        Look opened{};
        print(
            [&] {
                // Comes before the presses, so that it sees the choices as remembered and not as
                // the keys change them.
                term.then([&] { opened = look(); });
                for (const int k : step.presses) term.press(k);
                if (step.pdfChoice) term.alt('d');
                term.press(Enter);
            },
            false);
        // Compared one by one, so a failure tells which of the three is wrong.
        EXPECT_EQ(opened.officeMarked, step.opened.officeMarked);
        EXPECT_EQ(opened.lpMarked, step.opened.lpMarked);
        EXPECT_EQ(opened.lineChosen, step.opened.lineChosen);
        ASSERT_EQ(cups.jobs.size(), 1U);
        EXPECT_EQ(cups.jobs[0].queue, step.queue);
        EXPECT_EQ(cups.jobs[0].lineBytes, step.lineBytes);
        // The document is a PDF exactly when the job is not marked as line bytes.
        EXPECT_EQ(cups.jobs[0].document.starts_with("%PDF-"), !step.lineBytes);
    }
}

TEST_F(SpoolerStandingTest, WithoutTheCairoLibraryNoJobIsSentAndTheWindowStays) {
    // A named object, since the library is missing only as long as it lives: here to the end of
    // the test.
    const test::MissingLibrary missing("libcairo.so.2");
    const std::string shown = print([&] { term.press(tui::key::Enter); }, true);
    // The box may wrap the message, so the joined text is compared; only its start, because the
    // line about the standings follows in the same box.
    EXPECT_TRUE(messageText(shown).starts_with(test::PdfLibraries[0].message)) << shown;
    EXPECT_NE(shown.find("Can't print standings."), std::string::npos) << shown;
    EXPECT_TRUE(cups.jobs.empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SpoolerStandingTest, WhatTheUserIsToldOfAJobNotPrinted) {
    struct Case {
        os::QueueList list;
        os::JobOutcome outcome;
        const char* expected;
        // Jobs that reached the spooler: a failed one counts too, while without a queue nothing is
        // handed over.
        std::size_t jobs;
    };
    const os::QueueList one{{{"office", "", "IPP Everywhere", true}}, ""};
    // A failed job, one sent but not yet printed, an empty list without a reason, and an empty
    // list with one. The program supplies its own words only when the spooler gives no reason.
    const Case cases[] = {
        {one,
         {os::JobOutcome::Status::Failed, "Unable to add document to print job."},
         "Unable to add document to print job.",
         1},
        {one, {os::JobOutcome::Status::Sent, ""}, "Standings sent to office. The printer has not printed them yet.", 1},
        {{{}, ""}, {}, "No printers are set up.", 0},
        {{{}, "Connection refused"}, {}, "Connection refused", 0},
    };
    for (const Case& c : cases) {
        cups.list = c.list;
        cups.outcome = c.outcome;
        cups.jobs.clear();
        const std::string shown = print(
            [&] {
                // Without queues no print dialog opens and the message comes at once, so the Enter
                // that print() adds is the only one needed.
                if (!c.list.queues.empty()) term.press(tui::key::Enter);
            },
            true);
        EXPECT_NE(shown.find(c.expected), std::string::npos) << c.expected << "\n" << shown;
        // The two sides must agree: a job that was sent is reported without the failure line, and
        // each of the other outcomes with it.
        EXPECT_EQ(shown.find("Can't print standings.") != std::string::npos,
                  c.outcome.status != os::JobOutcome::Status::Sent)
            << c.expected;
        EXPECT_EQ(cups.jobs.size(), c.jobs) << c.expected;
        EXPECT_TRUE(w.isVisible());
    }
}

// ---- Save As ----

TEST(OfferedReportFileName, TournamentFileNameThenTitle) {
    struct Case {
        std::string_view file, title, offered;
    };
    // Only the last extension goes, so "club.open.glf" leaves "club.open". Blanks before the title
    // are dropped, a slash becomes a hyphen because it would split the path, and the byte 0x84
    // becomes the two UTF-8 bytes of its letter.
    for (const Case& c : {Case{"OPEN.GLF", " Low Net", "OPEN-Low Net.pdf"},
                          Case{"club.open.glf", "Men - Best Ball", "club.open-Men - Best Ball.pdf"},
                          Case{"Untitled", "Fixed Pot Skins", "Untitled-Fixed Pot Skins.pdf"},
                          Case{"OPEN.GLF", "A/B \x84 Low Gross", "OPEN-A-B \xC3\xA4 Low Gross.pdf"}}) {
        EXPECT_EQ(offeredReportFileName(c.file, c.title), c.offered) << c.title;
    }
}

class StandingSaveAsTest : public StandingTest {
protected:
    core::test::TempDir dir;
    // Carries the text and the table side by side: the CSV expected below comes from the table,
    // the plain text file from the caption and the text.
    reports::Report report{
        " Low Net", "Place   Golfer\r\n 1.     M\x81ller\r\n", {{"Place", "Golfer"}, {{"1", "M\x81ller"}}}};

    void SetUp() override {
        T.TournamentName = "Spring Open";
        S.FileName = "OPEN.GLF";
        // A name typed without a directory is saved here, so the tests can look for their files in
        // dir.
        S.FilePath = dir.path().string();
        w.showReport(report);
    }
};

TEST_F(StandingSaveAsTest, TheButtonComesAfterPrintAndExit) {
    run();
    EXPECT_NE(row(21).find("Save As..."), std::string::npos) << row(21);
    // On the screen the button is left of Print, while in the Tab order it follows Exit.
    EXPECT_LT(row(21).find("Save As..."), row(21).find("Print"));
    w.cmdExit.setFocus();
    term.press(tui::key::Tab);
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdSaveAs);
}

TEST_F(StandingSaveAsTest, TheExtensionTypedChoosesTheFormat) {
    struct Case {
        std::string typed;
        std::string saved;
        std::string content;  // the whole file, or its start for PDF
    };
    // What the file holds differs from the window's text: line ends are LF instead of CR LF, and
    // the byte 0x81 is written as UTF-8.
    const std::string text = "Low Net\nPlace   Golfer\n 1.     M\xC3\xBCller\n";
    // Upper and lower case in the extension make no difference and are kept in the name. An
    // unknown extension is not replaced but followed by .pdf, so "copy.doc" becomes
    // "copy.doc.pdf". The plain text keeps the blank before its title.
    const std::vector<Case> cases{
        {"out.csv", "out.csv", render::tableCsv(report.table)},
        {"OUT.HTML", "OUT.HTML", render::reportHtml("Spring Open", report)},
        {"page.htm", "page.htm", render::reportHtml("Spring Open", report)},
        {"plain.TXT", "plain.TXT", " " + text},
        {"copy.pdf", "copy.pdf", "%PDF-"},
        {"copy.doc", "copy.doc.pdf", "%PDF-"},
        {"standings", "standings.pdf", "%PDF-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        term.alt('a');
        term.type(c.typed + "\r");
        run();
        const std::string saved = readBytes(dir / c.saved);
        if (c.content == "%PDF-") {
            EXPECT_TRUE(saved.starts_with("%PDF-"));
        } else {
            EXPECT_EQ(saved, c.content);
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(term.beeps(), 0);
    }
    // Every case has a file name of its own, so equal counts mean that no save left an extra file
    // behind.
    EXPECT_EQ(dir.names().size(), cases.size());
}

TEST_F(StandingSaveAsTest, WithoutAPdfLibraryTheMessageNamesItAndNoFileIsWritten) {
    for (const test::LoadedOnFirstUse& library : test::PdfLibraries) {
        SCOPED_TRACE(library.soname);
        // Made anew in each round, so one library at a time is missing and the one before is back.
        const test::MissingLibrary missing(library.soname);
        std::string shown;
        term.alt('a');
        term.type("copy.pdf\r");
        term.then([&] { shown = term.text(); });
        term.press(tui::key::Enter);  // OK in the message box
        run();
        EXPECT_TRUE(messageText(shown).starts_with(library.message)) << shown;
        EXPECT_TRUE(dir.names().empty());
        EXPECT_TRUE(w.isVisible());
    }
    // The same window saves the PDF once the library is there.
    term.alt('a');
    // The earlier failures must not be remembered: the same window loads the libraries again when
    // asked again.
    term.type("copy.pdf\r");
    run();
    EXPECT_EQ(dir.names(), std::vector<std::string>{"copy.pdf"});
}

TEST_F(StandingSaveAsTest, OffersNameAndTitleAsPdfInTheTournamentsDirectory) {
    std::string dialog;
    term.alt('a');
    term.then([&] { dialog = term.text(); });
    // Enter accepts the offered name untouched.
    term.press(tui::key::Enter);
    run();
    // The offered name is made of the file's and the report's names, as they are.
    EXPECT_NE(dialog.find("OPEN-Low Net.pdf"), std::string::npos) << dialog;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"OPEN-Low Net.pdf"});
    EXPECT_TRUE(readBytes(dir / "OPEN-Low Net.pdf").starts_with("%PDF-"));
}

TEST_F(StandingSaveAsTest, CancelWritesNothing) {
    term.alt('a');
    term.type("out.csv");
    // This Esc belongs to the dialog; the report window, which Esc would hide as well, must still
    // be visible afterwards.
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(dir.names().empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(StandingSaveAsTest, AFailedWriteShowsTheWriteFailureMessageAndLeavesNoFile) {
    // The directory in between does not exist, so the file cannot be created. The full path is
    // typed, and it is used as it stands.
    const std::filesystem::path missing = dir / "missing" / "out.csv";
    std::string shown;
    term.alt('a');
    term.type(missing.string() + "\r");
    term.then([&] { shown = term.text(); });
    term.press(tui::key::Enter);  // OK in the message box
    run();
    EXPECT_NE(shown.find(core::writeFailureMessage("No such file or directory")), std::string::npos) << shown;
    EXPECT_TRUE(dir.names().empty());
    EXPECT_TRUE(w.isVisible());
}

// Save As onto a file that exists asks first, No being the default; Yes
// replaces it.
TEST_F(StandingSaveAsTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    {
        // The block ends the stream's life, so the old content is on the disk before the window
        // looks for the file.
        std::ofstream old(dir / "out.csv", std::ios::binary);
        old << "last week";
    }
    struct Case {
        const char* answer;
        std::string after;
    };
    // "y" has to come last: the two refusals before it expect the old content to be still there.
    // The bare Enter takes the default, No.
    for (const Case& c : {Case{"\r", "last week"}, Case{"n", "last week"}, Case{"y", render::tableCsv(report.table)}}) {
        SCOPED_TRACE(c.answer);
        std::string question;
        term.alt('a');
        term.type("out.csv\r");
        term.then([&] { question = term.text(); });
        term.type(c.answer);
        run();
        EXPECT_NE(question.find("out.csv already exists. Replace it?"), std::string::npos) << question;
        EXPECT_EQ(readBytes(dir / "out.csv"), c.after);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"out.csv"});
    }
}

// A report that can no longer be built is neither saved nor printed: the
// window says why, as the report commands refuse it.
class StandingRefusedTest : public StandingTest {
protected:
    core::test::TempDir dir;
    void SetUp() override {
        // The tournament is opened from a copy, which keeps the fixture untouched and makes dir
        // the directory of the open file.
        const std::filesystem::path copy = dir / "reports_golden.GLF";
        std::filesystem::copy_file(std::string(BRAMBLETON_FIXTURES) + "/reports_golden.GLF", copy);
        forms.fileCommands.openFromCommandLine(copy.string());
        forms.frmGolferLIst.hide();
        // Every hole needs a par for the first Stableford report to be built at all.
        T.Par.fill(4);
        T.GolferHdcp[2] = 12;  // no Callaway golfer, whom Stableford refuses
        forms.reportCommands.run(reports::Kind::Stableford, reports::AllGolfers);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests below can rely
        // on an open window whose report is now refused.
        ASSERT_TRUE(w.isVisible());
        T.Par[0] = 0;  // a par cleared: Stableford is refused now
        forms.tournamentChanged();
        // Asks for the same report once more to learn the wording, so the tests need not repeat
        // it.
        refusal = forms.reportCommands.build(reports::Kind::Stableford, reports::AllGolfers).refusal;
        ASSERT_FALSE(refusal.empty());
        // The open window has followed the change: it shows the refusal in place of the report.
        ASSERT_EQ(w.txtGrossScore.text(), refusal);
    }
    std::string refusal;
};

TEST_F(StandingRefusedTest, SaveAsShowsTheRefusalAndWritesNoFile) {
    std::string shown;
    term.alt('a');
    term.then([&] { shown = term.text(); });
    term.press(tui::key::Enter);
    run();
    // A refusal may have several lines, which are not adjacent in the screen text, so the first
    // one is looked for; without a CR find returns npos and the whole text is taken.
    const std::string firstLine = refusal.substr(0, refusal.find('\r'));
    EXPECT_NE(shown.find(firstLine), std::string::npos) << shown;
    // The copy made in SetUp is the one file there, so nothing was saved beside it.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"reports_golden.GLF"});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StandingRefusedTest, PrintShowsTheRefusalAndSendsNothing) {
    std::string shown;
    term.alt('p');
    term.then([&] { shown = term.text(); });
    term.press(tui::key::Enter);
    run();
    const std::string firstLine = refusal.substr(0, refusal.find('\r'));
    EXPECT_NE(shown.find(firstLine), std::string::npos) << shown;
    EXPECT_NE(shown.find("Can't print standings."), std::string::npos) << shown;
    EXPECT_TRUE(printer.jobs.empty());
}

}  // namespace
}  // namespace brambleton::forms
