// Printer destinations: a file or device appended to, and which printer a run
// gets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "../temp_dir.h"
#include "../test_files.h"
#include "os/cups_printer.h"
#include "os/printer.h"

namespace brambleton::os {
namespace {

using brambleton::test::readBytes;
namespace fs = std::filesystem;
using namespace std::string_literals;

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
    EXPECT_EQ(readBytes(target), job + "second\f");
}

TEST(FilePrinter, KeepsWhatTheFileAlreadyHeld) {
    TempDir dir;
    const fs::path target = dir.path() / "lp0";
    std::ofstream(target, std::ios::binary) << "earlier job";
    FilePrinter printer(target.string());
    EXPECT_EQ(printer.send("\f"), std::nullopt);
    EXPECT_EQ(readBytes(target), "earlier job\f");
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
