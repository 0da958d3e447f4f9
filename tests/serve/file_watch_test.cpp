// Waiting for a followed file: inotify and the polling fallback each see a
// safe save, and inotify wakes for the file's own name only.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "os/unique_fd.h"
#include "serve/file_watch.h"

namespace brambleton::serve {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brambleton-watch-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "CUP.GLF").string();
        safeSave("CUP.GLF", "first");
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        stopRead_ = os::UniqueFd(ends[0]);
        stopWrite_ = os::UniqueFd(ends[1]);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A new file written beside the name and renamed onto it, as the program saves.
    void safeSave(const std::string& name, const std::string& content) {
        const fs::path temporary = dir_ / ("." + name + ".new");
        std::ofstream(temporary, std::ios::binary) << content;
        fs::rename(temporary, dir_ / name);
    }
    void stop() { ASSERT_EQ(::write(stopWrite_.get(), "x", 1), 1); }

    fs::path dir_;
    std::string path_;
    os::UniqueFd stopRead_, stopWrite_;
};

TEST_F(FileWatchTest, BothWaysSeeASafeSave) {
    struct Case {
        FileWatch::Mode mode;
        std::chrono::milliseconds pollEvery;  // inotify must not need it: an hour
    };
    for (const Case c : {Case{FileWatch::Mode::Notify, 3600s}, Case{FileWatch::Mode::Poll, 20ms}}) {
        FileWatch watch(path_, c.mode, c.pollEvery);
        ASSERT_EQ(watch.mode(), c.mode);
        auto woke = std::async(std::launch::async, [&] { return watch.wait(stopRead_.get()); });
        safeSave("CUP.GLF", "second");
        ASSERT_EQ(woke.wait_for(10s), std::future_status::ready) << "a safe save went unseen";
        EXPECT_TRUE(woke.get());
    }
}

TEST_F(FileWatchTest, InotifyWakesForTheFilesOwnNameOnlyAndStopsWhenTold) {
    FileWatch watch(path_, FileWatch::Mode::Notify, 3600s);
    ASSERT_EQ(watch.mode(), FileWatch::Mode::Notify);
    safeSave("OTHER.GLF", "another tournament");
    stop();
    EXPECT_FALSE(watch.wait(stopRead_.get()));
}

TEST_F(FileWatchTest, ASymbolicLinkIsPolled) {
    const fs::path link = dir_ / "LINK.GLF";
    fs::create_symlink(path_, link);
    const FileWatch watch(link.string());
    EXPECT_EQ(watch.mode(), FileWatch::Mode::Poll);
}

}  // namespace
}  // namespace brambleton::serve
