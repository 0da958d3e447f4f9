/*
 * Builds the CSV in one string: the header row goes out as it is, while each data row is first
 * copied into a reused buffer where cells of typed-text columns pass through the formula guard.
 */
#include "render/csv_report.h"

#include <cstddef>
#include <vector>

#include "text/csv.h"

namespace brambleton::render {

std::string tableCsv(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 6 * table.columns.size() * (table.rows.size() + 1));
    out += text::Utf8Bom;
    text::appendCp437CsvRow(out, table.columns);
    // Decided once per column and looked up by cell index; the bound check below covers a row
    // longer than the header.
    std::vector<bool> typed;
    for (const std::string& column : table.columns) typed.push_back(reports::holdsTypedText(column));
    std::vector<std::string> guarded;
    for (const std::vector<std::string>& row : table.rows) {
        guarded.clear();
        for (std::size_t c = 0; c < row.size(); ++c)
            guarded.push_back(c < typed.size() && typed[c] ? text::formulaGuarded(row[c]) : row[c]);
        text::appendCp437CsvRow(out, guarded);
    }
    return out;
}

}  // namespace brambleton::render
