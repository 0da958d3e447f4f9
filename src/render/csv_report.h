#pragma once
// A report table as a CSV file for spreadsheet programs.

#include <string>

#include "reports/reports.h"

namespace brambleton::render {

// UTF-8 with a byte-order mark, a header row of the columns, then one line per
// row; RFC 4180 fields, CR LF line ends. Cells of typed text
// (reports::holdsTypedText) that a spreadsheet would run get a leading apostrophe.
std::string tableCsv(const reports::Table& table);

}  // namespace brambleton::render
