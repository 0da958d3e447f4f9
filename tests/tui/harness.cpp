/*
 * Turns a run of cells in one screen row into UTF-8 text that tests can compare.
 */
#include "harness.h"

#include "text/cp437.h"

namespace brambleton::tui::testing {

std::string cells(const MemoryTerminal& term, int row, int col, int count) {
    std::string out;
    for (int c = col; c < col + count; ++c) text::appendUtf8(out, term.screen().at(row, c).ch);
    return out;
}

}  // namespace brambleton::tui::testing
