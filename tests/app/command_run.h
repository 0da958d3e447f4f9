#pragma once
// A command (report, import, export ...) run in the tests on its words, with
// what it wrote on standard output and standard error.

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::app::testing {

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

using Command = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

inline CommandRun runCommand(Command command, const std::vector<std::string>& words) {
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    CommandRun result;
    result.status = command(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace brambleton::app::testing
