#pragma once
// The narrow interface between the toolkit and a terminal: size, one input
// event at a time, present a cell buffer, beep, busy. Backends: ncurses for the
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
};

}  // namespace brambleton::tui
