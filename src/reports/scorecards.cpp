// Scorecards: one card per group, the strokes each golfer receives marked as
// dots in the score boxes, printed whole on plain paper.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/golfer_fields.h"
#include "core/handicap.h"
#include "reports/first_tee.h"
#include "reports/kinds.h"
#include "reports/report_steps.h"
#include "reports/report_text.h"

namespace brambleton::reports {

namespace {

// With nine boxes of 5 and each sum taking 6, a front-nine line is 13 + 45 + 6 = 64 columns wide
// and a back-nine line, with Total as well, 70.
constexpr std::size_t LabelWidth = 13;
constexpr std::size_t BoxWidth = 5;  // a score box, "[** ]"; the holes' boxes touch
constexpr std::size_t Nine = 9;
// One byte long, because box() measures and cuts the marks by bytes.
constexpr std::string_view TextDot = "*";
constexpr std::string_view NotMarkedNote = "Strokes are not marked: the hole handicaps are not entered.";

std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

// The tee sets played on the card, each once in the order of the golfers: a
// key of 0 is the course's own par and hole handicaps.
std::vector<int> teesOnCard(const StartGroup& group, const std::vector<CardHandicap>& handicaps) {
    // Searched rather than sorted, to keep the order of first appearance: golfers on tees 2, 0, 2
    // give {2, 0}. handicaps is indexed by golfer slot, not by place in the group.
    std::vector<int> tees;
    for (const int g : group.golfers) {
        const int tee = handicaps.at(at(g)).tee;
        if (std::find(tees.begin(), tees.end(), tee) == tees.end()) tees.push_back(tee);
    }
    return tees;
}

// Empty when t has no such tee set, which callers take as a sign to leave the tee out. A set whose
// name is blank still gets a text from its number, such as "tee 3".
std::string teeName(const core::Tournament& t, int tee) {
    const core::TeeSet* set = core::teeSet(t, tee);
    if (set == nullptr) return {};
    std::string name = tableName(set->Name);
    return name.empty() ? "tee " + std::to_string(tee) : name;
}
// Empty for a golfer without an Index, so the card's details skip it and the table cell stays
// blank.
std::string indexText(const core::Tournament& t, int slot) {
    const std::optional<std::int16_t> index = t.GolferIndex.at(at(slot));
    return index ? core::plusTenthsText(*index) : std::string();
}

// A row of the card's holes; the sums only where every hole of the nine is entered.
CardHoleRow holeRow(std::string label, const std::array<int, core::HoleCount>& values, bool sums) {
    CardHoleRow row;
    row.label = std::move(label);
    std::array<int, 2> nines{};
    bool whole = true;
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        if (values.at(h) != 0) row.holes.at(h) = std::to_string(values.at(h));
        // One flag covers both nines: a single zero among all the holes leaves its own box blank
        // and also suppresses Out, In and Total.
        whole = whole && values.at(h) != 0;
        // h / Nine is 0 for holes 1 to 9 and 1 for holes 10 to 18.
        nines.at(h / Nine) += values.at(h);
    }
    if (sums && whole) {
        row.out = std::to_string(nines[0]);
        row.in = std::to_string(nines[1]);
        row.total = std::to_string(nines[0] + nines[1]);
    }
    return row;
}

std::string startText(const StartGroup& group) {
    std::string text = "Start: hole " + std::to_string(group.start);
    if (group.time != core::NoTime) text += "   Time: " + core::timeText(group.time);
    return text;
}

// The card's par rows, then its stroke index rows: one of each per tee set played.
std::vector<CardHoleRow> holeRows(const core::Tournament& t, const std::vector<int>& tees) {
    // The outer loop runs over par and stroke index so that the kinds stay together: tees {0, 2}
    // give par 0, par 2, index 0, index 2.
    std::vector<CardHoleRow> rows;
    for (const bool par : {true, false}) {
        for (const int tee : tees) {
            std::array<int, core::HoleCount> values{};
            for (std::size_t h = 0; h < core::HoleCount; ++h)
                values.at(h) = par ? core::teeHolePar(t, tee, static_cast<int>(h))
                                   : core::teeStrokeIndex(t, tee, static_cast<int>(h));
            const std::string name = teeName(t, tee);
            std::string label = par ? "Par" : "Stroke index";
            // The text layout cuts labels to LabelWidth, so the short "S.I. " leaves 8 characters
            // for the tee's name and "Par " leaves 9.
            if (!name.empty()) label = (par ? "Par " : "S.I. ") + name;
            // par doubles as the sums argument, since a total of stroke indexes means nothing.
            rows.push_back(holeRow(std::move(label), values, par));
        }
    }
    return rows;
}

// The strokes are copied even when they are not marked, so whoever draws the card has to test
// marked first. The name is kept whole here and cut where the text needs it.
CardGolfer cardGolfer(const core::Tournament& t, int g, const CardHandicap& h) {
    CardGolfer golfer;
    golfer.name = golferName(t, g);
    const std::string tee = teeName(t, h.tee);
    const std::string index = indexText(t, g);
    if (!tee.empty()) golfer.details += "Tee " + tee + "   ";
    if (!index.empty()) golfer.details += "Index " + index + "   ";
    golfer.details += "Playing Handicap " + playingHandicapText(h);
    golfer.strokes = h.strokes;
    golfer.marked = h.marked;
    return golfer;
}

Scorecard cardOf(const core::Tournament& t, const StartGroup& group, const std::vector<CardHandicap>& handicaps) {
    Scorecard card;
    // Group number 0 stands for golfers without a group; their heading begins at the start hole.
    card.heading =
        (group.group != 0 ? "Group " + std::to_string(group.group) + "   " : std::string()) + startText(group);
    card.rows = holeRows(t, teesOnCard(group, handicaps));
    // One golfer with missing hole handicaps is enough to put the note on the whole card.
    bool notMarked = false;
    for (const int g : group.golfers) {
        const CardHandicap& h = handicaps.at(at(g));
        card.golfers.push_back(cardGolfer(t, g, h));
        notMarked = notMarked || h.holeHandicapsMissing;
    }
    if (notMarked) card.note = NotMarkedNote;
    return card;
}

// "[** ]": the marks centred in a box of three.
std::string box(std::string_view marks) {
    // Cutting to 3 first also keeps the unsigned subtraction below from wrapping. An odd blank
    // goes to the right: one mark gives "[ * ]", two give "[** ]".
    std::string inside(marks.substr(0, 3));
    const std::size_t left = (3 - inside.size()) / 2;
    inside.insert(0, left, ' ');
    inside.resize(3, ' ');
    return "[" + inside + "]";
}

// text centred in a cell of five columns, the width of a box; the sums'
// cells come after a blank.
void appendCell(std::string& out, std::string_view text, bool sum = false) {
    // The cut keeps BoxWidth - cell.size() from wrapping. "72" has 3 blanks to share, 1 on the
    // left and 2 on the right, giving " 72  ".
    std::string cell(text.substr(0, BoxWidth));
    cell.insert(0, (BoxWidth - cell.size()) / 2, ' ');
    cell.resize(BoxWidth, ' ');
    if (sum) out += ' ';
    out += cell;
}

// line is taken by value, so the blanks are stripped from a copy and the caller's buffer is
// unchanged.
void trimLine(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    appendLine(out, line);
}

// nine is 0 for the front and 1 for the back. Header, par rows and golfer rows all use the same
// field and cell widths, which is what lines the columns up; a width changed in one must change in
// the others.
void appendNine(std::string& out, const Scorecard& card, std::size_t nine) {
    const bool back = nine == 1;
    std::string line;
    appendField(line, "Hole", LabelWidth);
    // For the back nine h runs from 9 to 17 and prints 10 to 18.
    for (std::size_t h = nine * Nine; h < (nine + 1) * Nine; ++h) appendCell(line, std::to_string(h + 1));
    appendCell(line, back ? "In" : "Out", true);
    if (back) appendCell(line, "Total", true);
    trimLine(out, line);
    for (const CardHoleRow& row : card.rows) {
        line.clear();
        appendField(line, row.label, LabelWidth);
        for (std::size_t h = nine * Nine; h < (nine + 1) * Nine; ++h) appendCell(line, row.holes.at(h));
        appendCell(line, back ? row.in : row.out, true);
        if (back) appendCell(line, row.total, true);
        trimLine(out, line);
    }
    for (const CardGolfer& golfer : card.golfers) {
        line.clear();
        // Cut one short of the field, to 12 characters, so that a blank stays between a long name
        // and the first box.
        appendField(line, golfer.name.substr(0, LabelWidth - 1), LabelWidth);
        for (std::size_t h = nine * Nine; h < (nine + 1) * Nine; ++h) {
            // An unmarked golfer gets empty boxes of the same width, so scores can still be
            // written in.
            line += box(golfer.marked ? strokeMarks(golfer.strokes.at(h), TextDot) : std::string());
        }
        // Out, or In and Total: empty boxes after a blank.
        for (int sum = 0; sum < (back ? 2 : 1); ++sum) {
            line += ' ';
            line += box("");
        }
        trimLine(out, line);
    }
}

// The text comes from the finished Scorecard, so it shows the same rows, strokes and note as the
// card kept in the report. It ends with a line end, which puts the form feed before the next card
// at a line start.
void appendCardText(std::string& out, std::string_view tournament, const Scorecard& card) {
    trimLine(out, std::string(tableName(tournament)));
    appendLine(out, card.heading);
    appendLine(out, "");
    for (const CardGolfer& golfer : card.golfers) {
        std::string line;
        // The name is padded or cut to 31 so that the details of all golfers start in the same
        // column.
        appendField(line, golfer.name, 31);
        trimLine(out, line + golfer.details);
    }
    appendLine(out, "");
    appendNine(out, card, 0);
    appendLine(out, "");
    appendNine(out, card, 1);
    appendLine(out, "");
    if (!card.note.empty()) {
        appendLine(out, card.note);
        appendLine(out, "");
    }
    appendLine(out, "Marker: ____________________________   Player: ____________________________");
}

// scorecardRow fills these by position: seven fixed columns, then one per hole. A column added
// here needs its cell at the same place there.
std::vector<std::string> scorecardColumns() {
    std::vector<std::string> columns{"Group", "Start", "Time", "Golfer", "Tee", "Index", "Playing Handicap"};
    for (std::size_t h = 1; h <= core::HoleCount; ++h) columns.push_back(std::to_string(h));
    return columns;
}

std::vector<std::string> scorecardRow(const core::Tournament& t, const StartGroup& group, int slot,
                                      const CardHandicap& h) {
    // Without a group number the start and time cells stay blank too, although the card's heading
    // still prints the start hole.
    const bool grouped = group.group != 0;
    std::vector<std::string> row{grouped ? tableNumber(group.group) : std::string(),
                                 grouped ? tableNumber(group.start) : std::string(),
                                 grouped ? core::timeText(group.time) : std::string(),
                                 golferName(t, slot),
                                 teeName(t, h.tee),
                                 indexText(t, slot),
                                 playingHandicapText(h)};
    // Unmarked strokes still push a blank cell per hole, so the row stays as wide as the headings.
    // A marked zero is written as "0".
    for (const int strokes : h.strokes) row.push_back(h.marked ? tableNumber(strokes) : std::string());
    return row;
}

}  // namespace

// Each group yields a page of text, its table rows and a Scorecard, in the same order. With no
// groups and no refusal the result is still a report, with empty text and a table of headings.
Outcome buildScorecards(const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    const std::vector<StartGroup> groups = groupsByNumber(t, selection);
    const CardHandicaps computed = cardHandicaps(t, selection, "Scorecards");
    // Tested before the handicaps are used; a refusal is returned as it came, with no card built.
    if (computed.refusal) return *computed.refusal;
    const std::vector<CardHandicap>& handicaps = computed.bySlot;
    Report report;
    report.title = reportTitle(Kind::Scorecards, boxes, selection);
    report.table.columns = scorecardColumns();
    for (const StartGroup& group : groups) {
        Scorecard card = cardOf(t, group, handicaps);
        // Goes between cards, not before the first or after the last, so no blank page is printed.
        if (!report.text.empty()) report.text += FormFeed;
        appendCardText(report.text, t.TournamentName, card);
        for (const int g : group.golfers) report.table.rows.push_back(scorecardRow(t, group, g, handicaps.at(at(g))));
        // Moved last, because appendCardText above still reads the card.
        report.scorecards.push_back(std::move(card));
    }
    // Filled in directly, since builtReport has no parameter for the scorecards.
    Outcome outcome;
    outcome.report = std::move(report);
    return outcome;
}

}  // namespace brambleton::reports
