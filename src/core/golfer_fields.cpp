/*
 * Holds the table of golfer fields and the code that turns an import cell into a stored number and
 * back into text. A caller finds a row by id or walks the rows; readNumberCell then uses the row's
 * own reader or falls back to wholeNumber with the row's range, and numberCellText makes the same
 * kind of choice for writing. Readers report a bad cell through the problem text of CellReading
 * instead of throwing. Lookup goes by position, so the rows must stay in the order of
 * GolferFieldId.
 */
#include "core/golfer_fields.h"

#include <algorithm>
#include <utility>

#include "core/handicap.h"
#include "text/cp437.h"

namespace brambleton::core {
namespace {

constexpr std::size_t ShownLength = 24;  // how much of a bad cell a problem quotes

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Narrows without a check, so the value must already fit 16 bits; the readers test their range
// before they call this.
CellReading accepted(long value) { return {static_cast<std::int16_t>(value), {}, false}; }
// The 0 is only a filler: a non-empty problem is what tells a refused cell from an accepted 0.
CellReading refused(std::string problem) { return {0, std::move(problem), false}; }

std::string rangeText(FieldRange range) {
    return "from " + std::to_string(range.low) + " to " + std::to_string(range.high);
}

// The handicap: a whole number 0..999; a plus handicap of 1 to 10 written
// -2 or +2 (both mean plus 2, stored as -2: export writes it so); or a
// decimal rounded half up to a whole number below 999 (the decimal comma only
// where the comma does not separate the cells).
CellReading readHandicap(std::string_view s, const CellContext& context) {
    // A plain 999 is taken here, ahead of the decimal rule, which refuses whatever rounds up to
    // it.
    if (const std::optional<long> v = wholeNumber(s, {0, CallawayHandicap})) return accepted(*v);
    if (s.size() > 1 && (s.front() == '-' || s.front() == '+') && isDigits(s.substr(1))) {
        // Plus handicaps are negative in the table, so its low end of -10 turns into a digit range
        // of 1 to 10. +0 and +11 find no match here and end in the refusal at the bottom.
        const std::optional<long> plus = wholeNumber(s.substr(1), {1, -golferField(GolferFieldId::Handicap).range.low});
        if (plus) return accepted(-*plus);
    }
    const std::size_t mark = s.find_first_of(context.separator == ',' ? "." : ".,");
    // Both sides of the mark need digits, so ".5", "12." and "1.2.3" go on to the refusal. At most
    // six digits before the mark means wholeNumber cannot come back empty below, which the
    // dereference relies on.
    if (mark != std::string_view::npos && isDigits(s.substr(0, mark)) && isDigits(s.substr(mark + 1)) && mark <= 6) {
        const std::string_view fraction = s.substr(mark + 1);
        long whole = *wholeNumber(s.substr(0, mark), {0, 999999});
        // The first decimal digit settles the rounding: 12.49 gives 12, 12.5 gives 13.
        if (fraction.front() >= '5') ++whole;
        if (whole >= CallawayHandicap) {
            return refused(
                "Handicap " + quotedCell(s) +
                " rounds to 999 or more; 999, which asks for a Callaway handicap, is given as a whole number");
        }
        // 12.0 loses nothing and is not flagged as rounded; 12.4 is.
        return {static_cast<std::int16_t>(whole), {}, fraction.find_first_not_of('0') != std::string_view::npos};
    }
    return refused("Handicap " + quotedCell(s) + " is not a number from 0 to 999, or a plus handicap from +1 to +10");
}

CellReading readTeam(std::string_view s, const CellContext& /*context*/) {
    const GolferField& team = golferField(GolferFieldId::Team);
    const std::optional<long> v = wholeNumber(s, team.range);
    if (!v) return refused("Team " + quotedCell(s) + " is not a whole number " + rangeText(team.range));
    // 199 lies inside the row's range, so the range test alone would let it through.
    if (*v == DeletedTeam) return refused("Team 199 marks deleted golfers");
    return accepted(*v);
}

// Skins: SkinsPlayer 0 for a golfer who plays, 1 for one who does not.
CellReading readSkins(std::string_view s, const CellContext& /*context*/) {
    std::string key(s);
    for (char& c : key) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The sense flips between cell and card: a cell of "1" means the golfer plays and is stored as
    // 0, a cell of "0" is stored as 1.
    if (key == "y" || key == "yes" || key == "1" || key == "true") return accepted(0);
    if (key == "n" || key == "no" || key == "0" || key == "false") return accepted(1);
    return refused("Skins " + quotedCell(s) + " is not Yes or No");
}

// Writes a word, not the stored digit, because readSkins would take that digit for its opposite.
std::string writeSkins(std::int16_t skinsPlayer) { return skinsPlayer == 0 ? "Yes" : "No"; }

// Group and start hole: 0 stands for a blank cell.
std::string writeBlankZero(std::int16_t value) { return value == 0 ? std::string() : std::to_string(value); }

CellReading readTime(std::string_view s, const CellContext& /*context*/) {
    if (const std::optional<std::int16_t> minutes = parseTime(s)) return accepted(*minutes);
    return refused("Time " + quotedCell(s) + " is not a time from 00:00 to 23:59 (HH:MM)");
}

using F = GolferFieldId;
// Fields exported together, only when used.
constexpr int IndexFields = 1;  // the Handicap Index, its tee and the member number
constexpr int StartFields = 2;  // the group, the start hole and the start time
// clang-format off
constexpr std::array<GolferField, GolferFieldCount> Fields{{
    // id           name        other headers              range             number                       reader        writer
    {F::Name,     "Name",     {"Golfer"},                 {1, 30},          nullptr,                     nullptr,      nullptr},
    {F::Handicap, "Handicap", {"Hdcp", "Hcp"},            {-10, CallawayHandicap}, &GolferCard::handicap, readHandicap, nullptr},
    {F::Team,     "Team",     {},                         {-32768, 32767},  &GolferCard::team,           readTeam,     nullptr},
    {F::Flight,   "Flight",   {},                         {0, FlightCount}, &GolferCard::flight,         nullptr,      nullptr},
    {F::Skins,    "Skins",    {"Plays Skins"},            {0, 1},           &GolferCard::skinsPlayer,    readSkins,    writeSkins},
    {F::Scores,   "Total",    {"Gross"},                  {0, 99},          nullptr,                     nullptr,      nullptr},
    {F::Index,    "Index",    {"Handicap Index", "HI"},   {LowestIndex, HighestIndex}, nullptr,          nullptr,      nullptr,        IndexFields},
    {F::Tee,      "Tee",      {},                         {1, TeeSetCount}, nullptr,                     nullptr,      nullptr,        IndexFields},
    {F::Member,   "Member",   {"Member ID", "Member Number"}, {0, static_cast<long>(MemberLength)}, nullptr, nullptr,  nullptr,        IndexFields},
    {F::Group,    "Group",    {},                         {1, MaxGroup},    &GolferCard::group,          nullptr,      writeBlankZero, StartFields},
    {F::Start,    "Start",    {"Start Hole", "Hole"},     {1, HoleCount},   &GolferCard::start,          nullptr,      writeBlankZero, StartFields},
    {F::Time,     "Time",     {"Tee Time"},               {0, LastMinute},  &GolferCard::time,           readTime,     timeText,       StartFields},
}};
// clang-format on

constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (static_cast<std::size_t>(Fields[i].id) != i) return false;
    }
    return true;
}
// A forgotten row fails here too: the array is filled up with zeroed rows, whose id is that of
// Name.
static_assert(rowsInIdOrder(), "a field's id is its row's index");

}  // namespace

std::span<const GolferField> golferFields() noexcept { return Fields; }

const GolferField& golferField(GolferFieldId id) noexcept {
    return Fields[static_cast<std::size_t>(id)];  // every id has its row (rowsInIdOrder)
}

// The values are GolferCard's own defaults, so changing a default there also changes what import
// gives a golfer for a blank cell.
GolferCard newImportedGolfer() { return GolferCard{}; }

void copyField(const GolferField& field, const GolferCard& from, GolferCard& to) {
    if (field.number != nullptr) {
        to.*field.number = from.*field.number;
        return;
    }
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a field is added.
    switch (field.id) {
    case F::Name: to.name = from.name; break;
    case F::Scores: to.scores = from.scores; break;
    case F::Index: to.index = from.index; break;
    case F::Tee: to.tee = from.tee; break;
    case F::Member: to.member = from.member; break;
    case F::Handicap:
    case F::Team:
    case F::Flight:
    case F::Skins:
    case F::Group:
    case F::Start:
    case F::Time: break;  // numbers, copied above
    }
}

// A row's own reader decides alone, and the row's range counts only if that reader looks at it;
// readSkins does not. For a row without a reader the range itself must fit 16 bits.
CellReading readNumberCell(const GolferField& field, std::string_view cell, const CellContext& context) {
    if (field.readCell != nullptr) return field.readCell(cell, context);
    if (const std::optional<long> v = wholeNumber(cell, field.range)) return accepted(*v);
    return refused(std::string(field.name) + ' ' + quotedCell(cell) + " is not a whole number " +
                   rangeText(field.range));
}

std::string numberCellText(const GolferField& field, std::int16_t value) {
    return field.writeCell != nullptr ? field.writeCell(value) : std::to_string(value);
}

std::string timeText(std::int16_t minutes) {
    // The helper below makes exactly two digits and is right only for 0 to 99, so other minutes
    // must not reach it. 605 splits into 10 and 5 and becomes "10:05".
    if (minutes < 0 || minutes > LastMinute) return {};
    const auto two = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return two(minutes / 60) + ':' + two(minutes % 60);
}

std::optional<std::int16_t> parseTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    // One or two characters before the colon and exactly two after it: "7:05" passes, "7:5" and
    // "007:05" do not.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    const std::optional<long> hours = wholeNumber(text.substr(0, colon), {0, 23});
    const std::optional<long> minutes = wholeNumber(text.substr(colon + 1), {0, 59});
    if (!hours || !minutes) return std::nullopt;
    // "7:05" gives 425; the largest result, for "23:59", is 1439 and fits 16 bits.
    return static_cast<std::int16_t>(*hours * 60 + *minutes);
}

std::optional<long> wholeNumber(std::string_view s, FieldRange range) {
    bool negative = false;
    // The minus goes before the length is tested, so it does not count as a digit, and a lone "-"
    // is refused as empty. Where the range starts at 0 or above, the sign stays and fails the
    // digit test.
    if (range.low < 0 && s.starts_with('-')) {
        negative = true;
        s.remove_prefix(1);
    }
    // Six digits keep v at 999999 or less, so it cannot overflow even a 32-bit long. Leading zeros
    // count as well: "0000012" is refused.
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

std::string shownCell(std::string_view utf8, std::size_t length) {
    std::string out;
    std::size_t count = 0;
    while (!utf8.empty()) {
        const std::optional<char32_t> c = text::takeUtf8(utf8);
        if (!c) {
            // Steps over one byte that does not decode, so that the loop moves on; it counts as a
            // character and shows as "?".
            utf8.remove_prefix(1);
        }
        // Tested before the character is added, so a text of exactly length characters is shown
        // whole and the dots appear only when one more follows.
        if (++count > length) {
            out += "...";
            break;
        }
        const std::optional<unsigned char> b = c ? text::unicodeToCp437(*c) : std::nullopt;
        out += b && *b >= 0x20 && *b != 0x7F ? static_cast<char>(*b) : '?';
    }
    return out;
}

std::string quotedCell(std::string_view utf8) { return '"' + shownCell(utf8, ShownLength) + '"'; }

}  // namespace brambleton::core
