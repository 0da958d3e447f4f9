// Where and how unsaved changes are kept when a run ends without File > Exit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/recovery.h"
#include "core/file_boxes.h"

namespace brambleton::app {
namespace {

namespace fs = std::filesystem;

TEST(Recovery, ThePathSitsBesideTheFileAndNeverOnIt) {
    struct Case {
        const char* fileName;
        const char* filePath;
        const char* expected;
    };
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
    char pattern[] = "/tmp/brambleton-recovery-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    core::Tournament T;
    T.GolferCount = 1;
    T.GolferName[1] = "Ann";
    core::RunningState S;
    S.FileName = "SPRING.GLF";
    S.FilePath = dir.string();
    core::FileBoxes boxes;

    S.DataChanged = false;
    EXPECT_TRUE(keepUnsavedChanges(T, S, boxes).path.empty());
    EXPECT_FALSE(fs::exists(dir / "SPRING-recovered.GLF"));

    S.DataChanged = true;
    const KeptChanges kept = keepUnsavedChanges(T, S, boxes);
    EXPECT_EQ(kept.path, (dir / "SPRING-recovered.GLF").string());
    EXPECT_EQ(kept.error, "");
    std::ifstream in(kept.path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content, core::formatTournament(T));
    EXPECT_FALSE(fs::exists(dir / "SPRING.GLF"));

    S.FilePath = (dir / "missing").string();
    EXPECT_FALSE(keepUnsavedChanges(T, S, boxes).error.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace brambleton::app
