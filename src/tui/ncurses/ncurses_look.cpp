#include "tui/ncurses/ncurses_look.h"

#include <cwchar>
#include <optional>

namespace brambleton::tui {

namespace {

constexpr std::size_t styleCount = static_cast<std::size_t>(Style::Shadow) + 1;

Look colourLook(Colour fg, Colour bg, bool bold = false) {
    Look l;
    l.fg = fg;
    l.bg = bg;
    l.bold = bold;
    return l;
}

Look attributes(bool bold, bool reverse, bool dim, bool underline) {
    Look l;
    l.fg = Colour::White;
    l.bg = Colour::Black;
    l.bold = bold;
    l.reverse = reverse;
    l.dim = dim;
    l.underline = underline;
    return l;
}

// Windows are light grey with black text; the main window's background is
// blue; text boxes bright white on blue; buttons black on green; menus black on grey
// with the current item on green; the status line black on cyan.
const std::array<Look, styleCount> colourScheme = {
    colourLook(Colour::Black, Colour::White),       // Normal
    colourLook(Colour::Black, Colour::White),       // Border
    colourLook(Colour::Blue, Colour::White, true),  // ActiveBorder
    colourLook(Colour::White, Colour::Blue, true),  // Field
    // The focused box shows the text cursor; keeping its colours those of any
    // box means moving between boxes redraws only what the boxes hold.
    colourLook(Colour::White, Colour::Blue, true),   // FieldFocus
    colourLook(Colour::Black, Colour::Cyan),         // Selection
    colourLook(Colour::Black, Colour::Green),        // Button
    colourLook(Colour::White, Colour::Green, true),  // ButtonFocus
    colourLook(Colour::Red, Colour::White),          // AccessKey (background from its caption)
    colourLook(Colour::Grey, Colour::White),         // Disabled
    colourLook(Colour::Black, Colour::White),        // MenuBar
    colourLook(Colour::Black, Colour::White),        // MenuItem
    colourLook(Colour::Black, Colour::Green),        // MenuSelected
    colourLook(Colour::Red, Colour::White),          // MenuAccess (background from its caption)
    colourLook(Colour::White, Colour::Blue),         // Desktop
    colourLook(Colour::Black, Colour::Cyan),         // Status
    colourLook(Colour::Grey, Colour::Black),         // Shadow
};

// Without colour: menus and the status line in reverse video with the current
// item cut out of it, fields underlined, focus in bold or reverse, disabled dim.
const std::array<Look, styleCount> monochromeScheme = {
    attributes(false, false, false, false),  // Normal
    attributes(false, false, false, false),  // Border
    attributes(true, false, false, false),   // ActiveBorder
    attributes(false, false, false, true),   // Field
    attributes(true, false, false, true),    // FieldFocus
    attributes(false, true, false, false),   // Selection
    attributes(false, false, false, false),  // Button
    attributes(true, true, false, false),    // ButtonFocus
    attributes(false, false, false, true),   // AccessKey
    attributes(false, false, true, false),   // Disabled
    attributes(false, true, false, false),   // MenuBar
    attributes(false, true, false, false),   // MenuItem
    attributes(true, false, false, false),   // MenuSelected
    attributes(false, true, false, true),    // MenuAccess
    attributes(false, false, false, false),  // Desktop
    attributes(false, true, false, false),   // Status
    attributes(false, false, true, false),   // Shadow
};

bool darkBackground(Colour bg) {
    return bg == Colour::Black || bg == Colour::Blue || bg == Colour::Green || bg == Colour::Red ||
           bg == Colour::Magenta || bg == Colour::Grey;
}

}  // namespace

Look styleLook(Style style, Palette palette) {
    const auto& scheme = palette == Palette::Colour ? colourScheme : monochromeScheme;
    return scheme.at(static_cast<std::size_t>(style));
}

bool isAccessStyle(Style style) { return style == Style::AccessKey || style == Style::MenuAccess; }

Look accessLook(const Look& caption, Palette palette) {
    Look l = caption;
    if (palette == Palette::Monochrome) {
        l.underline = true;
        l.dim = false;
        return l;
    }
    l.dim = false;
    l.underline = false;
    if (caption.bg == Colour::Red || caption.bg == Colour::Magenta) {
        l.fg = Colour::White;
        l.bold = true;
    } else if (darkBackground(caption.bg)) {
        l.fg = Colour::Yellow;
        l.bold = true;
    } else {
        l.fg = Colour::Red;
        l.bold = false;
    }
    return l;
}

std::array<Look, ScreenCols> rowLooks(const CellBuffer& screen, int row, Palette palette) {
    std::array<Look, ScreenCols> looks{};
    for (int c = 0; c < ScreenCols; ++c) {
        looks.at(static_cast<std::size_t>(c)) = styleLook(screen.at(row, c).style, palette);
    }
    for (int c = 0; c < ScreenCols; ++c) {
        const Style s = screen.at(row, c).style;
        if (!isAccessStyle(s)) {
            continue;
        }
        // The caption the letter belongs to: the nearest cell of another role
        // before it, else after it; a row of access letters alone keeps the
        // role's own look.
        std::optional<Style> caption;
        for (int b = c - 1; b >= 0 && !caption; --b) {
            if (!isAccessStyle(screen.at(row, b).style)) {
                caption = screen.at(row, b).style;
            }
        }
        for (int a = c + 1; a < ScreenCols && !caption; ++a) {
            if (!isAccessStyle(screen.at(row, a).style)) {
                caption = screen.at(row, a).style;
            }
        }
        looks.at(static_cast<std::size_t>(c)) =
            caption ? accessLook(styleLook(*caption, palette), palette) : styleLook(s, palette);
    }
    return looks;
}

char asciiFallback(char32_t ch) {
    switch (ch) {
    case U'─':
    case U'═':
    case U'━':
    case U'╌':
    case U'┄': return '-';
    case U'│':
    case U'║':
    case U'┃':
    case U'╎':
    case U'┆': return '|';
    // Light shades are the scroll bar's track, solid blocks its thumb:
    // the two must still differ in ASCII.
    case U'░':
    case U'▒': return ':';
    case U'█':
    case U'▓':
    case U'■':
    case U'▀':
    case U'▄':
    case U'▌':
    case U'▐': return '#';
    case U'▲':
    case U'↑':
    case U'▴': return '^';
    case U'▼':
    case U'↓':
    case U'▾': return 'v';
    case U'◄':
    case U'←':
    case U'◂': return '<';
    case U'►':
    case U'→':
    case U'▸': return '>';
    case U'·':
    case U'∙': return '.';
    case U'•':
    case U'◘': return '*';
    default: break;
    }
    // Every remaining box-drawing character is a corner or a junction.
    if (ch >= 0x2500 && ch <= 0x257F) {
        return '+';
    }
    return 0;
}

char32_t displayChar(char32_t ch, bool utf8, bool (*canShow)(char32_t)) {
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
        return U'?';
    }
    if (ch < 0x7F) {
        return ch;
    }
    if (utf8) {
        const int width = ::wcwidth(static_cast<wchar_t>(ch));
        return width == 1 ? ch : U'?';
    }
    if (const char ascii = asciiFallback(ch)) {
        return static_cast<char32_t>(ascii);
    }
    return canShow != nullptr && canShow(ch) ? ch : U'?';
}

}  // namespace brambleton::tui
