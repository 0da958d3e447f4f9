#pragma once
// How the commands (report, print, import, export, serve) take their words:
// one way of writing options for all of them, and one way of telling a usage
// problem.

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::app {

// An option a command takes: a flag alone, or a name with a value, written
// "--name value" or "--name=value".
struct OptionSpec {
    std::string_view name;
    std::string_view needs;   // what the value is ("a flight number"); empty for a flag
    bool repeatable = false;  // may be given again (the last one counts); else a second one is a usage problem
    bool stops = false;       // ends the words where it stands (--help): what follows is not looked at
};

// Called with each option found and its value (empty for a flag); returns a
// usage problem or nothing.
using OptionHandler = std::function<std::optional<std::string>(std::string_view name, std::string_view value)>;

struct ParsedOptions {
    std::vector<std::string_view> operands;  // the words that are not options, in order
    std::string problem;                     // the first usage problem; empty when there is none
    std::string_view stoppedBy;              // the stopping option that ended the words, if one did
};

// The words of a command: options in any order among the operands, "--"
// ending the options; a word of one character, or one that does not start with
// "-", is an operand. An option the command does not take, a missing value, a
// value given to a flag, or an option given twice that may not be, is a usage
// problem; so is whatever onOption refuses.
[[nodiscard]] ParsedOptions parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                                         const OptionHandler& onOption);

// Writes "brambleton COMMAND: PROBLEM" and the command's usage text to err;
// returns the usage error's exit status.
int usageError(std::ostream& err, std::string_view command, std::string_view problem, std::string_view usage);

// True when written names the file read, the tournament: the same device and
// inode once links are followed, so that no command writes its output over
// its own input. False when either cannot be looked at (a new file).
[[nodiscard]] bool isTheFileRead(const std::string& written, const std::string& read);

// Writes "brambleton COMMAND: --output is the tournament file itself"; returns
// the exit status of a command that refused to write over its tournament.
int outputIsTheTournament(std::ostream& err, std::string_view command);

}  // namespace brambleton::app
