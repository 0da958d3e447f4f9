#include "render/csv_report.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/csv.h"

namespace brambleton::render {

namespace {

// Printable ASCII is the same in code page 437 and UTF-8: most cells go
// straight into the field writer without a conversion.
bool printableAscii(std::string_view cp437) {
    return std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

void appendRow(std::string& out, const std::vector<std::string>& cp437Cells) {
    bool first = true;
    for (const std::string& cell : cp437Cells) {
        if (!first) out += ',';
        first = false;
        if (printableAscii(cell)) {
            text::appendCsvField(out, cell);
        } else {
            text::appendCsvField(out, text::cp437ToUtf8(cell));
        }
    }
    out += "\r\n";
}

}  // namespace

std::string tableCsv(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 6 * table.columns.size() * (table.rows.size() + 1));
    out += text::Utf8Bom;
    appendRow(out, table.columns);
    for (const std::vector<std::string>& row : table.rows) appendRow(out, row);
    return out;
}

}  // namespace brambleton::render
