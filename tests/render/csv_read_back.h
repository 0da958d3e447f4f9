#pragma once
// A report's CSV read back with Python's csv module (a standard reader that
// spreadsheet users' tools agree with), to compare with its table.

#include <filesystem>
#include <string>
#include <vector>

#include "command_output.h"
#include "reports/reports.h"
#include "text/cp437.h"

namespace brambleton::render::testing {

// Reads the CSV file and prints its rows with cells joined by 0x1F and rows
// ended by 0x1E, so that any text in a cell comes through unchanged.
inline constexpr const char* CsvReader =
    "import csv, sys\n"
    "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
    "    for row in csv.reader(f, strict=True):\n"
    "        sys.stdout.write('\\x1f'.join(row) + '\\x1e')\n";

inline std::string readBack(const std::filesystem::path& csvFile, const std::filesystem::path& script) {
    return commandOutput("python3 '" + script.string() + "' '" + csvFile.string() + "'");
}

// The table in the reader's output form, cells in UTF-8.
inline std::string expectedRows(const reports::Table& table) {
    std::string out;
    const auto row = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i == 0 ? "" : "\x1f") + text::cp437ToUtf8(cells[i]);
        out += '\x1e';
    };
    row(table.columns);
    for (const auto& cells : table.rows) row(cells);
    return out;
}

}  // namespace brambleton::render::testing
