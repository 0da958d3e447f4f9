#pragma once
// What every report is made of and from: the golfers it covers, the values
// the interactive program reads from window boxes, and the report itself as
// text and table. The kinds of report and their builders are in
// reports/kinds.h.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"

namespace brambleton::reports {

// The golfers a report covers: the golfers of one flight, or all golfers.
// The Reports menu lists one item per selection, the ten flights in order and
// then All Golfers; itemIndex() is an item's place there (0..10).
class Selection {
public:
    [[nodiscard]] static constexpr Selection allGolfers() { return Selection(0); }
    // Flight index 0..9 (flight number 1..10).
    [[nodiscard]] static constexpr Selection flight(int flightIndex) { return Selection(flightIndex + 1); }
    [[nodiscard]] static constexpr Selection ofItem(std::size_t itemIndex) {
        return itemIndex >= static_cast<std::size_t>(core::FlightCount) ? allGolfers()
                                                                        : flight(static_cast<int>(itemIndex));
    }

    [[nodiscard]] constexpr bool isAllGolfers() const { return number_ == 0; }
    // The flight's index 0..9 and its number 1..10; only for a flight.
    [[nodiscard]] constexpr int flightIndex() const { return number_ - 1; }
    [[nodiscard]] constexpr int flightNumber() const { return number_; }
    [[nodiscard]] constexpr std::size_t itemIndex() const {
        return static_cast<std::size_t>(isAllGolfers() ? core::FlightCount : number_ - 1);
    }
    // A golfer of flight number golferFlight is in the report.
    [[nodiscard]] constexpr bool covers(int golferFlight) const { return number_ == 0 || golferFlight == number_; }

    friend constexpr bool operator==(Selection, Selection) = default;

private:
    explicit constexpr Selection(int number) : number_(number) {}
    int number_;  // the flight number 1..10, 0 for all golfers
};

inline constexpr Selection AllGolfers = Selection::allGolfers();
// The selections of one report kind: the ten flights and all golfers.
inline constexpr std::size_t SelectionCount = static_cast<std::size_t>(core::FlightCount) + 1;

// Values that live in window boxes in the interactive program.
struct BoxValues {
    std::array<std::string, core::FlightCount> flightDesc;  // setup window's description boxes
    std::string skinAmount;                                 // setup window's skins box text
    bool holeHdcpComplete = true;                           // every course hole-handicap box holds a non-zero value
};

// What the boxes show once t has been read from its file: its descriptions and
// skins amount, and whether every hole handicap is entered.
BoxValues boxValuesOf(const core::Tournament& t);

// The report as columns and rows, one row per golfer (or team member, or hole
// won), in the order and with the places of the text. Cells hold code page 437
// text, as the report's own text does; each rendering (CSV, HTML, JSON)
// converts it. Numbers are whole values, never cut to a column's width.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// The table columns whose cells are text a user typed (golfers' names), as
// against values the report formats: a CSV keeps a spreadsheet from running
// them as formulas. A new column of typed text joins here.
inline constexpr std::array<std::string_view, 6> TypedTextColumns{"Golfer", "Winner",   "Members",
                                                                  "Tee",    "Golfer 1", "Golfer 2"};
[[nodiscard]] inline bool holdsTypedText(std::string_view column) noexcept {
    for (const std::string_view typed : TypedTextColumns) {
        if (typed == column) return true;
    }
    return false;
}

// The face of one printed scorecard, for a PDF that draws the card rather
// than the text's lines. Texts are code page 437.
struct CardHoleRow {
    std::string label;  // "Par", "Par White", "Stroke index"
    std::array<std::string, core::HoleCount> holes;
    std::string out, in, total;  // sums, empty where none is shown
};
struct CardGolfer {
    std::string name;
    std::string details;                         // "Tee White  Index 12.4  Playing Handicap 13"
    std::array<int, core::HoleCount> strokes{};  // received per hole; below 0 given back
    bool marked = false;                         // the strokes are marked in the score boxes
};

// The marks in a score box for strokes received there: one dot a stroke up to
// three ("••"), the count and one dot above ("4•"), "+" for each stroke given
// back, nothing for none.
[[nodiscard]] std::string strokeMarks(int strokes, std::string_view dot);
struct Scorecard {
    std::string heading;            // group, start hole and time
    std::vector<CardHoleRow> rows;  // the hole numbers are implied; par rows, then stroke index rows
    std::vector<CardGolfer> golfers;
    std::string note;  // "Strokes are not marked: ..." or empty
};
// One cart sign.
struct CartSign {
    std::string heading;             // "Cart 3"
    std::string start;               // "Group 2  Hole 10  08:30"
    std::vector<std::string> names;  // one or two
};

struct Report {
    std::string title;  // the report window's caption
    std::string text;   // lines end with CR LF; a form feed at a line start is a page break
    Table table;        // the same standings as a table
    // A report printed as cards rather than lines: the PDF draws these (two
    // scorecards, or two cart signs, to a landscape page). Empty for the others.
    std::vector<Scorecard> scorecards = {};
    std::vector<CartSign> cartSigns = {};
};

struct Outcome {
    std::optional<Report> report;       // the report, unless refused
    std::string refusal;                // message-box text when refused (lines joined by CR LF)
    std::vector<std::string> cautions;  // Callaway cautions raised on the way, in order
    [[nodiscard]] bool refused() const { return !report.has_value(); }
};

}  // namespace brambleton::reports
