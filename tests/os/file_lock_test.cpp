// The tournament-file lock (who else has the file open) and the file stamp
// (has the file changed since it was read).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../temp_dir.h"
#include "os/file_lock.h"
#include "os/file_stamp.h"

namespace brambleton::os {
namespace {

namespace fs = std::filesystem;

// A temporary directory with small files made on request.
class LockDir : public brambleton::test::TempDir {
public:
    [[nodiscard]] std::string file(const std::string& name, const std::string& content = "1,\"T\"\r\n") const {
        const fs::path p = path() / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
};

TEST(FileLock, AnotherHolderIsSeenUntilItReleases) {
    LockDir dir;
    const std::string path = dir.file("A.GLF");
    FileLock mine = FileLock::take(path);
    ASSERT_TRUE(mine.held());
    EXPECT_EQ(mine.otherHolder(path), std::nullopt) << "a lock never counts against itself";

    FileLock other = FileLock::take(path);
    ASSERT_TRUE(other.held()) << "a second program may still open the file";
    EXPECT_EQ(mine.otherHolder(path), ::getpid());
    EXPECT_EQ(other.otherHolder(path), ::getpid());
    EXPECT_EQ(FileLock{}.otherHolder(path), ::getpid());

    other.release();
    EXPECT_EQ(mine.otherHolder(path), std::nullopt);
    mine.release();
    EXPECT_EQ(FileLock{}.otherHolder(path), std::nullopt);
}

// The process id is the holder's own, and the lock goes with its process.
TEST(FileLock, TheHoldersProcessIdAndItsEnd) {
    LockDir dir;
    const std::string path = dir.file("B.GLF");
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileLock held = FileLock::take(path);
        char c = held.held() ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(2);
        if (::read(done[0], &c, 1) < 0) ::_exit(3);  // until the parent has looked
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(FileLock{}.otherHolder(path), child);
    // A file that is only readable is guarded as well.
    ::chmod(path.c_str(), 0444);
    const FileLock readOnly = FileLock::take(path);
    EXPECT_TRUE(readOnly.held());
    EXPECT_EQ(readOnly.otherHolder(path), child);
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileLock{}.otherHolder(path), ::getpid()) << "only the read-only lock is left";
    for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// A lock is on the file, not on its name: a new file put in its place is
// not locked until the lock is taken again.
TEST(FileLock, ANewFileInThePlaceOfTheOldIsAnotherFile) {
    LockDir dir;
    const std::string path = dir.file("C.GLF");
    const FileLock other = FileLock::take(path);
    const std::string replacement = dir.file(".C.tmp", "new");
    fs::rename(replacement, path);
    EXPECT_EQ(FileLock{}.otherHolder(path), std::nullopt);
}

TEST(FileLock, WhatIsNotARegularFileIsNotGuarded) {
    LockDir dir;
    const std::string fifo = (dir.path() / "pipe.GLF").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, dir.path().string(), (dir.path() / "missing.GLF").string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileLock::take(path).held());  // and never blocks on the FIFO
        EXPECT_EQ(FileLock{}.otherHolder(path), std::nullopt);
        EXPECT_EQ(stampFile(path), std::nullopt);
    }
}

TEST(FileStamp, ChangesWithContentSizeOrTime) {
    LockDir dir;
    const std::string path = dir.file("D.GLF", "abc");
    const std::optional<FileStamp> first = stampFile(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 3U);
    EXPECT_EQ(stampFile(path), first);

    // Same size, same time: the content alone tells.
    (void)dir.file("D.GLF", "abd");
    struct timespec times[2] = {first->modified, first->modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_NE(stampFile(path), first);

    // Same content, another time.
    (void)dir.file("D.GLF", "abc");
    struct timespec later[2] = {first->modified, first->modified};
    later[1].tv_sec += 10;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    EXPECT_NE(stampFile(path), first);
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(stampFile(path), first);
}

}  // namespace
}  // namespace brambleton::os
