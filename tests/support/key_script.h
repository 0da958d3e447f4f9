#pragma once
// Keys for the in-memory terminal written as one string, for the toolkit and
// the window tests: "12<BS><Tab>" types 1 and 2, then presses Backspace and Tab.

#include <string_view>

#include "tui/memory_terminal.h"

namespace brambleton::tui::testing {

// Queues keys written as text with <Name> tokens: <Left> <Right> <Up> <Down>
// <Home> <End> <PgUp> <PgDn> <BS> <Del> <Enter> <Esc> <Tab> <Space>, a "S-"
// prefix for Shift (<S-Left>, <S-Tab>), <F1>..<F12>, <A-x> for Alt + x.
// std::invalid_argument for an unknown or unclosed token.
void script(MemoryTerminal& term, std::string_view keys);

}  // namespace brambleton::tui::testing
