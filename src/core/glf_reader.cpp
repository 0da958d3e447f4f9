// The .GLF reader: items in the order the writer writes them, each ended by a
// comma, a line end (CR LF, LF or CR) or the end of the file.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core/read_file.h"
#include "text/lines.h"

namespace brambleton::core {
namespace {

struct ReadFailure {
    std::string text;
};

constexpr std::size_t ShownLength = 24;  // how much of a bad item a message quotes

// An item as a message shows it: shortened, control characters made visible.
std::string shown(std::string_view item) {
    std::string out;
    for (const char c : item.substr(0, ShownLength)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (item.size() > ShownLength) out += "...";
    return out;
}

std::string quoted(std::string_view item) { return '"' + shown(item) + '"'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) { return text::trimmed(s, text::TrimEnds::Both, text::SpacesAndTabs); }

class ItemReader {
public:
    // cut: content is only the start of a longer file, limit bytes long.
    ItemReader(std::string_view content, bool cut) : s_(content), cut_(cut) {}

    [[nodiscard]] int line() const noexcept { return line_; }

    // Everything after the items read so far.
    [[nodiscard]] std::string_view rest() const noexcept { return s_.substr(pos_); }

    [[noreturn]] void fail(int line, std::string_view what) const {
        std::string text = "line " + std::to_string(line) + ": ";
        text += what;
        throw ReadFailure{std::move(text)};
    }

    // A text item: quoted, running to its closing quote (commas and line ends
    // inside are text), or unquoted up to the comma or line end, blanks trimmed.
    std::string_view text() {
        startItem();
        if (s_[pos_] != '"') return trimmed(rawItem());
        const int startLine = line_;
        const std::size_t close = s_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            if (cut_) failCut(startLine);
            fail(startLine, "the text has no closing quote (Input past end of file)");
        }
        const std::string_view item = s_.substr(pos_ + 1, close - pos_ - 1);
        countLineEnds(item);
        pos_ = close + 1;
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && !isSeparator(s_[pos_])) {
            const int junkLine = line_;
            fail(junkLine, "expected a comma or line end after the closing quote, found " + quoted(rawItem()));
        }
        endItem();
        return item;
    }

    // A whole number that fits 16 bits, blanks around it allowed.
    std::int16_t number() {
        // What the writer writes: an optional minus, one to five digits, the separator.
        std::size_t p = pos_;
        const bool minus = p < s_.size() && s_[p] == '-';
        if (minus) ++p;
        const std::size_t first = p;
        int value = 0;
        while (p < s_.size() && p - first < 5 && isDigit(s_[p])) value = value * 10 + (s_[p++] - '0');
        if (p > first && ((p == s_.size() && !cut_) || (p < s_.size() && isSeparator(s_[p])))) {
            value = minus ? -value : value;
            if (value >= std::numeric_limits<std::int16_t>::min() &&
                value <= std::numeric_limits<std::int16_t>::max()) {
                pos_ = p;
                endItem();
                return static_cast<std::int16_t>(value);
            }
        }
        return anyNumber();
    }

private:
    // Any other form: blanks, a plus sign, or something that is no number at all.
    std::int16_t anyNumber() {
        startItem();
        const int itemLine = line_;
        const std::string_view item = trimmed(rawItem());
        if (item.empty()) fail(itemLine, "expected a number, found nothing");
        std::string_view digits = item;
        const bool plus = digits.front() == '+';
        if (plus) digits.remove_prefix(1);
        const bool numeric = !digits.empty() && (isDigit(digits.front()) || (!plus && digits.front() == '-'));
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (!numeric || ec == std::errc::invalid_argument || end != digits.data() + digits.size()) {
            fail(itemLine, "expected a number, found " + quoted(item));
        }
        if (ec == std::errc::result_out_of_range || value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            fail(itemLine, shown(item) + " does not fit a 16-bit number (-32768 to 32767)");
        }
        return static_cast<std::int16_t>(value);
    }

    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    // The file goes on past what was read of it.
    [[noreturn]] void failCut(int line) const {
        fail(line, "the file is larger than " + std::to_string(s_.size()) + " bytes; reading stopped there");
    }

    void startItem() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
        if (pos_ >= s_.size()) {
            if (cut_) failCut(line_);
            fail(line_, "ended before the last item (Input past end of file)");
        }
    }

    // The characters up to the next separator, which is consumed.
    std::string_view rawItem() {
        std::size_t end = pos_;
        while (end < s_.size() && !isSeparator(s_[end])) ++end;
        if (end == s_.size() && cut_) failCut(line_);  // the item may go on past the cut
        const std::string_view item = s_.substr(pos_, end - pos_);
        pos_ = end;
        endItem();
        return item;
    }

    // Consumes the separator at pos_ (if any): a comma or one line end.
    void endItem() {
        if (pos_ >= s_.size()) return;
        const char c = s_[pos_++];
        if (c == ',') return;
        if (c == '\r' && pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        ++line_;
    }

    void countLineEnds(std::string_view item) {
        for (std::size_t i = 0; i < item.size(); ++i) {
            if (item[i] == '\n' || (item[i] == '\r' && (i + 1 == item.size() || item[i + 1] != '\n'))) ++line_;
        }
    }

    std::string_view s_;
    bool cut_ = false;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// A box's text for a number shown with a sign position: " 5", "-5".
std::string signedText(int value) {
    std::string out = value < 0 ? "" : " ";
    out += std::to_string(value);
    return out;
}

void readGolfers(ItemReader& in, Tournament& t, FileWindows& windows, int& whole) {
    for (std::size_t g = 1; g <= static_cast<std::size_t>(t.GolferCount); ++g, ++whole) {
        t.GolferName[g] = in.text();
        t.GolferHdcp[g] = in.number();
        t.GolferTeam[g] = in.number();
        t.GolferFlight[g] = in.number();
        t.SkinsPlayer[g] = in.number();
        if (!Tournament::isDeletedName(t.GolferName[g])) windows.addGolferToList(t.GolferName[g]);
        for (std::int16_t& score : t.HoleScore[g]) score = in.number();
    }
}

void readAll(ItemReader& in, Tournament& t, FileWindows& windows, int& wholeGolfers) {
    const int countLine = in.line();
    const std::int16_t count = in.number();
    if (count < 0) in.fail(countLine, std::to_string(count) + " golfers; a golfer count cannot be below 0");
    if (count > MaxGolfers) {
        in.fail(countLine,
                std::to_string(count) + " golfers; a tournament holds at most " + std::to_string(MaxGolfers));
    }
    t.GolferCount = count;
    t.TournamentName = in.text();
    t.SkinAmount = in.text();
    for (std::string& desc : t.FlightDesc) desc = in.text();

    // The setup window is filled once the header and all ten flights are in.
    windows.setTournamentNameBox(t.TournamentName);
    windows.setSkinAmountBox(t.SkinAmount);
    for (int f = 0; f < FlightCount; ++f) windows.setFlightDescBox(f, t.FlightDesc[static_cast<std::size_t>(f)]);
    for (int h = 0; h < HoleCount; ++h) {
        const std::int16_t hdcp = in.number();
        t.HoleHdcp[static_cast<std::size_t>(h)] = hdcp;
        windows.setHoleHdcpBox(h, hdcp == 0 ? std::string() : signedText(hdcp));
    }
    readGolfers(in, t, windows, wholeGolfers);
    for (int i = 0; i < HiddenHoleCount; ++i) {
        const std::int16_t hole = in.number();
        t.HiddenHole[static_cast<std::size_t>(i)] = hole;
        const int holeNumber = hole + 1;
        windows.setHiddenHoleBox(i, holeNumber == 0 ? std::string() : signedText(holeNumber));
    }
    if (const auto failure = parseExtensions(in.rest(), in.line(), t)) in.fail(failure->line, failure->what);
}

// The busy state lasts exactly as long as the read, whichever way it ends.
class BusyWhileReading {
public:
    explicit BusyWhileReading(FileWindows& windows) : windows_(windows) { windows_.setBusy(true); }
    BusyWhileReading(const BusyWhileReading&) = delete;
    BusyWhileReading& operator=(const BusyWhileReading&) = delete;
    ~BusyWhileReading() { windows_.setBusy(false); }

private:
    FileWindows& windows_;
};

FileResult parse(std::string_view content, bool cut, Tournament& t, FileWindows& windows) {
    ItemReader in(content, cut);
    int whole = 0;
    try {
        readAll(in, t, windows, whole);
    } catch (const ReadFailure& failure) {
        return {false, failure.text, whole};
    }
    return {true, {}, whole};
}

}  // namespace

FileResult parseTournament(std::string_view content, Tournament& t, FileWindows& windows) {
    return parse(content, false, t, windows);
}

FileResult readTournamentFile(const std::string& path, Tournament& t, FileWindows& windows) {
    return detail::readTournamentFile(path, t, windows, detail::MaxFileBytes);
}

namespace detail {

FileResult readTournamentFile(const std::string& path, Tournament& t, FileWindows& windows, std::size_t maxBytes) {
    windows.clearGolferList();
    const BusyWhileReading busy(windows);
    std::string content;
    bool cut = false;
    if (std::string err = readFileStart(path, maxBytes, content, cut); !err.empty()) return {false, std::move(err)};
    return parse(content, cut, t, windows);
}

}  // namespace detail

}  // namespace brambleton::core
