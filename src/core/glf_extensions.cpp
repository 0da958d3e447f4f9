#include "core/glf_extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace brambleton::core {
namespace {

constexpr std::string_view ParKeyword = "PAR";
constexpr std::string_view TieBreakKeyword = "TIE BREAK";
constexpr std::string_view BestNKeyword = "BEST N";
constexpr std::string_view EndKeyword = "END";
constexpr std::string_view CrLf = "\r\n";

constexpr std::array<std::pair<TieBreak, std::string_view>, 3> TieBreakNames{{
    {TieBreak::Card, "card"},
    {TieBreak::Countback, "countback"},
    {TieBreak::Shared, "shared"},
}};
constexpr std::array<std::pair<HandicapFractions, std::string_view>, 2> FractionsNames{{
    {HandicapFractions::Exact, "exact"},
    {HandicapFractions::Rounded, "rounded"},
}};

template <typename Value, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return names.front().second;
}

template <typename Value, std::size_t N>
std::optional<Value> valueIn(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name) {
    for (const auto& [v, n] : names) {
        if (n == name) return v;
    }
    return std::nullopt;
}

struct Item {
    std::string_view text;
    bool quoted = false;
};

struct LineFailure {
    std::string what;
};

// One record's items: quoted texts run to their closing quote, anything else
// runs to the next comma with blanks around it trimmed.
std::vector<Item> splitItems(std::string_view line) {
    std::vector<Item> items;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) throw LineFailure{"the text has no closing quote"};
            items.push_back({line.substr(pos + 1, close - pos - 1), true});
            pos = close + 1;
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
            if (pos < line.size() && line[pos] != ',') throw LineFailure{"expected a comma after the closing quote"};
        } else {
            std::size_t end = line.find(',', pos);
            if (end == std::string_view::npos) end = line.size();
            std::string_view raw = line.substr(pos, end - pos);
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
            items.push_back({raw, false});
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
    if (item.quoted || item.text.empty() || ec == std::errc::invalid_argument || end != last) {
        throw LineFailure{"expected a number, found \"" + std::string(item.text.substr(0, 24)) + "\""};
    }
    if (ec == std::errc::result_out_of_range || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw LineFailure{std::string(item.text) + " does not fit a 16-bit number (-32768 to 32767)"};
    }
    return static_cast<std::int16_t>(value);
}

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

// What the records read so far have claimed: a second record of a kind that
// comes once is damage.
struct BlockState {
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

void readBestN(const std::vector<Item>& items, Tournament& t, BlockState& block) {
    needItems(items, 2 + HoleCount, BestNKeyword);
    if (block.bestN) throw LineFailure{"a second BEST N record"};
    block.bestN = true;
    t.BestN.Allowance = numberIn(items[1], 0, 100, "the best N allowance");
    for (std::size_t h = 0; h < HoleCount; ++h)
        t.BestN.Count[h] = numberIn(items[2 + h], 0, MaxBestN, "a best N count");
}

// Reads one record into t; returns true for the closing "END".
bool readRecord(std::string_view line, Tournament& t, BlockState& block) {
    const std::vector<Item> items = splitItems(line);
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
        const std::optional<TieBreak> m = tieBreakFromName(method);
        if (!m) throw LineFailure{"unknown tie-break method \"" + std::string(method.substr(0, 24)) + "\""};
        const std::optional<HandicapFractions> f = fractionsFromName(fractions);
        if (!f) throw LineFailure{"unknown handicap fractions \"" + std::string(fractions.substr(0, 24)) + "\""};
        t.TieBreakMethod = *m;
        t.Fractions = *f;
    } else if (keyword == BestNKeyword) {
        readBestN(items, t, block);
    } else {
        t.OtherExtensionRecords.emplace_back(line);
    }
    return false;
}

// The next line of rest from pos (CR LF, LF or CR ends it); pos moves past it.
std::string_view nextLine(std::string_view rest, std::size_t& pos) {
    const std::size_t start = pos;
    const std::size_t end = std::min(rest.find_first_of("\r\n", start), rest.size());
    pos = end;
    if (pos < rest.size() && rest[pos] == '\r') {
        ++pos;
        if (pos < rest.size() && rest[pos] == '\n') ++pos;
    } else if (pos < rest.size()) {
        ++pos;
    }
    return rest.substr(start, end - start);
}

}  // namespace

std::string_view tieBreakName(TieBreak method) { return nameIn(TieBreakNames, method); }
std::string_view fractionsName(HandicapFractions fractions) { return nameIn(FractionsNames, fractions); }
std::optional<TieBreak> tieBreakFromName(std::string_view name) { return valueIn(TieBreakNames, name); }
std::optional<HandicapFractions> fractionsFromName(std::string_view name) { return valueIn(FractionsNames, name); }

std::size_t maxExtensionsSize(const Tournament& t) {
    std::size_t size = ExtensionMarker.size() + 64 + HoleCount * 7 + 64;
    size += 16 + (1 + HoleCount) * 7;  // BEST N
    for (const std::string& record : t.OtherExtensionRecords) size += record.size() + CrLf.size();
    return size;
}

std::string formatExtensions(const Tournament& t) {
    const bool defaultOptions = t.TieBreakMethod == TieBreak::Card && t.Fractions == HandicapFractions::Exact;
    const bool bestN = !t.BestN.isDefault();
    if (!t.hasPar() && defaultOptions && !bestN && t.OtherExtensionRecords.empty()) return {};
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
    if (bestN) {
        out.append("\"").append(BestNKeyword).append("\",").append(std::to_string(t.BestN.Allowance));
        for (const std::int16_t n : t.BestN.Count) out.append(",").append(std::to_string(n));
        out.append(CrLf);
    }
    for (const std::string& record : t.OtherExtensionRecords) out.append(record).append(CrLf);
    out.append("\"").append(EndKeyword).append("\"").append(CrLf);
    return out;
}

std::optional<ExtensionFailure> parseExtensions(std::string_view rest, int firstLine, Tournament& t) {
    t.Par.fill(0);
    t.TieBreakMethod = TieBreak::Card;
    t.Fractions = HandicapFractions::Exact;
    t.BestN = BestNSetup{};
    t.OtherExtensionRecords.clear();
    std::size_t pos = 0;
    if (nextLine(rest, pos) != ExtensionMarker) return std::nullopt;
    int line = firstLine;
    BlockState block;
    while (pos < rest.size()) {
        ++line;
        try {
            if (readRecord(nextLine(rest, pos), t, block)) return std::nullopt;
        } catch (const LineFailure& failure) {
            return ExtensionFailure{line, failure.what};
        }
    }
    return ExtensionFailure{line + 1, "the extension block has no \"END\" record (Input past end of file)"};
}

}  // namespace brambleton::core
