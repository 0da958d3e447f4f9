/*
 * Edits, scrolls and paints a text box over one string of code page 437 bytes, in which positions
 * are byte offsets and one byte fills one cell. The selection is the stretch between an anchor and
 * the caret; typing, deleting and setSelText all end in replaceSelection, while setText swaps the
 * whole text and starts again at the top. Display lines are not stored: layout() derives them from
 * the text and the width whenever they are needed, so they cannot go stale. Caret moves and edits
 * then adjust the scroll position, which drawing, the cursor and mouse hits read back.
 */
#include <algorithm>
#include <cstdlib>

#include "text/cp437.h"
#include "tui/app.h"
#include "tui/controls.h"
#include "tui/draw.h"

namespace brambleton::tui {
namespace {

// The lower bound wins when hi is below lo.
int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// Index of the display line that holds byte offset pos.
int lineOf(const std::vector<TextBox::Line>& lines, int pos) {
    int found = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i)].begin <= pos) found = i;
        else break;
    }
    return found;
}

}  // namespace

void TextBox::changed() {
    if (onChange) onChange();
}

// The comparison has to come before the assignment. Caret and scrolling are reset even for an
// equal text, but onChange runs only for a different one, and last, so that the handler finds the
// box in its new state.
void TextBox::setText(std::string_view text) {
    const bool differs = text != text_;
    text_.assign(text);
    anchor_ = caret_ = 0;
    top_ = scrollCol_ = 0;
    if (differs) changed();
}

// The caret may lie on either side of the anchor: anchor 8 and caret 3 give start 3 and length 5.
int TextBox::selStart() const { return std::min(anchor_, caret_); }
int TextBox::selLength() const { return std::abs(anchor_ - caret_); }

void TextBox::setSelStart(int start) {
    anchor_ = caret_ = clampTo(start, 0, static_cast<int>(text_.size()));
    keepCaretVisible();
}

// The caret goes to the far end of the selection, cut at the end of the text: with 10 bytes, start
// 7 and length 5, it stops at 10. A negative length selects nothing.
void TextBox::setSelLength(int length) {
    const int start = selStart();
    anchor_ = start;
    caret_ = start + clampTo(length, 0, static_cast<int>(text_.size()) - start);
    keepCaretVisible();
}

std::string TextBox::selText() const {
    return text_.substr(static_cast<std::size_t>(selStart()), static_cast<std::size_t>(selLength()));
}

void TextBox::setSelText(std::string_view text) { replaceSelection(text); }

// With nothing selected this is a plain insertion at the caret. Neither locked nor maxLength is
// looked at here; the key handlers check them first. onChange runs even if the new bytes equal the
// old.
void TextBox::replaceSelection(std::string_view with) {
    const int start = selStart();
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(selLength()), with);
    anchor_ = caret_ = start + static_cast<int>(with.size());
    keepCaretVisible();
    changed();
}

// The cells that hold text, in screen coordinates. A frame needs at least 3 x 3 cells, the same
// test as in draw(). A single line sits in the middle row of its frame; with a scroll bar, a
// multi-line box gives up its last column, so the bar stands at area.col + area.width.
Rect TextBox::textArea() const {
    const Rect r = screenRect();
    const bool framed = border && r.height >= 3 && r.width >= 3;
    if (!multiLine) {
        if (framed) return {r.row + r.height / 2, r.col + 1, 1, r.width - 2};
        return {r.row, r.col, 1, r.width};
    }
    Rect inner = framed ? r.inside() : r;
    if (scrollBar && inner.width > 1) --inner.width;
    return inner;
}

std::vector<TextBox::Line> TextBox::layout() const {
    std::vector<Line> out;
    if (!multiLine) {
        out.push_back({0, static_cast<int>(text_.size())});
        return out;
    }
    for (const draw::Span& span : draw::wrap(text_, textArea().width)) out.push_back({span.begin, span.end});
    return out;
}

void TextBox::keepCaretVisible() {
    const Rect area = textArea();
    if (!multiLine) {
        if (caret_ < scrollCol_) scrollCol_ = caret_;
        // Scrolls just far enough to put the caret in the last cell: width 10 and caret 12 give 12
        // - 10 + 1 = 3, so the caret shows in column 9.
        if (caret_ >= scrollCol_ + area.width) scrollCol_ = caret_ - area.width + 1;
        scrollCol_ = std::max(scrollCol_, 0);
        return;
    }
    const int line = lineOf(layout(), caret_);
    if (line < top_) top_ = line;
    if (line >= top_ + area.height) top_ = line - area.height + 1;
    top_ = std::max(top_, 0);
}

// Callers may pass offsets outside the text, such as -1 from Left at the start. Without extend the
// anchor follows and the selection collapses.
void TextBox::moveCaret(int to, bool extend) {
    caret_ = clampTo(to, 0, static_cast<int>(text_.size()));
    if (!extend) anchor_ = caret_;
    keepCaretVisible();
}

// The caret to line target (clamped), in the column it has on its line now;
// lines is the box's layout and line the caret's line in it.
void TextBox::moveToLine(const std::vector<Line>& lines, int line, int target, bool extend) {
    const auto& current = lines[static_cast<std::size_t>(line)];
    target = clampTo(target, 0, static_cast<int>(lines.size()) - 1);
    const auto& l = lines[static_cast<std::size_t>(target)];
    // A shorter target line puts the caret at its end: from column 7 to a line spanning 10 to 14,
    // min(17, 14) gives 14.
    int pos = std::min(l.begin + (caret_ - current.begin), l.end);
    // A wrapped line's end is the start of the next: stay on this line.
    if (pos == l.end && target + 1 < static_cast<int>(lines.size()) &&
        lines[static_cast<std::size_t>(target) + 1].begin == pos && pos > l.begin) {
        // If the next line also begins at 14, lineOf would count 14 as that line, so the caret
        // takes 13.
        --pos;
    }
    moveCaret(pos, extend);
}

// One box height up (sign -1) or down (+1): the caret and the top line move
// together.
void TextBox::movePage(const std::vector<Line>& lines, int line, int sign, bool extend) {
    const int page = std::max(textArea().height, 1);
    const int maxTop = std::max(0, static_cast<int>(lines.size()) - textArea().height);
    const int newTop = clampTo(top_ + sign * page, 0, maxTop);
    moveToLine(lines, line, line + sign * page, extend);
    top_ = newTop;
    keepCaretVisible();
}

// Offsets outside the text read as a zero byte, so the step functions can look past either end.
char TextBox::charAt(int i) const {
    return i >= 0 && i < static_cast<int>(text_.size()) ? text_[static_cast<std::size_t>(i)] : '\0';
}

// The character before the caret is one step back, a CR LF pair one too.
int TextBox::stepBack() const { return charAt(caret_ - 1) == '\n' && charAt(caret_ - 2) == '\r' ? 2 : 1; }

int TextBox::stepForward() const { return charAt(caret_) == '\r' && charAt(caret_ + 1) == '\n' ? 2 : 1; }

void TextBox::deleteForward() {
    if (locked) {
        beep();
    } else if (selLength() > 0) {
        replaceSelection({});
    } else if (caret_ < static_cast<int>(text_.size())) {
        // Selects the next character, or a whole CR LF, and removes it as a selection. The caret
        // is the lower end, so it stays where it is; at the end of the text nothing happens and
        // onChange stays silent.
        anchor_ = caret_ + stepForward();
        replaceSelection({});
    }
}

bool TextBox::keyAction(int keyCode, int shift) {
    const bool extend = (shift & shiftMask::Shift) != 0;
    const bool ctrl = (shift & shiftMask::Ctrl) != 0;
    const int n = static_cast<int>(text_.size());
    const auto lines = layout();
    const int line = lineOf(lines, caret_);
    const auto& current = lines[static_cast<std::size_t>(line)];
    switch (keyCode) {
    case key::Left:
        // Without Shift, Left and Right first collapse a selection to its near edge instead of
        // stepping.
        if (selLength() > 0 && !extend) moveCaret(selStart(), false);
        else moveCaret(caret_ - stepBack(), extend);
        return true;
    case key::Right:
        if (selLength() > 0 && !extend) moveCaret(selStart() + selLength(), false);
        else moveCaret(caret_ + stepForward(), extend);
        return true;
    case key::Home: moveCaret(ctrl || !multiLine ? 0 : current.begin, extend); return true;
    case key::End: moveCaret(ctrl || !multiLine ? n : current.end, extend); return true;
    case key::Up:
    case key::Down:
        // In a single-line box Up, Down and the page keys move nothing but still return true.
        if (multiLine) moveToLine(lines, line, line + (keyCode == key::Up ? -1 : 1), extend);
        return true;
    case key::PageUp:
    case key::PageDown:
        if (multiLine) movePage(lines, line, keyCode == key::PageUp ? -1 : 1, extend);
        return true;
    case key::Delete: deleteForward(); return true;
    default: return false;
    }
}

void TextBox::charAction(int keyAscii) {
    if (keyAscii <= 0 || keyAscii > 255 || keyAscii == 127) return;
    // Other control codes are dropped without a beep, even in a locked box; Enter counts as an
    // edit only with multiLine.
    const bool edits = keyAscii == key::Backspace || keyAscii >= 32 || (keyAscii == key::Enter && multiLine);
    if (!edits) return;
    if (locked) {
        beep();
        return;
    }
    if (keyAscii == key::Backspace) {
        if (selLength() == 0) {
            if (caret_ == 0) return;
            const bool pair = caret_ >= 2 && text_[static_cast<std::size_t>(caret_) - 1] == '\n' &&
                              text_[static_cast<std::size_t>(caret_) - 2] == '\r';
            // Both bytes of a CR LF go together, so that no lone CR is left behind.
            anchor_ = caret_ - (pair ? 2 : 1);
        }
        replaceSelection({});
        return;
    }
    const std::string insert =
        keyAscii == key::Enter ? std::string("\r\n") : std::string(1, static_cast<char>(keyAscii));
    // The selected bytes are about to go, so they don't count: with a limit of 10, a full box with
    // 3 bytes selected still takes a character. Enter needs room for two bytes. A maxLength of 0
    // means no limit.
    if (maxLength > 0 && static_cast<int>(text_.size()) - selLength() + static_cast<int>(insert.size()) > maxLength) {
        beep();
        return;
    }
    replaceSelection(insert);
}

void TextBox::mouseAction(const MouseEvent&, int row, int col) {
    const Rect r = screenRect();
    const Rect area = textArea();
    // row and col count from the box's own corner; the areas are in screen cells.
    const int sr = r.row + row;
    const int sc = r.col + col;
    const auto lines = layout();
    if (multiLine && scrollBar && sc == area.col + area.width && sr >= area.row && sr < area.row + area.height) {
        const int maxTop = std::max(0, static_cast<int>(lines.size()) - area.height);
        // Only the view moves; the caret stays and may scroll out of sight.
        top_ = clampTo(top_ + draw::scrollBarStep(sr - area.row, area.height), 0, maxTop);
        return;
    }
    if (!area.contains(sr, sc)) return;
    int pos = 0;
    if (multiLine) {
        // A click below the last line counts as one on that line.
        const int li = clampTo(top_ + sr - area.row, 0, static_cast<int>(lines.size()) - 1);
        const auto& l = lines[static_cast<std::size_t>(li)];
        pos = std::min(l.begin + sc - area.col, l.end);
    } else {
        pos = std::min(scrollCol_ + sc - area.col, static_cast<int>(text_.size()));
    }
    moveCaret(pos, false);
}

void TextBox::wheelAction(int lines) { setTopLine(top_ + lines); }

void TextBox::setTopLine(int line) {
    if (!multiLine) return;
    const int maxTop = std::max(0, static_cast<int>(layout().size()) - textArea().height);
    top_ = clampTo(line, 0, maxTop);
}

// Empty while the caret's line is scrolled out of view. A caret past the last column, as at the
// end of a line that fills the width, is shown in the last cell.
std::optional<std::pair<int, int>> TextBox::cursor() const {
    const Rect area = textArea();
    if (!multiLine) return std::pair{area.row, area.col + std::min(caret_ - scrollCol_, area.width - 1)};
    const auto lines = layout();
    const int line = lineOf(lines, caret_);
    if (line < top_ || line >= top_ + area.height) return {};
    const int col = caret_ - lines[static_cast<std::size_t>(line)].begin;
    return std::pair{area.row + line - top_, area.col + std::min(col, area.width - 1)};
}

void TextBox::draw(CellBuffer& screen, const DrawState& state) const {
    const Rect r = screenRect();
    const bool on = isEnabled();
    const Style field = !on ? Style::Disabled : state.focused ? Style::FieldFocus : Style::Field;
    const Rect area = textArea();
    if (border && r.height >= 3 && r.width >= 3) {
        draw::fill(screen, r, Style::Normal);
        draw::box(screen, r, on ? Style::Normal : Style::Disabled);
        draw::fill(screen, r.inside(), field);
    } else {
        draw::fill(screen, r, field);
    }
    // Without the focus the range is empty, so the selection is kept but not shown.
    const int selFrom = state.focused ? selStart() : 0;
    const int selTo = state.focused ? selStart() + selLength() : 0;
    auto putRange = [&](int row, int from, int to) {
        for (int i = from, c = area.col; i < to && c < area.col + area.width; ++i, ++c) {
            // The unsigned cast keeps bytes from 128 up from turning negative before the lookup.
            const auto b = static_cast<unsigned char>(text_[static_cast<std::size_t>(i)]);
            const Style s = i >= selFrom && i < selTo ? Style::Selection : field;
            if (CellBuffer::inside(row, c)) screen.at(row, c) = Cell{text::cp437ToUnicode(b), s};
        }
    };
    if (!multiLine) {
        putRange(area.row, scrollCol_, static_cast<int>(text_.size()));
        return;
    }
    const auto lines = layout();
    for (int i = 0; i < area.height && top_ + i < static_cast<int>(lines.size()); ++i) {
        const auto& l = lines[static_cast<std::size_t>(top_ + i)];
        putRange(area.row + i, l.begin, l.end);
    }
    if (!scrollBar) return;
    draw::scrollBar(screen, area.row, area.col + area.width, area.height, top_,
                    static_cast<int>(lines.size()) - area.height, on ? Style::Normal : Style::Disabled);
}

}  // namespace brambleton::tui
