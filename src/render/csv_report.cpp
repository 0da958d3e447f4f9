/*
 * Builds the CSV in one string: the byte-order mark, the column names, then the rows, with cells
 * handed on as code page 437.
 */
#include "render/csv_report.h"

#include "text/csv.h"

namespace brambleton::render {

std::string tableCsv(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 6 * table.columns.size() * (table.rows.size() + 1));
    out += text::Utf8Bom;
    text::appendCp437CsvRow(out, table.columns);
    for (const std::vector<std::string>& row : table.rows) text::appendCp437CsvRow(out, row);
    return out;
}

}  // namespace brambleton::render
