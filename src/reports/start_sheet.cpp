// The starting sheet, the alphabetical list and the cart signs: who starts
// when and where, for the noticeboard and the carts.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/golfer_fields.h"
#include "reports/first_tee.h"
#include "reports/kinds.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"
#include "text/cp437.h"

namespace brambleton::reports {

namespace {

// Builds three reports from one tournament, each as fixed-width text and as a table filled side by
// side in the same loop. The starting sheet and the cart signs walk the groups from
// groupsInStartOrder, while the alphabetical list goes through the golfer slots and orders them
// itself. Text lines pass through trimLine once their fields are padded, and table cells take the
// unpadded values. Only the starting sheet needs handicaps, so only it can end in a refusal
// instead of a report.
constexpr std::size_t NameWidth = 30;

std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

Outcome built(Report report) {
    Outcome outcome;
    outcome.report = std::move(report);
    return outcome;
}

// The rule takes its length from the heading, so an edited heading keeps a rule of its own width.
void appendRule(std::string& out, std::string_view heading) {
    appendLine(out, heading);
    appendLine(out, std::string(heading.size(), '-'));
}

// The line is taken by value, so the caller's string keeps its padding. Blanks left by an empty or
// short last column are dropped, and a line of blanks alone becomes an empty line.
void trimLine(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    appendLine(out, line);
}

// The spacing must agree with the fields appendStartGroup writes: three of width 7, the name, then
// the handicap set right in 8.
constexpr std::string_view StartHeading = "Time   Start  Group  Golfer                           Hdcp";

// A group's lines and rows: its time, start and number on the first line
// only; a golfer without a group has none of them.
void appendStartGroup(const core::Tournament& t, const StartGroup& group, const std::vector<CardHandicap>& handicaps,
                      Report& report) {
    // Group number 0 stands for golfers without a group.
    const bool grouped = group.group != 0;
    const std::string time = grouped ? core::timeText(group.time) : std::string();
    const std::string start = grouped ? group.label : std::string();
    const std::string number = grouped ? std::to_string(group.group) : std::string();
    for (std::size_t i = 0; i < group.golfers.size(); ++i) {
        const int g = group.golfers[i];
        const bool first = i == 0;
        std::string line;
        appendField(line, first ? time : "", 7);
        appendField(line, first ? start : "", 7);
        appendField(line, first ? number : "", 7);
        appendField(line, golferName(t, g), NameWidth);
        const std::string hdcp = playingHandicapText(handicaps.at(at(g)));
        // Sets the handicap right in 8 columns: "12" gets six blanks in front. The size test keeps
        // the unsigned subtraction from wrapping when the text is longer than 8.
        line += std::string(hdcp.size() < 8 ? 8 - hdcp.size() : 0, ' ') + hdcp;
        trimLine(report.text, line);
        // Unlike the text, the table repeats time, start and number on each golfer's row, so a row
        // can be read without the one above it.
        report.table.rows.push_back({time, start, number, golferName(t, g), hdcp});
    }
    if (grouped) appendLine(report.text, "");
}

}  // namespace

Outcome buildStartSheet(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const std::vector<StartGroup> groups = groupsInStartOrder(t, selection);
    const CardHandicaps computed = cardHandicaps(t, selection, "Starting Sheet");
    // A refusal goes back before any text is written, so no partial sheet results.
    if (computed.refusal) return *computed.refusal;
    const std::vector<CardHandicap>& handicaps = computed.bySlot;
    Report report;
    report.title = reportTitle(Kind::StartSheet, boxes, selection);
    report.table.columns = {"Time", "Start", "Group", "Golfer", "Playing Handicap"};
    appendRule(report.text, StartHeading);
    for (const StartGroup& group : groups) appendStartGroup(t, group, handicaps, report);
    return built(std::move(report));
}

Outcome buildAlphaList(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    // The golfer list's order: each name goes in front of the first that
    // sorts after it or equal to it, in slot order.
    std::vector<int> golfers;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g) || !inSelection(t, g, selection)) continue;
        const std::string_view name = t.GolferName.at(at(g));
        // The list stays sorted after each insertion. Because an equal name also stops the search,
        // golfers of the same name end up in reverse slot order: slot 8 is listed before slot 3.
        const auto place = std::find_if(golfers.begin(), golfers.end(), [&](int other) {
            return text::sortCompare(t.GolferName.at(at(other)), name) >= 0;
        });
        golfers.insert(place, g);
    }
    Report report;
    report.title = reportTitle(Kind::AlphaList, boxes, selection);
    report.table.columns = {"Golfer", "Group", "Start", "Time"};
    appendRule(report.text, "Golfer                          Group  Start  Time");
    for (const int g : golfers) {
        const int group = t.GolferGroup.at(at(g));
        const int start = t.GolferStart.at(at(g));
        const std::int16_t time = t.GolferTime.at(at(g));
        // Any one of group, start or time counts as placed. A placed golfer whose start is 0 shows
        // start 1, so group 4 with start 0 prints 4 and 1; with none of the three set, both
        // columns stay blank.
        const bool placed = group != 0 || start != 0 || time != core::NoTime;
        const std::string groupText = group != 0 ? std::to_string(group) : std::string();
        const std::string startText = placed ? std::to_string(start == 0 ? 1 : start) : std::string();
        std::string line;
        appendField(line, golferName(t, g), 32);
        // Right-aligned in five columns, then padded to seven: group 12 becomes three blanks, 12
        // and two blanks.
        appendField(line, groupText.empty() ? "" : std::string(5 - groupText.size(), ' ') + groupText, 7);
        appendField(line, startText.empty() ? "" : std::string(5 - startText.size(), ' ') + startText, 7);
        line += core::timeText(time);
        trimLine(report.text, line);
        report.table.rows.push_back({golferName(t, g), groupText, startText, core::timeText(time)});
    }
    return built(std::move(report));
}

Outcome buildCartSigns(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    Report report;
    report.title = reportTitle(Kind::CartSigns, boxes, selection);
    report.table.columns = {"Cart", "Group", "Start", "Time", "Golfer 1", "Golfer 2"};
    appendRule(report.text, "Cart  Group  Start  Time   Golfers");
    // Runs on from group to group, so no cart number repeats within the report.
    int cart = 0;
    for (const StartGroup& group : groupsInStartOrder(t, selection)) {
        // Golfers without a group get no cart and use up no number.
        if (group.group == 0) continue;
        // Two to a cart, in slot order: the first and second, the third and fourth.
        for (std::size_t i = 0; i < group.golfers.size(); i += 2) {
            ++cart;
            CartSign sign;
            sign.heading = "Cart " + std::to_string(cart);
            sign.names.push_back(golferName(t, group.golfers[i]));
            // An odd group leaves its last golfer alone: three golfers take two carts, the second
            // with one name.
            if (i + 1 < group.golfers.size()) sign.names.push_back(golferName(t, group.golfers[i + 1]));
            const std::string time = core::timeText(group.time);
            sign.start = "Group " + std::to_string(group.group) + "   Hole " + group.label;
            if (!time.empty()) sign.start += "   " + time;
            std::string line;
            appendRightAligned(line, cart, 4);
            line += "  ";
            appendRightAligned(line, group.group, 5);
            line += "  ";
            appendField(line, group.label, 7);
            appendField(line, time, 7);
            line += sign.names[0];
            if (sign.names.size() > 1) line += " / " + sign.names[1];
            trimLine(report.text, line);
            // The second name's cell is filled even when empty, so the row keeps all six columns.
            report.table.rows.push_back({tableNumber(cart), tableNumber(group.group), group.label, time, sign.names[0],
                                         sign.names.size() > 1 ? sign.names[1] : std::string()});
            // Moved last, because the text line and the table row above still read the sign's
            // names.
            report.cartSigns.push_back(std::move(sign));
        }
    }
    return built(std::move(report));
}

}  // namespace brambleton::reports
