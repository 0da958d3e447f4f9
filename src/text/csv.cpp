/*
 * Writes CSV rows field by field, and adds or removes the apostrophe that stops a spreadsheet from
 * running typed text as a formula. Both row writers share appendRow and differ only in how a field
 * is converted. They do not add the apostrophe themselves, so typed text must pass through
 * formulaGuarded first.
 */
#include "text/csv.h"

#include <algorithm>

#include "text/cp437.h"

namespace brambleton::text {

namespace {

bool startsLikeAFormula(std::string_view text) {
    return !text.empty() && FormulaStarts.find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string formulaGuarded(std::string_view text) {
    // A text that already begins with an apostrophe gets another: "'=x" becomes "''=x", and
    // withoutFormulaGuard takes one off again.
    if (!startsLikeAFormula(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 1);
    out += '\'';
    out += text;
    return out;
}

std::string_view withoutFormulaGuard(std::string_view cell) noexcept {
    // The result is a view into the caller's cell and lives no longer than that text.
    if (cell.size() >= 2 && cell.front() == '\'' && startsLikeAFormula(cell.substr(1))) cell.remove_prefix(1);
    return cell;
}

std::string csvField(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    appendCsvField(out, utf8);
    return out;
}

void appendCsvField(std::string& out, std::string_view utf8) {
    const bool quote = utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        // Inner quotes are doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

namespace {

template <typename AppendField>
void appendRow(std::string& out, std::span<const std::string> fields, const AppendField& appendField) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += ',';
        first = false;
        appendField(out, field);
    }
    // A row without fields is still a line end.
    out += "\r\n";
}

// Printable ASCII is the same in code page 437 and UTF-8: most fields go
// straight into the field writer without a conversion.
bool printableAscii(std::string_view cp437) {
    // Bytes above 127 fail whether char is signed (negative) or not (above '~').
    return std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

void appendCsvRow(std::string& out, std::span<const std::string> utf8Fields) {
    appendRow(out, utf8Fields, [](std::string& o, std::string_view field) { appendCsvField(o, field); });
}

void appendCp437CsvRow(std::string& out, std::span<const std::string> cp437Fields) {
    appendRow(out, cp437Fields, [](std::string& o, std::string_view field) {
        if (printableAscii(field)) {
            appendCsvField(o, field);
        } else {
            appendCsvField(o, cp437ToUtf8(field));
        }
    });
}

}  // namespace brambleton::text
