#pragma once
// The narrow interface between the toolkit and a terminal: size, one input
// event at a time, present a cell buffer, beep, busy, the window title. Backends: ncurses for the
// real program, in-memory for tests.

#include <optional>

#include "tui/cell_buffer.h"
#include "tui/events.h"

namespace brambleton::tui {

class Terminal {
public:
    virtual ~Terminal() = default;
    [[nodiscard]] virtual int rows() const = 0;
    [[nodiscard]] virtual int cols() const = 0;
    // Blocks for the next event. Nothing means the program is asked to end
    // (SIGINT, SIGTERM, SIGHUP, end of input).
    virtual std::optional<InputEvent> read() = 0;
    // Shows the buffer; cursor row/col of the focused control, or -1 for none.
    virtual void present(const CellBuffer& screen, int cursorRow, int cursorCol) = 0;
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    // The title of the terminal's own window (UTF-8), outside the 80 x 25
    // screen; the old title comes back when the terminal is given back.
    virtual void setTitle(std::string_view utf8) = 0;
};

}  // namespace brambleton::tui
