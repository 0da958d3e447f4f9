#include "core/roster.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/golfer_fields.h"
#include "core/groups.h"
#include "core/handicap.h"
#include "core/read_file.h"
#include "text/cp437.h"
#include "text/csv.h"
#include "text/csv_reader.h"
#include "text/lines.h"

namespace brambleton::core {
namespace {

const auto NameLength = static_cast<std::size_t>(golferField(GolferFieldId::Name).range.high);

// ---- Columns ----

// Column indexes in the file; -1 where the file has no such column. The
// fields' own columns come from their rows; First Name and Last Name are the
// name's, the hole columns the scores'.
struct Layout {
    std::array<int, GolferFieldCount> field{};
    int firstName = -1, lastName = -1;
    // Zero would mean the first column of the file, so the constructor has to overwrite these with
    // -1.
    std::array<int, HoleCount> holes{};
    bool hasHoles = false;

    Layout() {
        field.fill(-1);
        holes.fill(-1);
    }
    [[nodiscard]] int of(GolferFieldId id) const { return field.at(static_cast<std::size_t>(id)); }
};

std::string_view trimmed(std::string_view s) { return text::trimmed(s, text::TrimEnds::Both, text::SpacesAndTabs); }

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

// The layout's place for the column a header text names; nullptr for a column not read.
int* columnOf(Layout& layout, std::string_view header) {
    const std::string key = lowered(trimmed(header));
    for (const GolferField& field : golferFields()) {
        bool named = lowered(field.name) == key;
        for (const std::string_view alias : field.aliases) named = named || (!alias.empty() && lowered(alias) == key);
        if (named) return &layout.field.at(static_cast<std::size_t>(field.id));
    }
    if (key == "first name") return &layout.firstName;
    if (key == "last name") return &layout.lastName;
    for (const std::string_view prefix : {std::string_view("hole "), std::string_view("h")}) {
        if (key.starts_with(prefix)) {
            if (const int n = holeNumber(std::string_view(key).substr(prefix.size())); n > 0) {
                layout.hasHoles = true;
                return &layout.holes.at(static_cast<std::size_t>(n - 1));
            }
        }
    }
    return nullptr;
}

// ---- Texts ----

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

// One row being checked: its cells, and the problems found in it.
class RowReader {
public:
    // Keeps references to the row and the problem list, so both must outlive the reader.
    RowReader(const text::CsvRow& row, char separator, std::vector<std::pair<int, std::string>>& problems)
        : row_(row), separator_(separator), problems_(problems) {}

    // The cell without the blanks around it, and without the apostrophe that
    // keeps a spreadsheet from running it (as export writes it).
    [[nodiscard]] std::string_view cell(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= row_.cells.size()) return {};
        return text::withoutFormulaGuard(trimmed(row_.cells[static_cast<std::size_t>(index)]));
    }

    // The line number is stored beside the text so that planRosterImport can sort the problems by
    // line.
    void problem(const std::string& text) { problems_.emplace_back(row_.line, lineText(row_.line) + text); }

    // A decimal comma is the decimal mark only where the comma does not separate the cells.
    [[nodiscard]] bool decimalComma() const { return separator_ != ','; }

    // A member number in code page 437: up to 16 characters, no control characters.
    std::string member(std::string_view utf8) {
        std::string out;
        std::string_view rest = utf8;
        while (!rest.empty()) {
            const std::optional<char32_t> c = text::takeUtf8(rest);
            const std::optional<unsigned char> b = c ? text::unicodeToCp437(*c) : std::nullopt;
            if (!b || *b < 0x20 || *b == 0x7F) {
                problem("Member " + quotedCell(utf8) +
                        " holds a character that code page 437 cannot hold, or a control "
                        "character");
                return {};
            }
            out += static_cast<char>(*b);
        }
        if (out.size() > MemberLength) {
            problem("Member " + quotedCell(utf8) + " is longer than " + std::to_string(MemberLength) + " characters");
            return {};
        }
        return out;
    }

    // A number field's value from the cell at index, blank giving the new
    // golfer's value; a problem when the field's rules refuse it.
    std::int16_t number(const GolferField& field, int index, int& rounded) {
        const std::int16_t blank = newImportedGolfer().*field.number;
        const std::string_view s = cell(index);
        if (s.empty()) return blank;
        const CellReading reading = readNumberCell(field, s, {.separator = separator_});
        if (!reading.problem.empty()) {
            problem(reading.problem);
            return blank;
        }
        if (reading.rounded) ++rounded;
        return reading.value;
    }

    // A score column: a whole number from 0 to high.
    std::int16_t score(int index, const std::string& column, long high) {
        const std::string_view s = cell(index);
        if (s.empty()) return 0;
        if (const std::optional<long> v = wholeNumber(s, {0, high})) return static_cast<std::int16_t>(*v);
        problem(column + ' ' + quotedCell(s) + " is not a whole number from 0 to " + std::to_string(high));
        return 0;
    }

    // The name in code page 437, the double quote made an apostrophe; a
    // problem where it cannot be stored.
    std::string name(std::string_view utf8, int& changedQuotes) {
        std::string out;
        int quotes = 0;
        std::string_view rest = utf8;
        while (!rest.empty()) {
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
                problem("the name " + quotedCell(utf8) + " holds a character (" + codePoint(*c) +
                        ") that code page 437 cannot hold");
                return {};
            }
            if (*b < 0x20 || *b == 0x7F) {
                problem("the name " + quotedCell(utf8) + " holds a line end, tab or other control character");
                return {};
            }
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
            problem("the name " + quotedCell(utf8) + " is longer than " + std::to_string(NameLength) + " characters");
        } else if (Tournament::isDeletedName(out)) {
            problem("the name " + quotedCell(utf8) + " starts with \"deleted\", which marks a deleted golfer");
        } else {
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
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string_view text = trimmed(header.cells[i]);
        if (text.empty()) continue;
        int* const index = columnOf(layout, text);
        if (index == nullptr) {
            ignored.push_back(shownCell(text, NameLength));
            continue;
        }
        if (*index >= 0) {
            problems.emplace_back(header.line,
                                  lineText(header.line) + "the column " + quotedCell(text) + " is given twice");
            continue;
        }
        *index = static_cast<int>(i);
    }
    // A Name column makes First Name and Last Name other columns.
    if (layout.of(GolferFieldId::Name) >= 0) {
        for (const int index : {layout.firstName, layout.lastName}) {
            if (index >= 0)
                ignored.push_back(shownCell(trimmed(header.cells[static_cast<std::size_t>(index)]), NameLength));
        }
    }
    return layout;
}

bool hasName(const Layout& layout) {
    return layout.of(GolferFieldId::Name) >= 0 || (layout.firstName >= 0 && layout.lastName >= 0);
}

// First Name + Last Name joined by one blank (either may be blank).
std::string joinedName(const RowReader& row, const Layout& layout) {
    if (const int name = layout.of(GolferFieldId::Name); name >= 0) return std::string(row.cell(name));
    const std::string_view first = row.cell(layout.firstName);
    const std::string_view last = row.cell(layout.lastName);
    std::string name(first);
    if (!first.empty() && !last.empty()) name += ' ';
    name += last;
    return name;
}

// The 18 scores: the hole columns, or else the Total column into hole 1.
std::optional<std::array<std::int16_t, HoleCount>> readScores(RowReader& row, const Layout& layout) {
    std::array<std::int16_t, HoleCount> scores{};
    const long holeHigh = golferField(GolferFieldId::Scores).range.high;
    if (layout.hasHoles) {
        for (std::size_t h = 0; h < HoleCount; ++h) {
            if (layout.holes[h] < 0) continue;
            scores[h] = row.score(layout.holes[h], "Hole " + std::to_string(h + 1), h == 0 ? TotalHigh : holeHigh);
        }
        return scores;
    }
    if (const int total = layout.of(GolferFieldId::Scores); total >= 0) {
        scores[0] = row.score(total, std::string(golferField(GolferFieldId::Scores).name), TotalHigh);
        return scores;
    }
    return std::nullopt;
}

bool& givenField(RosterGolfer& g, GolferFieldId id) { return g.given.at(static_cast<std::size_t>(id)); }

// A Tee cell: a tee set's name, without regard to case, or its number; 0 for
// one that names no tee set.
int teeNamed(const Tournament& t, std::string_view cell) {
    if (const std::optional<long> number = wholeNumber(cell, golferField(GolferFieldId::Tee).range)) {
        return t.TeeSets.at(static_cast<std::size_t>(*number - 1)).isEntered() ? static_cast<int>(*number) : 0;
    }
    const std::string key = nameKey(text::utf8ToCp437Replacing(cell));
    for (int tee = 1; tee <= TeeSetCount; ++tee) {
        const std::string& name = t.TeeSets.at(static_cast<std::size_t>(tee - 1)).Name;
        if (!trimmed(name).empty() && nameKey(name) == key) return tee;
    }
    return 0;
}

// The Index ("12.4", "+2.4", blank for none), the Tee and the Member columns.
// A blank Tee or Member cell gives nothing: the golfer keeps its own.
void readIndexFields(RowReader& row, const Layout& layout, const Tournament& t, RosterGolfer& g) {
    if (const int index = layout.of(GolferFieldId::Index); index >= 0) {
        const std::string_view cell = row.cell(index);
        const IndexParse parsed = parseIndex(cell, row.decimalComma());
        g.card.index = parsed.tenths;
        if (!parsed.problem.empty()) {
            row.problem("Index " + quotedCell(cell) + ": " + parsed.problem);
            return;  // the row is refused: its tee is not looked at
        }
        givenField(g, GolferFieldId::Index) = true;
    }
    if (const int tee = layout.of(GolferFieldId::Tee); tee >= 0 && !row.cell(tee).empty()) {
        const std::string_view cell = row.cell(tee);
        g.card.tee = static_cast<std::int16_t>(teeNamed(t, cell));
        if (g.card.tee == 0) row.problem("Tee " + quotedCell(cell) + " names no tee set");
        givenField(g, GolferFieldId::Tee) = true;
    }
    if (const int member = layout.of(GolferFieldId::Member); member >= 0 && !row.cell(member).empty()) {
        g.card.member = row.member(row.cell(member));
        givenField(g, GolferFieldId::Member) = true;
    }
}

RosterGolfer readGolfer(RowReader& row, const Layout& layout, int line, RosterSummary& summary, const Tournament& t) {
    RosterGolfer g;
    g.line = line;
    g.card = newImportedGolfer();
    g.card.name = row.name(joinedName(row, layout), summary.changedQuotes);
    readIndexFields(row, layout, t, g);
    for (const GolferField& field : golferFields()) {
        const int index = layout.of(field.id);
        if (field.number == nullptr || index < 0) continue;
        // A row with an Index takes the Course Handicap (settleIndexes); its Handicap cell is ignored.
        if (field.id == GolferFieldId::Handicap && g.card.index) continue;
        g.card.*field.number = row.number(field, index, summary.roundedHandicaps);
        g.given.at(static_cast<std::size_t>(field.id)) = true;
    }
    if (auto scores = readScores(row, layout)) {
        g.card.scores = *scores;
        g.given.at(static_cast<std::size_t>(GolferFieldId::Scores)) = true;
    }
    return g;
}

// Which rows update a golfer and which add one; the field's limit.
// The golfers already entered that a row may update: by name (every
// golfer, and those without a member number, for a row that carries a number
// no golfer has) and by member number, each with how many share the key.
struct Existing {
    int count = 0;
    int slot = 0;
};
struct ExistingGolfers {
    std::unordered_map<std::string, Existing> byName;
    std::unordered_map<std::string, Existing> withoutMember;
    std::unordered_map<std::string, Existing> byMember;
};

ExistingGolfers existingGolfers(const Tournament& t) {
    ExistingGolfers existing;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) continue;
        const auto s = static_cast<std::size_t>(g);
        const std::string key = nameKey(t.GolferName.at(s));
        Existing* other =
            t.GolferMember.at(s).empty() ? &existing.withoutMember[key] : &existing.byMember[t.GolferMember[s]];
        for (Existing* e : {&existing.byName[key], other}) {
            if (e->count++ == 0) e->slot = g;
        }
    }
    return existing;
}

// How many rows of the file give each name; a member number given to two
// rows is a problem.
std::unordered_map<std::string, int> namesInFile(const RosterImport& plan,
                                                 std::vector<std::pair<int, std::string>>& problems) {
    std::unordered_map<std::string, int> inFile;
    std::unordered_map<std::string, int> membersInFile;
    for (const RosterGolfer& g : plan.golfers) {
        ++inFile[nameKey(g.card.name)];
        if (!g.card.member.empty() && ++membersInFile[g.card.member] == 2) {
            problems.emplace_back(g.line, lineText(g.line) + "Member " + quotedCell(text::cp437ToUtf8(g.card.member)) +
                                              " is given to more than one row");
        }
    }
    return inFile;
}

// The slot a row updates: the one golfer with its member number, else the one
// golfer of its name (among those without a number when the row has one),
// when no other row gives that name. matches tells how many golfers have it.
std::optional<int> updatedSlot(const RosterGolfer& g, const ExistingGolfers& existing,
                               std::unordered_map<std::string, int>& inFile, int& matches) {
    const bool carriesMember = !g.card.member.empty();
    if (carriesMember) {
        const auto member = existing.byMember.find(g.card.member);
        if (member != existing.byMember.end() && member->second.count == 1) return member->second.slot;
    }
    const std::string key = nameKey(g.card.name);
    const auto& byName = carriesMember ? existing.withoutMember : existing.byName;
    const auto found = byName.find(key);
    matches = found == byName.end() ? 0 : found->second.count;
    if (matches == 1 && inFile[key] == 1) return found->second.slot;
    return std::nullopt;
}

void placeGolfers(const Tournament& t, RosterImport& plan, std::vector<std::pair<int, std::string>>& problems) {
    const ExistingGolfers existing = existingGolfers(t);
    std::unordered_map<std::string, int> inFile = namesInFile(plan, problems);
    int next = t.GolferCount;
    bool fullReported = false;
    std::unordered_map<std::string, bool> warned;
    for (RosterGolfer& g : plan.golfers) {
        int matches = 0;
        if (const std::optional<int> slot = updatedSlot(g, existing, inFile, matches)) {
            g.slot = *slot;
            ++plan.summary.updated;
            continue;
        }
        const std::string key = nameKey(g.card.name);
        g.added = true;
        if ((matches > 1 || inFile[key] > 1) && !warned[key]) {
            warned[key] = true;
            plan.summary.repeatedNames.push_back(g.card.name);
        }
        if (next < MaxGolfers) {
            g.slot = ++next;
            ++plan.summary.added;
        } else if (!fullReported) {
            const int fit = MaxGolfers - t.GolferCount;
            problems.emplace_back(g.line, lineText(g.line) +
                                              "the tournament holds at most 200 golfers, deleted ones "
                                              "included: " +
                                              std::to_string(fit) +
                                              (fit == 1 ? " more golfer fits" : " more golfers fit"));
            fullReported = true;
        }
    }
}

// A golfer's Index needs a usable tee: the row's, else the golfer's own. A
// row with an Index sets the handicap item to the rounded Course Handicap;
// a row that clears the Index clears the tee.
void settleIndexes(const Tournament& t, RosterImport& plan, std::vector<std::pair<int, std::string>>& problems) {
    for (RosterGolfer& g : plan.golfers) {
        if (g.slot == 0) continue;  // beyond the 200: refused already
        const auto slot = static_cast<std::size_t>(g.slot);
        const bool indexGiven = givenField(g, GolferFieldId::Index);
        const bool teeGiven = givenField(g, GolferFieldId::Tee);
        if (!indexGiven && !teeGiven) continue;
        const std::optional<std::int16_t> index = indexGiven || g.added ? g.card.index : t.GolferIndex.at(slot);
        const int tee = teeGiven || g.added ? g.card.tee : t.GolferTee.at(slot);
        if (!index) {
            if (teeGiven && g.card.tee != 0) {
                problems.emplace_back(g.line, lineText(g.line) + "a Tee is given to a golfer without an Index");
            }
            g.card.tee = 0;
            givenField(g, GolferFieldId::Tee) = true;
            continue;
        }
        if (teeGiven && g.card.tee == 0) continue;  // the Tee names no tee set: refused already
        const std::optional<CourseHandicap> ch = courseHandicapOn(t, index, tee);
        if (!ch) {
            problems.emplace_back(g.line, lineText(g.line) +
                                              "the Index needs a usable tee set (a name, a rating, a slope and a par "
                                              "on every hole): give one in the Tee column, or complete it in Tee Sets");
            continue;
        }
        g.card.handicap = static_cast<std::int16_t>(roundedCourseHandicap(*ch));
        givenField(g, GolferFieldId::Handicap) = true;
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

namespace {

void storeGolfers(const std::vector<RosterGolfer>& golfers, Tournament& t) {
    for (const RosterGolfer& g : golfers) {
        const auto slot = static_cast<std::size_t>(g.slot);
        if (g.added) {
            t.GolferCount = static_cast<std::int16_t>(std::max<int>(t.GolferCount, g.slot));
            t.storeCard(slot, g.card);
            continue;
        }
        GolferCard card = t.card(slot);
        for (const GolferField& field : golferFields()) {
            if (g.given.at(static_cast<std::size_t>(field.id))) copyField(field, g.card, card);
        }
        t.storeCard(slot, std::move(card));
    }
}

// A group that the import would fill beyond four golfers: the problem, at the
// last row (in file order) that puts a golfer into it.
void checkGroups(const Tournament& t, const RosterImport& plan, std::vector<std::pair<int, std::string>>& problems) {
    const bool anyGroup = std::any_of(plan.golfers.begin(), plan.golfers.end(), [](const RosterGolfer& g) {
        return g.given.at(static_cast<std::size_t>(GolferFieldId::Group)) && g.card.group != 0;
    });
    if (!anyGroup) return;
    Tournament after = t;
    storeGolfers(plan.golfers, after);
    const std::optional<OverfullGroup> overfull = overfullGroup(after);
    if (!overfull) return;
    int line = 0;
    for (const RosterGolfer& g : plan.golfers) {
        if (g.given.at(static_cast<std::size_t>(GolferFieldId::Group)) && g.card.group == overfull->group)
            line = g.line;
    }
    problems.emplace_back(
        line, lineText(line) + "group " + std::to_string(overfull->group) +
                  " would hold more than four golfers: " + golferNames(after, groupGolfers(after, overfull->group)));
}

}  // namespace

RosterImport planRosterImport(const Tournament& t, std::string_view csvBytes) {
    RosterImport plan;
    std::vector<std::pair<int, std::string>> problems;
    const text::CsvTable table = text::readCsv(csvBytes);
    if (table.unclosedQuote) {
        problems.emplace_back(*table.unclosedQuote, lineText(*table.unclosedQuote) +
                                                        "a quoted cell is not closed before the end of the file");
    }
    Layout layout;
    if (!table.rows.empty()) layout = readHeader(table.rows.front(), problems, plan.summary.ignoredColumns);
    if (!hasName(layout)) {
        problems.emplace_back(1, lineText(1) + "there is no Name column (Name, Golfer, or First Name and Last Name)");
    } else {
        plan.golfers.reserve(table.rows.size() - 1);
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            const text::CsvRow& row = table.rows[r];
            if (allBlank(row)) continue;
            RowReader reader(row, table.separator, problems);
            plan.golfers.push_back(readGolfer(reader, layout, row.line, plan.summary, t));
        }
        placeGolfers(t, plan, problems);
        settleIndexes(t, plan, problems);
        if (problems.empty()) checkGroups(t, plan, problems);
    }
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : problems) plan.problems.push_back(std::move(p.second));
    return plan;
}

void applyRosterImport(const RosterImport& plan, Tournament& t) {
    if (plan.refused()) return;
    storeGolfers(plan.golfers, t);
}

std::vector<std::string> summaryLines(const RosterSummary& s) {
    std::vector<std::string> lines;
    lines.push_back(countText(s.added, "golfer added, ", "golfers added, ") + std::to_string(s.updated) + " updated");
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

namespace {

// The field's column is exported: always, or for fields most tournaments
// leave unused (the Index, Tee and Member; the Group, Start and Time), when
// some golfer (deleted golfers left out) holds a value in one of the fields
// exported with it.
bool exported(const Tournament& t, const GolferField& field) {
    if (field.exportedWith == 0) return true;
    const GolferCard blank = newImportedGolfer();
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) continue;
        const GolferCard card = t.card(static_cast<std::size_t>(g));
        for (const GolferField& other : golferFields()) {
            if (other.exportedWith != field.exportedWith) continue;
            GolferCard value = blank;
            copyField(other, card, value);
            if (!(value == blank)) return true;
        }
    }
    return false;
}

// The tee as export writes it: the tee set's name, else its number.
std::string teeCell(const Tournament& t, int tee) {
    const TeeSet* set = teeSet(t, tee);
    if (set == nullptr) return {};
    const std::string_view name = trimmed(set->Name);
    return name.empty() ? std::to_string(tee) : text::formulaGuarded(text::cp437ToUtf8(name));
}

}  // namespace

namespace {

// Golfer g's cells of the export's columns.
void appendExportCells(const Tournament& t, int g, const std::vector<const GolferField*>& columns,
                       std::vector<std::string>& fields) {
    const GolferCard card = t.card(static_cast<std::size_t>(g));
    for (const GolferField* column : columns) {
        const GolferField& field = *column;
        if (field.number != nullptr) {
            fields.push_back(numberCellText(field, card.*field.number));
            continue;
        }
        switch (field.id) {
        case GolferFieldId::Name: fields.push_back(text::formulaGuarded(text::cp437ToUtf8(trimmed(card.name)))); break;
        case GolferFieldId::Scores:
            for (const std::int16_t score : card.scores) fields.push_back(std::to_string(score));
            fields.push_back(std::to_string(t.gross(g)));
            break;
        case GolferFieldId::Index: fields.push_back(card.index ? plusTenthsText(*card.index) : std::string()); break;
        case GolferFieldId::Tee: fields.push_back(teeCell(t, card.tee)); break;
        case GolferFieldId::Member: fields.push_back(text::formulaGuarded(text::cp437ToUtf8(card.member))); break;
        case GolferFieldId::Handicap:
        case GolferFieldId::Team:
        case GolferFieldId::Flight:
        case GolferFieldId::Skins:
        case GolferFieldId::Group:
        case GolferFieldId::Start:
        case GolferFieldId::Time: break;  // numbers, written above
        }
    }
}

}  // namespace

std::string exportRoster(const Tournament& t) {
    std::string out(text::Utf8Bom);
    std::vector<std::string> fields;
    std::vector<const GolferField*> columns;
    for (const GolferField& field : golferFields()) {
        if (exported(t, field)) columns.push_back(&field);
    }
    for (const GolferField* column : columns) {
        if (column->id == GolferFieldId::Scores) {
            for (int h = 1; h <= HoleCount; ++h) fields.push_back("Hole " + std::to_string(h));
        }
        fields.emplace_back(column->name);
    }
    text::appendCsvRow(out, fields);
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) continue;
        fields.clear();
        appendExportCells(t, g, columns, fields);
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
