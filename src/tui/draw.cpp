/*
 * Turns code page 437 text into screen cells and does the arithmetic for captions, frames, scroll
 * bars and word wrap. A caption goes through parseCaption first; putCaption then writes its text
 * with putText and overwrites the one cell of the access letter. wrapLines builds on wrap, which
 * splits the text at line breaks and hands each piece to wrapHardLine. Nothing here keeps state
 * between calls, and one byte is one cell throughout, so byte offsets serve as columns.
 */
#include "tui/draw.h"

#include <algorithm>
#include <cctype>

#include "text/cp437.h"
#include "text/lines.h"

namespace brambleton::tui::draw {

std::u32string toScreen(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    // The cast matters where char is signed: bytes from 128 up would otherwise be negative.
    for (char b : bytes) out += text::cp437ToUnicode(static_cast<unsigned char>(b));
    return out;
}

char Caption::key() const {
    if (accessPos < 0) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[static_cast<std::size_t>(accessPos)])));
}

char accessLetter(int keyAscii) {
    return static_cast<char>(keyAscii >= 'A' && keyAscii <= 'Z' ? keyAscii - 'A' + 'a' : keyAscii);
}

// Only the first marked letter counts, but later markers are removed too: "&Save && &Exit" gives
// "Save & Exit" with accessPos 0. A single "&" at the very end has nothing to mark and stays as
// text.
Caption parseCaption(std::string_view caption) {
    Caption out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && out.accessPos < 0) {
                out.accessPos = static_cast<int>(out.text.size());
            }
        }
        out.text += caption[i];
    }
    return out;
}

void putCaption(CellBuffer& screen, int row, int col, const Caption& caption, Style normal, Style access, int width) {
    putText(screen, row, col, caption.text, normal, width);
    // A letter cut off by width gets no access cell, and since the cell is written directly, its
    // position is checked against the screen first.
    if (caption.accessPos >= 0 && caption.accessPos < width) {
        auto b = static_cast<unsigned char>(caption.text[static_cast<std::size_t>(caption.accessPos)]);
        if (CellBuffer::inside(row, col + caption.accessPos)) {
            screen.at(row, col + caption.accessPos) = Cell{text::cp437ToUnicode(b), access};
        }
    }
}

void putText(CellBuffer& screen, int row, int col, std::string_view bytes, Style style, int width) {
    // Must come before the cast below, where a negative width would turn into a huge one.
    if (width <= 0) return;
    if (bytes.size() > static_cast<std::size_t>(width)) bytes = bytes.substr(0, static_cast<std::size_t>(width));
    screen.put(row, col, toScreen(bytes), style);
}

void fill(CellBuffer& screen, const Rect& rect, Style style, char32_t ch) {
    // The loop bounds are clipped to the screen, so a rectangle may lie partly or wholly outside
    // it.
    for (int r = std::max(rect.row, 0); r < std::min(rect.row + rect.height, ScreenRows); ++r) {
        for (int c = std::max(rect.col, 0); c < std::min(rect.col + rect.width, ScreenCols); ++c) {
            screen.at(r, c) = Cell{ch, style};
        }
    }
}

namespace {
void setCell(CellBuffer& screen, int row, int col, char32_t ch, Style style) {
    if (CellBuffer::inside(row, col)) screen.at(row, col) = Cell{ch, style};
}
}  // namespace

// Draws only the edge and leaves the inside as it is. Cells off the screen are skipped one by one,
// so a box that is partly outside still shows the rest.
void box(CellBuffer& screen, const Rect& rect, Style style, Line line) {
    if (rect.height < 2 || rect.width < 2) return;
    const bool dbl = line == Line::Double;
    const char32_t h = dbl ? U'═' : U'─';
    const char32_t v = dbl ? U'║' : U'│';
    const int bottom = rect.row + rect.height - 1;
    const int right = rect.col + rect.width - 1;
    for (int c = rect.col + 1; c < right; ++c) {
        setCell(screen, rect.row, c, h, style);
        setCell(screen, bottom, c, h, style);
    }
    for (int r = rect.row + 1; r < bottom; ++r) {
        setCell(screen, r, rect.col, v, style);
        setCell(screen, r, right, v, style);
    }
    setCell(screen, rect.row, rect.col, dbl ? U'╔' : U'┌', style);
    setCell(screen, rect.row, right, dbl ? U'╗' : U'┐', style);
    setCell(screen, bottom, rect.col, dbl ? U'╚' : U'└', style);
    setCell(screen, bottom, right, dbl ? U'╝' : U'┘', style);
}

void scrollBar(CellBuffer& screen, int row, int col, int height, int top, int maxTop, Style style) {
    for (int i = 0; i < height; ++i) screen.put(row + i, col, U"░", style);
    if (height < 3) return;
    screen.put(row, col, U"▲", style);
    screen.put(row + height - 1, col, U"▼", style);
    const int track = height - 2;
    // Scales top to the track's cells, adding half of maxTop to round to the nearest. With height
    // 10 the track has 8 cells; for maxTop 20, top 10 gives (70 + 10) / 20 = 4 and top 20 gives 7,
    // the last cell. A top above maxTop would put the thumb past the track.
    const int thumb = maxTop <= 0 ? 0 : (top * (track - 1) + maxTop / 2) / maxTop;
    screen.put(row + 1 + thumb, col, U"█", style);
}

int scrollBarStep(int row, int height) {
    if (row == 0) return -1;
    if (row == height - 1) return 1;
    // The half of the bar decides, not the thumb: with height 10, row 4 goes up 10 lines and row 5
    // goes down 10.
    return row < height / 2 ? -height : height;
}

namespace {

// Wraps the bytes [s, e), which hold no line break, into spans that join without gaps. "one two
// three" at width 7 gives [0, 8) with its blank, marked soft, and then [8, 13). An empty range
// gives one empty span.
void wrapHardLine(std::string_view text, int s, int e, int width, std::vector<Span>& out) {
    int pos = s;
    while (true) {
        if (e - pos <= width) {
            out.push_back({pos, e, false});
            return;
        }
        // The last blank that ends a word fitting in the width.
        int cut = -1;
        // Starts one past the width, so a word that fills the line exactly still fits, its blank
        // hanging outside. Stopping above pos makes sure that each cut moves forward.
        for (int b = std::min(pos + width, e - 1); b > pos; --b) {
            if (text[static_cast<std::size_t>(b)] == ' ' && text[static_cast<std::size_t>(b - 1)] != ' ') {
                cut = b;
                break;
            }
        }
        int next = 0;
        int end = 0;
        if (cut < 0) {
            end = next = pos + width;  // a word longer than the line
        } else {
            next = cut;
            while (next < e && text[static_cast<std::size_t>(next)] == ' ') ++next;
            end = next;  // the blanks hang at the end of this line
        }
        // Only blanks were left after the last word, so they stay on this line instead of starting
        // another; its span can therefore be longer than width.
        if (next >= e) {
            out.push_back({pos, e, false});
            return;
        }
        out.push_back({pos, end, true});
        pos = next;
    }
}

}  // namespace

std::vector<Span> wrap(std::string_view text, int width) {
    std::vector<Span> out;
    // At width 0 a long line would never advance in wrapHardLine.
    width = std::max(width, 1);
    const int n = static_cast<int>(text.size());
    int s = 0;
    while (true) {
        int e = s;
        while (e < n && text[static_cast<std::size_t>(e)] != '\r' && text[static_cast<std::size_t>(e)] != '\n') ++e;
        wrapHardLine(text, s, e, width, out);
        // Tested after the piece is wrapped, so an empty text gives one empty line and a final
        // line break adds one: "a" with CR LF gives [0, 1) and [3, 3).
        if (e >= n) break;
        s = e + 1;
        if (text[static_cast<std::size_t>(e)] == '\r' && s < n && text[static_cast<std::size_t>(s)] == '\n') ++s;
    }
    return out;
}

std::vector<std::string> wrapLines(std::string_view text, int width) {
    std::vector<std::string> out;
    for (const Span& span : wrap(text, width)) {
        const std::string_view line =
            text.substr(static_cast<std::size_t>(span.begin), static_cast<std::size_t>(span.end - span.begin));
        // Only soft ends are trimmed; blanks before a real line break or the end of the text
        // belong to the text and are kept.
        out.emplace_back(span.soft ? text::trimmed(line, text::TrimEnds::Back) : line);
    }
    return out;
}

}  // namespace brambleton::tui::draw
