// The Handicaps sheet an organiser pins up: one line per golfer with the tee,
// the Index, the Course Handicap (to one decimal and rounded) and the Playing
// Handicap each net family's report uses for the same golfers, mixed-par
// strokes included. A plus value is written with "+", as the Index is.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handicap.h"
#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "text/lines.h"

namespace brambleton::reports {

namespace {

constexpr std::string_view Heading =
    "Golfer              Tee       Index  Course Hdcp  Low   Team  Best  Stable Net\r\n"
    "                                     exact  rnd   Net   Net   Ball  ford  Skins";
constexpr std::size_t RuleLength = 79;
// Golfers listed that start a new page, as in Low Net.
constexpr std::array<int, 3> PageStarts{51, 101, 151};

constexpr std::size_t NameWidth = 20;
constexpr std::size_t TeeWidth = 10;
constexpr std::size_t IndexWidth = 7;
constexpr std::size_t CourseWidth = 7;
constexpr std::size_t RoundedWidth = 6;
constexpr std::size_t FamilyWidth = 6;

constexpr std::string_view CallawayText = "Callaway";

// The families in the order of the columns.
constexpr std::array<core::NetFamily, core::NetFamilyCount> Families{
    core::NetFamily::LowNet, core::NetFamily::TeamLowNet, core::NetFamily::BestBall, core::NetFamily::Stableford,
    core::NetFamily::NetSkins};

// The cells of one golfer's line: the same text in the table and the report.
struct HandicapLine {
    int slot = 0;
    std::string tee;
    std::string index;
    std::string course;
    std::string rounded;
    bool callaway = false;
    std::array<std::string, core::NetFamilyCount> playing;
};

// A text column's value with a blank before a number that has no "+".
std::string aligned(std::string value) {
    if (!value.empty() && value.front() != '+') value.insert(value.begin(), ' ');
    return value;
}

// Compute: every golfer of the selection, in slot order, deleted golfers left out.
std::vector<HandicapLine> handicapLines(const core::Tournament& t, Selection selection,
                                        const std::array<PlayingHandicaps, core::NetFamilyCount>& families) {
    std::vector<HandicapLine> lines;
    lines.reserve(static_cast<std::size_t>(t.GolferCount));
    const PlayingHandicaps& lowNet = families.front();
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!golferOfReport(t, g, selection, false)) continue;
        HandicapLine& line = lines.emplace_back();
        line.slot = g;
        line.callaway = lowNet.isCallaway(g);
        if (const std::optional<core::CourseHandicap> ch = lowNet.courseHandicap(g)) {
            const auto s = static_cast<std::size_t>(g);
            line.tee = text::trimmed(core::teeSet(t, t.GolferTee[s])->Name, text::TrimEnds::Back);
            line.index = core::plusTenthsText(*t.GolferIndex[s]);
            line.course = core::plusTenthsText(core::courseHandicapTenths(*ch));
            line.rounded = core::plusNumberText(core::roundedCourseHandicap(*ch));
        }
        for (std::size_t f = 0; f < families.size(); ++f) {
            line.playing[f] = line.callaway ? std::string(CallawayText) : core::plusNumberText(families[f].handicap(g));
        }
    }
    return lines;
}

// Write: the text and the table.
Outcome write(const core::Tournament& t, const BoxValues& boxes, Selection selection,
              const std::vector<HandicapLine>& lines) {
    Table table{{"Golfer", "Tee", "Index", "Course Handicap", "Course Handicap Rounded", "Low Net", "Team Low Net",
                 "Best Ball", "Stableford", "Net Skins"},
                {}};
    table.rows.reserve(lines.size());
    const std::string rule(RuleLength, '-');
    std::string text;
    text.reserve(84 * lines.size() + 256);
    appendLine(text, Heading);
    appendLine(text, rule);
    int listed = 0;
    for (const HandicapLine& line : lines) {
        if (std::find(PageStarts.begin(), PageStarts.end(), ++listed) != PageStarts.end()) {
            appendPageBreak(text, Heading, rule);
        }
        const std::string_view name = t.GolferName.at(static_cast<std::size_t>(line.slot));
        appendField(text, name, NameWidth - 1);
        text.push_back(' ');
        appendField(text, line.tee, TeeWidth - 1);
        text.push_back(' ');
        appendField(text, aligned(line.index), IndexWidth);
        appendField(text, aligned(line.course), CourseWidth);
        appendField(text, aligned(line.rounded), RoundedWidth);
        if (line.callaway) {
            text.append(CallawayText);
        } else {
            for (std::size_t f = 0; f + 1 < line.playing.size(); ++f) {
                appendField(text, aligned(line.playing[f]), FamilyWidth);
            }
            text.append(aligned(line.playing.back()));
        }
        // No blanks at the end of a line without an Index or a PH to show.
        text.erase(text.find_last_not_of(' ') + 1);
        text.append(LineEnd);
        std::vector<std::string>& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.insert(row.end(), {tableName(name), line.tee, line.index, line.course, line.rounded});
        row.insert(row.end(), line.playing.begin(), line.playing.end());
    }
    return builtReport(reportTitle(Kind::Handicaps, boxes, selection), std::move(text), std::move(table));
}

}  // namespace

Outcome buildHandicaps(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const std::array<PlayingHandicaps, core::NetFamilyCount> families{
        PlayingHandicaps(t, selection, Families[0]), PlayingHandicaps(t, selection, Families[1]),
        PlayingHandicaps(t, selection, Families[2]), PlayingHandicaps(t, selection, Families[3]),
        PlayingHandicaps(t, selection, Families[4])};
    if (std::optional<Outcome> refused = unusableTeeRefusal(t, families.front(), "Handicaps")) {
        return std::move(*refused);
    }
    return write(t, boxes, selection, handicapLines(t, selection, families));
}

}  // namespace brambleton::reports
