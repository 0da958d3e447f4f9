// Printer destinations: a file appended to, the spooler fed on its standard
// input (a stand-in `lp` on PATH records what it was given).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "../temp_dir.h"
#include "os/cups_printer.h"
#include "os/printer.h"

namespace brambleton::os {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using brambleton::test::TempDir;

// A job as the report window sends it: margin command, text with CR LF and a
// form feed, and a NUL byte to show nothing stops at one.
const std::string job = "\x1bl\x04\r\n\r\nSpring Open\r\nLow Net\r\n---\r\n A\0B\r\n\f\x1bl\x00"s;

TEST(FilePrinter, AppendsEachJobToTheFile) {
    TempDir dir;
    const fs::path target = dir.path() / "printer.out";
    FilePrinter printer(target.string());
    EXPECT_EQ(printer.send(job), std::nullopt);
    EXPECT_EQ(printer.send("second\f"), std::nullopt);
    EXPECT_EQ(readFile(target), job + "second\f");
}

TEST(FilePrinter, KeepsWhatTheFileAlreadyHeld) {
    TempDir dir;
    const fs::path target = dir.path() / "lp0";
    std::ofstream(target, std::ios::binary) << "earlier job";
    FilePrinter printer(target.string());
    EXPECT_EQ(printer.send("\f"), std::nullopt);
    EXPECT_EQ(readFile(target), "earlier job\f");
}

TEST(FilePrinter, FailuresGiveTheSystemsText) {
    TempDir dir;
    struct Case {
        fs::path path;
        int error;
    };
    // A FIFO that nobody reads fails at once rather than waiting for a reader.
    const fs::path fifo = dir.path() / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {
        {dir.path() / "missing" / "printer.out", ENOENT},
        {dir.path(), EISDIR},
        {"/dev/full", ENOSPC},
        {fifo, ENXIO},
    };
    for (const auto& c : cases) {
        FilePrinter printer(c.path.string());
        EXPECT_EQ(printer.send(job), std::optional<std::string>(std::strerror(c.error))) << c.path;
    }
}

extern "C" void noteSignal(int /*sig*/) {}

// A FIFO whose reader stops reading holds a large job up: the reader going
// away fails the job (never a SIGPIPE), and so does a signal arriving while
// the job waits, even one whose handler asks for restarted calls.
TEST(FilePrinter, AFifoThatStopsReadingFailsTheJob) {
    TempDir dir;
    const fs::path fifo = dir.path() / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big(std::size_t{1} << 20, 'x');
    FilePrinter printer(fifo.string());
    {
        int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        std::thread goes([&reader] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::close(reader);
        });
        EXPECT_EQ(printer.send(big), std::optional<std::string>(std::strerror(EPIPE)));
        goes.join();
    }
    {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        struct sigaction action {};
        struct sigaction previous {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGALRM, &action, &previous);
        itimerval once{};
        once.it_value.tv_usec = 200 * 1000;
        ::setitimer(ITIMER_REAL, &once, nullptr);
        EXPECT_EQ(printer.send(big), std::optional<std::string>(std::strerror(EINTR)));
        ::sigaction(SIGALRM, &previous, nullptr);
        ::close(reader);
    }
}

// Puts a stand-in spooler first on PATH for the length of a test.
class FakeSpooler : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? std::optional<std::string>(path) : std::nullopt;
        ::setenv("PATH", (bin_.path().string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        if (savedPath_) {
            ::setenv("PATH", savedPath_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }
    void writeLp(const std::string& body) {
        const fs::path lp = bin_.path() / "lp";
        std::ofstream(lp) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(lp, fs::perms::owner_all);
    }
    [[nodiscard]] fs::path out(const char* name) const { return work_.path() / name; }
    [[nodiscard]] std::string recorded() const { return work_.path().string(); }
    void onlyEmptyPath() { ::setenv("PATH", work_.path().c_str(), 1); }

private:
    TempDir bin_;
    TempDir work_;
    std::optional<std::string> savedPath_;
};

TEST_F(FakeSpooler, FeedsTheJobUnchangedToLpORaw) {
    writeLp("printf '%s\\n' \"$@\" > '" + recorded() +
            "/args'\n"
            "cat > '" +
            recorded() +
            "/job'\n"
            "echo 'request id is fake-1 (1 file(s))'");
    SpoolerPrinter printer;
    EXPECT_EQ(printer.send(job), std::nullopt);
    EXPECT_EQ(readFile(out("job")), job);
    EXPECT_EQ(readFile(out("args")), "-o\nraw\n");
}

// Larger than a pipe holds, while the spooler also writes on standard error:
// neither side may wait for the other.
TEST_F(FakeSpooler, LargeJobWhileTheSpoolerTalks) {
    writeLp(
        "i=0; while [ $i -lt 2000 ]; do echo 'warming up the printer' >&2; i=$((i+1)); done\n"
        "cat > '" +
        recorded() + "/job'");
    std::string big;
    for (int i = 0; i < 20000; ++i) {
        big += "Golfer " + std::to_string(i) + "                                      72\r\n";
    }
    SpoolerPrinter printer;
    EXPECT_EQ(printer.send(big), std::nullopt);
    EXPECT_EQ(readFile(out("job")), big);
}

TEST_F(FakeSpooler, FailuresGiveTheSpoolersText) {
    struct Case {
        std::string script;
        std::string expected;
    };
    const Case cases[] = {
        {"cat >/dev/null; echo 'lp: The printer or class does not exist.' >&2; exit 1",
         "lp: The printer or class does not exist."},
        {"cat >/dev/null; printf '\\n  lp: Error - Scheduler Not Responding.\\n\\n' >&2; exit 1",
         "lp: Error - Scheduler Not Responding."},
        {"cat >/dev/null; exit 3", "lp: exit status 3"},
        {"kill -9 $$", "lp: Killed"},
    };
    for (const auto& c : cases) {
        writeLp(c.script);
        SpoolerPrinter printer;
        EXPECT_EQ(printer.send(job), std::optional<std::string>(c.expected)) << c.script;
    }
}

// A spooler that quits without reading must not take the program down with
// SIGPIPE, and the job counts as not printed.
TEST_F(FakeSpooler, SpoolerThatStopsReadingIsAFailure) {
    writeLp("exit 0");
    SpoolerPrinter printer;
    const std::string big(1 << 20, 'x');
    EXPECT_EQ(printer.send(big), std::optional<std::string>("lp: the job was not taken in full"));
}

TEST_F(FakeSpooler, MissingSpooler) {
    onlyEmptyPath();
    SpoolerPrinter printer;
    EXPECT_EQ(printer.send(job), std::optional<std::string>("lp: not found"));
}

// A private CUPS scheduler on a socket in a temporary directory, with one raw
// queue whose backend appends each job to a file. Skipped where CUPS is not
// installed.
class RealSpooler : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lp", "/usr/lib/cups/daemon"}) {
            if (!fs::exists(tool)) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        const fs::path d = dir_.path();
        for (const char* sub : {"bin/backend", "bin/filter", "spool", "cache", "state", "log", "etc/ppd"}) {
            fs::create_directories(d / sub);
        }
        // The scheduler starts backends through its own helpers in ServerBin.
        fs::create_directory_symlink("/usr/lib/cups/daemon", d / "bin/daemon");
        const fs::path backend = d / "bin/backend/capture";
        std::ofstream(backend) << "#!/bin/sh\n"
                               << "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
                               << "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi >> '" << captured().string()
                               << "'\n";
        // Mode 0700: the scheduler runs such a backend as the owner of the file.
        fs::permissions(backend, fs::perms::owner_all);
        std::ofstream(d / "etc/cupsd.conf") << "Listen " << socket().string() << "\nLogLevel warn\n"
                                            << "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
        std::ofstream files(d / "etc/cups-files.conf");
        files << "ServerRoot " << (d / "etc").string() << "\nServerBin " << (d / "bin").string()
              << "\nDataDir /usr/share/cups\nRequestRoot " << (d / "spool").string() << "\nCacheDir "
              << (d / "cache").string() << "\nStateDir " << (d / "state").string() << "\nTempDir "
              << (d / "spool").string() << "\nErrorLog " << (d / "log/error_log").string() << "\nAccessLog "
              << (d / "log/access_log").string() << "\nPageLog " << (d / "log/page_log").string()
              << "\nFileDevice No\n";
        if (::geteuid() == 0) {
            files << "User lp\nGroup lp\n";  // the scheduler refuses to run jobs as root
        }
        files.close();
        const std::string start = "/usr/sbin/cupsd -f -c '" + (d / "etc/cupsd.conf").string() + "' -s '" +
                                  (d / "etc/cups-files.conf").string() + "' & echo $! > '" +
                                  (d / "cupsd.pid").string() + "'";
        ASSERT_EQ(std::system(start.c_str()), 0);
        for (int i = 0; i < 500 && !fs::exists(socket()); ++i) {
            ::usleep(10000);
        }
        ASSERT_TRUE(fs::exists(socket())) << readFile(d / "log/error_log");
        ::setenv("CUPS_SERVER", socket().c_str(), 1);
        ASSERT_EQ(std::system("/usr/sbin/lpadmin -p capture -E -v capture:/ && /usr/sbin/cupsenable capture && "
                              "/usr/sbin/cupsaccept capture"),
                  0);
        started_ = true;
    }
    void TearDown() override {
        if (started_) {
            const std::string pid = readFile(dir_.path() / "cupsd.pid");
            std::system(("kill " + pid).c_str());
        }
        ::unsetenv("CUPS_SERVER");
        ::unsetenv("LPDEST");
    }
    [[nodiscard]] fs::path socket() const { return dir_.path() / "cups.sock"; }
    [[nodiscard]] fs::path captured() const { return dir_.path() / "captured"; }

    // The job arrives at the backend a little after lp has returned.
    std::string waitForCapture(std::size_t size) {
        for (int i = 0; i < 500; ++i) {
            if (fs::exists(captured()) && fs::file_size(captured()) >= size) {
                break;
            }
            ::usleep(10000);
        }
        return readFile(captured());
    }

private:
    TempDir dir_;
    bool started_ = false;
};

TEST_F(RealSpooler, RawJobArrivesByteForByte) {
    ::setenv("LPDEST", "capture", 1);
    SpoolerPrinter printer;
    EXPECT_EQ(printer.send(job), std::nullopt);
    EXPECT_EQ(waitForCapture(job.size()), job);
}

TEST_F(RealSpooler, UnknownQueueGivesTheSpoolersText) {
    ::setenv("LPDEST", "no-such-queue", 1);
    SpoolerPrinter printer;
    EXPECT_EQ(printer.send(job),
              std::optional<std::string>(
                  "lp: Error - LPDEST environment variable names default destination that does not exist."));
}

TEST(ChoosePrinter, OptionThenEnvironmentThenCups) {
    struct Case {
        std::optional<std::string> option;
        const char* env;
        std::optional<std::string> filePath;  // nothing: CUPS
    };
    const Case cases[] = {
        {"/tmp/opt.prn", "/tmp/env.prn", "/tmp/opt.prn"},
        {std::nullopt, "/dev/usb/lp0", "/dev/usb/lp0"},
        {"", "/tmp/env.prn", "/tmp/env.prn"},
        {std::nullopt, "", std::nullopt},
        {std::nullopt, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto printer = choosePrinter(c.option, c.env);
        ASSERT_NE(printer, nullptr);
        const auto* file = dynamic_cast<const FilePrinter*>(printer.get());
        if (c.filePath) {
            ASSERT_NE(file, nullptr) << *c.filePath;
            EXPECT_EQ(file->path(), *c.filePath);
        } else {
            EXPECT_NE(dynamic_cast<const CupsPrinter*>(printer.get()), nullptr);
            EXPECT_NE(printer->spooler(), nullptr);
        }
        EXPECT_EQ(printer->spooler() == nullptr, c.filePath.has_value());
    }
}

}  // namespace
}  // namespace brambleton::os
