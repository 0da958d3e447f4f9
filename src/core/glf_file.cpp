// The .GLF writer, the full path of the current file and the failure messages.
#include "core/glf_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/safe_file.h"

namespace brambleton::core {
namespace {

constexpr std::string_view LineEnd = "\r\n";

void appendNumber(std::string& out, int value) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

// A text between double quotes. The file cannot hold a double quote inside a
// text (the reader would end the text there), so an apostrophe takes its place.
void appendText(std::string& out, std::string_view text) {
    out += '"';
    const std::size_t start = out.size();
    out += text;
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '"', '\'');
    out += '"';
}

void appendNumberLine(std::string& out, int value) {
    appendNumber(out, value);
    out += LineEnd;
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
    const int golfers = std::clamp<int>(t.GolferCount, 0, MaxGolfers);
    std::string out;
    out.reserve(512 + static_cast<std::size_t>(golfers) * 128 + t.TournamentName.size() + t.SkinAmount.size());

    appendNumber(out, golfers);
    out += ',';
    appendText(out, t.TournamentName);
    out += ',';
    appendText(out, t.SkinAmount);
    out += LineEnd;
    for (const std::string& desc : t.FlightDesc) {
        appendText(out, desc);
        out += LineEnd;
    }
    for (const std::int16_t hdcp : t.HoleHdcp) appendNumberLine(out, hdcp);
    for (std::size_t g = 1; g <= static_cast<std::size_t>(golfers); ++g) {
        appendText(out, t.GolferName[g]);
        for (const std::int16_t item : {t.GolferHdcp[g], t.GolferTeam[g], t.GolferFlight[g], t.SkinsPlayer[g]}) {
            out += ',';
            appendNumber(out, item);
        }
        out += LineEnd;
        for (const std::int16_t score : t.HoleScore[g]) appendNumberLine(out, score);
    }
    for (const std::int16_t hole : t.HiddenHole) appendNumberLine(out, hole);
    return out;
}

FileResult writeTournamentFile(const std::string& path, Tournament& t, const FileWindows& windows) {
    // The file carries what the setup window shows.
    t.SkinAmount = windows.skinAmountBox();
    for (int f = 0; f < FlightCount; ++f) t.FlightDesc[static_cast<std::size_t>(f)] = windows.flightDescBox(f);
    return replaceFile(path, formatTournament(t));
}

}  // namespace brambleton::core
