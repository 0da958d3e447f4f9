#pragma once
// The program's command line, parsed without side effects:
//   brambleton [--printer DEST] [--serve [ADDR:]PORT] [FILE]   the windows
//   brambleton report KIND FILE [...]       one report on standard output or in a file
//   brambleton print KIND FILE [...]        one report printed
//   brambleton import FILE ROSTER.csv [...] golfers in from a spreadsheet
//   brambleton export FILE [...]            every golfer out to one
//   brambleton serve FILE [...]             the live leaderboard of a file
//   brambleton --help | --version

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::app {

inline constexpr std::string_view Usage =
    "Usage: brambleton [--printer DEST] [FILE]\n"
    "       brambleton [--printer DEST] --serve [ADDR:]PORT [FILE]\n"
    "       brambleton report KIND FILE [--flight N]\n"
    "                         [--format text|pdf|html|csv] [--output PATH]\n"
    "                         [--tie-break card|countback|shared]\n"
    "                         [--fractions exact|rounded]\n"
    "       brambleton print KIND FILE [--flight N] [--printer NAME] [--copies N]\n"
    "                        [--raw]\n"
    "       brambleton import FILE ROSTER.csv [--dry-run]\n"
    "       brambleton export FILE [--output PATH]\n"
    "       brambleton serve FILE [--listen ADDR:PORT]\n"
    "       brambleton --help | --version\n";

// The text of --help: HelpTextHead, the report kinds' names, HelpTextRest.
[[nodiscard]] std::string helpText();

inline constexpr std::string_view HelpTextHead =
    "Keeps the scores of one golf tournament and prints its standings.\n"
    "\n"
    "  FILE             a tournament file (.GLF) to open at start-up\n"
    "  --printer DEST   send printed reports to DEST (a file or device, appended to)\n"
    "                   instead of BRAMBLETON_PRINTER or the CUPS printers\n"
    "  --serve [ADDR:]PORT\n"
    "                   serve the live leaderboard of the tournament in the windows\n"
    "                   (ADDR defaults to 127.0.0.1, this machine only)\n"
    "  report KIND FILE write one report to standard output\n";
inline constexpr std::string_view HelpTextRest =
    "    --flight N     only flight N (1..10)\n"
    "    --format F     text (the default, as the report window shows it),\n"
    "                   pdf (the printed copy), html (a web page) or csv\n"
    "    --output PATH  write the report to PATH instead of standard output\n"
    "    --tie-break M  card, countback or shared, instead of the file's setting\n"
    "    --fractions F  exact or rounded handicap fractions in a net countback\n"
    "  print KIND FILE  print one report as the Print button does; --printer NAME:\n"
    "                   a CUPS queue, not the default; --copies N: 1..99; --raw:\n"
    "                   the line printer's bytes, not a PDF (status 3: not printed)\n"
    "  import FILE ROSTER.csv\n"
    "                   add or update golfers from a CSV file (Name, Handicap,\n"
    "                   Team, Flight, Skins, Hole 1 ... Hole 18, Total) and save\n"
    "                   FILE; nothing changes when any row is wrong; --dry-run\n"
    "                   only tells what would be imported\n"
    "  export FILE      write every golfer as CSV to standard output, or with\n"
    "                   --output PATH to PATH\n"
    "  serve FILE       serve the live leaderboard of FILE, following it on disk, on\n"
    "                   127.0.0.1:8080 (this machine only);\n"
    "                   --listen 0.0.0.0:8080 shares it with the club's network\n"
    "  --help           show this text\n"
    "  --version        show the version\n";

inline constexpr std::string_view VersionText = "brambleton 2.0\n";

inline constexpr int UsageStatus = 2;
// A library that the command needs could not be loaded (os/shared_library.h).
inline constexpr int LibraryStatus = 4;

struct CommandLine {
    enum class Action { Windows, Report, Print, Import, Export, Serve, Help, Version, UsageError };
    Action action = Action::Windows;
    std::optional<std::string> printer;         // --printer DEST
    std::optional<std::string> file;            // FILE
    std::optional<std::string> serve;           // --serve [ADDR:]PORT
    std::vector<std::string_view> commandArgs;  // the words after the command's name ("report", ...)
    std::string error;                          // UsageError: what is wrong
};

// args: the words after the program name.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace brambleton::app
