/*
 * Computes the bytes that turn what the terminal shows into the next frame, keeping the count low.
 * PaintState is the model of the terminal: its cells, pen, cursor position and cursor visibility.
 * paint compares the new frame with that model, and Painter appends moves, pen changes, erases and
 * characters while updating the model in step. The returned string therefore has to reach the
 * terminal complete and in order, or later frames are computed from a wrong model. release ends
 * this by resetting the pen and dropping the model.
 */
#include "tui/ncurses/ncurses_paint.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

#include "text/cp437.h"

namespace brambleton::tui {

namespace {

constexpr std::size_t cellIndex(int row, int col) {
    return static_cast<std::size_t>(row) * ScreenCols + static_cast<std::size_t>(col);
}

// Underline or reverse would make the foreground visible even on a space, so such a cell does not
// count as blank.
bool plainBlank(const PaintCell& cell) { return cell.ch == U' ' && !cell.pen.underline && !cell.pen.reverse; }

// base is 30 for the foreground and 40 for the background. Colours 8 to 15 use the bright range 60
// higher: colour 12 with base 40 gives 40 + 60 + 12 - 8 = 104.
std::string colourCode(std::int16_t colour, int base) {
    if (colour == defaultColour) {
        return std::to_string(base + 9);
    }
    if (colour < 8) {
        return std::to_string(base + colour);
    }
    return std::to_string(base + 60 + colour - 8);
}

std::string sgr(const std::vector<std::string>& codes) {
    std::string out = "\033[";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            out += ';';
        }
        out += codes[i];
    }
    out += 'm';
    return out;
}

std::vector<std::string> codesFromReset(const Pen& to) {
    std::vector<std::string> codes = {"0"};
    const std::pair<bool, const char*> attributes[] = {
        {to.bold, "1"}, {to.dim, "2"}, {to.underline, "4"}, {to.reverse, "7"}};
    for (const auto& [on, code] : attributes) {
        if (on) {
            codes.emplace_back(code);
        }
    }
    if (to.fg != defaultColour) {
        codes.push_back(colourCode(to.fg, 30));
    }
    if (to.bg != defaultColour) {
        codes.push_back(colourCode(to.bg, 40));
    }
    return codes;
}

// Equal pens would give an empty list, which sgr turns into a full reset; sgrChange returns before
// calling this in that case.
std::vector<std::string> codesFrom(const Pen& from, const Pen& to) {
    std::vector<std::string> codes;
    // SGR 22 ends both bold and dim: one that stays is set again.
    if ((from.bold && !to.bold) || (from.dim && !to.dim)) {
        codes.emplace_back("22");
        if (to.bold) {
            codes.emplace_back("1");
        }
        if (to.dim) {
            codes.emplace_back("2");
        }
    } else {
        if (to.bold && !from.bold) {
            codes.emplace_back("1");
        }
        if (to.dim && !from.dim) {
            codes.emplace_back("2");
        }
    }
    if (to.underline != from.underline) {
        codes.emplace_back(to.underline ? "4" : "24");
    }
    if (to.reverse != from.reverse) {
        codes.emplace_back(to.reverse ? "7" : "27");
    }
    if (to.fg != from.fg) {
        codes.push_back(colourCode(to.fg, 30));
    }
    if (to.bg != from.bg) {
        codes.push_back(colourCode(to.bg, 40));
    }
    return codes;
}

std::string number(int n) { return std::to_string(n); }

// The shortest way to say "move n cells" with CSI final letter `final`
// (the count 1 may be left out).
std::string relative(int n, char final) { return "\033[" + (n == 1 ? std::string() : number(n)) + final; }

// Works on references to the caller's state, frame and output, so it must not outlive them.
// state_.screen has to hold a screen before paintChanges runs, because changed dereferences it
// unchecked; paint calls clearScreen first when it is empty.
class Painter {
public:
    Painter(PaintState& state, const PaintScreen& next, const PaintCaps& caps, std::string& out)
        : state_(state), next_(next), caps_(caps), out_(out) {}

    void clearScreen() {
        std::int16_t background = defaultColour;
        if (caps_.clearInColour) {
            background = commonBlankBackground();
        }
        // The pen is set before the clear sequence because a terminal that clears in colour fills
        // the screen with the current background. Choosing the commonest blank background leaves
        // fewer cells to paint afterwards.
        PaintCell blank;
        blank.pen.bg = background;
        setPenFor(blank);
        out_ += caps_.clear;
        PaintScreen cleared{};
        cleared.fill(shownCell(blank));
        state_.screen = cleared;
        // The model now has the cursor at the top left, so caps_.clear must be a sequence that
        // also homes it.
        state_.row = 0;
        state_.col = 0;
    }

    void paintChanges() {
        for (int r = 0; r < ScreenRows; ++r) {
            for (int c = 0; c < ScreenCols;) {
                if (!changed(r, c)) {
                    ++c;
                    continue;
                }
                // The move comes before eraseRun because an erase starts at the cursor.
                moveTo(r, c);
                if (const int erased = eraseRun(r, c); erased > 0) {
                    c += erased;
                    continue;
                }
                write(r, c);
                ++c;
            }
        }
    }

    // Starts from the absolute move and replaces it with any strictly shorter candidate. Going
    // from column 10 to 12 in row 5, the absolute form takes 7 bytes, the column form 5, the
    // relative form 4, and rewriting two ASCII cells in the current pen just 2.
    void moveTo(int row, int col) {
        if (state_.row == row && state_.col == col) {
            return;
        }
        std::string best = absolute(row, col);
        const auto consider = [&best](std::string candidate) {
            if (candidate.size() < best.size()) {
                best = std::move(candidate);
            }
        };
        // An unknown position is stored as -1, which fails both this test and the column test
        // below, leaving the absolute move.
        if (state_.row == row && state_.col >= 0) {
            consider(col == 0 ? std::string("\r") : "\033[" + number(col + 1) + "G");
            if (col > state_.col) {
                consider(relative(col - state_.col, 'C'));
                if (auto gap = rewrite(row, state_.col, col)) {
                    consider(*std::move(gap));
                }
            } else {
                consider(col == state_.col - 1 ? std::string("\b") : relative(state_.col - col, 'D'));
            }
        }
        if (state_.col == col && state_.row >= 0) {
            consider("\033[" + number(row + 1) + "d");
            consider(row > state_.row ? relative(row - state_.row, 'B') : relative(state_.row - row, 'A'));
        }
        out_ += best;
        state_.row = row;
        state_.col = col;
    }

private:
    // Both sides are in shownCell form, so a blank whose invisible foreground or boldness differs
    // is not painted again.
    [[nodiscard]] bool changed(int row, int col) const {
        return shownCell(next_.at(cellIndex(row, col))) != state_.screen->at(cellIndex(row, col));
    }

    static std::string absolute(int row, int col) {
        if (col == 0) {
            return row == 0 ? std::string("\033[H") : "\033[" + number(row + 1) + "H";
        }
        return "\033[" + number(row + 1) + ";" + number(col + 1) + "H";
    }

    // The pen that shows a cell, keeping what a blank does not show.
    [[nodiscard]] Pen wanted(const PaintCell& cell) const {
        if (plainBlank(cell) && state_.pen) {
            Pen pen = *state_.pen;
            pen.bg = cell.pen.bg;
            pen.underline = false;
            pen.reverse = false;
            return pen;
        }
        return shownCell(cell).pen;
    }

    // Whether the current pen already shows a cell as it is.
    [[nodiscard]] bool penShows(const PaintCell& cell) const { return state_.pen && wanted(cell) == *state_.pen; }

    void setPenFor(const PaintCell& cell) {
        const Pen keep = wanted(cell);
        std::string change = sgrChange(state_.pen, keep);
        Pen after = keep;
        // From a reset, what a blank does not show may stay at the defaults.
        if (const Pen bare = shownCell(cell).pen; bare != keep) {
            if (std::string reset = sgrChange(std::nullopt, bare); reset.size() < change.size()) {
                change = std::move(reset);
                after = bare;
            }
        }
        out_ += change;
        state_.pen = after;
    }

    // The unchanged cells between two columns written again, where the
    // current pen shows them as they are: the bytes, or nothing.
    [[nodiscard]] std::optional<std::string> rewrite(int row, int from, int to) const {
        constexpr int longestUseful = 4;  // a CSI n C is never longer than 5 bytes
        if (to - from > longestUseful) {
            return std::nullopt;
        }
        std::string bytes;
        for (int c = from; c < to; ++c) {
            const PaintCell& cell = next_.at(cellIndex(row, c));
            if (!penShows(cell)) {
                return std::nullopt;
            }
            text::appendUtf8(bytes, cell.ch);
        }
        return bytes;
    }

    void write(int row, int col) {
        const PaintCell& cell = next_.at(cellIndex(row, col));
        setPenFor(cell);
        text::appendUtf8(out_, cell.ch);
        state_.screen->at(cellIndex(row, col)) = shownCell(cell);
        // At the last column the terminal holds the cursor for a wrap: where
        // it then is depends on the terminal, so the next move is absolute.
        if (col == ScreenCols - 1) {
            state_.row = -1;
            state_.col = -1;
        } else {
            state_.col = col + 1;
        }
    }

    // Where ECH is cheaper than writing blanks: erases the blanks of one
    // background from (row, col) on (unchanged ones too: erasing them again
    // costs nothing) and returns how many; otherwise 0. The cursor stays.
    int eraseRun(int row, int col) {
        const PaintCell first = shownCell(next_.at(cellIndex(row, col)));
        if (!caps_.eraseChars || !plainBlank(first)) {
            return 0;
        }
        int length = 0;
        int changedCells = 0;
        // Comparing whole shown cells ends the run at the first non-blank or the first change of
        // background.
        while (col + length < ScreenCols && shownCell(next_.at(cellIndex(row, col + length))) == first) {
            changedCells += changed(row, col + length) ? 1 : 0;
            ++length;
        }
        // The last changed blank ends the span, so the cursor need not come
        // back across cells that did not change.
        while (!changed(row, col + length - 1)) {
            --length;
        }
        const std::string erase = relative(length, 'X');
        const int after = col + length;
        const bool continues = after < ScreenCols && changed(row, after);
        // If a changed cell follows the run, the cursor must still step over it, and that move is
        // part of the price. Five changed blanks at the end of a row cost 4 bytes against 5, so
        // they are erased; with a changed cell behind them the price is 8 and they are written as
        // spaces.
        const std::size_t eraseCost = erase.size() + (continues ? relative(length, 'C').size() : 0);
        if (eraseCost >= static_cast<std::size_t>(changedCells)) {
            return 0;
        }
        setPenFor(first);
        out_ += erase;
        // Records the whole span, while state_.col stays put because erasing does not move the
        // cursor.
        for (int c = col; c < after; ++c) {
            state_.screen->at(cellIndex(row, c)) = first;
        }
        return length;
    }

    [[nodiscard]] std::int16_t commonBlankBackground() const {
        std::map<std::int16_t, int> counts;
        for (const PaintCell& cell : next_) {
            if (plainBlank(cell)) {
                ++counts[cell.pen.bg];
            }
        }
        // On a tie the lowest colour value wins, since the map is ordered and max_element returns
        // the first maximum. A frame without blanks yields the default colour.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == counts.end() ? defaultColour : most->first;
    }

    PaintState& state_;
    const PaintScreen& next_;
    const PaintCaps& caps_;
    std::string& out_;
};

}  // namespace

// With sixteen colours, bold becomes a bright foreground instead of an attribute: bold white is 7
// + 8 = 15 with pen.bold off. A monochrome palette returns early, leaving both colours as Pen
// initialises them.
Pen lookPen(const Look& look, Palette palette, bool sixteenColours) {
    Pen pen;
    const bool brightForBold = palette == Palette::Colour && sixteenColours;
    pen.bold = look.bold && !brightForBold;
    pen.reverse = look.reverse;
    pen.dim = look.dim;
    pen.underline = look.underline;
    if (palette != Palette::Colour) {
        return pen;
    }
    Colour fg = look.fg;
    const Colour bg = look.bg == Colour::Grey && !sixteenColours ? Colour::Black : look.bg;
    if (fg == Colour::Grey && !sixteenColours) {
        // With eight colours, grey text becomes dim white on black or blue and dim black
        // elsewhere. The test uses the already replaced background, so grey on grey ends as dim
        // white on black.
        const bool darkBg = bg == Colour::Black || bg == Colour::Blue;
        fg = darkBg ? Colour::White : Colour::Black;
        pen.dim = true;
    }
    pen.fg = static_cast<std::int16_t>(fg);
    // Grey is already 8, so adding 8 again would leave the range colourCode can express.
    if (look.bold && brightForBold && fg < Colour::Grey) {
        pen.fg = static_cast<std::int16_t>(pen.fg + 8);
    }
    pen.bg = static_cast<std::int16_t>(bg);
    return pen;
}

// An empty from means the terminal's pen is unknown, so a form starting with a reset is required.
// Otherwise the shorter form is used, and the incremental one on a tie.
std::string sgrChange(const std::optional<Pen>& from, const Pen& to) {
    if (from == to) {
        return {};
    }
    std::string reset = sgr(codesFromReset(to));
    if (!from) {
        return reset;
    }
    std::string change = sgr(codesFrom(*from, to));
    return reset.size() < change.size() ? reset : change;
}

// Gives blanks that look the same one common form. Cells stored in the model go through this, so
// equality there means equal appearance.
PaintCell shownCell(PaintCell cell) {
    if (plainBlank(cell)) {
        cell.pen.fg = defaultColour;
        cell.pen.bold = false;
        cell.pen.dim = false;
    }
    return cell;
}

std::string paint(PaintState& state, const PaintScreen& next, int cursorRow, int cursorCol, const PaintCaps& caps) {
    std::string out;
    const bool show = CellBuffer::inside(cursorRow, cursorCol);
    // Any value other than 0 triggers the hide, including an unknown state. It is sent before the
    // cells so that the cursor is not seen moving about during painting.
    if (!show && state.cursorVisible != 0) {
        out += caps.cursorHide;
        state.cursorVisible = 0;
    }
    Painter painter(state, next, caps, out);
    if (!state.screen) {
        painter.clearScreen();
    }
    painter.paintChanges();
    if (show) {
        // The cursor is placed last, after all cell output, and made visible when it is already in
        // position.
        painter.moveTo(cursorRow, cursorCol);
        if (state.cursorVisible != 1) {
            out += caps.cursorShow;
            state.cursorVisible = 1;
        }
    }
    return out;
}

std::string release(PaintState& state, int parkRow) {
    std::string out;
    // An unknown pen also differs from a default one, so it is reset too.
    if (state.pen != Pen{}) {
        out += "\033[m";
    }
    out += "\033[" + number(parkRow + 1) + "H";
    // Dropping the model makes the next paint start with a full clear instead of trusting what was
    // on the screen before.
    state = PaintState{};
    return out;
}

}  // namespace brambleton::tui
