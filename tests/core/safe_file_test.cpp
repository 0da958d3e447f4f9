// Saving never destroys the previous file: a fault at any step, a full disk,
// a directory or file that may not be written, or a kill in the middle leave
// the old file byte for byte as it was, with no temporary beside it.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/safe_file.h"
#include "core_test_support.h"
#include "os/unique_fd.h"

namespace brambleton::core::test {
namespace {

using os::UniqueFd;

namespace fs = std::filesystem;
using detail::SaveStep;

// The two texts differ in wording and length, so a file that was cut short or only partly
// overwritten equals neither.
constexpr std::string_view OldContent = "0,\"Old\",\"\"\r\nthe file as it was\r\n";
constexpr std::string_view NewContent = "0,\"New\",\"\"\r\nthe file as it is now\r\n";

// The mask drops the file type and keeps the permission, set-id and sticky bits. A symbolic link
// is followed. EXPECT is used because ASSERT cannot return from a function that has a result; if
// stat fails, the zeroed struct gives mode 0.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

// Runs body as the unprivileged user nobody (root ignores file permissions).
std::string asUnprivileged(const std::function<std::string()>& body) {
    // Any user but root is already bound by file permissions, so the body can run with the ids it
    // has.
    if (::geteuid() != 0) return inChild(body);
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return "SKIP: there is no user nobody to test permissions as";
    // The ids are copied out at once, as getpwnam returns a pointer to storage that a later lookup
    // may overwrite.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return inChild([&]() -> std::string {
        // The order matters: groups first, then the group id, and the user id last, since a
        // process that is no longer root may not change the other two. Setting the real, effective
        // and saved ids leaves no way back to root, so this has to stay inside the child.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) {
            return std::string("SKIP: cannot become nobody: ") + std::strerror(errno);
        }
        return body();
    });
}

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in and
// must end the test itself. The rfind from position 0 is a test for the prefix, and substr(5)
// drops "SKIP:" from the message.
#define SKIP_IF_ASKED(outcome) \
    if ((outcome).rfind("SKIP:", 0) == 0) GTEST_SKIP() << (outcome).substr(5)

// Every test starts with a directory that holds just T.GLF with the old content. The directory is
// declared before target, because members are initialized in that order and target is built from
// it.
class SafeSave : public ::testing::Test {
protected:
    TempDir dir;
    fs::path target = dir / "T.GLF";

    void SetUp() override { writeBytes(target, OldContent); }

    // Checks the content and the directory listing together: a failed save could leave the file
    // intact and still leave its temporary behind.
    void expectOldFileWhole() {
        EXPECT_EQ(readBytes(target), OldContent);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"T.GLF"}) << "no temporary is left";
    }
};

TEST_F(SafeSave, ReplacesTheFileAndKeepsItsMode) {
    ::chmod(target.c_str(), 0640);
    // The target is replaced by a new file, which does not inherit the old one's mode, so the save
    // has to set it. 0640 is neither the 0600 of a private temporary nor the 0644 that the common
    // umask gives.
    const FileResult r = replaceFile(target.string(), NewContent);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readBytes(target), NewContent);
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"T.GLF"});
}

TEST_F(SafeSave, NewFileGetsTheUmaskMode) {
    // The expected modes are 0666 & ~022 = 0644 and 0666 & ~077 = 0600, so a fixed mode would fail
    // in one of the two passes.
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        // The umask belongs to the whole process, so it is put back before the first ASSERT, which
        // could leave the test early.
        const mode_t old = ::umask(mask);
        const fs::path fresh = dir / "NEW.GLF";
        const FileResult r = replaceFile(fresh.string(), NewContent);
        ::umask(old);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(readBytes(fresh), NewContent);
        EXPECT_EQ(modeOf(fresh), 0666u & ~mask);
        // Without this the second pass would replace an existing file and keep its 0644 instead of
        // applying the new mask.
        fs::remove(fresh);
    }
}

TEST_F(SafeSave, LinkStaysALinkAndItsTargetIsReplaced) {
    TempDir other;
    fs::create_symlink("T.GLF", dir / "near.GLF");       // relative, same directory
    fs::create_symlink(target, other / "far.GLF");       // absolute, from elsewhere
    fs::create_symlink("far.GLF", other / "chain.GLF");  // a link to a link
    for (const fs::path& link : {dir / "near.GLF", other / "far.GLF", other / "chain.GLF"}) {
        SCOPED_TRACE(link.string());
        // The old content is put back for each link, or a save that did nothing would pass on what
        // the previous link's save had written.
        writeBytes(target, OldContent);
        const FileResult r = replaceFile(link.string(), NewContent);
        ASSERT_TRUE(r.ok) << r.error;
        // Renaming onto the link's own path would turn the link into a regular file and leave the
        // real target old.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(readBytes(target), NewContent);
    }
    // Both directories are listed, as a temporary could be left beside the link or beside the file
    // it points to. The lists are in byte order, where capitals come before small letters.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"T.GLF", "near.GLF"}));
    EXPECT_EQ(other.names(), (std::vector<std::string>{"chain.GLF", "far.GLF"}));

    // A link to a file that does not exist yet: the file is made where it points.
    fs::create_symlink("LATER.GLF", dir / "later-link.GLF");
    ASSERT_TRUE(replaceFile((dir / "later-link.GLF").string(), NewContent).ok);
    EXPECT_TRUE(fs::is_symlink(dir / "later-link.GLF"));
    EXPECT_EQ(readBytes(dir / "LATER.GLF"), NewContent);
}

TEST_F(SafeSave, RefusesWhatCannotBeReplaced) {
    fs::create_directory(dir / "SUB.GLF");
    // A link to itself can never be resolved, so following links must end in an error instead of
    // going round forever.
    fs::create_symlink("LOOP.GLF", dir / "LOOP.GLF");
    struct Case {
        std::string path;
        const char* error;
    };
    // Most of the texts are the system's own messages for an error number; "Not a regular file" is
    // not one of these. The path below T.GLF uses a file as if it were a directory, and the empty
    // path is refused like a missing file.
    const std::vector<Case> cases = {
        {(dir / "SUB.GLF").string(), "Is a directory"},
        {"/dev/null", "Not a regular file"},
        {(dir / "GONE" / "T.GLF").string(), "No such file or directory"},  // a directory that vanished
        {(target / "T.GLF").string(), "Not a directory"},
        {(dir / "LOOP.GLF").string(), "Too many levels of symbolic links"},
        {"", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileResult r = replaceFile(c.path, NewContent);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_EQ(readBytes(target), OldContent);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"LOOP.GLF", "SUB.GLF", "T.GLF"}));
}

TEST_F(SafeSave, FaultAtAnyStepBeforeTheRenameKeepsTheOldFile) {
    for (const SaveStep step : {SaveStep::ResolvePath, SaveStep::CheckTarget, SaveStep::CreateTemp, SaveStep::Write,
                                SaveStep::Chmod, SaveStep::Sync, SaveStep::Close, SaveStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The hook is asked at each step: 0 lets the save go on, an error number makes that step
        // fail. EIO comes back as the text "Input/output error".
        const FileResult r =
            detail::replaceFile(target.string(), NewContent, [step](SaveStep now) { return now == step ? EIO : 0; });
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "Input/output error");
        expectOldFileWhole();
    }
}

// Once the rename is done the new content is in place and stays there, although the result is a
// failure. A result that is not ok therefore does not prove that the old file is still there.
TEST_F(SafeSave, FaultAfterTheRenameIsReported) {
    const FileResult r = detail::replaceFile(target.string(), NewContent,
                                             [](SaveStep now) { return now == SaveStep::SyncDir ? EIO : 0; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Input/output error");
    EXPECT_EQ(readBytes(target), NewContent);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"T.GLF"});
}

// Saves NewContent over target in a child process that is killed at `step`.
void saveKilledAt(const fs::path& target, SaveStep step) {
    // The save runs in a forked child so that the kill does not end the test program. SIGKILL
    // cannot be caught, so no destructor or cleanup runs and the disk stays as the save had it at
    // that step.
    const pid_t pid = ::fork();
    if (pid == 0) {
        (void)detail::replaceFile(target.string(), NewContent, [step](SaveStep now) {
            if (now == step) ::raise(SIGKILL);
            return 0;
        });
        ::_exit(0);
    }
    int status = 0;
    // If the step is never reached, the child ends with _exit(0) and the check of the signal
    // fails, so a kill that did not happen cannot pass unnoticed. These ASSERTs return from this
    // helper only; the calling test goes on.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SafeSave, KillDuringTheWriteKeepsTheOldFile) {
    // By the Sync step the new content has been written, but to the temporary; the target is not
    // touched until the rename.
    saveKilledAt(target, SaveStep::Sync);
    EXPECT_EQ(readBytes(target), OldContent);
}

// Sets a file's modification time to `seconds` from now.
void setAge(const fs::path& p, int seconds) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The two entries are the access and the modification time, set alike. Negative seconds lie in
    // the past: -60 makes a file a minute old.
    const std::array<timespec, 2> times = {timespec{now.tv_sec + seconds, 0}, timespec{now.tv_sec + seconds, 0}};
    // With AT_SYMLINK_NOFOLLOW a link's own time would be set, not that of the file it points to.
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0) << p;
}

TEST_F(SafeSave, KilledSavesLeaveTemporariesThatTheNextSaveRemoves) {
    // A save killed before its rename leaves its temporary behind.
    saveKilledAt(target, SaveStep::Rename);
    const std::vector<std::string> left = dir.names();
    // Must hold before front() is used. The listing is in byte order, where the dot of the hidden
    // temporary comes before the T of T.GLF, so the first name is the leftover.
    ASSERT_EQ(left.size(), 2u);
    const fs::path killed = dir / left.front();
    // Makes sure that the aged and later missing file is really a temporary, and that the name
    // pattern fits the names a save creates.
    ASSERT_TRUE(detail::isTemporaryName(killed.filename().string(), "T.GLF")) << killed;
    // The kill happened a moment ago, so the leftover is aged to be clearly older than the next
    // save; a newer one would be taken for a save still running.
    setAge(killed, -60);

    // Beside it: what is not a leftover of this file's saves, or is newer
    // than the save that looks (a save running beside it), stays.
    struct Kept {
        const char* name;
        int age;
    };
    const Kept kept[] = {
        {".T.GLF.aB3dE9", 60},       // changed after the save began
        {".T.GLF.aB3dE", -60},       // five letters
        {".T.GLF.aB3-E9", -60},      // not a letter or digit
        {".OTHER.GLF.aB3dE9", -60},  // another file's
        {"T.GLF.aB3dE9", -60},       // not hidden
    };
    for (const Kept& k : kept) {
        writeBytes(dir / k.name, "x");
        // Set after writing, because writing the file sets its modification time to now.
        setAge(dir / k.name, k.age);
    }
    // Both its name, with six letters and digits, and its age fit a leftover; it stays because it
    // is a directory.
    fs::create_directory(dir / ".T.GLF.Dir123");
    setAge(dir / ".T.GLF.Dir123", -60);

    const FileResult r = replaceFile(target.string(), NewContent);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_EQ(readBytes(target), NewContent);
    // Seven names: the five kept files, the directory and the target. Only the killed save's
    // temporary is gone, and the new save left none of its own.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{".OTHER.GLF.aB3dE9", ".T.GLF.Dir123", ".T.GLF.aB3-E9",
                                                     ".T.GLF.aB3dE", ".T.GLF.aB3dE9", "T.GLF", "T.GLF.aB3dE9"}));
}

TEST(SafeSaveNames, TemporaryNamesOfAFile) {
    // The pattern is a dot, the file's name, another dot and six letters or digits. A file that is
    // itself hidden, such as .x, therefore gets two dots in front.
    EXPECT_TRUE(detail::isTemporaryName(".T.GLF.Ab12Cd", "T.GLF"));
    EXPECT_TRUE(detail::isTemporaryName("..x.000000", ".x"));
    // Each name breaks one rule: five characters, seven, no dot before them, no leading dot, a
    // blank among them, the wrong case, and nothing at all.
    for (const char* other :
         {".T.GLF.Ab12C", ".T.GLF.Ab12Cde", ".T.GLFxAb12Cd", "xT.GLF.Ab12Cd", ".T.GLF.Ab 2Cd", ".t.glf.Ab12Cd", ""}) {
        EXPECT_FALSE(detail::isTemporaryName(other, "T.GLF")) << other;
    }
}

TEST_F(SafeSave, CreateFileNeverReplacesAnotherFile) {
    fs::create_symlink("NOWHERE.GLF", dir / "DANGLING.GLF");
    // A dangling link counts as taken: the name exists even though nothing is behind it. Following
    // it would create NOWHERE.GLF, which is checked below.
    for (const fs::path& taken : {target, dir / "DANGLING.GLF"}) {
        SCOPED_TRACE(taken.string());
        const FileResult r = createFile(taken.string(), NewContent);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "File exists");
    }
    EXPECT_EQ(readBytes(target), OldContent);
    EXPECT_FALSE(fs::exists(dir / "NOWHERE.GLF"));

    // A file that appears while the new one is written is not replaced either.
    const fs::path fresh = dir / "NEW.GLF";
    // The hook creates the file just before the new one gets its name, after any earlier look at
    // the path. The last step itself must therefore refuse an existing name, which a plain rename
    // would replace.
    const FileResult raced = detail::createFile(fresh.string(), NewContent, [&](SaveStep now) {
        if (now == SaveStep::Rename) writeBytes(fresh, OldContent);
        return 0;
    });
    EXPECT_FALSE(raced.ok);
    EXPECT_EQ(raced.error, "File exists");
    EXPECT_EQ(readBytes(fresh), OldContent);
    // Clears the name, so that the next call shows the success case on the same path.
    fs::remove(fresh);

    const FileResult made = createFile(fresh.string(), NewContent);
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(readBytes(fresh), NewContent);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"DANGLING.GLF", "NEW.GLF", "T.GLF"}));
}

TEST(SafeSaveDevice, WritingToAFullDeviceFails) {
    // On Linux /dev/full answers writes with "no space left", so the error can be had without
    // filling a disk.
    const UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    if (!full.valid()) GTEST_SKIP() << "/dev/full is not available";
    // writeAll returns an error number, 0 for success; with nothing to write it succeeds even on
    // the full device.
    EXPECT_EQ(detail::writeAll(full.get(), NewContent), ENOSPC);
    EXPECT_EQ(detail::writeAll(full.get(), ""), 0);
}

// A small tmpfs in a private mount namespace, filled up before the save.
TEST_F(SafeSave, FullDiskKeepsTheOldFile) {
    // Namespaces and mounts change the process that asks for them, so all of this happens in the
    // child. It hands its findings back as one string, which the parent then checks.
    const std::string outcome = inChild([this]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) {
            // The ids are read before the new user namespace is entered, because inside it they
            // are unmapped until the map files are written.
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return std::string("SKIP: no mount namespace: ") + std::strerror(errno);
            // An unprivileged process has to give up setgroups before the kernel accepts its
            // gid_map. Each map line makes id 0 inside stand for the caller's own id outside, for
            // a range of 1: user 1000 writes "0 1000 1".
            writeBytes("/proc/self/setgroups", "deny");
            writeBytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            writeBytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        // Making the whole mount tree private first keeps the tmpfs from spreading to the mount
        // namespace of the parent.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=16k") != 0) {
            return std::string("SKIP: cannot mount a tmpfs: ") + std::strerror(errno);
        }
        // The tmpfs now covers the directory and hides the file from SetUp, so the old content is
        // written again on the small disk.
        writeBytes(target, OldContent);
        {
            const UniqueFd fill(::open((dir / "FILL").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            const std::string block(4096, 'x');
            // With 4 KiB pages the 16k hold four: one goes to T.GLF and three to FILL, after which
            // writeAll fails and ends the loop. An empty body is enough, as the call in the
            // condition does the writing.
            while (detail::writeAll(fill.get(), block) == 0) {
            }
        }
        const FileResult r = replaceFile(target.string(), std::string(64 * 1024, 'n'));
        std::string report = r.ok ? "saved" : r.error;
        report += readBytes(target) == OldContent ? "; old file whole" : "; old file damaged";
        // Listing every name would reveal a temporary that the failed save left behind.
        for (const std::string& name : dir.names()) report += "; " + name;
        return report;
    });
    SKIP_IF_ASKED(outcome);
    EXPECT_EQ(outcome, "No space left on device; old file whole; FILL; T.GLF");
}

class SafeSaveUnprivileged : public ::testing::Test {
protected:
    // Under /tmp so that the unprivileged user can reach it.
    TempDir dir{"/tmp"};
    fs::path target = dir / "T.GLF";

    // The result is "saved", the error text of the save, or a SKIP: message from asUnprivileged,
    // so the tests pass it to SKIP_IF_ASKED before comparing it.
    std::string saveAsNobody() {
        return asUnprivileged([this] {
            const FileResult r = replaceFile(target.string(), NewContent);
            return r.ok ? std::string("saved") : r.error;
        });
    }
};

TEST_F(SafeSaveUnprivileged, ReadOnlyDirectory) {
    writeBytes(target, OldContent);
    ::chmod(target.c_str(), 0666);  // the file itself may be written
    ::chmod(dir.path().c_str(), 0555);
    // Mode 0555 lets nobody look into the directory but not create a temporary there, and the save
    // fails even though T.GLF itself is writable. The directory gets its mode back before the skip
    // check, which may leave the test early.
    const std::string outcome = saveAsNobody();
    ::chmod(dir.path().c_str(), 0700);
    SKIP_IF_ASKED(outcome);
    EXPECT_EQ(outcome, "Permission denied");
    EXPECT_EQ(readBytes(target), OldContent);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"T.GLF"});
}

TEST_F(SafeSaveUnprivileged, WriteProtectedFile) {
    writeBytes(target, OldContent);
    ::chmod(target.c_str(), 0444);
    ::chmod(dir.path().c_str(), 0777);  // the directory may be written: rename alone would replace the file
    // A rename needs write permission on the directory, not on the file it replaces, so the save
    // has to check the target's own permission to refuse here.
    const std::string outcome = saveAsNobody();
    SKIP_IF_ASKED(outcome);
    EXPECT_EQ(outcome, "Permission denied");
    EXPECT_EQ(readBytes(target), OldContent);
    EXPECT_EQ(modeOf(target), 0444u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"T.GLF"});
}

TEST_F(SafeSaveUnprivileged, WritableFileInAWritableDirectory) {
    writeBytes(target, OldContent);
    ::chmod(target.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0777);
    const std::string outcome = saveAsNobody();
    SKIP_IF_ASKED(outcome);
    EXPECT_EQ(outcome, "saved");
    EXPECT_EQ(readBytes(target), NewContent);
    // The mode is that of the old file, although a common umask such as 022 would have cut a new
    // file down to 0644.
    EXPECT_EQ(modeOf(target), 0666u);
}

}  // namespace
}  // namespace brambleton::core::test
