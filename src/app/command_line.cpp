#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/report_args.h"
#include "serve/server.h"

namespace brambleton::app {
namespace {

// Starts from a fresh CommandLine, so a file or printer read before the mistake is not passed on.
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
// A command counts only as the very first word and must match exactly. A tournament file named
// "report" can still be opened with "-- report", since the first word is then "--".
constexpr std::array<Command, 5> Commands{{
    {"report", CommandLine::Action::Report},
    {"print", CommandLine::Action::Print},
    {"import", CommandLine::Action::Import},
    {"export", CommandLine::Action::Export},
    {"serve", CommandLine::Action::Serve},
}};

}  // namespace

namespace {

// The value of the option name at args[i], written "--name value" (i moves
// to the value) or "--name=value"; nothing when args[i] is not that option.
// missing is set when the value is not there.
std::optional<std::string_view> optionValue(std::span<const std::string_view> args, std::size_t& i,
                                            std::string_view name, bool& missing) {
    const std::string_view arg = args[i];
    if (arg == name) {
        missing = i + 1 >= args.size();
        return missing ? std::string_view{} : args[++i];
    }
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        return arg.substr(name.size() + 1);
    }
    return std::nullopt;
}

// The option at args[i] of the windows' command line, into line; a usage
// problem, or nothing. --help and --version set the action that ends the words.
std::optional<std::string> takeOption(CommandLine& line, std::span<const std::string_view> args, std::size_t& i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
        line.action = CommandLine::Action::Help;
        return std::nullopt;
    }
    if (arg == "--version") {
        line.action = CommandLine::Action::Version;
        return std::nullopt;
    }
    bool missing = false;
    if (const auto printer = optionValue(args, i, "--printer", missing)) {
        if (missing) return "--printer needs a destination";
        line.printer = std::string(*printer);
        return std::nullopt;
    }
    if (const auto address = optionValue(args, i, "--serve", missing)) {
        if (missing) return "--serve needs a port, [ADDR:]PORT";
        if (!serve::parseListenAddress(*address))
            return "--serve needs [ADDR:]PORT, not \"" + std::string(*address) + "\"";
        line.serve = std::string(*address);
        return std::nullopt;
    }
    return "unknown option " + std::string(arg);
}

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
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (std::optional<std::string> problem = takeOption(line, args, i)) {
            return usageError(std::move(*problem));
        } else if (line.action == CommandLine::Action::Help || line.action == CommandLine::Action::Version) {
            return line;
        }
    }
    return line;
}

std::string helpText() {
    return std::string(HelpTextHead) + kindListLines("                   (KIND: ", 19, false, ")") +
           std::string(HelpTextRest);
}

}  // namespace brambleton::app
