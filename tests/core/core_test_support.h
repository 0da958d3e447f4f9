#pragma once
// Shared helpers of the core tests: a FileWindows that records every call,
// fixture and temporary-directory handling.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../temp_dir.h"
#include "../test_files.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/safe_file.h"

namespace brambleton::core::test {

// Logs every reader effect as one line ("addGolferToList Alice"), and keeps
// the boxes' values (a FileBoxes underneath) for the writer's questions.
class RecordingWindows final : public FileBoxes {
public:
    std::vector<std::string> log;

    void clearGolferList() override {
        record("clearGolferList");
        FileBoxes::clearGolferList();
    }
    void setBusy(bool on) override {
        record(on ? "setBusy on" : "setBusy off");
        FileBoxes::setBusy(on);
    }
    void setTournamentNameBox(std::string_view name) override {
        record("setTournamentNameBox", name);
        FileBoxes::setTournamentNameBox(name);
    }
    void setSkinAmountBox(std::string_view amount) override {
        record("setSkinAmountBox", amount);
        FileBoxes::setSkinAmountBox(amount);
    }
    void setFlightDescBox(int flight, std::string_view desc) override {
        record("setFlightDescBox " + std::to_string(flight), desc);
        FileBoxes::setFlightDescBox(flight, desc);
    }
    void setHoleHdcpBox(int hole, std::string_view text) override {
        record("setHoleHdcpBox " + std::to_string(hole), text);
        FileBoxes::setHoleHdcpBox(hole, text);
    }
    void addGolferToList(std::string_view name) override {
        record("addGolferToList", name);
        FileBoxes::addGolferToList(name);
    }
    void setHiddenHoleBox(int i, std::string_view text) override {
        record("setHiddenHoleBox " + std::to_string(i), text);
        FileBoxes::setHiddenHoleBox(i, text);
    }

    // The log as one text, a line per call, for readable comparisons.
    [[nodiscard]] std::string joined() const {
        std::string out;
        for (const std::string& line : log) out += line + "\n";
        return out;
    }

private:
    void record(std::string call) { log.push_back(std::move(call)); }
    void record(const std::string& call, std::string_view arg) { log.push_back(call + " [" + std::string(arg) + "]"); }
};

// Runs body in a forked child and returns the text it returns; a text that
// starts with "SKIP:" asks the test to skip.
inline std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("exception: ") + e.what();
        }
        (void)detail::writeAll(fds[1], out);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

using brambleton::test::readBytes;
using brambleton::test::writeBytes;

inline std::filesystem::path fixture(std::string_view name) {
    return std::filesystem::path(BRAMBLETON_FIXTURES) / name;
}

// The lines of a file written with CR LF line ends (the line ends removed).
inline std::vector<std::string> crlfLines(std::string_view content) {
    std::vector<std::string> lines;
    while (!content.empty()) {
        const auto end = content.find("\r\n");
        if (end == std::string_view::npos) {
            lines.emplace_back(content);
            break;
        }
        lines.emplace_back(content.substr(0, end));
        content.remove_prefix(end + 2);
    }
    return lines;
}

// Lines joined with CR LF, each ended by one.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

using brambleton::test::TempDir;

}  // namespace brambleton::core::test
