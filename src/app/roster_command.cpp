#include "app/roster_command.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/roster.h"
#include "core/safe_file.h"
#include "text/cp437.h"

namespace brambleton::app {
namespace {

constexpr int RefusedStatus = 1;
constexpr int FileFailureStatus = 2;

constexpr std::string_view ImportUsage = "Usage: brambleton import TOURNAMENT.GLF ROSTER.csv [--dry-run]\n";
constexpr std::string_view ExportUsage = "Usage: brambleton export TOURNAMENT.GLF [--output PATH]\n";

// The words of a command: its file names, and the options it knows.
struct Words {
    std::vector<std::string> files;
    bool dryRun = false;
    std::optional<std::string> output;
};

// Parses args; an option the command does not take, or a missing value, is a
// usage error: its text is returned.
std::optional<std::string> parseWords(std::span<const std::string_view> args, bool takesDryRun, bool takesOutput,
                                      Words& words) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            words.files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (takesDryRun && arg == "--dry-run") {
            words.dryRun = true;
        } else if (takesOutput && (arg == "--output" || arg.starts_with("--output="))) {
            if (words.output) return "--output given twice";
            if (arg == "--output") {
                if (i + 1 == args.size()) return "--output needs a path";
                words.output = std::string(args[++i]);
            } else {
                words.output = std::string(arg.substr(9));
            }
            if (words.output->empty()) return "--output needs a path";
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    return std::nullopt;
}

int usageError(std::ostream& err, std::string_view command, std::string_view problem, std::string_view usage) {
    err << "brambleton " << command << ": " << problem << '\n' << usage;
    return UsageStatus;
}

// Reads the tournament; a failure is reported as the windows report it.
bool readTournament(const std::string& path, core::Tournament& t, core::FileBoxes& boxes, std::ostream& err) {
    const core::FileResult read = core::readTournamentFile(path, t, boxes);
    if (read.ok) return true;
    err << "Can't open specified file.\n" << text::cp437ToUtf8(read.error) << '\n';
    return false;
}

void writeLines(std::ostream& os, const std::vector<std::string>& lines, std::string_view lead = {}) {
    os << lead << text::cp437ToUtf8(core::joinLines(lines, "\n")) << '\n';
}

// True when everything reached standard output.
bool flushed(std::ostream& out, std::ostream& err, std::string_view command) {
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
    Words words;
    if (const auto problem = parseWords(args, true, false, words))
        return usageError(err, "import", *problem, ImportUsage);
    if (words.files.size() < 2)
        return usageError(err, "import", "a tournament file and a CSV file are needed", ImportUsage);
    if (words.files.size() > 2)
        return usageError(err, "import", "unexpected argument \"" + words.files[2] + "\"", ImportUsage);
    const std::string& glf = words.files[0];
    const std::string& csv = words.files[1];

    core::Tournament t;
    core::FileBoxes boxes;
    if (!readTournament(glf, t, boxes, err)) return FileFailureStatus;

    std::string bytes;
    if (const core::FileResult read = core::readRosterFile(csv, bytes); !read.ok) {
        err << "brambleton import: can't read " << csv << ": " << read.error << '\n';
        return FileFailureStatus;
    }

    const core::RosterImport plan = core::planRosterImport(t, bytes);
    if (plan.refused()) {
        writeLines(err, core::refusalLines(plan.problems));
        return RefusedStatus;
    }
    const std::vector<std::string> summary = core::summaryLines(plan.summary);
    if (words.dryRun) {
        writeLines(out, summary, "Would import: ");
        return flushed(out, err, "import") ? 0 : FileFailureStatus;
    }
    core::applyRosterImport(plan, t);
    if (const core::FileResult written = core::writeTournamentFile(glf, t, boxes); !written.ok) {
        err << text::cp437ToUtf8(core::writeFailureMessage(written.error)) << '\n';
        return FileFailureStatus;
    }
    writeLines(out, summary);
    return flushed(out, err, "import") ? 0 : FileFailureStatus;
}

int runExportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    Words words;
    if (const auto problem = parseWords(args, false, true, words))
        return usageError(err, "export", *problem, ExportUsage);
    if (words.files.empty()) return usageError(err, "export", "no tournament file given", ExportUsage);
    if (words.files.size() > 1)
        return usageError(err, "export", "unexpected argument \"" + words.files[1] + "\"", ExportUsage);

    core::Tournament t;
    core::FileBoxes boxes;
    if (!readTournament(words.files[0], t, boxes, err)) return FileFailureStatus;
    const std::string csv = core::exportRoster(t);
    if (words.output) {
        if (const core::FileResult written = core::replaceFile(*words.output, csv); !written.ok) {
            err << "brambleton export: can't write " << *words.output << ": " << written.error << '\n';
            return FileFailureStatus;
        }
        return 0;
    }
    out << csv;
    return flushed(out, err, "export") ? 0 : FileFailureStatus;
}

}  // namespace brambleton::app
