#include "text/csv_reader.h"

#include <array>
#include <cstddef>

#include "text/cp437.h"
#include "text/csv.h"

namespace brambleton::text {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool isUtf8(std::string_view s) {
    while (!s.empty()) {
        if (static_cast<unsigned char>(s.front()) < 0x80) {  // the common case, without decoding
            s.remove_prefix(1);
        } else if (!takeUtf8(s)) {
            return false;
        }
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else if (b < 0xA0) {
            appendUtf8(out, Cp1252High[b - 0x80u]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

// The separator of the header row (the file's first record): whichever of
// comma, semicolon and tab occurs most often outside quotes; a comma when
// there is none or a tie with it.
char headerSeparator(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\r' || c == '\n') break;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

// Splits RFC 4180 text into rows. Lenient where spreadsheet files are: a
// quote inside an unquoted field is text, and text after a closing quote
// joins the field. CR LF, LF and a lone CR each end a line.
class Parser {
public:
    Parser(std::string_view text, CsvTable& table) : text_(text), table_(table) {}

    void run() {
        if (text_.empty()) return;
        startRow();
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"' && field_.empty() && !fieldQuoted_) {
                ++pos_;
                readQuoted();
            } else if (c == table_.separator) {
                ++pos_;
                endField();
            } else if (c == '\r' || c == '\n') {
                skipLineEnd();
                endField();
                endRow();
                if (pos_ < text_.size()) startRow();
            } else {
                field_.push_back(c);
                ++pos_;
            }
        }
        if (rowOpen_) {
            endField();
            endRow();
        }
    }

private:
    void readQuoted() {
        fieldQuoted_ = true;
        const int startLine = line_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field_.push_back('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return;
            }
            if (c == '\r' || c == '\n') {
                // A line end inside quotes belongs to the field, as written.
                const std::size_t from = pos_;
                skipLineEnd();
                field_.append(text_.substr(from, pos_ - from));
                continue;
            }
            field_.push_back(c);
            ++pos_;
        }
        table_.unclosedQuote = startLine;
    }

    void skipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    void startRow() {
        table_.rows.push_back({line_, {}});
        rowOpen_ = true;
    }
    void endField() {
        table_.rows.back().cells.emplace_back(std::move(field_));
        field_.clear();
        fieldQuoted_ = false;
    }
    void endRow() { rowOpen_ = false; }

    std::string_view text_;
    CsvTable& table_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string field_;
    bool fieldQuoted_ = false;
    bool rowOpen_ = false;
};

}  // namespace

std::string csvTextAsUtf8(std::string_view bytes, bool& windows1252) {
    if (bytes.starts_with(Utf8Bom)) bytes.remove_prefix(Utf8Bom.size());
    windows1252 = !isUtf8(bytes);
    return windows1252 ? windows1252ToUtf8(bytes) : std::string(bytes);
}

CsvTable readCsv(std::string_view bytes) {
    CsvTable table;
    const std::string text = csvTextAsUtf8(bytes, table.windows1252);
    table.separator = headerSeparator(text);
    Parser(text, table).run();
    return table;
}

}  // namespace brambleton::text
