#pragma once
// What the toolkit draws into: one 80 x 25 screen of cells, each a character
// and a colour role. Controls draw into it; a terminal backend presents it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brambleton::tui {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenCols = 80;

// Colour roles of the fixed scheme; the backend maps them to colours (or, with
// NO_COLOR, to attributes only).
enum class Style : std::uint8_t {
    Normal,        // window body
    Border,        // window frame and caption
    ActiveBorder,  // frame of the active window
    Field,         // text box / list box
    FieldFocus,    // focused text box
    Selection,     // selected text, current list entry
    Button,
    ButtonFocus,
    AccessKey,  // the highlighted letter in a caption
    Disabled,
    MenuBar,
    MenuItem,
    MenuSelected,
    MenuAccess,
    Desktop,  // main window background
    Status,
    Shadow,
};

struct Cell {
    char32_t ch = U' ';
    Style style = Style::Normal;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// One 80 x 25 screen of cells; a value type.
class CellBuffer {
public:
    CellBuffer() { fill(Cell{}); }
    void fill(Cell c) { cells_.fill(c); }
    [[nodiscard]] const Cell& at(int row, int col) const { return cells_.at(index(row, col)); }
    Cell& at(int row, int col) { return cells_.at(index(row, col)); }
    [[nodiscard]] static bool inside(int row, int col) {
        return row >= 0 && row < ScreenRows && col >= 0 && col < ScreenCols;
    }
    // Writes Unicode text at row/col (clipped at the screen edge).
    void put(int row, int col, std::u32string_view text, Style style);
    // A row as UTF-8 text, trailing blanks kept (80 characters).
    [[nodiscard]] std::string row(int r) const;
    // The whole screen, rows joined by '\n', trailing blanks of each row removed.
    [[nodiscard]] std::string text() const;
    friend bool operator==(const CellBuffer&, const CellBuffer&) = default;

private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row) * ScreenCols + static_cast<std::size_t>(col);
    }
    std::array<Cell, static_cast<std::size_t>(ScreenRows) * ScreenCols> cells_{};
};

}  // namespace brambleton::tui
