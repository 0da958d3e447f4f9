/*
 * Draws a label's caption, wrapped and aligned within its rectangle, and passes its access key on
 * to another control. The "&" marker is parsed out before wrapping, so the access letter's index
 * has to be mapped to the line it lands on.
 */
#include <algorithm>

#include "tui/controls.h"
#include "tui/draw.h"
#include "tui/window.h"

namespace brambleton::tui {

char Label::accessKey() const { return useMnemonic ? draw::parseCaption(caption).key() : 0; }

void Label::draw(CellBuffer& screen, const DrawState&) const {
    const Rect r = screenRect();
    const Style style = isEnabled() ? Style::Normal : Style::Disabled;
    draw::fill(screen, r, style);
    Rect inner = r;
    if (border && r.height >= 3 && r.width >= 3) {
        draw::box(screen, r, style);
        inner = r.inside();
    }
    const draw::Caption text = useMnemonic ? draw::parseCaption(caption) : draw::Caption{caption, -1};
    const auto spans = draw::wrap(text.text, inner.width);
    // Lines beyond the label's height are not drawn.
    const int lines = std::min(static_cast<int>(spans.size()), inner.height);
    for (int i = 0; i < lines; ++i) {
        const auto& span = spans[static_cast<std::size_t>(i)];
        int end = span.end;
        // Blanks hanging at a wrap would count in the length and shift centered or right-aligned
        // text to the left.
        if (span.soft) {
            while (end > span.begin && text.text[static_cast<std::size_t>(end - 1)] == ' ') --end;
        }
        const int length = std::min(end - span.begin, inner.width);
        int col = inner.col;
        // An odd remainder goes to the right: 7 characters in 20 columns start at column 6,
        // leaving 7 behind them.
        if (alignment == Alignment::Center) col += (inner.width - length) / 2;
        if (alignment == Alignment::Right) col += inner.width - length;
        draw::Caption line{
            text.text.substr(static_cast<std::size_t>(span.begin), static_cast<std::size_t>(end - span.begin)), -1};
        if (text.accessPos >= span.begin && text.accessPos < end) {
            line.accessPos = text.accessPos - span.begin;
        }
        draw::putCaption(screen, inner.row + i, col, line, style, isEnabled() ? Style::AccessKey : Style::Disabled,
                         length);
    }
}

void Label::accessAction() {
    // Does nothing when the window has no next control to offer.
    if (Control* next = window().nextInFocusOrder(this, false)) next->setFocus();
}

}  // namespace brambleton::tui
