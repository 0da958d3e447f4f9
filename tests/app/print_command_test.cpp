// The print command without a print system: its usage errors, the reads and
// refusals it shares with the report command, and a BRAMBLETON_PRINTER file
// that gets the line printer's bytes as the report window would send them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../missing_library.h"
#include "app/command_line.h"
#include "app/print_command.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "print/line_printer.h"
#include "reports/kinds.h"
#include "reports/reports.h"

namespace brambleton::app {
namespace {

// Runs the print command in process, with the destination that the environment would give passed
// as an argument, and checks its status, its messages and what reaches the destination. Most tests
// aim it at a file in a temporary directory that the fixture makes before each test and removes
// afterwards. That file's absence proves that nothing was printed, and its bytes are compared with
// a job built directly from the report and line printer functions. One test runs with the CUPS
// library missing, and the last checks only how the parser hands the words over.
struct CommandRun {
    int status = -1;
    std::string err;
};

// A null envDest stands for no destination in the environment, which leaves the job to the print
// system. The views in args point into words, so words must outlive the call, as it does here.
CommandRun run(const std::vector<std::string>& words, const char* envDest) {
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream err;
    CommandRun result;
    result.status = runPrintCommand(args, err, envDest);
    result.err = err.str();
    return result;
}

std::string fixture(const std::string& name) { return std::string(BRAMBLETON_FIXTURES) + "/" + name; }

class PrintCommand : public ::testing::Test {
protected:
    // The directory is named by process id alone, so tests in one process share the name; they
    // don't see each other's files because TearDown empties it after each, failed assertions
    // included.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("brambleton-print-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        prn_ = (dir_ / "out.prn").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Opened as binary so that the bytes compare exactly. A file that was never made gives an
    // empty string, not an error.
    [[nodiscard]] std::string printed() const {
        std::ifstream in(prn_, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::filesystem::path dir_;
    // Only a path: the fixture doesn't create the file, so its existence later shows that the
    // command wrote it.
    std::string prn_;
};

TEST_F(PrintCommand, UsageErrorsPrintNothing) {
    const std::string glf = fixture("reports_golden.GLF");
    struct Case {
        std::vector<std::string> words;
        const char* problem;
    };
    // Each problem is a fragment to be found in the message, not the whole of it. For --copies
    // both 0 and 100 are refused, and "2x" is not read as 2. --raw is a plain switch, so giving it
    // a value makes the whole word unknown, and --format is not an option of this command.
    const Case cases[] = {
        {{}, "no report kind given"},
        {{"low-net"}, "no tournament file given"},
        {{"lowest", glf}, "unknown report kind"},
        {{"low-net", glf, "extra"}, "unexpected argument"},
        {{"low-net", glf, "--copies", "0"}, "copies"},
        {{"low-net", glf, "--copies=100"}, "copies"},
        {{"low-net", glf, "--copies", "2x"}, "copies"},
        {{"low-net", glf, "--copies", "2", "--copies", "3"}, "--copies given twice"},
        {{"low-net", glf, "--flight", "11"}, "flight"},
        {{"low-net", glf, "--raw=yes"}, "unknown option --raw=yes"},
        {{"low-net", glf, "--printer"}, "--printer needs a printer name"},
        {{"low-net", glf, "--printer="}, "--printer"},
        {{"low-net", glf, "--format", "pdf"}, "unknown option --format"},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.words, prn_.c_str());
        EXPECT_EQ(r.status, UsageStatus) << c.problem;
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Usage: brambleton print KIND FILE"), std::string::npos) << r.err;
    }
    // Checked once after the loop: a single case that printed would have left the file behind.
    EXPECT_FALSE(std::filesystem::exists(prn_));
}

// Every report the windows print is printed by the command too, and its
// usage says which.
TEST_F(PrintCommand, TheUsageNamesEveryReportKind) {
    // "lowest" is no kind, and that error brings up the usage with the list of kinds.
    const CommandRun r = run({"lowest", fixture("reports_golden.GLF")}, prn_.c_str());
    ASSERT_EQ(r.status, UsageStatus);
    // A name counts when a space stands before it and a comma, a line break or " or" after it, the
    // ways a list can go on or end. "net-skins-fixed," doesn't pass for "skins-fixed", since a
    // hyphen comes before that part.
    const auto listed = [&](std::string_view name) {
        const std::string word = " " + std::string(name);
        return r.err.find(word + ",") != std::string::npos || r.err.find(word + "\n") != std::string::npos ||
               r.err.find(word + " or") != std::string::npos;
    };
    for (const reports::KindRow& k : reports::Kinds) EXPECT_TRUE(listed(k.name)) << k.name << "\n" << r.err;
}

TEST_F(PrintCommand, AFileDestinationGetsTheWindowsBytes) {
    const std::string glf = fixture("reports_golden.GLF");
    const CommandRun r = run({"low-net", glf, "--copies", "2", "--raw"}, prn_.c_str());
    ASSERT_EQ(r.status, 0) << r.err;

    // The expected job is put together without the command: the same file is read again, and the
    // report is built for all golfers because the words above name no flight.
    core::Tournament t;
    core::FileBoxes boxes;
    ASSERT_TRUE(core::readTournamentFile(glf, t, boxes).ok);
    const reports::Outcome report =
        reports::build(reports::Kind::LowNet, t, reports::boxValuesOf(t), reports::AllGolfers);
    // Stops the test before a refused report, which has no content, is dereferenced below.
    ASSERT_FALSE(report.refused());
    // The copy count is part of the job's bytes, so the 2 must match --copies above.
    EXPECT_EQ(printed(), print::linePrinterJob(t.TournamentName, *report.report, 2));
}

TEST_F(PrintCommand, ReadFailuresRefusalsAndDestinationFailures) {
    const CommandRun missing = run({"low-net", (dir_ / "none.GLF").string()}, prn_.c_str());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Can't open specified file."), std::string::npos);

    // Best Ball refuses a tournament with a Callaway golfer.
    const CommandRun refused = run({"best-ball", fixture("reports_golden.GLF")}, prn_.c_str());
    // A refusal is told apart from a file that can't be read: status 1 here, 2 above. Neither
    // leaves an output file.
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(prn_));

    // The parent directory doesn't exist, so opening the destination fails. The message gives the
    // system's cause first and then the closing line.
    const std::string unwritable = (dir_ / "no-such-dir" / "out.prn").string();
    const CommandRun failed = run({"low-net", fixture("reports_golden.GLF")}, unwritable.c_str());
    EXPECT_EQ(failed.status, PrintFailureStatus);
    EXPECT_NE(failed.err.find("No such file or directory\nCan't print standings.\n"), std::string::npos) << failed.err;
}

TEST_F(PrintCommand, WithoutTheCupsLibraryTheStatusIsFourAndALineFileStillPrints) {
    const std::string glf = fixture("reports_golden.GLF");
    // Held in a named variable so that it lasts to the end of the test and still applies to the
    // file print below.
    const test::MissingLibrary missing(test::CupsLibrary.soname);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"low-net", glf}, std::vector<std::string>{"low-net", glf, "--printer", "office"}}) {
        // With no destination from the environment the job needs CUPS, whether or not a printer is
        // named, so both forms must end in the same status and message.
        const CommandRun r = run(words, nullptr);
        EXPECT_EQ(r.status, LibraryStatus) << r.err;
        EXPECT_TRUE(r.err.starts_with("brambleton print: " + std::string(test::CupsLibrary.message))) << r.err;
    }
    // A file or device takes the line printer's bytes: no CUPS, no PDF.
    const test::MissingLibrary noCairo(test::PdfLibraries[0].soname);
    EXPECT_EQ(run({"low-net", glf}, prn_.c_str()).status, 0);
    EXPECT_FALSE(printed().empty());
}

// --printer is also an option of the windows form, but after the word print it stays among the
// command's own words.
TEST(CommandLine, PrintHandsOnTheRestUntouched) {
    const std::vector<std::string_view> args = {"print", "low-net", "x.GLF", "--printer", "office"};
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(line.action, CommandLine::Action::Print);
    EXPECT_EQ(line.commandArgs, (std::vector<std::string_view>{"low-net", "x.GLF", "--printer", "office"}));
}

}  // namespace
}  // namespace brambleton::app
