#pragma once
// Drawing helpers shared by the controls, menus and windows.

#include <string>
#include <string_view>
#include <vector>

#include "tui/control.h"
#include "tui/terminal.h"

namespace brambleton::tui::draw {

// Code page 437 bytes as screen characters.
std::u32string toScreen(std::string_view bytes);

// A caption with its "&" marker removed ("&&" is a literal "&").
struct Caption {
    std::string text;
    int accessPos = -1;              // index into text of the access letter
    [[nodiscard]] char key() const;  // lower-case access letter or 0
};
Caption parseCaption(std::string_view caption);
// The access letter a typed character (code page 437 byte) stands for: A..Z
// as their lower case, for comparing with Caption::key.
char accessLetter(int keyAscii);

// Writes a caption, its access letter in the access style, clipped to width.
void putCaption(CellBuffer& screen, int row, int col, const Caption& caption, Style normal, Style access, int width);
void putText(CellBuffer& screen, int row, int col, std::string_view bytes, Style style, int width);
void fill(CellBuffer& screen, const Rect& rect, Style style, char32_t ch = U' ');
enum class Line { Single, Double };
void box(CellBuffer& screen, const Rect& rect, Style style, Line line = Line::Single);

// A vertical scroll bar of `height` rows at row/col: a shaded track and, from
// three rows on, an arrow at each end and a thumb placed for top in 0..maxTop.
void scrollBar(CellBuffer& screen, int row, int col, int height, int top, int maxTop, Style style);
// How far a click on row `row` of a scroll bar (0 = the top arrow) scrolls: a
// line at an arrow, a page of `height` lines up or down elsewhere.
int scrollBarStep(int row, int height);

// Word wrap: one [begin, end) range of bytes per display line. CR LF, CR and
// LF end a line; a word that does not fit moves to the next line, the blanks
// before it stay at the end of the line they follow; runs of blanks are kept;
// a word longer than the width is cut.
struct Span {
    int begin = 0;
    int end = 0;
    bool soft = false;  // ends at a wrap, not at a line break or the text end
};
std::vector<Span> wrap(std::string_view text, int width);
// The wrapped lines as strings, blanks hanging at a wrap removed.
std::vector<std::string> wrapLines(std::string_view text, int width);

}  // namespace brambleton::tui::draw
