/*
 * Writes clipped text into the grid of cells and reads the grid back as UTF-8, by row or whole.
 */
#include "tui/cell_buffer.h"
#include "text/cp437.h"
#include "text/lines.h"

namespace brambleton::tui {

void CellBuffer::put(int row, int col, std::u32string_view text, Style style) {
    if (row < 0 || row >= ScreenRows) return;
    for (char32_t ch : text) {
        if (col >= ScreenCols) break;
        // Characters left of the screen are skipped but still counted: "abc" put at column -2
        // shows only its 'c', at column 0.
        if (col >= 0) at(row, col) = Cell{ch, style};
        ++col;
    }
}

std::string CellBuffer::row(int r) const {
    std::string out;
    out.reserve(ScreenCols);
    for (int c = 0; c < ScreenCols; ++c) text::appendUtf8(out, at(r, c).ch);
    return out;
}

std::string CellBuffer::text() const {
    std::string out;
    for (int r = 0; r < ScreenRows; ++r) {
        if (r > 0) out += '\n';
        out += text::trimmed(row(r), text::TrimEnds::Back);
    }
    return out;
}

}  // namespace brambleton::tui
