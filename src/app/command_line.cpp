#include "app/command_line.h"

#include <algorithm>
#include <array>

#include "app/report_args.h"
#include "serve/server.h"

namespace brambleton::app {
namespace {

CommandLine usageError(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = std::move(message);
    return line;
}

// The commands that take the words after their name.
struct Command {
    std::string_view word;
    CommandLine::Action action;
};
constexpr std::array<Command, 5> Commands{{
    {"report", CommandLine::Action::Report},
    {"print", CommandLine::Action::Print},
    {"import", CommandLine::Action::Import},
    {"export", CommandLine::Action::Export},
    {"serve", CommandLine::Action::Serve},
}};

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    if (!args.empty()) {
        const auto command =
            std::find_if(Commands.begin(), Commands.end(), [&](const Command& c) { return c.word == args.front(); });
        if (command != Commands.end()) {
            line.action = command->action;
            line.commandArgs.assign(args.begin() + 1, args.end());
            return line;
        }
    }
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (!isOption) {
            if (line.file) return usageError("more than one file given");
            line.file = std::string(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (arg == "--printer") {
            if (i + 1 >= args.size()) return usageError("--printer needs a destination");
            line.printer = std::string(args[++i]);
        } else if (arg.starts_with("--printer=")) {
            line.printer = std::string(arg.substr(std::string_view("--printer=").size()));
        } else if (arg == "--serve" || arg.starts_with("--serve=")) {
            std::string_view address;
            if (arg == "--serve") {
                if (i + 1 >= args.size()) return usageError("--serve needs a port, [ADDR:]PORT");
                address = args[++i];
            } else {
                address = arg.substr(std::string_view("--serve=").size());
            }
            if (!serve::parseListenAddress(address)) {
                return usageError("--serve needs [ADDR:]PORT, not \"" + std::string(address) + "\"");
            }
            line.serve = std::string(address);
        } else {
            return usageError("unknown option " + std::string(arg));
        }
    }
    return line;
}

std::string helpText() {
    return std::string(HelpTextHead) + kindListLines("                   (KIND: ", 19, false, ")") +
           std::string(HelpTextRest);
}

}  // namespace brambleton::app
