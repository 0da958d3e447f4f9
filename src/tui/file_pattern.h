#pragma once
// File name patterns of the file dialogs.
#include <string_view>

namespace brambleton::tui {

// True when name matches one of the ";"-separated patterns ("*" any run of
// characters, "?" one character), without regard to case.
bool matchesPattern(std::string_view patterns, std::string_view name);

}  // namespace brambleton::tui
