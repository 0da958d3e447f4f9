#pragma once
// The program's command line, parsed without side effects:
//   brambleton [--printer DEST] [FILE]      the windows
//   brambleton [--serve [ADDR:]PORT] [FILE] the windows, with the live leaderboard
//   brambleton report KIND FILE [...]       one report on standard output or in a file
//   brambleton serve FILE [--listen ADDR:PORT]  the live leaderboard of a file
//   brambleton --help | --version

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::app {

inline constexpr std::string_view Usage =
    "Usage: brambleton [--printer DEST] [FILE]\n"
    "       brambleton report KIND FILE [--flight N] [--fractions exact|rounded]\n"
    "                         [--format text|pdf|html|csv] [--output PATH]\n"
    "                         [--tie-break card|countback|shared]\n"
    "       brambleton serve FILE [--listen ADDR:PORT]\n"
    "       brambleton --help | --version\n";

inline constexpr std::string_view HelpText =
    "Keeps the scores of one golf tournament and prints its standings.\n"
    "\n"
    "  FILE             a tournament file (.GLF) to open at start-up\n"
    "  --printer DEST   send printed reports to DEST (a file or device, appended to)\n"
    "                   instead of BRAMBLETON_PRINTER or the print spooler (lp)\n"
    "  report KIND FILE write one report to standard output\n"
    "                   (KIND: low-gross, low-net, team-low-gross, team-low-net,\n"
    "                   best-ball, skins-fixed, skins-carryover, stableford,\n"
    "                   net-skins-fixed, net-skins-carryover)\n"
    "    --flight N     only flight N (1..10)\n"
    "    --format F     text (the default, as the report window shows it),\n"
    "                   pdf (the printed copy), html (a web page) or csv\n"
    "    --output PATH  write the report to PATH instead of standard output\n"
    "    --tie-break M  card, countback or shared, instead of the file's setting\n"
    "    --fractions F  exact or rounded handicap fractions in a net countback\n"
    "  --serve [ADDR:]PORT  live leaderboard; 0.0.0.0:8080 shares it (serve --help)\n"
    "  --help, --version  show this text, or the version\n";

inline constexpr std::string_view VersionText = "brambleton 2.0\n";

inline constexpr int UsageStatus = 2;

struct CommandLine {
    enum class Action { Windows, Report, Serve, Help, Version, UsageError };
    Action action = Action::Windows;
    std::optional<std::string> printer;             // --printer DEST
    std::optional<std::string> file;                // FILE
    std::optional<std::string> serve;               // --serve [ADDR:]PORT
    std::vector<std::string_view> reportArgs;       // the words after "report" (or "serve")
    std::string error;                              // UsageError: what is wrong
};

// args: the words after the program name.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace brambleton::app
