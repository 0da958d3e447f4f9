/*
 * Reads and writes the extension block that follows the rest of a tournament file: a marker line,
 * one comma-separated record per line, and an END record. parseExtensions first resets what the
 * block can hold, then splits each line into items and passes them to the reader for that keyword,
 * while a BlockState remembers what earlier records claimed. A bad line throws a LineFailure,
 * which becomes a failure with its line number. formatExtensions writes the records back, leaving
 * out whatever has its default value. Records with unknown keywords are kept as text and written
 * again before END.
 */
#include "core/glf_extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "core/golfer_fields.h"
#include "core/handicap.h"
#include "text/lines.h"

namespace brambleton::core {
namespace {

// Keywords are compared exactly, including case and the inner blank. A quoted keyword that matches
// none of them is not an error: its line goes to OtherExtensionRecords.
constexpr std::string_view ParKeyword = "PAR";
constexpr std::string_view TieBreakKeyword = "TIE BREAK";
constexpr std::string_view AllowanceKeyword = "ALLOWANCE";
constexpr std::string_view TeeKeyword = "TEE";
constexpr std::string_view IndexKeyword = "INDEX";
constexpr std::string_view MemberKeyword = "MEMBER";
constexpr std::string_view BestNKeyword = "BEST N";
constexpr std::string_view GroupKeyword = "GROUP";
constexpr std::string_view CardStrokesKeyword = "CARD STROKES";
constexpr std::string_view EndKeyword = "END";
constexpr std::string_view CrLf = "\r\n";

// These spellings are part of the file format, so changing one makes existing files with the old
// word fail to read. The first entry is also what nameIn falls back to.
constexpr std::array<std::pair<TieBreak, std::string_view>, 3> TieBreakNames{{
    {TieBreak::Card, "card"},
    {TieBreak::Countback, "countback"},
    {TieBreak::Shared, "shared"},
}};
constexpr std::array<std::pair<HandicapFractions, std::string_view>, 2> FractionsNames{{
    {HandicapFractions::Exact, "exact"},
    {HandicapFractions::Rounded, "rounded"},
}};

constexpr std::array<std::pair<CourseHandicapRounding, std::string_view>, 2> RoundingNames{{
    {CourseHandicapRounding::Once, "once"},
    {CourseHandicapRounding::CourseFirst, "course first"},
}};

constexpr std::array<std::pair<CardStrokes, std::string_view>, 4> CardStrokesNames{{
    {CardStrokes::LowNet, "low-net"},
    {CardStrokes::Stableford, "stableford"},
    {CardStrokes::BestBall, "best-ball"},
    {CardStrokes::NetSkins, "net-skins"},
}};

// A value missing from the table is written under the first entry's name, so the writer always has
// a word that the reader accepts.
template <typename Value, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return names.front().second;
}

// The comparison is exact: "card" is found, "Card" is not.
template <typename Value, std::size_t N>
std::optional<Value> valueIn(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name) {
    for (const auto& [v, n] : names) {
        if (n == name) return v;
    }
    return std::nullopt;
}

// The text is a view into the line being read, so it must be copied to outlive the file's text.
// The quoted flag tells "5" from 5: number items refuse the first and text items refuse the
// second.
struct Item {
    std::string_view text;
    bool quoted = false;
};

// Thrown by the item and record readers, which mostly do not know their line. parseExtensions
// catches it and adds the number.
struct LineFailure {
    std::string what;
};

std::size_t skipBlanks(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    return pos;
}

// The quoted text that starts at line[pos] (its opening quote); pos moves to
// the comma after it, or the end.
Item quotedItem(std::string_view line, std::size_t& pos) {
    // There is no escape for a quote inside a text: the next quote ends it. This is why appendText
    // replaces quotes when it writes.
    const std::size_t close = line.find('"', pos + 1);
    if (close == std::string_view::npos) throw LineFailure{"the text has no closing quote"};
    const Item item{line.substr(pos + 1, close - pos - 1), true};
    pos = skipBlanks(line, close + 1);
    // Only blanks may stand between the closing quote and the comma, so "a" ,5 is accepted and
    // "a"b,5 is refused.
    if (pos < line.size() && line[pos] != ',') throw LineFailure{"expected a comma after the closing quote"};
    return item;
}

// One record's items: quoted texts run to their closing quote, anything else
// runs to the next comma with blanks around it trimmed.
std::vector<Item> splitItems(std::string_view line) {
    // The result has at least one item, which later code relies on when it takes items.front(). An
    // empty line gives one empty unquoted item, and a trailing comma adds an empty item, so 1,2,
    // gives three.
    std::vector<Item> items;
    std::size_t pos = 0;
    for (;;) {
        pos = skipBlanks(line, pos);
        if (pos < line.size() && line[pos] == '"') {
            items.push_back(quotedItem(line, pos));
        } else {
            // Without a further comma find returns npos, and the minimum turns that into the end
            // of the line.
            const std::size_t end = std::min(line.find(',', pos), line.size());
            items.push_back(
                {text::trimmed(line.substr(pos, end - pos), text::TrimEnds::Back, text::SpacesAndTabs), false});
            pos = end;
        }
        if (pos >= line.size()) return items;
        ++pos;  // the comma
    }
}

std::int16_t numberItem(const Item& item) {
    int value = 0;
    const char* first = item.text.data();
    const char* last = first + item.text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole item must be a number: 12x stops early and fails here, and so does +5, since
    // from_chars takes a minus sign but no plus. A number too large for int passes this test and
    // is refused by the next one.
    if (item.quoted || item.text.empty() || ec == std::errc::invalid_argument || end != last) {
        throw LineFailure{"expected a number, found \"" + std::string(item.text.substr(0, 24)) + "\""};
    }
    // 70000 fits an int but not the 16-bit fields, so it is refused here instead of being cut down
    // by the cast.
    if (ec == std::errc::result_out_of_range || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw LineFailure{std::string(item.text) + " does not fit a 16-bit number (-32768 to 32767)"};
    }
    return static_cast<std::int16_t>(value);
}

// The count includes the keyword, while the message leaves it out: TIE BREAK passes 3 and the
// message says it needs 2. Readers call this first, because they then index items without further
// checks.
void needItems(const std::vector<Item>& items, std::size_t count, std::string_view keyword) {
    if (items.size() != count) {
        throw LineFailure{"the " + std::string(keyword) + " record needs " + std::to_string(count - 1) +
                          " items after its keyword, found " + std::to_string(items.size() - 1)};
    }
}

std::string_view textItem(const Item& item) {
    if (!item.quoted)
        throw LineFailure{"expected a quoted text, found \"" + std::string(item.text.substr(0, 24)) + "\""};
    return item.text;
}

// What the records read so far have claimed: a second record for the same
// tee or slot is damage, and an INDEX's tee must have a TEE record somewhere
// in the block.
struct BlockState {
    // Tees, golfers and groups are numbered from 1, so each array has one more element than its
    // highest number and element 0 stays unused.
    std::array<bool, TeeSetCount + 1> tee{};
    std::array<bool, MaxGolfers + 1> index{};
    std::array<bool, MaxGolfers + 1> member{};
    std::array<bool, MaxGolfers + 1> group{};
    std::array<int, MaxGroup + 1> groupGolfers{};  // deleted golfers left out
    // Keeps the line of the INDEX record, so that a missing tee is reported where it was named and
    // not at the end of the block.
    struct TeeUse {
        int line;
        int tee;
    };
    std::vector<TeeUse> teeUses;
    bool bestN = false;
};

// A number item from low to high; what names it in the message.
std::int16_t numberIn(const Item& item, int low, int high, std::string_view what) {
    const std::int16_t value = numberItem(item);
    if (value < low || value > high) {
        throw LineFailure{std::string(what) + " " + std::to_string(value) + " is not from " + std::to_string(low) +
                          " to " + std::to_string(high)};
    }
    return value;
}

// 0 (not entered), or from low to high.
std::int16_t optionalNumberIn(const Item& item, int low, int high, std::string_view what) {
    const std::int16_t value = numberItem(item);
    if (value != 0 && (value < low || value > high)) {
        throw LineFailure{std::string(what) + " " + std::to_string(value) + " is neither 0 nor from " +
                          std::to_string(low) + " to " + std::to_string(high)};
    }
    return value;
}

// The length counts bytes of the file's text, and a text of exactly the given length is accepted.
std::string_view textUpTo(const Item& item, std::size_t length, std::string_view what) {
    const std::string_view text = textItem(item);
    if (text.size() > length) {
        throw LineFailure{std::string(what) + " is longer than " + std::to_string(length) + " characters"};
    }
    return text;
}

// A golfer slot of the file, claimed once per record kind.
std::size_t slotItem(const Item& item, const Tournament& t, std::array<bool, MaxGolfers + 1>& claimed,
                     std::string_view keyword) {
    const std::int16_t slot = numberItem(item);
    // The golfers must have been read before the block, since GolferCount sets the limit here.
    // Indexing claimed also relies on GolferCount being at most MaxGolfers.
    if (slot < 1 || slot > t.GolferCount) {
        throw LineFailure{"the " + std::string(keyword) + " record's golfer " + std::to_string(slot) +
                          " is not one of the file's " + std::to_string(t.GolferCount) + " golfers"};
    }
    const auto g = static_cast<std::size_t>(slot);
    // Each record kind passes its own array, so one golfer can have an INDEX, a MEMBER and a GROUP
    // record but not two of the same kind.
    if (claimed[g]) throw LineFailure{"a second " + std::string(keyword) + " record for golfer " + std::to_string(g)};
    claimed[g] = true;
    return g;
}

void readAllowance(const std::vector<Item>& items, Tournament& t) {
    // The items are the keyword, one percentage for each net family, and the name of the rounding.
    needItems(items, 2 + NetFamilyCount, AllowanceKeyword);
    for (std::size_t f = 0; f < NetFamilyCount; ++f) t.Allowance[f] = numberIn(items[f + 1], 0, 100, "an allowance");
    const std::string_view rounding = textItem(items[1 + NetFamilyCount]);
    const std::optional<CourseHandicapRounding> r = valueIn(RoundingNames, rounding);
    if (!r) throw LineFailure{"unknown rounding \"" + std::string(rounding.substr(0, 24)) + "\""};
    t.Rounding = *r;
}

void readTee(const std::vector<Item>& items, Tournament& t, BlockState& block) {
    // The five leading items are the keyword, number, name, Course Rating and Slope Rating. The
    // pars of all holes follow, then all the stroke indexes.
    needItems(items, 5 + 2 * HoleCount, TeeKeyword);
    const std::int16_t number = numberIn(items[1], 1, TeeSetCount, "the tee number");
    if (block.tee.at(static_cast<std::size_t>(number))) {
        throw LineFailure{"a second TEE record for tee " + std::to_string(number)};
    }
    block.tee.at(static_cast<std::size_t>(number)) = true;
    // The file counts tees from 1 and TeeSets from 0, so tee 1 is element 0. The claims in
    // block.tee use the file's number directly.
    TeeSet& set = t.TeeSets.at(static_cast<std::size_t>(number - 1));
    set.Name = textUpTo(items[2], TeeNameLength, "the tee's name");
    set.Rating = optionalNumberIn(items[3], 500, 900, "the Course Rating");
    set.Slope = optionalNumberIn(items[4], 55, 155, "the Slope Rating");
    for (std::size_t h = 0; h < HoleCount; ++h) {
        set.Par[h] = optionalNumberIn(items[5 + h], 3, 6, "a par");
        // With 18 holes, the first hole's par is item 5 and its stroke index is item 23.
        set.StrokeIndex[h] = optionalNumberIn(items[5 + HoleCount + h], 1, HoleCount, "a stroke index");
    }
    // The range check above would let two holes share stroke index 7 or leave some at 0, so the
    // set is checked as a whole. The fault comes back as a hole counted from 0.
    if (const std::optional<int> hole = strokeIndexFault(set.StrokeIndex)) {
        throw LineFailure{"the stroke indexes of tee " + std::to_string(number) +
                          " are neither all 0 nor each of 1 to 18 once (hole " + std::to_string(*hole + 1) + ")"};
    }
}

void readIndex(const std::vector<Item>& items, int line, Tournament& t, BlockState& block) {
    needItems(items, 4, IndexKeyword);
    const std::size_t g = slotItem(items[1], t, block.index, IndexKeyword);
    // GolferIndex is optional, so an index of 0 is a real entry and differs from a golfer without
    // an INDEX record.
    t.GolferIndex[g] = numberIn(items[2], LowestIndex, HighestIndex, "the index in tenths");
    t.GolferTee[g] = numberIn(items[3], 0, TeeSetCount, "the tee number");
    // The TEE record may come later in the block, so the tee is only noted here and checked by
    // teeFailure at END. Tee 0 means none and needs no record.
    if (t.GolferTee[g] != 0) block.teeUses.push_back({line, t.GolferTee[g]});
}

void readMember(const std::vector<Item>& items, Tournament& t, BlockState& block) {
    needItems(items, 3, MemberKeyword);
    const std::size_t g = slotItem(items[1], t, block.member, MemberKeyword);
    t.GolferMember[g] = textUpTo(items[2], MemberLength, "the member number");
}

void readBestN(const std::vector<Item>& items, Tournament& t, BlockState& block) {
    needItems(items, 2 + HoleCount, BestNKeyword);
    // A second BEST N is refused, whereas a repeated PAR, TIE BREAK, ALLOWANCE or CARD STROKES
    // simply replaces the values of the earlier one.
    if (block.bestN) throw LineFailure{"a second BEST N record"};
    block.bestN = true;
    t.BestN.Allowance = numberIn(items[1], 0, 100, "the best N allowance");
    for (std::size_t h = 0; h < HoleCount; ++h)
        t.BestN.Count[h] = numberIn(items[2 + h], 0, MaxBestN, "a best N count");
}

void readGroup(const std::vector<Item>& items, Tournament& t, BlockState& block) {
    needItems(items, 5, GroupKeyword);
    const std::size_t g = slotItem(items[1], t, block.group, GroupKeyword);
    const std::int16_t group = numberIn(items[2], 0, MaxGroup, "the group");
    const std::int16_t start = numberIn(items[3], 0, HoleCount, "the start hole");
    const std::string_view time = textItem(items[4]);
    // An empty text stands for no start time. Any other text must be accepted by parseTime.
    const std::optional<std::int16_t> minutes = time.empty() ? std::optional<std::int16_t>(NoTime) : parseTime(time);
    if (!minutes) throw LineFailure{"the start time \"" + std::string(time.substr(0, 24)) + "\" is not HH:MM"};
    // The count goes up only for a real group and a golfer who is not deleted. The fourth golfer
    // of group 2 brings its count to 4 and passes; the fifth brings it to 5 and is refused.
    // Deleted golfers keep their group without using a place in it.
    if (group != 0 && !t.isDeleted(static_cast<int>(g)) &&
        ++block.groupGolfers.at(static_cast<std::size_t>(group)) > MaxGroupSize) {
        throw LineFailure{"a fifth golfer in group " + std::to_string(group) + "; a group holds four at most"};
    }
    // Stored after all the checks, so a refused GROUP record leaves the golfer's group, start and
    // time as they were reset.
    t.GolferGroup[g] = group;
    t.GolferStart[g] = start;
    t.GolferTime[g] = *minutes;
}

void readCardStrokes(const std::vector<Item>& items, Tournament& t) {
    needItems(items, 2, CardStrokesKeyword);
    const std::string_view name = textItem(items[1]);
    const std::optional<CardStrokes> format = valueIn(CardStrokesNames, name);
    if (!format) {
        throw LineFailure{"unknown format for the scorecards' strokes \"" + std::string(name.substr(0, 24)) + "\""};
    }
    t.CardStrokesFor = *format;
}

// Reads one record into t; returns true for the closing "END".
bool readRecord(std::string_view line, int lineNumber, Tournament& t, BlockState& block) {
    const std::vector<Item> items = splitItems(line);
    // Tested before the keyword is compared, so a blank line or a bare word inside the block is
    // damage and not an unknown record.
    if (!items.front().quoted) throw LineFailure{"expected a quoted record keyword"};
    const std::string_view keyword = items.front().text;
    if (keyword == EndKeyword) {
        needItems(items, 1, keyword);
        return true;
    }
    if (keyword == ParKeyword) {
        needItems(items, 1 + HoleCount, keyword);
        for (std::size_t h = 0; h < HoleCount; ++h) t.Par[h] = numberItem(items[h + 1]);
    } else if (keyword == TieBreakKeyword) {
        needItems(items, 3, keyword);
        const std::string_view method = textItem(items[1]);
        const std::string_view fractions = textItem(items[2]);
        // Both words are looked up before either is stored, so a record with one bad word changes
        // neither setting.
        const std::optional<TieBreak> m = tieBreakFromName(method);
        if (!m) throw LineFailure{"unknown tie-break method \"" + std::string(method.substr(0, 24)) + "\""};
        const std::optional<HandicapFractions> f = fractionsFromName(fractions);
        if (!f) throw LineFailure{"unknown handicap fractions \"" + std::string(fractions.substr(0, 24)) + "\""};
        t.TieBreakMethod = *m;
        t.Fractions = *f;
    } else if (keyword == AllowanceKeyword) {
        readAllowance(items, t);
    } else if (keyword == TeeKeyword) {
        readTee(items, t, block);
    } else if (keyword == IndexKeyword) {
        readIndex(items, lineNumber, t, block);
    } else if (keyword == MemberKeyword) {
        readMember(items, t, block);
    } else if (keyword == BestNKeyword) {
        readBestN(items, t, block);
    } else if (keyword == GroupKeyword) {
        readGroup(items, t, block);
    } else if (keyword == CardStrokesKeyword) {
        readCardStrokes(items, t);
    } else {
        // The line is kept whole, without its line end, so that records this program does not know
        // survive a read and a save. It must still split into items, or it is refused above.
        t.OtherExtensionRecords.emplace_back(line);
    }
    return false;
}

// Once the block is read whole: every INDEX's tee has its TEE record.
std::optional<ExtensionFailure> teeFailure(const BlockState& block) {
    // Runs in the order of the INDEX records, so the first one that names a missing tee is
    // reported.
    for (const BlockState::TeeUse& use : block.teeUses) {
        if (!block.tee.at(static_cast<std::size_t>(use.tee))) {
            return ExtensionFailure{use.line, "tee " + std::to_string(use.tee) + " has no TEE record"};
        }
    }
    return std::nullopt;
}

// The next line of rest from pos (CR LF, LF or CR ends it); pos moves past it.
std::string_view nextLine(std::string_view rest, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < rest.size() && text::lineEndAt(rest, pos) == 0) ++pos;
    // The end is noted before pos steps over the line end, so the returned line does not contain
    // it. A last line without a line end is returned as well.
    const std::size_t end = pos;
    pos += text::lineEndAt(rest, pos);
    return rest.substr(start, end - start);
}

}  // namespace

std::string_view tieBreakName(TieBreak method) { return nameIn(TieBreakNames, method); }
std::string_view fractionsName(HandicapFractions fractions) { return nameIn(FractionsNames, fractions); }
// The same words are accepted in the file's TIE BREAK record and by the report command's
// --tie-break and --fractions, so a change to the tables affects both.
std::optional<TieBreak> tieBreakFromName(std::string_view name) { return valueIn(TieBreakNames, name); }
std::optional<HandicapFractions> fractionsFromName(std::string_view name) { return valueIn(FractionsNames, name); }

namespace {

std::size_t golferCount(const Tournament& t) {
    // The writers index the golfer arrays from 1 to this count, so the clamp keeps a negative or
    // too large GolferCount from running past them.
    return static_cast<std::size_t>(std::clamp<int>(t.GolferCount, 0, MaxGolfers));
}

// A tee set gets its record when anything of it is entered, and also when a
// golfer's index refers to it, so that the file never names a tee it lacks.
bool teeWritten(const Tournament& t, int tee) {
    if (t.TeeSets.at(static_cast<std::size_t>(tee - 1)).isEntered()) return true;
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        // If a golfer with an index plays tee 3 and nothing is entered for that tee, a TEE record
        // with an empty name and zeros is still written. Without it, teeFailure would refuse the
        // saved file.
        if (t.GolferIndex[g] && t.GolferTee[g] == tee) return true;
    }
    return false;
}

bool defaultAllowances(const Tournament& t) {
    return t.Allowance == DefaultAllowances && t.Rounding == CourseHandicapRounding::Once;
}

// Must answer true whenever appendHandicapRecords would write something. A record added there
// without a test here would be dropped from a tournament that has nothing else to write in that
// group.
bool anyHandicapRecord(const Tournament& t) {
    if (!defaultAllowances(t)) return true;
    for (int tee = 1; tee <= TeeSetCount; ++tee) {
        if (teeWritten(t, tee)) return true;
    }
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        if (t.GolferIndex[g] || !t.GolferMember[g].empty()) return true;
    }
    return false;
}

// A text item of a record: the block cannot hold a double quote inside a text
// nor a line end, so an apostrophe and a blank take their places.
void appendText(std::string& out, std::string_view text) {
    out += '"';
    // One character replaces one character, so the length stays within the reader's limits: Bob
    // "Ace" becomes Bob 'Ace'. A CR LF becomes two blanks.
    for (const char c : text) out += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    out += '"';
}

void appendNumbers(std::string& out, std::initializer_list<int> numbers) {
    for (const int n : numbers) out.append(",").append(std::to_string(n));
}

void appendHandicapRecords(std::string& out, const Tournament& t) {
    if (!defaultAllowances(t)) {
        out.append("\"").append(AllowanceKeyword).append("\"");
        for (const std::int16_t a : t.Allowance) appendNumbers(out, {a});
        out.append(",");
        appendText(out, nameIn(RoundingNames, t.Rounding));
        out.append(CrLf);
    }
    for (int tee = 1; tee <= TeeSetCount; ++tee) {
        // A tee left out here is blank and not named by any golfer with an index, so the reader's
        // reset gives the same empty tee back.
        if (!teeWritten(t, tee)) continue;
        const TeeSet& set = t.TeeSets.at(static_cast<std::size_t>(tee - 1));
        out.append("\"").append(TeeKeyword).append("\"");
        appendNumbers(out, {tee});
        out.append(",");
        appendText(out, set.Name);
        appendNumbers(out, {set.Rating, set.Slope});
        for (const std::int16_t par : set.Par) appendNumbers(out, {par});
        for (const std::int16_t si : set.StrokeIndex) appendNumbers(out, {si});
        out.append(CrLf);
    }
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        // The test asks whether an index is present, so an index of 0 is written too. The golfer's
        // tee travels in this record, so without an index it is not written.
        if (!t.GolferIndex[g]) continue;
        out.append("\"").append(IndexKeyword).append("\"");
        appendNumbers(out, {static_cast<int>(g), *t.GolferIndex[g], t.GolferTee[g]});
        out.append(CrLf);
    }
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        if (t.GolferMember[g].empty()) continue;
        out.append("\"").append(MemberKeyword).append("\"");
        appendNumbers(out, {static_cast<int>(g)});
        out.append(",");
        appendText(out, t.GolferMember[g]);
        out.append(CrLf);
    }
}

bool hasGroupRecord(const Tournament& t, std::size_t g) {
    // Any one of the three is enough. The reader resets them to 0, 0 and NoTime, so a golfer
    // without a record comes back unchanged.
    return t.GolferGroup[g] != 0 || t.GolferStart[g] != 0 || t.GolferTime[g] != NoTime;
}

bool anyGroupRecord(const Tournament& t) {
    // The CARD STROKES record is written by appendGroupRecords too, so it has to count here even
    // when no golfer has a group.
    if (t.CardStrokesFor != CardStrokes::LowNet) return true;
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        if (hasGroupRecord(t, g)) return true;
    }
    return false;
}

// One GROUP record per golfer with a group, a start hole or a time, in slot
// order; CARD STROKES when the scorecards mark another format than Low Net.
void appendGroupRecords(std::string& out, const Tournament& t) {
    for (std::size_t g = 1; g <= golferCount(t); ++g) {
        if (!hasGroupRecord(t, g)) continue;
        out.append("\"").append(GroupKeyword).append("\"");
        appendNumbers(out, {static_cast<int>(g), t.GolferGroup[g], t.GolferStart[g]});
        out.append(",");
        appendText(out, timeText(t.GolferTime[g]));
        out.append(CrLf);
    }
    if (t.CardStrokesFor != CardStrokes::LowNet) {
        // The comma is already part of this literal, since appendText adds only the quotes and the
        // text.
        out.append("\"").append(CardStrokesKeyword).append("\",");
        appendText(out, nameIn(CardStrokesNames, t.CardStrokesFor));
        out.append(CrLf);
    }
}

}  // namespace

std::size_t maxExtensionsSize(const Tournament& t) {
    // The longest number is -32768 with six characters, which makes seven with its comma.
    constexpr std::size_t item = 7;  // a comma and a 16-bit number
    std::size_t size = ExtensionMarker.size() + 64 + HoleCount * item + 64;
    size += 32 + (NetFamilyCount + 1) * item + 16;                                // ALLOWANCE
    // Each tee has its number, two ratings and two values per hole: with 18 holes that is 39 items
    // of 7, or 273 characters, besides the keyword and the quoted name.
    size += TeeSetCount * (16 + TeeNameLength + 2 + (3 + 2 * HoleCount) * item);  // TEE
    size += golferCount(t) * (16 + 3 * item + 16 + MemberLength + 2 + item);      // INDEX, MEMBER
    size += 16 + (1 + HoleCount) * item;                                          // BEST N
    size += golferCount(t) * (16 + 3 * item + 8) + 40;                            // GROUP, CARD STROKES
    // Kept records have no fixed limit, so their real lengths are added. A new record kind needs
    // its own term in this sum.
    for (const std::string& record : t.OtherExtensionRecords) size += record.size() + CrLf.size();
    return size;
}

std::string formatExtensions(const Tournament& t) {
    const bool defaultOptions = t.TieBreakMethod == TieBreak::Card && t.Fractions == HandicapFractions::Exact;
    const bool handicaps = anyHandicapRecord(t);
    const bool bestN = !t.BestN.isDefault();
    const bool groups = anyGroupRecord(t);
    // With everything at its default there is no block at all, not even the marker. The defaults
    // tested here must match those that parseExtensions sets, or a setting would change between a
    // save and the next read.
    if (!t.hasPar() && defaultOptions && !handicaps && !bestN && !groups && t.OtherExtensionRecords.empty()) return {};
    std::string out;
    out.reserve(maxExtensionsSize(t));
    out.append(ExtensionMarker).append(CrLf);
    if (t.hasPar()) {
        out.append("\"").append(ParKeyword).append("\"");
        for (const std::int16_t par : t.Par) out.append(",").append(std::to_string(par));
        out.append(CrLf);
    }
    if (!defaultOptions) {
        out.append("\"").append(TieBreakKeyword).append("\",\"").append(tieBreakName(t.TieBreakMethod));
        out.append("\",\"").append(fractionsName(t.Fractions)).append("\"").append(CrLf);
    }
    // The flags computed above decide both whether a block is written and which parts it has, so
    // the two cannot disagree.
    if (handicaps) appendHandicapRecords(out, t);
    if (bestN) {
        out.append("\"").append(BestNKeyword).append("\",").append(std::to_string(t.BestN.Allowance));
        for (const std::int16_t n : t.BestN.Count) out.append(",").append(std::to_string(n));
        out.append(CrLf);
    }
    if (groups) appendGroupRecords(out, t);
    // These must go before END, because the reader stops there. They follow the known records in
    // the order in which they were read.
    for (const std::string& record : t.OtherExtensionRecords) out.append(record).append(CrLf);
    out.append("\"").append(EndKeyword).append("\"").append(CrLf);
    return out;
}

std::optional<ExtensionFailure> parseExtensions(std::string_view rest, int firstLine, Tournament& t) {
    // The reset comes before the marker test, so a file without a block does not inherit pars,
    // tees or groups from the tournament that t held before. A new extension field must be reset
    // here as well.
    t.Par.fill(0);
    t.TieBreakMethod = TieBreak::Card;
    t.Fractions = HandicapFractions::Exact;
    t.TeeSets.fill(TeeSet{});
    t.Allowance = DefaultAllowances;
    t.Rounding = CourseHandicapRounding::Once;
    t.GolferIndex.fill(std::nullopt);
    t.GolferTee.fill(0);
    t.GolferMember.fill(std::string());
    t.BestN = BestNSetup{};
    t.GolferGroup.fill(0);
    t.GolferStart.fill(0);
    t.GolferTime.fill(NoTime);
    t.CardStrokesFor = CardStrokes::LowNet;
    t.OtherExtensionRecords.clear();
    std::size_t pos = 0;
    // A first line that is not exactly the marker counts as no block and not as damage, so the
    // defaults stand and no failure is returned.
    if (nextLine(rest, pos) != ExtensionMarker) return std::nullopt;
    int line = firstLine;
    BlockState block;
    while (pos < rest.size()) {
        ++line;
        try {
            // END finishes the read, and whatever follows it is left unread. Only then are all TEE
            // records known, so the tees named by INDEX records are checked at this point.
            if (readRecord(nextLine(rest, pos), line, t, block)) return teeFailure(block);
        } catch (const LineFailure& failure) {
            // The records before the bad one have already been stored, so after a failure t holds
            // part of the block.
            return ExtensionFailure{line, failure.what};
        }
    }
    // The text ran out without an END, which is how a file cut short between records is noticed.
    // The number given is that of the line after the last one read.
    return ExtensionFailure{line + 1, "the extension block has no \"END\" record (Input past end of file)"};
}

}  // namespace brambleton::core
