/*
 * Scans a command's words once, left to right, handing options to the caller's handler as it meets
 * them and collecting the rest as operands. The first problem ends the scan, so the handler may
 * already have taken earlier options, and what it stored counts only when the problem text is
 * empty. The remaining functions write messages with the usage status and tell whether two paths
 * lead to the same file.
 */
#include "app/command_options.h"

#include <algorithm>
#include <filesystem>

#include "app/command_line.h"

namespace brambleton::app {

namespace {

ParsedOptions problem(std::string text) { return {{}, std::move(text), {}}; }

// Whether name is not among the options given yet; it is from now on.
bool firstTime(std::vector<std::string_view>& given, std::string_view name) {
    if (std::find(given.begin(), given.end(), name) != given.end()) return false;
    given.push_back(name);
    return true;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                           const OptionHandler& onOption) {
    ParsedOptions parsed;
    std::vector<std::string_view> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        // Without '=' find gives npos and the name is the whole word; with several, the first one
        // splits, so "--output=a=b" has the value "a=b".
        const std::string_view name = arg.substr(0, arg.find('='));
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const OptionSpec& o) { return o.name == name; });
        // A flag written with a value counts as unknown: for "--raw=1" the name has 5 characters
        // and the word 7.
        if (option == options.end() || (option->needs.empty() && name.size() < arg.size())) {
            return problem("unknown option " + std::string(arg));
        }
        if (option->stops) {
            parsed.stoppedBy = option->name;
            return parsed;
        }
        std::string_view value;
        if (name.size() < arg.size()) {
            value = arg.substr(name.size() + 1);
        } else if (!option->needs.empty()) {
            if (i + 1 == args.size()) return problem(std::string(name) + " needs " + std::string(option->needs));
            // The next word is taken whatever it looks like, even one that starts with "-".
            value = args[++i];
        }
        if (!option->repeatable && !firstTime(given, name)) return problem(std::string(name) + " given twice");
        if (std::optional<std::string> refused = onOption(name, value)) return problem(std::move(*refused));
    }
    return parsed;
}

int usageError(std::ostream& err, std::string_view command, std::string_view problem, std::string_view usage) {
    err << "brambleton " << command << ": " << problem << '\n' << usage;
    return UsageStatus;
}

bool isTheFileRead(const std::string& written, const std::string& read) {
    std::error_code ignored;
    return std::filesystem::equivalent(written, read, ignored);
}

int outputIsTheTournament(std::ostream& err, std::string_view command) {
    err << "brambleton " << command << ": --output is the tournament file itself\n";
    return UsageStatus;
}

}  // namespace brambleton::app
