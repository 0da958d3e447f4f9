/*
 * Lays out a window with two rows of nine boxes and answers where a key leads from one of them.
 * layOut fills in controls that the caller owns and then adds them to the window. move keeps no
 * state: it reads the constant table, whose target numbers must match the order in which layOut
 * adds the boxes and the button.
 */
#include "forms/hole_grid.h"

#include <cstddef>
#include <string>

namespace brambleton::forms::holeGrid {

void layOut(tui::Window& window, const Parts& parts) {
    window.rect = {4, 6, 15, 68};
    parts.help.name = "Label1";
    parts.help.rect = {0, 0, 1, 19};
    parts.help.caption = "Press [F1] for HELP";
    parts.frontNumbers.name = "Label4";
    parts.frontNumbers.rect = {2, 2, 1, 62};
    parts.frontNumbers.caption = FrontNineNumbers;
    parts.backNumbers.name = "Label6";
    parts.backNumbers.rect = {9, 2, 1, 62};
    parts.backNumbers.caption = BackNineNumbers;
    for (std::size_t k = 0; k < parts.boxes.size(); ++k) {
        parts.boxes[k].name = std::string(parts.boxName) + "(" + std::to_string(k) + ")";
        // k = 10 gives the second row and column index 1, so the box sits at row 6, column 9.
        parts.boxes[k].rect = {k < 9 ? FrontNineRow : BackNineRow, boxColumns[k % 9], 3, 6};
    }
    parts.done.name = "cmdDone";
    parts.done.rect = {10, 27, 3, 12};
    parts.done.caption = "&Done";
    window.cancelButton = &parts.done;

    window.add(parts.help);
    window.add(parts.frontNumbers);
    window.add(parts.backNumbers);
    window.addAll(parts.boxes);
    window.add(parts.done);
}

NavMove move(std::array<tui::TextBox, 18>& boxes, tui::CommandButton& done, int index, NavKey key) {
    // index counts from 0 but table targets count from 1: Right from index 8 yields 10, which is
    // boxes[9].
    return navRowMove(moves[static_cast<std::size_t>(index)], key, [&](int number) -> tui::Control& {
        if (number == DoneButton) return done;
        return boxes[static_cast<std::size_t>(number - 1)];
    });
}

}  // namespace brambleton::forms::holeGrid
