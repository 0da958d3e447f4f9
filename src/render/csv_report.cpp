#include "render/csv_report.h"

#include "text/cp437.h"
#include "text/csv.h"

namespace brambleton::render {

namespace {

void appendRow(std::string& out, const std::vector<std::string>& cp437Cells, std::vector<std::string>& scratch) {
    scratch.clear();
    for (const std::string& cell : cp437Cells) scratch.push_back(text::cp437ToUtf8(cell));
    text::appendCsvRow(out, scratch);
}

}  // namespace

std::string tableCsv(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 12 * table.columns.size() * (table.rows.size() + 1));
    out += text::Utf8Bom;
    std::vector<std::string> scratch;
    scratch.reserve(table.columns.size());
    appendRow(out, table.columns, scratch);
    for (const std::vector<std::string>& row : table.rows) appendRow(out, row, scratch);
    return out;
}

}  // namespace brambleton::render
