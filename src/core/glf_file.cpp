// The .GLF writer, the full path of the current file and the failure messages.
#include "core/glf_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/glf_extensions.h"
#include "core/handicap.h"
#include "core/safe_file.h"

namespace brambleton::core {
namespace {

constexpr std::size_t NumberWidth = 6;  // "-32768"

// Writes the file's items into a buffer sized beforehand for the longest form
// of every item, so that no item needs a size check of its own.
class RecordWriter {
public:
    explicit RecordWriter(char* start) : p_(start) {}

    void number(int value) { p_ = std::to_chars(p_, p_ + NumberWidth + 1, value).ptr; }
    // A text between double quotes. The file cannot hold a double quote inside
    // a text (the reader would end the text there), so an apostrophe takes its place.
    void text(std::string_view text) {
        *p_++ = '"';
        p_ = std::replace_copy(text.begin(), text.end(), p_, '"', '\'');
        *p_++ = '"';
    }
    void comma() { *p_++ = ','; }
    void lineEnd() {
        *p_++ = '\r';
        *p_++ = '\n';
    }
    void numberLine(int value) {
        number(value);
        lineEnd();
    }
    [[nodiscard]] char* end() const { return p_; }

private:
    char* p_;
};

// The longest the file for t can be: every number at full width.
std::size_t maxFileSize(const Tournament& t, std::size_t golfers) {
    constexpr std::size_t quotes = 2, lineEnd = 2, numberLine = NumberWidth + lineEnd;
    std::size_t size = NumberWidth + 1 + t.TournamentName.size() + quotes + 1 + t.SkinAmount.size() + quotes + lineEnd;
    for (const std::string& desc : t.FlightDesc) size += desc.size() + quotes + lineEnd;
    size += (HoleCount + HiddenHoleCount) * numberLine;
    for (std::size_t g = 1; g <= golfers; ++g) {
        size += t.GolferName[g].size() + quotes + 4 * (1 + NumberWidth) + lineEnd + HoleCount * numberLine;
    }
    return size + maxExtensionsSize(t);
}

}  // namespace

std::string fullPath(std::string_view directory, std::string_view fileName) {
    std::string path(directory);
    if (path.empty() || path.back() != '/') path += '/';
    path += fileName;
    return path;
}

std::string readFailureMessage(std::string_view failure) {
    std::string message = "Can't open specified file.\r\r";
    message += failure;
    return message;
}

std::string writeFailureMessage(std::string_view failure) {
    std::string message(failure);
    message += " Can't save current file.";
    return message;
}

std::string formatTournament(const Tournament& t) {
    const auto golfers = static_cast<std::size_t>(std::clamp<int>(t.GolferCount, 0, MaxGolfers));
    std::string out(maxFileSize(t, golfers), '\0');
    RecordWriter w(out.data());

    w.number(static_cast<int>(golfers));
    w.comma();
    w.text(t.TournamentName);
    w.comma();
    w.text(t.SkinAmount);
    w.lineEnd();
    for (const std::string& desc : t.FlightDesc) {
        w.text(desc);
        w.lineEnd();
    }
    for (const std::int16_t hdcp : t.HoleHdcp) w.numberLine(hdcp);
    for (std::size_t g = 1; g <= golfers; ++g) {
        w.text(t.GolferName[g]);
        // A golfer with an index carries the rounded Course Handicap, so that a
        // reader that knows nothing of indexes still sees a fair handicap.
        const std::int16_t hdcp = handicapItem(t, static_cast<int>(g));
        for (const std::int16_t item : {hdcp, t.GolferTeam[g], t.GolferFlight[g], t.SkinsPlayer[g]}) {
            w.comma();
            w.number(item);
        }
        w.lineEnd();
        for (const std::int16_t score : t.HoleScore[g]) w.numberLine(score);
    }
    for (const std::int16_t hole : t.HiddenHole) w.numberLine(hole);
    out.resize(static_cast<std::size_t>(w.end() - out.data()));
    out.append(formatExtensions(t));
    return out;
}

namespace {

// The file carries what the setup window shows.
void takeSetupBoxes(Tournament& t, const FileWindows& windows) {
    t.SkinAmount = windows.skinAmountBox();
    for (int f = 0; f < FlightCount; ++f) t.FlightDesc[static_cast<std::size_t>(f)] = windows.flightDescBox(f);
}

}  // namespace

FileResult writeTournamentFile(const std::string& path, Tournament& t, const FileWindows& windows) {
    takeSetupBoxes(t, windows);
    return replaceFile(path, formatTournament(t));
}

FileResult writeNewTournamentFile(const std::string& path, Tournament& t, const FileWindows& windows) {
    takeSetupBoxes(t, windows);
    return createFile(path, formatTournament(t));
}

}  // namespace brambleton::core
