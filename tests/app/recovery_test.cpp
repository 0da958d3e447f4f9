// Where and how unsaved changes are kept when a run ends without File > Exit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../test_files.h"
#include "app/recovery.h"
#include "core/file_boxes.h"

namespace brambleton::app {
namespace {

using brambleton::test::readBytes;
namespace fs = std::filesystem;

TEST(Recovery, ThePathSitsBesideTheFileAndNeverOnIt) {
    struct Case {
        const char* fileName;
        const char* filePath;
        const char* expected;
    };
    // The suffix goes in front of the last extension, so "a.b.GLF" keeps its "a.b", and the
    // extension keeps its case. A name without one gets .GLF. "Untitled" is put in capitals, an
    // empty path becomes "./", and a path already ending in a slash gets no second one.
    const std::vector<Case> cases = {
        {"SPRING.GLF", "/data/golf", "/data/golf/SPRING-recovered.GLF"},
        {"spring.glf", "/data/golf/", "/data/golf/spring-recovered.glf"},
        {"Untitled", "", "./UNTITLED-recovered.GLF"},
        {"club", "/x", "/x/club-recovered.GLF"},
        {"a.b.GLF", "/x", "/x/a.b-recovered.GLF"},
    };
    for (const Case& c : cases) {
        core::RunningState S;
        S.FileName = c.fileName;
        S.FilePath = c.filePath;
        EXPECT_EQ(recoveryPath(S), c.expected) << c.fileName;
    }
}

TEST(Recovery, OnlyUnsavedChangesAreKept) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array, and dir can
    // be taken from it only after the call.
    char pattern[] = "/tmp/brambleton-recovery-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    core::Tournament T;
    // Golfers are numbered from 1, so the first name goes in element 1.
    T.GolferCount = 1;
    T.GolferName[1] = "Ann";
    core::RunningState S;
    S.FileName = "SPRING.GLF";
    S.FilePath = dir.string();
    core::FileBoxes boxes;

    S.DataChanged = false;
    // With nothing changed the call writes no file and says so by an empty path.
    EXPECT_TRUE(keepUnsavedChanges(T, S, boxes).path.empty());
    EXPECT_FALSE(fs::exists(dir / "SPRING-recovered.GLF"));

    S.DataChanged = true;
    const KeptChanges kept = keepUnsavedChanges(T, S, boxes);
    EXPECT_EQ(kept.path, (dir / "SPRING-recovered.GLF").string());
    EXPECT_EQ(kept.error, "");
    EXPECT_EQ(readBytes(kept.path), core::formatTournament(T));
    // The tournament's own file is not written, even though it does not exist yet and its name is
    // free.
    EXPECT_FALSE(fs::exists(dir / "SPRING.GLF"));

    // With no other place to go, a directory that cannot be written fails.
    S.FilePath = (dir / "missing").string();
    EXPECT_FALSE(keepUnsavedChanges(T, S, boxes, "").error.empty());
    fs::remove_all(dir);
}

// One golfer, unsaved changes and a fresh directory for each test, so the recovery names start out
// free.
class RecoveryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brambleton-recovery-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        T.GolferCount = 1;
        T.GolferName[1] = "Ann";
        S.FileName = "SPRING.GLF";
        S.FilePath = dir.string();
        S.DataChanged = true;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    core::Tournament T;
    core::RunningState S;
    core::FileBoxes boxes;
};

TEST_F(RecoveryFiles, AnEarlierRecoveryFileIsNeverReplaced) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before anything is kept.
    std::ofstream(dir / "SPRING-recovered.GLF") << "first hang-up";
    // The link points at nothing, so fs::exists would call it absent, yet its name is taken. The
    // first free name is therefore number 3, and once that is written the second pass gets number
    // 4.
    fs::create_symlink("nowhere", dir / "SPRING-recovered-2.GLF");
    const std::string state = (dir / "state").string();
    for (const char* expected : {"SPRING-recovered-3.GLF", "SPRING-recovered-4.GLF"}) {
        const KeptChanges kept = keepUnsavedChanges(T, S, boxes, state);
        EXPECT_EQ(kept.path, (dir / expected).string());
        EXPECT_EQ(kept.error, "");
        EXPECT_EQ(readBytes(kept.path), core::formatTournament(T));
        EXPECT_EQ(keptChangesMessage(kept), "brambleton: unsaved changes were kept in " + kept.path);
    }
    EXPECT_EQ(readBytes(dir / "SPRING-recovered.GLF"), "first hang-up");
    EXPECT_TRUE(fs::is_symlink(dir / "SPRING-recovered-2.GLF"));
    // While the tournament's own directory takes the file, the state directory is not even
    // created.
    EXPECT_FALSE(fs::exists(dir / "state"));
}

TEST_F(RecoveryFiles, ADirectoryThatCannotBeWrittenSendsThemToTheStateDirectory) {
    std::ofstream(dir / "plain-file") << "x";
    // None of these four levels exists yet, so keeping the changes has to create the whole chain.
    const fs::path state = dir / "home" / ".local" / "state" / "brambleton";
    // A missing directory and a plain file in a directory's place both fail for root as well,
    // which a directory with its write permission removed would not.
    for (const fs::path& unwritable : {dir / "missing", dir / "plain-file"}) {
        SCOPED_TRACE(unwritable.string());
        S.FilePath = unwritable.string();
        const KeptChanges kept = keepUnsavedChanges(T, S, boxes, state.string());
        EXPECT_EQ(kept.error, "");
        EXPECT_EQ(kept.besideDir, unwritable.string());
        EXPECT_FALSE(kept.besideError.empty());
        EXPECT_EQ(fs::path(kept.path).parent_path(), state);
        EXPECT_EQ(readBytes(kept.path), core::formatTournament(T));
        EXPECT_EQ(keptChangesMessage(kept), "brambleton: unsaved changes were kept in " + kept.path + " (" +
                                                unwritable.string() + " could not be written: " + kept.besideError +
                                                ")");
    }
    // The second one took the next name; the state directory is the user's alone.
    EXPECT_TRUE(fs::exists(state / "SPRING-recovered.GLF"));
    EXPECT_TRUE(fs::exists(state / "SPRING-recovered-2.GLF"));
    // The comparison is exact: read, write and search for the owner and nothing for group or
    // others.
    EXPECT_EQ(fs::status(state).permissions(), fs::perms::owner_all);

    // Neither place can be written: both reasons are told.
    const KeptChanges lost = keepUnsavedChanges(T, S, boxes, (dir / "plain-file" / "state").string());
    EXPECT_FALSE(lost.error.empty());
    EXPECT_EQ(keptChangesMessage(lost), "brambleton: unsaved changes could not be kept in " + lost.path + ": " +
                                            lost.error + " (" + S.FilePath +
                                            " could not be written: " + lost.besideError + ")");
}

TEST(Recovery, NamesAndTheStateDirectory) {
    // Number 1 is left out of the name, and from 2 on the number follows the suffix.
    core::RunningState S;
    S.FileName = "SPRING.GLF";
    EXPECT_EQ(recoveryName(S, 1), "SPRING-recovered.GLF");
    EXPECT_EQ(recoveryName(S, 2), "SPRING-recovered-2.GLF");
    S.FileName = "Untitled";
    EXPECT_EQ(recoveryName(S, 12), "UNTITLED-recovered-12.GLF");

    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty variable counts as unset. With no usable home either, the result is empty, the
    // value that keepUnsavedChanges is given above when it has no second place to go.
    const Case cases[] = {
        {"/xdg/state", "/home/ann", "/xdg/state/brambleton"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/brambleton"},  // only an absolute one counts
        {"", "/home/ann/", "/home/ann/.local/state/brambleton"},
        {nullptr, "/home/ann", "/home/ann/.local/state/brambleton"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stateDirectory(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "null") << " " << (c.home ? c.home : "null");
    }
}

}  // namespace
}  // namespace brambleton::app
