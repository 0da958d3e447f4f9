// `brambleton import` and `brambleton export`: what they write, and their
// exit statuses.

#include "app/roster_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_files.h"
#include "command_run.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/roster.h"

namespace brambleton::app {
namespace {

using brambleton::test::readBytes;
namespace fs = std::filesystem;

using testing::Command;
using testing::CommandRun;

// Takes the command as an argument because this file tests two of them through the same runner.
CommandRun run(Command command, const std::vector<std::string>& words) { return testing::runCommand(command, words); }

class RosterCommandTest : public ::testing::Test {
protected:
    // Process number and test name together keep tests apart, even when they run at the same time.
    // The members are initialised in the order they are declared, so dir must stay above the two
    // paths built from it.
    fs::path dir = fs::temp_directory_path() / ("brambleton-roster-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path glf = dir / "open.GLF";
    fs::path csv = dir / "field.csv";
    std::string original;

    void SetUp() override {
        fs::create_directories(dir);
        fs::copy_file(fs::path(BRAMBLETON_FIXTURES) / "two_golfers.GLF", glf);
        // Kept so that tests can prove a refused or dry run left the file unchanged to the byte.
        original = readBytes(glf);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream is closed at the end of the statement, so the command sees the full
    // content. Binary mode keeps the line ends as the test wrote them.
    void writeCsv(std::string_view content) { std::ofstream(csv, std::ios::binary) << content; }
    // Reads the file back from disk, so a test sees what was saved and not what the command held
    // in memory.
    core::Tournament read() {
        core::Tournament t;
        core::FileBoxes boxes;
        EXPECT_TRUE(core::readTournamentFile(glf.string(), t, boxes).ok);
        return t;
    }
};

TEST_F(RosterCommandTest, ImportSavesTheTournamentAndPrintsTheSummary) {
    writeCsv("Name,Handicap,Email\r\nBob Bunker,7,b@x\r\nCara Cole,3,c@x\r\n");
    const CommandRun r = run(runImportCommand, {glf.string(), csv.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Bob Bunker is already in the file and counts as updated, Cara Cole is new and counts as
    // added. A column the import does not know is reported and does not stop it.
    EXPECT_EQ(r.out, "1 golfer added, 1 updated\nColumns ignored: Email.\n");
    EXPECT_EQ(r.err, "");
    const core::Tournament t = read();
    // Golfers are numbered from 1: Bob keeps slot 2 and Cara takes slot 3, the first after the two
    // already there.
    EXPECT_EQ(t.GolferCount, 3);
    EXPECT_EQ(t.GolferHdcp[2], 7);
    EXPECT_EQ(t.GolferName[3], "Cara Cole");
    // Past the golfer count, the header, flights and hole handicaps are as they were.
    EXPECT_EQ(readBytes(glf).substr(1, 200), original.substr(1, 200));
}

TEST_F(RosterCommandTest, ADryRunWritesNothing) {
    writeCsv("Name\nCara Cole\n");
    const CommandRun r = run(runImportCommand, {"--dry-run", glf.string(), csv.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // The summary is the usual one after "Would import:", and the status is 0 as for a real
    // import.
    EXPECT_EQ(r.out, "Would import: 1 golfer added, 0 updated\n");
    EXPECT_EQ(readBytes(glf), original);
}

TEST_F(RosterCommandTest, ARefusedImportLeavesTheFileByteForByte) {
    writeCsv("Name,Flight\nCara Cole,12\nM\xC3\xBCller,1\n");
    const CommandRun r = run(runImportCommand, {glf.string(), csv.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Nothing was imported; the file has these problems:\n"
              "line 2: Flight \"12\" is not a whole number from 0 to 10\n");
    EXPECT_EQ(readBytes(glf), original);
}

TEST_F(RosterCommandTest, FailuresAndUsage) {
    writeCsv("Name\nCara Cole\n");
    // Each err is a fragment that must occur somewhere in the message, since the rest holds paths
    // or usage text. Every failure here has status 2; status 1 is for a roster that was read and
    // refused.
    const struct {
        Command command;
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {runImportCommand, {glf.string(), (dir / "none.csv").string()}, 2, "No such file or directory"},
        {runImportCommand, {(dir / "none.GLF").string(), csv.string()}, 2, "Can't open specified file."},
        {runImportCommand, {glf.string()}, 2, "Usage: brambleton import"},
        {runImportCommand, {glf.string(), csv.string(), "x"}, 2, "unexpected argument"},
        {runImportCommand, {glf.string(), csv.string(), "--output", "x"}, 2, "unknown option --output"},
        {runExportCommand, {}, 2, "Usage: brambleton export"},
        {runExportCommand, {glf.string(), "--output"}, 2, "--output needs a path"},
        {runExportCommand, {(dir / "none.GLF").string()}, 2, "Can't open specified file."},
        {runExportCommand, {glf.string(), "--output", (dir / "no" / "f.csv").string()}, 2, "can't write"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.command, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.front();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // One check after the loop is enough, because any run that changed the file would leave a
    // difference behind.
    EXPECT_EQ(readBytes(glf), original);
}

TEST_F(RosterCommandTest, ExportToStandardOutputOrAFile) {
    // The command must add nothing to what the core exporter returns, whether it writes to
    // standard output or to a file.
    const std::string expected = core::exportRoster(read());
    const CommandRun toOut = run(runExportCommand, {glf.string()});
    EXPECT_EQ(toOut.status, 0) << toOut.err;
    EXPECT_EQ(toOut.out, expected);
    const CommandRun toFile = run(runExportCommand, {glf.string(), "--output=" + csv.string()});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readBytes(csv), expected);
}

// Neither export's --output nor import's roster may be the tournament file
// itself, by its name or through a link: refused, the file unchanged.
TEST_F(RosterCommandTest, TheTournamentFileIsNeverWrittenOverByItsOwnExportOrImported) {
    // The link has the extension of a roster and a different path, so only following it shows that
    // it is the tournament.
    fs::create_symlink(glf, dir / "link.csv");
    for (const fs::path& same : {glf, dir / "link.csv"}) {
        // The two commands risk different things: export would replace the tournament with a
        // roster, import would read the tournament as one. Both must stop with status 2.
        const CommandRun exported = run(runExportCommand, {glf.string(), "--output", same.string()});
        EXPECT_EQ(exported.status, 2) << same;
        EXPECT_EQ(exported.err, "brambleton export: --output is the tournament file itself\n") << same;
        const CommandRun imported = run(runImportCommand, {glf.string(), same.string()});
        EXPECT_EQ(imported.status, 2) << same;
        EXPECT_NE(imported.err.find("the roster is the tournament file itself"), std::string::npos) << imported.err;
        EXPECT_EQ(readBytes(glf), original) << same;
    }
}

}  // namespace
}  // namespace brambleton::app
