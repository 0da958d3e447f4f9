/*
 * Lays out eighteen hole boxes on a caller's window and answers where a key leads from one of
 * them, keeping no state between calls.
 */
#include "forms/hole_grid.h"

#include <cstddef>
#include <string>

#include "tui/place.h"

namespace brambleton::forms::holeGrid {

void layOut(tui::Window& window, const Parts& parts) {
    window.rect = {4, 6, 15, 68};
    tui::place(parts.help, "Label1", {0, 0, 1, 19}, "Press [F1] for HELP");
    tui::place(parts.frontNumbers, "Label4", {2, 2, 1, 62}, FrontNineNumbers);
    tui::place(parts.backNumbers, "Label6", {9, 2, 1, 62}, BackNineNumbers);
    for (std::size_t k = 0; k < parts.boxes.size(); ++k) {
        // k counts from 0: box 12 goes in the back row at boxColumns[3], column 23.
        tui::place(parts.boxes[k], std::string(parts.boxName) + "(" + std::to_string(k) + ")",
                   {k < 9 ? FrontNineRow : BackNineRow, boxColumns[k % 9], 3, 6});
    }
    tui::place(parts.done, "cmdDone", {10, 27, 3, 12}, "&Done");
    window.cancelButton = &parts.done;

    window.add(parts.help);
    window.add(parts.frontNumbers);
    window.add(parts.backNumbers);
    window.addAll(parts.boxes);
    window.add(parts.done);
}

NavMove move(std::array<tui::TextBox, 18>& boxes, tui::Control& after, int index, NavKey key) {
    return navRowMove(moves[static_cast<std::size_t>(index)], key, [&](int number) -> tui::Control& {
        if (number == DoneButton) return after;
        // Focus numbers count from 1: Enter at index 8 yields 10, hence boxes[9]. NavBeep never
        // arrives here, since navRowMove answers it first.
        return boxes[static_cast<std::size_t>(number - 1)];
    });
}

}  // namespace brambleton::forms::holeGrid
