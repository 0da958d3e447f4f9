/*
 * Turns a spreadsheet list of golfers into changes to a tournament, and writes a tournament's
 * golfers back out as such a list. planRosterImport parses the CSV, matches header cells to
 * columns, checks each row and decides which golfers are updated and which added, without touching
 * the tournament. Problems gather in one shared list of line numbers and texts, so a single pass
 * can report many of them. applyRosterImport then carries the plan out, and does nothing when the
 * plan is refused. The plan holds slot numbers, so it must be applied to the tournament it was
 * made from, before that tournament's golfers change.
 */
#include "core/roster.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "core/read_file.h"
#include "text/cp437.h"
#include "text/csv.h"
#include "text/csv_reader.h"

namespace brambleton::core {
namespace {

// Counted in code page 437 bytes, one per character, so an accented letter counts once although
// UTF-8 needs two bytes for it. It also caps how much of an ignored header the summary shows.
constexpr std::size_t NameLength = 30;
constexpr std::size_t ShownLength = 24;  // how much of a bad cell a problem quotes

// ---- Columns ----

enum class Column { Name, FirstName, LastName, Handicap, Team, Flight, Skins, Total, Hole };

// One accepted header spelling. Several spellings may share a column, so a file with both
// "Handicap" and "Hdcp" gives that column twice, which readHeader reports. Total and the hole
// columns are matched in columnOf instead.
struct ColumnName {
    std::string_view header;  // lower case
    Column column;
};

constexpr std::array<ColumnName, 11> ColumnNames{{
    {"name", Column::Name},
    {"golfer", Column::Name},
    {"first name", Column::FirstName},
    {"last name", Column::LastName},
    {"handicap", Column::Handicap},
    {"hdcp", Column::Handicap},
    {"hcp", Column::Handicap},
    {"team", Column::Team},
    {"flight", Column::Flight},
    {"skins", Column::Skins},
    {"plays skins", Column::Skins},
}};

// Column indexes in the file; -1 where the file has no such column.
struct Layout {
    int name = -1, firstName = -1, lastName = -1, handicap = -1, team = -1, flight = -1, skins = -1, total = -1;
    // Zero would mean the first column of the file, so the constructor has to overwrite these with
    // -1.
    std::array<int, HoleCount> holes{};
    bool hasHoles = false;

    Layout() { holes.fill(-1); }

    // Returns a reference so that readHeader can test and set an index in one place. The hole
    // argument counts only for Column::Hole; at() throws if it is outside 0..17.
    int& of(Column c, int hole) {
        switch (c) {
        case Column::Name: return name;
        case Column::FirstName: return firstName;
        case Column::LastName: return lastName;
        case Column::Handicap: return handicap;
        case Column::Team: return team;
        case Column::Flight: return flight;
        case Column::Skins: return skins;
        case Column::Total: return total;
        case Column::Hole: break;
        }
        return holes.at(static_cast<std::size_t>(hole));
    }
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Plain ASCII, independent of the locale; enough for header texts and Yes/No words. Names go
// through nameKey instead.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

// A golfer's name as names are compared: code page 437 text without the
// blanks around it (a row's cells are trimmed, and an export writes names so),
// in small letters, accented ones included.
std::string nameKey(std::string_view name) {
    std::string out(trimmed(name));
    // The cast to unsigned char matters for accented letters: their bytes are above 0x7F and would
    // be negative where char is signed.
    for (char& c : out) c = static_cast<char>(text::smallLetter(static_cast<unsigned char>(c)));
    return out;
}

// "7" -> 7 for a hole number 1..18 written without leading zeros, else 0.
int holeNumber(std::string_view digits) {
    // Two digits at most keep n below 100. "18" gives 18, while "19", "07" and "0" give 0.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return 0;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= HoleCount ? n : 0;
}

// The column a header text names, with the hole (0..17) for a hole column.
std::optional<std::pair<Column, int>> columnOf(std::string_view header) {
    const std::string key = lowered(trimmed(header));
    for (const ColumnName& c : ColumnNames) {
        if (c.header == key) return std::pair{c.column, 0};
    }
    if (key == "total" || key == "gross") return std::pair{Column::Total, 0};
    // "hole 7" and "h7" both give hole index 6. A text such as "hole 19" fails the first prefix,
    // then fails the second too, because "ole 19" is no number. "hdcp" never gets here, since the
    // table above has matched it.
    for (const std::string_view prefix : {std::string_view("hole "), std::string_view("h")}) {
        if (key.starts_with(prefix)) {
            if (const int n = holeNumber(std::string_view(key).substr(prefix.size())); n > 0)
                return std::pair{Column::Hole, n - 1};
        }
    }
    return std::nullopt;
}

// ---- Texts ----

// A UTF-8 text as a code page 437 message shows it: characters that code page
// 437 cannot hold and control characters become "?", long texts are cut.
std::string shown(std::string_view utf8, std::size_t length = ShownLength) {
    std::string out;
    std::size_t count = 0;
    while (!utf8.empty()) {
        const std::optional<char32_t> c = text::takeUtf8(utf8);
        // A failed decode drops one byte, so the loop moves on, and that byte is shown as "?".
        if (!c) {
            utf8.remove_prefix(1);
        }
        // Checked before the character is added, so a text of exactly length characters stays
        // whole: with 24, the 25th character is replaced by "...".
        if (++count > length) {
            out += "...";
            break;
        }
        const std::optional<unsigned char> b = c ? text::unicodeToCp437(*c) : std::nullopt;
        out += b && *b >= 0x20 && *b != 0x7F ? static_cast<char>(*b) : '?';
    }
    return out;
}

std::string quoted(std::string_view utf8) { return '"' + shown(utf8) + '"'; }

std::string codePoint(char32_t c) {
    static constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string digits;
    // Digits are put in front, lowest first, until the value is used up and at least four are
    // there: 0xE9 gives U+00E9 and 0x1F3CC gives U+1F3CC.
    for (auto v = static_cast<unsigned long>(c); v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), Hex[v & 0xF]);
    return "U+" + digits;
}

std::string lineText(int line) { return "line " + std::to_string(line) + ": "; }

// ---- Numbers ----

struct Range {
    // Both ends are included.
    long low;
    long high;
};

// A whole number written as optional minus sign (where low < 0) and digits.
std::optional<long> wholeNumber(std::string_view s, Range range) {
    bool negative = false;
    // Where negatives are not allowed the minus sign stays in the text and fails the digit check
    // below.
    if (range.low < 0 && s.starts_with('-')) {
        negative = true;
        s.remove_prefix(1);
    }
    // Six digits keep v at 999999 or less, which a long of 32 bits holds. The limit is on the text
    // and not the value, so "0000005" is refused.
    if (s.empty() || s.size() > 6) return std::nullopt;
    long v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (v < range.low || v > range.high) return std::nullopt;
    return v;
}

// False for an empty text, which handicap relies on to refuse "12." and ".5".
bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One row being checked: its cells, and the problems found in it.
class RowReader {
public:
    // Keeps references to the row and the problem list, so both must outlive the reader.
    RowReader(const text::CsvRow& row, char separator, std::vector<std::pair<int, std::string>>& problems)
        : row_(row), separator_(separator), problems_(problems) {}

    // A column the file lacks (index -1) and a row shorter than the header both read as a blank
    // cell, so callers need no check of their own.
    [[nodiscard]] std::string_view cell(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= row_.cells.size()) return {};
        return trimmed(row_.cells[static_cast<std::size_t>(index)]);
    }

    // The line number is stored beside the text so that planRosterImport can sort the problems by
    // line.
    void problem(const std::string& text) { problems_.emplace_back(row_.line, lineText(row_.line) + text); }

    // A whole number of the column, blank giving blankValue; a problem when it
    // is not a whole number in range.
    std::int16_t number(int index, std::string_view column, Range range, std::int16_t blankValue) {
        // The range passed in must fit 16 bits, because the result is narrowed without a further
        // check. After a problem blankValue stands in, so the rest of the row is still checked.
        const std::string_view s = cell(index);
        if (s.empty()) return blankValue;
        if (const std::optional<long> v = wholeNumber(s, range)) return static_cast<std::int16_t>(*v);
        problem(std::string(column) + ' ' + quoted(s) + " is not a whole number from " + std::to_string(range.low) +
                " to " + std::to_string(range.high));
        return blankValue;
    }

    // The handicap: a whole number 0..999, or a decimal rounded half up to a
    // whole number below 999 (the decimal comma only where the comma does not
    // separate the cells). rounded counts fractions other than 0.
    std::int16_t handicap(int index, int& rounded) {
        const std::string_view s = cell(index);
        if (s.empty()) return 0;
        // Whole numbers are settled first, which makes a plain 999 the one way to ask for a
        // Callaway handicap.
        if (const std::optional<long> v = wholeNumber(s, {0, CallawayHandicap})) return static_cast<std::int16_t>(*v);
        // In a file separated by semicolons "12,5" and "12.5" mean the same; in one separated by
        // commas just the point is a decimal mark.
        const std::size_t mark = s.find_first_of(separator_ == ',' ? "." : ".,");
        if (mark != std::string_view::npos && isDigits(s.substr(0, mark)) && isDigits(s.substr(mark + 1)) &&
            mark <= 6) {
            const std::string_view fraction = s.substr(mark + 1);
            // The value is always there to take: the checks above leave one to six digits, and six
            // digits cannot exceed 999999.
            long whole = *wholeNumber(s.substr(0, mark), {0, 999999});
            // The first decimal alone decides: 12.49 becomes 12 and 12.5 becomes 13.
            if (fraction.front() >= '5') ++whole;
            // Tested after rounding, so 998.4 is stored as 998 while 998.5, which would become
            // 999, is a problem.
            if (whole >= CallawayHandicap) {
                problem("Handicap " + quoted(s) +
                        " rounds to 999 or more; 999, which asks for a Callaway handicap, "
                        "is given as a whole number");
                return 0;
            }
            // "12.0" loses nothing and is not counted; 12.3 is.
            if (fraction.find_first_not_of('0') != std::string_view::npos) ++rounded;
            return static_cast<std::int16_t>(whole);
        }
        problem("Handicap " + quoted(s) + " is not a number from 0 to 999");
        return 0;
    }

    // Skins: SkinsPlayer 0 for a golfer who plays, 1 for one who does not.
    std::int16_t skins(int index) {
        // The stored value runs opposite to the cell: Yes gives 0 and No gives 1. A blank cell
        // means No.
        const std::string key = lowered(cell(index));
        if (key == "y" || key == "yes" || key == "1" || key == "true") return 0;
        if (key.empty() || key == "n" || key == "no" || key == "0" || key == "false") return 1;
        problem("Skins " + quoted(cell(index)) + " is not Yes or No");
        return 1;
    }

    // The name in code page 437, the double quote made an apostrophe; a
    // problem where it cannot be stored.
    std::string name(std::string_view utf8, int& changedQuotes) {
        std::string out;
        int quotes = 0;
        std::string_view rest = utf8;
        while (!rest.empty()) {
            // Where char is signed, bytes above 0x7F are negative and fail the first test; where
            // it is unsigned they fail the second. Either way they go on to the decoder.
            if (const char ascii = rest.front(); ascii >= 0x20 && ascii < 0x7F && ascii != '"') {
                out += ascii;  // the common case, without decoding
                rest.remove_prefix(1);
                continue;
            }
            const std::optional<char32_t> c = text::takeUtf8(rest);
            if (!c) {  // cannot happen: the reader hands over valid UTF-8
                rest.remove_prefix(1);
                continue;
            }
            const std::optional<unsigned char> b = text::unicodeToCp437(*c);
            if (!b) {
                problem("the name " + quoted(utf8) + " holds a character (" + codePoint(*c) +
                        ") that code page 437 cannot hold");
                return {};
            }
            if (*b < 0x20 || *b == 0x7F) {
                problem("the name " + quoted(utf8) + " holds a line end, tab or other control character");
                return {};
            }
            // The .GLF reader ends a quoted text at the next double quote, so a name holding one
            // could not be read back.
            if (*b == '"') {
                ++quotes;
                out += '\'';
            } else {
                out += static_cast<char>(*b);
            }
        }
        if (out.empty()) {
            problem("the golfer has no name");
        } else if (out.size() > NameLength) {
            // The size is that of the converted text, so it is the number of characters. The
            // "deleted" test comes last and also looks at the text as it would be stored.
            problem("the name " + quoted(utf8) + " is longer than 30 characters");
        } else if (Tournament::isDeletedName(out)) {
            problem("the name " + quoted(utf8) + " starts with \"deleted\", which marks a deleted golfer");
        } else {
            // Counted just for names that are accepted, so the summary does not speak of quotes in
            // a refused name.
            changedQuotes += quotes;
            return out;
        }
        return {};
    }

private:
    const text::CsvRow& row_;
    char separator_;
    std::vector<std::pair<int, std::string>>& problems_;
};

// Also true for a row without cells.
bool allBlank(const text::CsvRow& row) {
    return std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return trimmed(c).empty(); });
}

// Reads the header row into layout; problems for repeated columns.
Layout readHeader(const text::CsvRow& header, std::vector<std::pair<int, std::string>>& problems,
                  std::vector<std::string>& ignored) {
    Layout layout;
    std::vector<int> unmatched;
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string_view text = trimmed(header.cells[i]);
        if (text.empty()) continue;
        const auto column = columnOf(text);
        if (!column) {
            ignored.push_back(shown(text, NameLength));
            continue;
        }
        int& index = layout.of(column->first, column->second);
        // The first column of a kind keeps its place; a later one is reported and its index is not
        // used.
        if (index >= 0) {
            problems.emplace_back(header.line,
                                  lineText(header.line) + "the column " + quoted(text) + " is given twice");
            continue;
        }
        index = static_cast<int>(i);
        if (column->first == Column::Hole) layout.hasHoles = true;
    }
    // A Name column makes First Name and Last Name other columns.
    if (layout.name >= 0) {
        for (const int index : {layout.firstName, layout.lastName}) {
            // With a Name column, joinedName does not look at these two, so they are listed as
            // ignored.
            if (index >= 0)
                ignored.push_back(shown(trimmed(header.cells[static_cast<std::size_t>(index)]), NameLength));
        }
    }
    return layout;
}

// First Name without Last Name, or the reverse, is not enough.
bool hasName(const Layout& layout) { return layout.name >= 0 || (layout.firstName >= 0 && layout.lastName >= 0); }

// First Name + Last Name joined by one blank (either may be blank).
std::string joinedName(const RowReader& row, const Layout& layout) {
    if (layout.name >= 0) return std::string(row.cell(layout.name));
    const std::string_view first = row.cell(layout.firstName);
    const std::string_view last = row.cell(layout.lastName);
    std::string name(first);
    if (!first.empty() && !last.empty()) name += ' ';
    name += last;
    return name;
}

// A value whose column is missing from the file stays unset in the result. That is how
// applyRosterImport knows to leave a golfer's present value alone, whereas a blank cell in a
// column that exists sets the blank value.
RosterGolfer readGolfer(RowReader& row, const Layout& layout, int line, RosterSummary& summary) {
    RosterGolfer g;
    g.line = line;
    g.name = row.name(joinedName(row, layout), summary.changedQuotes);
    if (layout.handicap >= 0) g.hdcp = row.handicap(layout.handicap, summary.roundedHandicaps);
    if (layout.team >= 0) {
        const std::int16_t team = row.number(layout.team, "Team", {-32768, 32767}, 0);
        if (team == DeletedTeam) row.problem("Team 199 marks deleted golfers");
        g.team = team;
    }
    if (layout.flight >= 0) g.flight = row.number(layout.flight, "Flight", {0, FlightCount}, 1);
    if (layout.skins >= 0) g.skinsPlayer = row.skins(layout.skins);
    if (layout.hasHoles) {
        std::array<std::int16_t, HoleCount> scores{};
        // When the file has at least one hole column, all 18 scores are replaced and a hole
        // without a column becomes 0. Hole 1 may reach 999 because a golfer entered by total alone
        // keeps it there: a total of 102 is exported as 102 under Hole 1 and must be readable
        // again.
        for (std::size_t h = 0; h < HoleCount; ++h) {
            if (layout.holes[h] < 0) continue;
            scores[h] = row.number(layout.holes[h], "Hole " + std::to_string(h + 1), {0, h == 0 ? 999 : 99}, 0);
        }
        g.scores = scores;
    } else if (layout.total >= 0) {
        std::array<std::int16_t, HoleCount> scores{};
        scores[0] = row.number(layout.total, "Total", {0, 999}, 0);
        g.scores = scores;
    }
    return g;
}

// A new golfer takes the values of a blank score sheet where the file has no column.
void fillDefaults(RosterGolfer& g) {
    // Tests for unset values, so whatever the file did give is kept.
    if (!g.hdcp) g.hdcp = 0;
    if (!g.team) g.team = 0;
    if (!g.flight) g.flight = 1;
    if (!g.skinsPlayer) g.skinsPlayer = 1;
    if (!g.scores) g.scores = std::array<std::int16_t, HoleCount>{};
}

// Which rows update a golfer and which add one; the field's limit.
void placeGolfers(const Tournament& t, RosterImport& plan, std::vector<std::pair<int, std::string>>& problems) {
    struct Existing {
        int count = 0;
        int slot = 0;
    };
    std::unordered_map<std::string, Existing> existing;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) continue;
        Existing& e = existing[nameKey(t.GolferName.at(static_cast<std::size_t>(g)))];
        // The slot of the first match is remembered, but it is used only when the count ends at 1.
        if (e.count++ == 0) e.slot = g;
    }
    std::unordered_map<std::string, int> inFile;
    // The whole file is counted before any golfer is placed, so the first of two equal names is
    // already known to be repeated.
    for (const RosterGolfer& g : plan.golfers) ++inFile[nameKey(g.name)];

    int next = t.GolferCount;
    bool fullReported = false;
    std::unordered_map<std::string, bool> warned;
    for (RosterGolfer& g : plan.golfers) {
        const std::string key = nameKey(g.name);
        const auto found = existing.find(key);
        const int matches = found == existing.end() ? 0 : found->second.count;
        // An update needs the name exactly once on both sides. If "Smith" is in the tournament
        // once but in the file twice, neither row can be tied to the existing golfer and both are
        // added.
        if (matches == 1 && inFile[key] == 1) {
            g.slot = found->second.slot;
            ++plan.summary.updated;
            continue;
        }
        g.added = true;
        fillDefaults(g);
        // A name that is merely new is not reported, and a repeated one is listed once however
        // many rows have it.
        if ((matches > 1 || inFile[key] > 1) && !warned[key]) {
            warned[key] = true;
            plan.summary.repeatedNames.push_back(g.name);
        }
        // The limit is reported at the first golfer who does not fit, and not again. With 198
        // golfers two new ones fit, and the third raises the problem.
        if (next >= MaxGolfers) {
            if (!fullReported) {
                const int fit = MaxGolfers - t.GolferCount;
                problems.emplace_back(g.line, lineText(g.line) +
                                                  "the tournament holds at most 200 golfers, deleted ones "
                                                  "included: " +
                                                  std::to_string(fit) +
                                                  (fit == 1 ? " more golfer fits" : " more golfers fit"));
                fullReported = true;
            }
            continue;
        }
        // New golfers take consecutive slots after the last used one; the slots of deleted golfers
        // are not filled again.
        g.slot = ++next;
        ++plan.summary.added;
    }
}

std::string countText(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ", ";
        out += item;
    }
    return out;
}

}  // namespace

FileResult readRosterFile(const std::string& path, std::string& bytes) {
    bool cut = false;
    if (std::string error = readFileStart(path, MaxRosterBytes, bytes, cut); !error.empty())
        return {false, std::move(error)};
    // A cut file is refused outright, since importing its start would silently drop the golfers
    // after the cut.
    if (cut) return {false, "The file is too large for a list of golfers."};
    return {};
}

RosterImport planRosterImport(const Tournament& t, std::string_view csvBytes) {
    RosterImport plan;
    std::vector<std::pair<int, std::string>> problems;
    const text::CsvTable table = text::readCsv(csvBytes);
    if (table.unclosedQuote) {
        problems.emplace_back(*table.unclosedQuote, lineText(*table.unclosedQuote) +
                                                        "a quoted cell is not closed before the end of the file");
    }
    Layout layout;
    // The first row is taken as the header. Without any rows the layout keeps its -1 indexes, and
    // the missing Name column is reported below.
    if (!table.rows.empty()) layout = readHeader(table.rows.front(), problems, plan.summary.ignoredColumns);
    if (!hasName(layout)) {
        problems.emplace_back(1, lineText(1) + "there is no Name column (Name, Golfer, or First Name and Last Name)");
    } else {
        // hasName is true only after a header row was read, so the size is at least 1 and the
        // subtraction cannot wrap around.
        plan.golfers.reserve(table.rows.size() - 1);
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            const text::CsvRow& row = table.rows[r];
            if (allBlank(row)) continue;
            RowReader reader(row, table.separator, problems);
            plan.golfers.push_back(readGolfer(reader, layout, row.line, plan.summary));
        }
        placeGolfers(t, plan, problems);
    }
    // Problems with the header, the rows, the field limit and an unclosed quote are found in
    // separate steps, so they need sorting by line. The stable sort keeps problems of one line in
    // the order they were found.
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : problems) plan.problems.push_back(std::move(p.second));
    return plan;
}

void applyRosterImport(const RosterImport& plan, Tournament& t) {
    if (plan.refused()) return;
    for (const RosterGolfer& g : plan.golfers) {
        const auto slot = static_cast<std::size_t>(g.slot);
        if (g.added) {
            // The count is raised along with each added slot. An updated golfer changes neither
            // the count nor the stored name, so the spelling already in the tournament stays.
            t.GolferCount = static_cast<std::int16_t>(std::max<int>(t.GolferCount, g.slot));
            t.GolferName.at(slot) = g.name;
        }
        if (g.hdcp) t.GolferHdcp.at(slot) = *g.hdcp;
        if (g.team) t.GolferTeam.at(slot) = *g.team;
        if (g.flight) t.GolferFlight.at(slot) = *g.flight;
        if (g.skinsPlayer) t.SkinsPlayer.at(slot) = *g.skinsPlayer;
        if (g.scores) t.HoleScore.at(slot) = *g.scores;
    }
}

std::vector<std::string> summaryLines(const RosterSummary& s) {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(s.added) + " golfers added, " + std::to_string(s.updated) + " updated");
    if (s.roundedHandicaps > 0) {
        lines.push_back(countText(s.roundedHandicaps, "handicap was", "handicaps were") +
                        " rounded to a whole number.");
    }
    if (s.changedQuotes > 0) {
        lines.push_back(countText(s.changedQuotes, "double quote in a name became an apostrophe.",
                                  "double quotes in names became apostrophes."));
    }
    if (!s.repeatedNames.empty()) {
        lines.push_back(
            "Added as new golfers, since the name is in the file more than once or matches several "
            "golfers: " +
            joined(s.repeatedNames) + ".");
    }
    if (!s.ignoredColumns.empty()) lines.push_back("Columns ignored: " + joined(s.ignoredColumns) + ".");
    return lines;
}

std::vector<std::string> refusalLines(const std::vector<std::string>& problems) {
    std::vector<std::string> lines{"Nothing was imported; the file has these problems:"};
    // At most MaxShownProblems problems are listed; the rest are summed up in one closing line,
    // such as "... and 3 more problems."
    const std::size_t shownCount = std::min(problems.size(), static_cast<std::size_t>(MaxShownProblems));
    lines.insert(lines.end(), problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(shownCount));
    if (problems.size() > shownCount)
        lines.push_back("... and " +
                        countText(static_cast<int>(problems.size() - shownCount), "more problem.", "more problems."));
    return lines;
}

std::string exportRoster(const Tournament& t) {
    std::string out(text::Utf8Bom);
    // These headers, and the Yes and No below, are ones the import accepts, so an exported list
    // can be edited and imported again. Total is then recognised but not used, because the hole
    // columns are there too.
    std::vector<std::string> fields{"Name", "Handicap", "Team", "Flight", "Skins"};
    for (int h = 1; h <= HoleCount; ++h) fields.push_back("Hole " + std::to_string(h));
    fields.emplace_back("Total");
    text::appendCsvRow(out, fields);
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) continue;
        const auto slot = static_cast<std::size_t>(g);
        fields.clear();
        // Trimmed just as nameKey trims, so a stored name with blanks around it still matches its
        // golfer on the way back in.
        fields.push_back(text::cp437ToUtf8(trimmed(t.GolferName[slot])));
        fields.push_back(std::to_string(t.GolferHdcp[slot]));
        fields.push_back(std::to_string(t.GolferTeam[slot]));
        fields.push_back(std::to_string(t.GolferFlight[slot]));
        fields.emplace_back(t.SkinsPlayer[slot] == 0 ? "Yes" : "No");
        for (const std::int16_t score : t.HoleScore[slot]) fields.push_back(std::to_string(score));
        fields.push_back(std::to_string(t.gross(g)));
        text::appendCsvRow(out, fields);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (const std::string& line : lines) {
        // The separator depends on what has been written so far, so empty lines at the start leave
        // no separator behind.
        if (!out.empty()) out += separator;
        out += line;
    }
    return out;
}

}  // namespace brambleton::core
