#include <iostream>
#include <string_view>
#include <vector>

#include "app/report_command.h"

namespace {

constexpr std::string_view usage =
    "Usage: brambleton [--printer DEST] [FILE]\n"
    "       brambleton report KIND FILE [--flight N]\n"
    "       brambleton --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--version") {
        std::cout << "brambleton 2.0\n";
        return 0;
    }
    if (!args.empty() && args[0] == "--help") {
        std::cout << usage;
        return 0;
    }
    if (!args.empty() && args[0] == "report") {
        return brambleton::app::runReportCommand(std::span(args).subspan(1), std::cout, std::cerr);
    }
    std::cerr << "brambleton: the windows are not available yet\n";
    return 1;
}
