#include "text/csv.h"

namespace brambleton::text {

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
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendCsvRow(std::string& out, std::span<const std::string> utf8Fields) {
    bool first = true;
    for (const std::string& field : utf8Fields) {
        if (!first) out += ',';
        first = false;
        appendCsvField(out, field);
    }
    out += "\r\n";
}

}  // namespace brambleton::text
