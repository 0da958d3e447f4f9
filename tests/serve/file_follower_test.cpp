// Following a tournament file: a changed file is read again, a safe save's
// rename is seen, and a file that cannot be read keeps the last good standings.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../reports/report_fixtures.h"
#include "core/glf_file.h"
#include "serve/file_follower.h"

namespace brambleton::serve {
namespace {

namespace fs = std::filesystem;

// Runs a FileFollower against a real file in a temporary directory. Each test puts a file in place
// with save or write, calls look, and compares the snapshot it gets with what was just written. A
// null result from look means nothing has changed since the call before, so the order of saves and
// looks is what each test is about.
class FileFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("brambleton-follow-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "CUP.GLF").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the file the way the safe save does: a new file renamed into place.
    void save(const std::string& name) {
        core::Tournament t = reports::testing::makeTournament({{"Ann Archer"}});
        t.TournamentName = name;
        write(core::formatTournament(t));
    }
    void write(const std::string& content) {
        // The new file lies in the target's own directory, so the rename stays within one file
        // system and replaces the name in one step.
        const std::string temporary = (dir_ / ".CUP.GLF.new").string();
        // The stream lives only for this statement, so the content is flushed and the file closed
        // before the rename.
        std::ofstream(temporary, std::ios::binary) << content;
        fs::rename(temporary, path_);
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(FileFollowerTest, ReadsAgainOnlyWhenTheFileChanged) {
    save("Spring Open");
    FileFollower follower(path_);
    const auto first = follower.look();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->version, 1U);
    EXPECT_EQ(first->tournament.TournamentName, "Spring Open");
    EXPECT_TRUE(follower.readOnce());
    EXPECT_EQ(follower.look(), nullptr);

    save("Autumn Cup");  // same size, another file under the name
    const auto second = follower.look();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->version, 2U);
    EXPECT_EQ(second->tournament.TournamentName, "Autumn Cup");
    EXPECT_EQ(second->readFailure, "");
}

TEST_F(FileFollowerTest, AFileThatCannotBeReadKeepsTheLastGoodStandingsAndSaysWhy) {
    save("Spring Open");
    FileFollower follower(path_);
    ASSERT_NE(follower.look(), nullptr);

    // This file can be opened, so the failure has to come from its content.
    write("\"Spring Open\"\r\n\"not a number\"\r\n");
    const auto damaged = follower.look();
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->tournament.TournamentName, "Spring Open");
    EXPECT_TRUE(damaged->readFailure.starts_with("Can't open specified file.\r\r")) << damaged->readFailure;
    EXPECT_NE(damaged->indexPage().find("class=\"failure\""), std::string::npos);

    fs::remove(path_);
    const auto gone = follower.look();
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->tournament.TournamentName, "Spring Open");
    EXPECT_NE(gone->readFailure.find("No such file or directory"), std::string::npos) << gone->readFailure;

    save("Spring Open, day 2");
    const auto back = follower.look();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->tournament.TournamentName, "Spring Open, day 2");
    EXPECT_EQ(back->readFailure, "");
    // Snapshots that report a failure take a version too: 1 for the first read, 2 damaged, 3 gone,
    // 4 back.
    EXPECT_EQ(back->version, 4U);
}

TEST_F(FileFollowerTest, AFileUnreadableFromTheStartHasNoStandings) {
    // Nothing was saved at path_, yet the first look gives a snapshot rather than null.
    FileFollower follower(path_);
    const auto snapshot = follower.look();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_FALSE(follower.readOnce());
    EXPECT_FALSE(follower.failure().empty());
}

}  // namespace
}  // namespace brambleton::serve
