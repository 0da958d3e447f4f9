/*
 * Moves the list of golfers between a tournament file and a CSV file. Both commands parse their
 * words, refuse a CSV path that is the tournament itself, and read the tournament into a
 * Tournament and a FileBoxes. Import then makes a plan from the CSV, stops if the plan has
 * problems or the run is dry, and otherwise applies it and rewrites the tournament. Export turns
 * the golfers into CSV text for a file or standard output. The order matters: nothing is written
 * to disk until every check has passed.
 */
#include "app/roster_command.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_options.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/roster.h"
#include "core/safe_file.h"
#include "text/cp437.h"

namespace brambleton::app {
namespace {

// The roster was read but its plan has problems. The tournament file is left as it was, because
// this return comes before anything is applied.
constexpr int RefusedStatus = 1;
constexpr int FileFailureStatus = 2;

constexpr std::string_view ImportUsage = "Usage: brambleton import TOURNAMENT.GLF ROSTER.csv [--dry-run]\n";
constexpr std::string_view ExportUsage = "Usage: brambleton export TOURNAMENT.GLF [--output PATH]\n";

constexpr std::array<OptionSpec, 1> ImportOptions{{{"--dry-run", "", true}}};
constexpr std::array<OptionSpec, 1> ExportOptions{{{"--output", "a path"}}};

// Reads the tournament; a failure is reported as the windows report it.
bool readTournament(const std::string& path, core::Tournament& t, core::FileBoxes& boxes, std::ostream& err) {
    const core::FileResult read = core::readTournamentFile(path, t, boxes);
    if (read.ok) return true;
    err << "Can't open specified file.\n" << text::cp437ToUtf8(read.error) << '\n';
    return false;
}

// The lead goes before the first line only, so a dry run's "Would import: " is not repeated on
// later lines.
void writeLines(std::ostream& os, const std::vector<std::string>& lines, std::string_view lead = {}) {
    os << lead << text::cp437ToUtf8(core::joinLines(lines, "\n")) << '\n';
}

// True when everything reached standard output.
bool flushed(std::ostream& out, std::ostream& err, std::string_view command) {
    // Flushing is what brings out a full disk or closed pipe while the exit status can still
    // report it. errno starts at zero so that a stale value is not printed as the cause.
    errno = 0;
    out.flush();
    if (out) return true;
    const int cause = errno;
    err << "brambleton " << command << ": standard output could not be written";
    if (cause != 0) err << " (" << std::strerror(cause) << ')';
    err << '\n';
    return false;
}

}  // namespace

int runImportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    bool dryRun = false;
    // The handler ignores the option's name, which works while --dry-run is the only entry in
    // ImportOptions.
    const ParsedOptions words = parseOptions(args, ImportOptions, [&](std::string_view, std::string_view) {
        dryRun = true;
        return std::optional<std::string>();
    });
    if (!words.problem.empty()) return usageError(err, "import", words.problem, ImportUsage);
    if (words.operands.size() < 2)
        return usageError(err, "import", "a tournament file and a CSV file are needed", ImportUsage);
    if (words.operands.size() > 2)
        return usageError(err, "import", "unexpected argument \"" + std::string(words.operands[2]) + "\"", ImportUsage);
    const std::string glf(words.operands[0]);
    const std::string csv(words.operands[1]);
    if (isTheFileRead(csv, glf)) {
        err << "brambleton import: the roster is the tournament file itself; name a CSV file\n";
        return FileFailureStatus;
    }

    core::Tournament t;
    // Filled while the tournament is read and handed back to the writer, which takes the skins
    // amount and flight descriptions from here. A fresh FileBoxes at the write would lose them.
    core::FileBoxes boxes;
    if (!readTournament(glf, t, boxes, err)) return FileFailureStatus;

    std::string bytes;
    if (const core::FileResult read = core::readRosterFile(csv, bytes); !read.ok) {
        err << "brambleton import: can't read " << csv << ": " << read.error << '\n';
        return FileFailureStatus;
    }

    // Problems are gathered before t is changed, so a refused roster does not leave half of its
    // golfers applied.
    const core::RosterImport plan = core::planRosterImport(t, bytes);
    if (plan.refused()) {
        writeLines(err, core::refusalLines(plan.problems));
        return RefusedStatus;
    }
    const std::vector<std::string> summary = core::summaryLines(plan.summary);
    // A dry run prints the same summary as a real import but leaves before the plan is applied.
    if (dryRun) {
        writeLines(out, summary, "Would import: ");
        return flushed(out, err, "import") ? 0 : FileFailureStatus;
    }
    // This changes t in memory; the file on disk changes with writeTournamentFile.
    core::applyRosterImport(plan, t);
    if (const core::FileResult written = core::writeTournamentFile(glf, t, boxes); !written.ok) {
        err << text::cp437ToUtf8(core::writeFailureMessage(written.error)) << '\n';
        return FileFailureStatus;
    }
    // Printed after the save, so the summary is not shown for an import that failed to reach the
    // file. If standard output then fails, the status is 2 although the tournament is already
    // saved.
    writeLines(out, summary);
    return flushed(out, err, "import") ? 0 : FileFailureStatus;
}

int runExportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> output;
    const ParsedOptions words =
        parseOptions(args, ExportOptions, [&](std::string_view, std::string_view value) -> std::optional<std::string> {
            if (value.empty()) return "--output needs a path";
            output = std::string(value);
            return std::nullopt;
        });
    if (!words.problem.empty()) return usageError(err, "export", words.problem, ExportUsage);
    if (words.operands.empty()) return usageError(err, "export", "no tournament file given", ExportUsage);
    if (words.operands.size() > 1)
        return usageError(err, "export", "unexpected argument \"" + std::string(words.operands[1]) + "\"", ExportUsage);

    core::Tournament t;
    core::FileBoxes boxes;
    // Tested before the read and well before replaceFile, which would put the CSV in place of the
    // tournament.
    if (output && isTheFileRead(*output, std::string(words.operands[0]))) return outputIsTheTournament(err, "export");
    if (!readTournament(std::string(words.operands[0]), t, boxes, err)) return FileFailureStatus;
    const std::string csv = core::exportRoster(t);
    if (output) {
        if (const core::FileResult written = core::replaceFile(*output, csv); !written.ok) {
            err << "brambleton export: can't write " << *output << ": " << written.error << '\n';
            return FileFailureStatus;
        }
        return 0;
    }
    out << csv;
    return flushed(out, err, "export") ? 0 : FileFailureStatus;
}

}  // namespace brambleton::app
