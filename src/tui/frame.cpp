/*
 * Draws a frame as a blank area, an optional border and a caption set into the top row, in that
 * order because each covers part of the one before.
 */
#include "tui/controls.h"
#include "tui/draw.h"

namespace brambleton::tui {

Rect Frame::innerRect() const {
    const Rect r = screenRect();
    if (!border || r.height < 2 || r.width < 2) return r;
    return r.inside();
}

void Frame::draw(CellBuffer& screen, const DrawState&) const {
    const Rect r = screenRect();
    const Style style = isEnabled() ? Style::Normal : Style::Disabled;
    draw::fill(screen, r, style);
    if (border) draw::box(screen, r, style);
    if (!caption.empty() && r.width > 4) {
        // The blanks part the caption from the border line, and the width less 2 spares both
        // corners.
        const draw::Caption text = draw::parseCaption(" " + caption + " ");
        draw::putCaption(screen, r.row, r.col + 1, text, style, style, r.width - 2);
    }
}

}  // namespace brambleton::tui
