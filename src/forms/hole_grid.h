#pragma once
// The two rows of nine hole boxes that the course windows share: where each
// box sits and where Enter and the arrows lead from it.

#include <array>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms::holeGrid {

// A hole's par, in the boxes of the course par and of a tee set.
inline constexpr int LowestPar = 3;
inline constexpr int HighestPar = 6;

inline constexpr int DoneButton = 19;  // Done's place in the focus order, after the 18 boxes

// Boxes are numbered 1 to 18 for holes 1 to 18: two rows of nine. The table
// keeps its columns.
// clang-format off
inline constexpr std::array<NavRow, 18> moves = {{
    //           Enter       Left     Right    Up       Down
    /* box 1  */ {2,          NavBeep, 2,       NavBeep, 10},
    /* box 2  */ {3,          1,       3,       NavBeep, 11},
    /* box 3  */ {4,          2,       4,       NavBeep, 12},
    /* box 4  */ {5,          3,       5,       NavBeep, 13},
    /* box 5  */ {6,          4,       6,       NavBeep, 14},
    /* box 6  */ {7,          5,       7,       NavBeep, 15},
    /* box 7  */ {8,          6,       8,       NavBeep, 16},
    /* box 8  */ {9,          7,       9,       NavBeep, 17},
    /* box 9  */ {10,         8,       10,      NavBeep, 18},
    /* box 10 */ {11,         9,       11,      1,       NavBeep},
    /* box 11 */ {12,         10,      12,      2,       NavBeep},
    /* box 12 */ {13,         11,      13,      3,       NavBeep},
    /* box 13 */ {14,         12,      14,      4,       NavBeep},
    /* box 14 */ {15,         13,      15,      5,       NavBeep},
    /* box 15 */ {16,         14,      16,      6,       NavBeep},
    /* box 16 */ {17,         15,      17,      7,       NavBeep},
    /* box 17 */ {18,         16,      18,      8,       NavBeep},
    /* box 18 */ {DoneButton, 17,      NavBeep, 9,       NavBeep},
}};
// clang-format on

inline constexpr std::array<int, 9> boxColumns = {2, 9, 16, 23, 30, 37, 44, 51, 58};

// The window rows of the two box rows.
inline constexpr int FrontNineRow = 3;
inline constexpr int BackNineRow = 6;

inline constexpr const char* FrontNineNumbers = "  1      2      3      4      5      6      7      8      9";
inline constexpr const char* BackNineNumbers = "  10     11     12     13     14     15     16     17     18";

// The controls of a course window, named and placed by layOut.
struct Parts {
    tui::Label& help;          // Label1: "Press [F1] for HELP"
    tui::Label& frontNumbers;  // Label4: holes 1 to 9
    tui::Label& backNumbers;   // Label6: holes 10 to 18
    std::array<tui::TextBox, 18>& boxes;
    std::string_view boxName;  // boxes are named boxName(0) .. boxName(17)
    tui::CommandButton& done;  // Done, also pressed by Esc
};

// Sizes the window, names and places its controls and adds them in focus
// order: the 18 boxes, then Done.
void layOut(tui::Window& window, const Parts& parts);

// Where a navigation key leads from box index (0..17); the table's DoneButton
// leads to after (the window's Done, or the next row of boxes).
[[nodiscard]] NavMove move(std::array<tui::TextBox, 18>& boxes, tui::Control& after, int index, NavKey key);

}  // namespace brambleton::forms::holeGrid
