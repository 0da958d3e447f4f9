// The bytes the backend writes for a frame on an ECMA-48 terminal: combined
// SGR with only the codes that change, only the changed cells, and the cursor
// placed and the attributes reset only where the screen needs it. A small
// terminal model reads the bytes back, so every case also checks that the
// terminal ends up showing the frame.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"
#include "tui/ncurses/ncurses_paint.h"

namespace brambleton::tui {
namespace {

constexpr std::size_t at(int row, int col) {
    return static_cast<std::size_t>(row) * ScreenCols + static_cast<std::size_t>(col);
}

Pen colours(std::int16_t fg, std::int16_t bg) {
    Pen p;
    p.fg = fg;
    p.bg = bg;
    return p;
}

// An 80 x 25 xterm as far as the painter uses it: cursor moves, SGR, ECH
// and clear (both with background colour erase), text, deferred wrap.
class Model {
public:
    PaintScreen cells{};
    Pen pen;
    int row = 0;
    int col = 0;
    bool visible = true;
    std::vector<std::string> unknown;

    void feed(std::string_view bytes) {
        while (!bytes.empty()) {
            if (bytes.starts_with("\033[?25l")) {
                visible = false;
                bytes.remove_prefix(6);
            } else if (bytes.starts_with("\033[?25h")) {
                visible = true;
                bytes.remove_prefix(6);
            } else if (bytes.starts_with("\033[")) {
                std::size_t end = 2;
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) {
                    ++end;
                }
                csi(bytes.substr(2, end - 2), bytes[end]);
                bytes.remove_prefix(end + 1);
            } else if (bytes.front() == '\r') {
                move(row, 0);
                bytes.remove_prefix(1);
            } else if (bytes.front() == '\b') {
                move(row, col - 1);
                bytes.remove_prefix(1);
            } else {
                const auto ch = text::takeUtf8(bytes);
                ASSERT_TRUE(ch.has_value());
                put(*ch);
            }
        }
    }

    [[nodiscard]] bool shows(const PaintScreen& screen) const {
        for (std::size_t i = 0; i < screen.size(); ++i) {
            if (shownCell(screen.at(i)) != shownCell(cells.at(i))) {
                return false;
            }
        }
        return true;
    }

private:
    bool wrapPending_ = false;

    void move(int r, int c) {
        row = std::clamp(r, 0, ScreenRows - 1);
        col = std::clamp(c, 0, ScreenCols - 1);
        wrapPending_ = false;
    }

    void put(char32_t ch) {
        if (wrapPending_) {
            move(row + 1, 0);
        }
        cells.at(at(row, col)) = PaintCell{ch, pen};
        if (col == ScreenCols - 1) {
            wrapPending_ = true;
        } else {
            ++col;
        }
    }

    [[nodiscard]] PaintCell blank() const {
        PaintCell b;
        b.pen.bg = pen.bg;
        return b;
    }

    void csi(std::string_view params, char final) {
        std::vector<int> n;
        for (std::size_t start = 0; start <= params.size();) {
            const std::size_t semi = std::min(params.find(';', start), params.size());
            const std::string_view p = params.substr(start, semi - start);
            n.push_back(p.empty() ? 0 : std::stoi(std::string(p)));
            start = semi + 1;
        }
        const auto arg = [&n](std::size_t i) { return i < n.size() && n[i] > 0 ? n[i] : 1; };
        switch (final) {
        case 'H': move(arg(0) - 1, arg(1) - 1); break;
        case 'G': move(row, arg(0) - 1); break;
        case 'd': move(arg(0) - 1, col); break;
        case 'A': move(row - arg(0), col); break;
        case 'B': move(row + arg(0), col); break;
        case 'C': move(row, col + arg(0)); break;
        case 'D': move(row, col - arg(0)); break;
        case 'X':
            for (int c = col; c < std::min(ScreenCols, col + arg(0)); ++c) {
                cells.at(at(row, c)) = blank();
            }
            wrapPending_ = false;
            break;
        case 'J': cells.fill(blank()); break;
        case 'm': sgr(n); break;
        default: unknown.push_back(std::string(params) + final);
        }
    }

    void sgr(const std::vector<int>& codes) {
        struct Flag {
            int code;
            bool Pen::*field;
            bool value;
        };
        static constexpr Flag flags[] = {
            {1, &Pen::bold, true},   {2, &Pen::dim, true},   {4, &Pen::underline, true},   {7, &Pen::reverse, true},
            {22, &Pen::bold, false}, {22, &Pen::dim, false}, {24, &Pen::underline, false}, {27, &Pen::reverse, false},
        };
        struct Colours {
            int first;  // 8 codes from here
            std::int16_t Pen::*field;
            int colour;
        };
        static constexpr Colours ranges[] = {
            {30, &Pen::fg, 0}, {90, &Pen::fg, 8}, {40, &Pen::bg, 0}, {100, &Pen::bg, 8}};
        for (const int c : codes) {
            bool known = c == 0 || c == 39 || c == 49;
            if (c == 0) {
                pen = Pen{};
            }
            if (c == 39 || c == 49) {
                (c == 39 ? pen.fg : pen.bg) = defaultColour;
            }
            for (const Flag& f : flags) {
                if (f.code == c) {
                    pen.*f.field = f.value;
                    known = true;
                }
            }
            for (const Colours& r : ranges) {
                if (c >= r.first && c < r.first + 8) {
                    pen.*r.field = static_cast<std::int16_t>(r.colour + c - r.first);
                    known = true;
                }
            }
            if (!known) {
                unknown.push_back("SGR " + std::to_string(c));
            }
        }
    }
};

PaintScreen filled(Pen pen) {
    PaintScreen s{};
    s.fill(PaintCell{U' ', pen});
    return s;
}

void put(PaintScreen& s, int row, int col, std::u32string_view text, Pen pen) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        s.at(at(row, col + static_cast<int>(i))) = PaintCell{text[i], pen};
    }
}

const Pen desktop = colours(7, 4);
const Pen menu = colours(0, 7);
const Pen chosen = colours(0, 2);
const Pen letter = colours(1, 7);

// A painter and a model that has read everything it wrote.
struct Terminal {
    PaintCaps caps;
    PaintState state;
    Model model;

    std::string show(const PaintScreen& next, int cursorRow = -1, int cursorCol = -1) {
        std::string out = paint(state, next, cursorRow, cursorCol, caps);
        model.feed(out);
        EXPECT_TRUE(model.shows(next));
        EXPECT_TRUE(model.unknown.empty()) << model.unknown.front();
        return out;
    }
};

TEST(NcursesPaint, SgrCombinesOnlyTheCodesThatChange) {
    Pen boldDim = colours(1, 7);
    boldDim.bold = boldDim.dim = true;
    Pen dimOnly = boldDim;
    dimOnly.bold = false;
    Pen busy = colours(1, 2);
    busy.bold = busy.underline = busy.reverse = true;
    Pen underlined = menu;
    underlined.underline = true;
    struct Case {
        std::optional<Pen> from;
        Pen to;
        std::string_view sgr;
    };
    const Case cases[] = {
        {menu, menu, ""},
        {menu, letter, "\033[31m"},
        {desktop, menu, "\033[30;47m"},
        {menu, colours(9, 7), "\033[91m"},
        {menu, colours(0, 12), "\033[104m"},
        {boldDim, dimOnly, "\033[22;2m"},  // 22 ends both: dim is set again
        {menu, underlined, "\033[4m"},
        {underlined, menu, "\033[24m"},
        {busy, colours(3, 6), "\033[0;33;46m"},  // shorter from a reset
        {std::nullopt, menu, "\033[0;30;47m"},   // nothing known: from a reset
        {menu, Pen{}, "\033[0m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sgrChange(c.from, c.to), c.sgr);
    }
}

TEST(NcursesPaint, LooksBecomePensOfThePalette) {
    const Look boldWhiteOnBlue{Colour::White, Colour::Blue, true, false, false, false};
    const Look grey{Colour::Grey, Colour::White, false, false, false, false};
    Pen bright = colours(15, 4);
    Pen boldWhite = colours(7, 4);
    boldWhite.bold = true;
    Pen dimBlack = colours(0, 7);
    dimBlack.dim = true;
    Pen mono;
    mono.bold = true;
    EXPECT_EQ(lookPen(boldWhiteOnBlue, Palette::Colour, true), bright);
    EXPECT_EQ(lookPen(boldWhiteOnBlue, Palette::Colour, false), boldWhite);
    EXPECT_EQ(lookPen(grey, Palette::Colour, true), colours(8, 7));
    EXPECT_EQ(lookPen(grey, Palette::Colour, false), dimBlack);
    EXPECT_EQ(lookPen(boldWhiteOnBlue, Palette::Monochrome, true), mono);
}

TEST(NcursesPaint, AnUnchangedFrameSendsNothingAndNothingParksTheCursor) {
    Terminal t;
    PaintScreen screen = filled(desktop);
    put(screen, 1, 1, U" File  Help ", menu);
    const std::string first = t.show(screen);
    EXPECT_TRUE(first.starts_with(t.caps.cursorHide));
    EXPECT_EQ(t.show(screen), "");
    // One cell: a move, one SGR, the character; the cursor stays where the
    // cell left it and the attributes stay set (the desktop's background,
    // and the menu's foreground that its blanks did not need to change).
    put(screen, 1, 2, U"F", letter);
    EXPECT_EQ(t.show(screen), "\033[2;3H\033[31;47mF");
    put(screen, 1, 3, U"ile", letter);
    EXPECT_EQ(t.show(screen), "ile");
}

TEST(NcursesPaint, OnlyTheChangedCellsOfAnOpeningMenuAreSent) {
    Terminal t;
    PaintScreen bar = filled(menu);
    put(bar, 1, 1, U" File  Help ", menu);
    put(bar, 1, 2, U"F", letter);
    put(bar, 1, 8, U"H", letter);
    t.show(bar);
    PaintScreen open = bar;
    put(open, 1, 1, U" File ", chosen);
    put(open, 1, 2, U"F", colours(11, 2));
    put(open, 2, 1, U"┌───────┐", menu);
    put(open, 3, 1, U"│ Save  │", menu);
    put(open, 4, 1, U"└───────┘", menu);
    const std::string out = t.show(open);
    // The title, then the drop-down row by row (the unchanged blanks inside
    // the box are shorter to write again than to step over), and " Help " is
    // not sent at all.
    EXPECT_EQ(out,
              "\033[2;2H\033[42m \033[93mF\033[30mile "
              "\033[3;2H\033[47m┌───────┐"
              "\033[4;2H│ Save  │"
              "\033[5;2H└───────┘");
    EXPECT_EQ(out.find("Help"), std::string::npos);
}

TEST(NcursesPaint, MovesTakeTheShortestForm) {
    struct Case {
        int fromRow, fromCol;  // written first: the cursor then stands after it
        int row, col;          // written next
        std::string_view move;
    };
    const Case cases[] = {
        {0, 0, 0, 2, " "},        {0, 0, 0, 3, "  "},  // the gap rewritten
        {0, 0, 0, 10, "\033[9C"}, {0, 40, 0, 0, "\r"},        {0, 40, 0, 5, "\033[6G"},
        {0, 40, 0, 40, "\b"},     {3, 40, 9, 41, "\033[6B"},  {3, 40, 20, 41, "\033[21d"},
        {3, 40, 2, 41, "\033[A"}, {3, 40, 12, 0, "\033[13H"}, {3, 40, 12, 7, "\033[13;8H"},
        {3, 79, 3, 0, "\033[4H"},  // after the last column the cursor is not known
    };
    for (const auto& c : cases) {
        Terminal t;
        PaintScreen screen = filled(menu);
        t.show(screen);
        put(screen, c.fromRow, c.fromCol, U"a", menu);
        t.show(screen);
        put(screen, c.row, c.col, U"b", menu);
        EXPECT_EQ(t.show(screen), std::string(c.move) + "b") << c.row << "," << c.col;
    }
}

TEST(NcursesPaint, BlanksKeepTheForegroundAndShortGapsAreRewritten) {
    Terminal t;
    PaintScreen screen = filled(menu);
    t.show(screen);
    put(screen, 3, 10, U"A", letter);
    put(screen, 3, 11, U" ", menu);  // unchanged blank: shows only its background
    put(screen, 3, 12, U"B", letter);
    EXPECT_EQ(t.show(screen), "\033[4;11H\033[31mA B");
}

TEST(NcursesPaint, BlankRunsAreErasedWhereTheTerminalErasesInColour) {
    PaintScreen box = filled(desktop);
    put(box, 4, 10, std::u32string(30, U'─'), menu);
    PaintScreen gone = filled(desktop);
    Pen underlined = desktop;
    underlined.underline = true;
    for (const bool erase : {true, false}) {
        Terminal t;
        t.caps.eraseChars = erase;
        t.show(box);
        const std::string out = t.show(gone);
        // The pen already has the desktop's background from the blanks after the line.
        EXPECT_EQ(out, erase ? "\033[5;11H\033[30X" : "\033[5;11H" + std::string(30, ' '));
    }
    // An underlined blank shows more than its background: it is written.
    Terminal t;
    t.caps.eraseChars = true;
    t.show(box);
    PaintScreen line = gone;
    put(line, 4, 10, std::u32string(30, U' '), underlined);
    EXPECT_EQ(t.show(line).find('X'), std::string::npos);
}

TEST(NcursesPaint, TheCursorIsPlacedOnlyWhereTheFocusShowsIt) {
    Terminal t;
    PaintScreen screen = filled(desktop);
    put(screen, 6, 20, U"Smith", colours(15, 4));
    t.show(screen, 6, 25);
    EXPECT_TRUE(t.model.visible);
    EXPECT_EQ(t.model.row, 6);
    EXPECT_EQ(t.model.col, 25);
    EXPECT_EQ(t.show(screen, 6, 25), "");
    put(screen, 6, 25, U"s", colours(15, 4));
    EXPECT_EQ(t.show(screen, 6, 26), "s");  // typing: the cell itself is the move
    EXPECT_EQ(t.show(screen, 6, 20), "\033[6D");
    const std::string hidden = t.show(screen);
    EXPECT_EQ(hidden, t.caps.cursorHide);
    EXPECT_FALSE(t.model.visible);
}

TEST(NcursesPaint, ReleaseResetsParksAndForgetsTheScreen) {
    Terminal t;
    PaintScreen screen = filled(desktop);
    t.show(screen, 3, 3);
    EXPECT_EQ(release(t.state, 24), "\033[m\033[25H");
    t.model.feed("\033[m\033[25H");
    EXPECT_EQ(t.model.pen, Pen{});
    // Nothing is known now: the next frame clears and paints in full.
    const std::string again = t.show(screen, 3, 3);
    EXPECT_NE(again.find(t.caps.clear), std::string::npos);
    EXPECT_TRUE(again.ends_with(t.caps.cursorShow));
}

TEST(NcursesPaint, AClearInColourFillsTheScreensCommonBackground) {
    PaintScreen screen = filled(desktop);
    put(screen, 0, 0, U"Brambleton", menu);
    Terminal t;
    t.caps.clearInColour = true;
    const std::string out = t.show(screen);
    EXPECT_EQ(out, t.caps.cursorHide + "\033[0;44m" + t.caps.clear + "\033[30;47mBrambleton");
    // Without it the clear leaves the terminal's own colours and every cell is
    // written.
    Terminal plain;
    EXPECT_GT(plain.show(screen).size(), 2000U);
}

// Random frames of menus and boxes, one after the other: whatever changes,
// the terminal shows each frame, under every combination of capabilities.
TEST(NcursesPaint, RandomFramesAreShownExactly) {
    std::mt19937 random(20240611);
    const Pen pens[] = {desktop, menu, chosen, letter, colours(15, 4), colours(8, 7), Pen{}};
    const std::u32string_view words[] = {U"File", U"    ", U"─────", U"│ │", U"Low Net", U"é░▲", U"  x  "};
    for (const bool erase : {false, true}) {
        for (const bool colourClear : {false, true}) {
            Terminal t;
            t.caps.eraseChars = erase;
            t.caps.clearInColour = colourClear;
            PaintScreen screen = filled(desktop);
            for (int frame = 0; frame < 60; ++frame) {
                for (int change = 0; change < 12; ++change) {
                    Pen pen = pens[random() % std::size(pens)];
                    pen.bold = random() % 5 == 0;
                    pen.underline = random() % 7 == 0;
                    pen.reverse = random() % 9 == 0;
                    const auto word = words[random() % std::size(words)];
                    const int row = static_cast<int>(random() % ScreenRows);
                    const int col = static_cast<int>(random() % (ScreenCols - word.size() + 1));
                    put(screen, row, col, word, pen);
                }
                const bool cursor = random() % 2 == 0;
                t.show(screen, cursor ? static_cast<int>(random() % ScreenRows) : -1,
                       cursor ? static_cast<int>(random() % ScreenCols) : -1);
                if (frame % 20 == 19) {
                    t.model.feed(release(t.state, 24));
                }
            }
        }
    }
}

}  // namespace
}  // namespace brambleton::tui
