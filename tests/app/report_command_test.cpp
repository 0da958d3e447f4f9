/*
 * Runs the report command in process and compares its exit status, standard output and standard
 * error with golden files, literal text or the renderers called directly. The tests share one
 * contract of statuses: 0 for a report written, 1 for one the builders refuse, 2 for bad usage and
 * for files that can't be read or written, and LibraryStatus when a PDF library can't be loaded. A
 * run that fails is expected to print its reason on standard error and leave standard output
 * empty. Tests that write files use a fixture class whose directory exists just for the length of
 * one test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "../missing_library.h"
#include "../test_files.h"
#include "app/command_line.h"
#include "app/report_command.h"
#include "command_run.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "render/csv_report.h"
#include "render/html.h"
#include "reports/kinds.h"

namespace brambleton::app {
namespace {

using brambleton::test::readBytes;
using testing::CommandRun;

// Binds the shared runner to runReportCommand, so the words are those that follow "report" on a
// real command line; the word itself is not among them.
CommandRun run(const std::vector<std::string>& words) { return testing::runCommand(runReportCommand, words); }

// Joins text without checking that the file exists, so a test can also use it to name a file that
// is missing on purpose.
std::string fixture(const std::string& name) { return std::string(BRAMBLETON_FIXTURES) + "/" + name; }

// Drops a carriage return only where a line feed follows: "a\r\nb\rc" becomes "a\nb\rc". A lone
// one stays in the text and would show up as a mismatch.
std::string withoutCarriageReturns(std::string text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines.push_back(text[i]);
    }
    return lines;
}

// Reads in binary so that the golden file's line ends arrive unchanged. The check is EXPECT
// because ASSERT can't be used in a function that returns a value; a file that can't be opened
// fails the test by name and gives an empty text.
std::string golden(const std::string& name) {
    std::ifstream in(std::string(BRAMBLETON_FIXTURES) + "/../reports/golden/" + name + ".txt", std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The exact text of one caution, with its 34 leading spaces and the double space between its
// sentences. It is a constant because one run can print it more than once.
const std::string Caution =
    std::string(34, ' ') +
    "CAUTION\nThe Callaway handicap system does not work properly unless all 18 hole scores are entered.  Some net "
    "scores may not be correctly calculated.\n";

TEST(ReportCommand, WritesTheReportAsTheWindowShowsIt) {
    struct Case {
        std::vector<std::string> args;
        const char* title;
        const char* goldenFile;
    };
    const std::string file = fixture("reports_golden.GLF");
    // The option stands before the kind, between kind and file, or last, and is spelled both
    // "--flight 1" and "--flight=2", so the table also covers the order of words. Some titles
    // begin with a space when no flight is chosen, so the comparison must not trim.
    const std::vector<Case> cases{
        {{"low-gross", file}, " Low Gross", "low_gross_all"},
        {{"low-net", file}, " Low Net", "low_net_all"},
        {{"team-low-gross", file}, " Team Low Gross", "team_low_gross_all"},
        {{"team-low-net", file, "--flight", "1"}, "Men - Team Low Net", "team_low_net_flight1"},
        {{"--flight=2", "best-ball", file}, "Ladies - Best Ball", "best_ball_flight2"},
        {{"skins-fixed", file}, "Fixed Pot Skins", "skins_fixed_all"},
        {{"skins-carryover", "--flight", "1", file}, "Men - Carryover Skins", "skins_carryover_flight1"},
    };
    for (const Case& c : cases) {
        const CommandRun result = run(c.args);
        EXPECT_EQ(result.status, 0) << c.goldenFile;
        EXPECT_EQ(result.err, "") << c.goldenFile;
        // The golden file holds the report's body alone. The command puts the title on a line of
        // its own before it and ends lines with a bare line feed, hence the title added and the
        // carriage returns removed here.
        EXPECT_EQ(result.out, std::string(c.title) + "\n" + withoutCarriageReturns(golden(c.goldenFile)))
            << c.goldenFile;
    }
}

TEST(ReportCommand, CautionsOnStandardErrorAndCodePage437AsUtf8) {
    const CommandRun result = run({"low-net", fixture("reports_cp437.GLF"), "--flight", "1"});
    EXPECT_EQ(result.status, 0);
    // Cautions are not refusals: the status stays 0 and the report is still written. They go to
    // standard error so that a redirected report does not contain them.
    EXPECT_EQ(result.err, Caution + Caution);
    // Padding counts characters and not bytes. The names have 10, 11 and 8 characters, one of
    // which takes two bytes in UTF-8, and the Gross column still starts at the same place in each
    // row.
    EXPECT_EQ(result.out,
              "Open \u00a3 Low Net\n"
              "Place   Golfer                  Gross Hdcp  Net\n" +
                  std::string(48, '-') +
                  "\n"
                  " 1.     Ren\u00e9 Total               88    88    0\n"
                  " 2.     Pat \u00a3 Plain              72    3     69\n"
                  " 3.     Zo\u00e9 Card                 85    9     76\n");
}

TEST(ReportCommand, RefusalsGoToStandardError) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The embedded line breaks and the run of spaces before "calculate" are part of the text
    // compared. The last case also shows that a golfer's name inside a refusal is converted to
    // UTF-8, just as in a report.
    const std::vector<Case> cases{
        {{"best-ball", fixture("reports_golden.GLF")},
         "The Best Ball Report cannot be generated if any\nof the golfers has a computer generated handicap.\n"
         ">> Handicap of '999' entered for- Bob Baker\n"},
        {{"best-ball", fixture("reports_blank_hole_hdcp.GLF"), "--flight", "10"},
         "The Hole Handicaps on the Course Information Screen must be filled in to         calculate Teams-Best "
         "Ball scores.  See the Edit-Course menu item.\n"},
        {{"skins-carryover", fixture("reports_cp437.GLF")},
         "The Skins Report cannot be generated unless\nindividual hole scores for each golfer are entered.\n"
         "Scores missing for - Ren\u00e9 Total\n"},
    };
    for (const Case& c : cases) {
        const CommandRun result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.args[0];
        // Status 1 comes with an empty standard output, so a program reading the report from a
        // pipe never gets part of one.
        EXPECT_EQ(result.out, "") << c.args[0];
        EXPECT_EQ(result.err, c.message) << c.args[0];
    }
}

TEST(ReportCommand, UnreadableFiles) {
    const CommandRun missing = run({"low-gross", fixture("no_such_file.GLF")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    // The second line is the system's own wording for the error, under the fixed first line.
    EXPECT_EQ(missing.err, "Can't open specified file.\nNo such file or directory\n");

    const CommandRun truncated = run({"low-gross", fixture("reports_truncated.GLF")});
    EXPECT_EQ(truncated.status, 2);
    EXPECT_EQ(truncated.out, "");
    const std::string prefix = "Can't open specified file.\n";
    // At least one character of detail and a line end must follow the prefix. This is ASSERT
    // because the checks below take the text apart and call back(), which needs a text that isn't
    // empty.
    ASSERT_GT(truncated.err.size(), prefix.size() + 1);
    EXPECT_EQ(truncated.err.substr(0, prefix.size()), prefix);
    EXPECT_EQ(truncated.err.back(), '\n');
    // The first line end after the prefix must also be the last character, so the detail is
    // exactly one line. The prefix has 27 characters; with 10 of detail the line end is at 37 in a
    // text of 38.
    EXPECT_EQ(truncated.err.find('\n', prefix.size()), truncated.err.size() - 1) << truncated.err;
}

TEST(ReportCommand, UsageErrors) {
    const std::string file = fixture("reports_golden.GLF");
    // Flights run from 1 to 10, so 0 and 11 are the nearest refused values, and a sign is refused
    // even before a valid digit. Format names are matched in lower case. An option given twice is
    // an error even when the two spellings differ, as in "--format csv --format=html", instead of
    // the last one winning.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"low-gross"},
        {"lowgross", file},
        {"low-gross", file, "extra"},
        {"low-gross", file, "--flight"},
        {"low-gross", file, "--flight", "0"},
        {"low-gross", file, "--flight", "11"},
        {"low-gross", file, "--flight", "two"},
        {"low-gross", file, "--flight", "+2"},
        {"low-gross", file, "--flight", "2", "--flight", "3"},
        {"low-gross", file, "--flight=", ""},
        {"low-gross", file, "--colour"},
        {"low-gross", file, "--format"},
        {"low-gross", file, "--format", "xlsx"},
        {"low-gross", file, "--format", "PDF"},
        {"low-gross", file, "--format", "csv", "--format=html"},
        {"low-gross", file, "--output"},
        {"low-gross", file, "--output="},
        {"low-gross", file, "--output", "a", "--output", "b"},
        {"low-net", file, "--tie-break"},
        {"low-net", file, "--tie-break", "coin"},
        {"low-net", file, "--tie-break=card", "--tie-break=shared"},
        {"low-net", file, "--fractions", "halves"},
        {"stableford"},
    };
    for (const auto& args : cases) {
        const CommandRun result = run(args);
        // Labels a failure with the words of its case; for the case without words the label is
        // empty.
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(result.status, 2) << joined;
        EXPECT_EQ(result.out, "") << joined;
        // Calling rfind with position 0 can match only at the very start, so this asks whether the
        // text begins with the prefix. The particular complaint comes next and is left open, while
        // the usage lines may stand anywhere after it.
        EXPECT_EQ(result.err.rfind("brambleton report: ", 0), 0U) << joined;
        EXPECT_NE(result.err.find("Usage: brambleton report KIND FILE [--flight N]\n"), std::string::npos) << joined;
        EXPECT_NE(result.err.find("[--format text|pdf|html|csv] [--output PATH]"), std::string::npos) << joined;
    }
}

// Standard output that refuses every byte, like a full disk or a closed pipe.
class RefusingBuffer : public std::streambuf {
protected:
    // Reached when a single character is put, since the buffer has no room of its own. Returning
    // eof makes the stream set its bad state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Blocks of text take this path instead of overflow, so both are overridden. Reporting 0
    // characters written also puts the stream in its bad state.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ReportCommand, AReportThatCannotBeWrittenIsAFailure) {
    const std::string file = fixture("reports_golden.GLF");
    const std::vector<std::string> words{"low-net", file};
    // The views point into words, which must therefore outlive the call. The command is called
    // directly here because the test needs an output stream of its own.
    const std::vector<std::string_view> args(words.begin(), words.end());
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(runReportCommand(args, out, err), 2);
    // Must hold before back() is called below, which is undefined on an empty string.
    ASSERT_FALSE(err.str().empty());
    EXPECT_EQ(err.str().rfind("brambleton report: the report could not be written to standard output", 0), 0U)
        << err.str();
    EXPECT_EQ(err.str().back(), '\n');
}

TEST(ReportCommand, FlightTenAndAFileNamedAfterADoubleDash) {
    // Ten is the highest flight accepted. With no golfer to list, the result is the title, the
    // column heads and the rule with status 0, so an empty report is not an error.
    const CommandRun flightTen = run({"low-gross", fixture("reports_golden.GLF"), "--flight", "10"});
    EXPECT_EQ(flightTen.status, 0);
    EXPECT_EQ(flightTen.out, " Low Gross\nPos  1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18  Tot\n" +
                                 std::string(63, '-') + "\n");
    // The word after the double dash is taken as the file and not as an option.
    const CommandRun dashed = run({"skins-fixed", "--", fixture("reports_golden.GLF")});
    EXPECT_EQ(dashed.status, 0);
    // Sixteen characters are the title's fifteen and its line end, which proves that nothing else
    // stands on the title line.
    EXPECT_EQ(dashed.out.substr(0, 16), "Fixed Pot Skins\n");
}

// The file's shared tie-break shows in the report; --tie-break overrides it
// for the run, card giving back today's report byte for byte.
TEST(ReportCommand, TieBreakFromTheFileAndFromTheCommandLine) {
    const std::string file = fixture("reports_par.GLF");
    const CommandRun shared = run({"low-net", file});
    EXPECT_EQ(shared.status, 0) << shared.err;
    // The leading line end ties the match to the start of a row. Both golfers carry "T4.", so they
    // share fourth place and neither is moved to fifth.
    EXPECT_NE(shared.out.find("\nT4.     Fay Fox "), std::string::npos) << shared.out;
    EXPECT_NE(shared.out.find("\nT4.     Dan Dunn "), std::string::npos) << shared.out;

    const CommandRun card = run({"low-net", file, "--tie-break", "card"});
    // Works only while both fixture files give the same Low Net report under the card method; a
    // change to the golfers or scores of one must be made in the other too.
    EXPECT_EQ(card.out, run({"low-net", fixture("reports_golden.GLF")}).out);

    const CommandRun countback = run({"low-net", file, "--tie-break=countback", "--format", "csv"});
    EXPECT_EQ(countback.status, 0) << countback.err;
    EXPECT_NE(countback.out.find("Place,Golfer,Gross,Handicap,Net,Tie\r\n"), std::string::npos) << countback.out;
    // Both net scores are 74: Dan Dunn's is 74 - 0, Fay Fox's is 72 - (-2). Countback splits the
    // tie into places 4 and 5, and the last column names the method that decided it.
    EXPECT_NE(countback.out.find("\r\n4,Dan Dunn,74,0,74,countback\r\n5,Fay Fox,72,-2,74,countback\r\n"),
              std::string::npos)
        << countback.out;
}

// The kinds built on par and hole handicaps, from a file whose extension block
// gives par and the shared tie-break.
TEST(ReportCommand, StablefordAndNetSkinsKinds) {
    const std::string file = fixture("reports_par.GLF");
    const CommandRun stableford = run({"stableford", file, "--flight", "2"});
    EXPECT_EQ(stableford.status, 0) << stableford.err;
    // Points are the sum of the two nines, 17 + 21 = 38 in the first row, and the highest total
    // leads. The longest name is cut after 24 characters to keep the columns in line.
    EXPECT_EQ(stableford.out,
              "Ladies Stableford\n"
              "Place   Golfer                  Hdcp  Out  In   Points\n"
              "------------------------------------------------------\n"
              " 1.     Carla Castellanos-Whitfi 18    17   21   38\n"
              " 2.     Fay Fox                 -2     18   18   36\n"
              " 3.     Eve Evans                22    16   15   31\n");
    // Without a flight the selection includes Bob Baker, whose handicap of 999 makes the whole
    // report refused. Flight 2 alone, as above, does not meet him.
    const CommandRun refused = run({"stableford", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(">> Handicap of '999' entered for- Bob Baker"), std::string::npos) << refused.err;

    const CommandRun fixed = run({"net-skins-fixed", file, "--flight=2", "--tie-break", "countback"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out.substr(0, 29), "Ladies - Net Fixed Pot Skins\n");
    // The score that counts comes first and the one played follows in brackets. They differ by two
    // strokes for Eve Evans, whose handicap is 22, and by one below for Carla, whose handicap is
    // 18.
    EXPECT_NE(fixed.out.find("       4          3 (5)   Eve Evans\n"), std::string::npos) << fixed.out;
    const CommandRun carryover = run({"net-skins-carryover", file, "--flight", "2", "--fractions=rounded"});
    EXPECT_EQ(carryover.status, 0) << carryover.err;
    EXPECT_NE(carryover.out.find("      18          2 (3)   Carla Castellanos-W$ 90.00\n"), std::string::npos)
        << carryover.out;
}

// The report as the builders make it from a fixture file, to compare renderings with.
reports::Report builtFrom(const std::string& file, reports::Kind kind, reports::Selection selection) {
    // Takes the command's steps one by one: read the file, derive the box values from the
    // tournament, then build. The tests can then render the result themselves and compare bytes.
    core::Tournament t;
    core::FileBoxes boxes;
    EXPECT_TRUE(core::readTournamentFile(file, t, boxes).ok);
    reports::Outcome outcome = reports::build(kind, t, reports::boxValuesOf(t), selection);
    EXPECT_FALSE(outcome.refused());
    // A refusal has already failed the test above; the empty report keeps the missing one from
    // being dereferenced.
    return outcome.refused() ? reports::Report{} : *outcome.report;
}

TEST(ReportCommandFormats, CsvAndHtmlAreTheTableTextIsTheDefault) {
    const std::string file = fixture("reports_golden.GLF");
    const reports::Report lowNet = builtFrom(file, reports::Kind::LowNet, reports::AllGolfers);
    // Selection counts flights from 0 and the command line from 1, so flight(0) here corresponds
    // to --flight=1 below.
    const reports::Report skins = builtFrom(file, reports::Kind::SkinsCarryover, reports::Selection::flight(0));

    // The expected text comes from the renderer itself, so these lines prove that the command
    // hands over the right table and adds nothing to it, not that the CSV is well formed.
    EXPECT_EQ(run({"low-net", file, "--format", "csv"}).out, render::tableCsv(lowNet.table));
    EXPECT_EQ(run({"--format=csv", "skins-carryover", file, "--flight=1"}).out, render::tableCsv(skins.table));
    const CommandRun html = run({"low-net", file, "--format=html"});
    EXPECT_EQ(html.status, 0);
    // The page's heading is the tournament name stored in the file, which the command has to pass
    // on together with the report.
    EXPECT_EQ(html.out, render::reportHtml("Brambleton Spring Open", lowNet)) << html.err;
    EXPECT_EQ(run({"low-net", file, "--format", "text"}).out, run({"low-net", file}).out);
}

TEST(ReportCommandFormats, PdfGoesToAPipeButNotToATerminal) {
    const std::vector<std::string> words{"low-gross", fixture("reports_golden.GLF"), "--format", "pdf"};
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    // The last argument tells the command whether standard output is a terminal. It is passed here
    // so that both answers can be tested without one.
    EXPECT_EQ(runReportCommand(args, out, err, false), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("%PDF-"));

    std::ostringstream terminal;
    std::ostringstream refusal;
    // The same words are refused once the output is a terminal: not a byte is written, and the
    // message points to --output as the way out.
    EXPECT_EQ(runReportCommand(args, terminal, refusal, true), 2);
    EXPECT_EQ(terminal.str(), "");
    EXPECT_NE(refusal.str().find("use --output"), std::string::npos) << refusal.str();
}

// Gives each test an empty directory of its own and deletes it with everything in it afterwards,
// so a test can count what a run left behind.
class ReportCommandOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time apart. Tests within one
        // process run in turn, so they can use the same name.
        dir_ = std::filesystem::temp_directory_path() / ("brambleton-output-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(ReportCommandOutput, WritesTheFileInsteadOfStandardOutput) {
    const std::string file = fixture("reports_golden.GLF");
    for (const char* format : {"text", "pdf", "html", "csv"}) {
        const auto path = dir_ / (std::string("report.") + format);
        const CommandRun result = run({"team-low-gross", file, "--format", format, "--output", path.string()});
        EXPECT_EQ(result.status, 0) << format << result.err;
        EXPECT_EQ(result.out, "") << format;
        EXPECT_EQ(result.err, "") << format;
        const std::string written = readBytes(path);
        EXPECT_FALSE(written.empty()) << format;
        // The other formats must be the same bytes in a file as on standard output. For PDF the
        // test asks only that something was written.
        if (std::string_view(format) != "pdf") {
            EXPECT_EQ(written, run({"team-low-gross", file, "--format", format}).out) << format;
        }
    }
    // Text is the default here too, and an existing file is replaced.
    const auto text = dir_ / "report.text";
    // The path still holds the Team Low Gross text from the loop above. Matching the Low Net
    // report exactly shows that the old content is gone and not added to.
    EXPECT_EQ(run({"low-net", file, "--output=" + text.string()}).status, 0);
    EXPECT_EQ(readBytes(text), run({"low-net", file}).out);
}

TEST_F(ReportCommandOutput, AFailedWriteOrARefusalLeavesNoFile) {
    const std::string file = fixture("reports_golden.GLF");
    const auto missingDir = dir_ / "no-such-dir" / "out.csv";
    const CommandRun failed = run({"low-net", file, "--format", "csv", "--output", missingDir.string()});
    EXPECT_EQ(failed.status, 2);
    // The system's reason follows the last colon and is left open. The path in the message is the
    // one given on the command line.
    EXPECT_EQ(failed.err.rfind("brambleton report: " + missingDir.string() + " could not be written: ", 0), 0U)
        << failed.err;
    EXPECT_FALSE(std::filesystem::exists(missingDir));

    // A directory in the way is not replaced.
    std::filesystem::create_directory(dir_ / "taken");
    EXPECT_EQ(run({"low-net", file, "--output", (dir_ / "taken").string()}).status, 2);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken"));

    const auto refusedPath = dir_ / "refused.csv";
    // This fixture holds a golfer with handicap 999, so the builder refuses with status 1 and the
    // output path must not be created, not even as an empty file.
    const CommandRun refused = run({"best-ball", file, "--format", "csv", "--output", refusedPath.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The Best Ball Report cannot be generated"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(refusedPath));
    // Only the directory "taken" may be left, which also rules out temporary files from the failed
    // and refused writes under names the test does not know.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReportCommandOutput, WithoutAPdfLibraryTheStatusIsFourAndNothingIsWritten) {
    const std::string file = fixture("reports_golden.GLF");
    const auto path = dir_ / "report.pdf";
    for (const test::LoadedOnFirstUse& library : test::PdfLibraries) {
        // A named object held for the whole iteration, so that both loops below run while it is in
        // force.
        const test::MissingLibrary missing(library.soname);
        for (const bool toFile : {true, false}) {
            std::vector<std::string> words{"low-net", file, "--format", "pdf"};
            // The first pass writes to a file and the second to standard output. Both must end the
            // same way, with the message that belongs to this library.
            if (toFile) words.insert(words.end(), {"--output", path.string()});
            const CommandRun r = run(words);
            EXPECT_EQ(r.status, LibraryStatus) << library.soname << r.err;
            EXPECT_TRUE(r.err.starts_with("brambleton report: " + std::string(library.message))) << r.err;
            EXPECT_EQ(r.out, "") << library.soname;
            EXPECT_FALSE(std::filesystem::exists(path)) << library.soname;
        }
        // Text, web pages and CSV need none of them.
        for (const char* format : {"text", "html", "csv"}) {
            EXPECT_EQ(run({"low-net", file, "--format", format}).status, 0) << library.soname << format;
        }
    }
}

// Without --format the extension of --output chooses, in any letter case, as
// Save As does; any other name is text; --format given wins.
TEST_F(ReportCommandOutput, TheExtensionOfTheOutputChoosesTheFormatUnlessOneIsGiven) {
    const std::string file = fixture("reports_golden.GLF");
    struct Case {
        const char* name;
        const char* format;  // --format, or nullptr
        const char* as;      // the format the file is written in
    };
    // Unknown extensions such as .doc mean text and not an error. The last two cases pit a given
    // format against the extension: "standings.pdf" with --format text holds plain text.
    const Case cases[] = {
        {"standings.pdf", nullptr, "pdf"},  {"STANDINGS.PDF", nullptr, "pdf"}, {"out.Csv", nullptr, "csv"},
        {"page.html", nullptr, "html"},     {"page.HTM", nullptr, "html"},     {"notes.txt", nullptr, "text"},
        {"standings.doc", nullptr, "text"}, {"standings.pdf", "text", "text"}, {"out.csv", "html", "html"},
    };
    for (const Case& c : cases) {
        const auto path = dir_ / c.name;
        std::vector<std::string> words{"low-net", file, "--output", path.string()};
        if (c.format != nullptr) words.insert(words.end(), {"--format", c.format});
        const CommandRun result = run(words);
        // Stops the test here, since everything below reads the file this run should have written.
        ASSERT_EQ(result.status, 0) << c.name << result.err;
        const std::string written = readBytes(path);
        if (std::string_view(c.as) == "pdf") {
            EXPECT_TRUE(written.starts_with("%PDF-")) << c.name;
        } else {
            EXPECT_EQ(written, run({"low-net", file, "--format", c.as}).out) << c.name;
        }
        // The name standings.pdf occurs twice in the table. Removing the file keeps a later case
        // from passing on what an earlier one wrote.
        std::filesystem::remove(path);
    }
}

// --output naming the tournament read, by its name or through a link, is
// refused before anything is written.
TEST_F(ReportCommandOutput, TheTournamentFileItselfIsNeverTheOutput) {
    // Works on a copy, so a run that did write over its input would not damage the shared fixture.
    const auto glf = dir_ / "t.GLF";
    std::filesystem::copy_file(fixture("reports_golden.GLF"), glf);
    std::filesystem::create_symlink(glf, dir_ / "link.pdf");
    const std::string before = readBytes(glf);
    // The link and the path with an extra "." differ from the input's path as text, so comparing
    // strings would let them through; the command has to compare the files they lead to.
    for (const std::string& output : {glf.string(), (dir_ / "link.pdf").string(), (dir_ / "." / "t.GLF").string()}) {
        const CommandRun result = run({"low-net", glf.string(), "--format", "pdf", "--output", output});
        EXPECT_EQ(result.status, 2) << output;
        EXPECT_EQ(result.err, "brambleton report: --output is the tournament file itself\n") << output;
        EXPECT_EQ(readBytes(glf), before) << output;
    }
}

}  // namespace
}  // namespace brambleton::app
