#pragma once
// File name patterns of the file dialogs.
#include <string>
#include <string_view>

namespace brambleton::tui {

// True when name matches one of the ";"-separated patterns ("*" any run of
// characters, "?" one character), without regard to case.
bool matchesPattern(std::string_view patterns, std::string_view name);

// The name of the one file in directory (empty: the current directory) whose
// name equals name without regard to case, when no file has exactly that name;
// otherwise name itself. Names a file the way a file system that ignores case
// would, so "eagles.glf" finds EAGLES.GLF; two such files are never guessed
// between.
std::string existingNameIgnoringCase(const std::string& directory, const std::string& name);

// The name as the Save dialog offers it in its name box: ASCII letters in
// capitals ("two_golfers.GLF" is offered as "TWO_GOLFERS.GLF").
std::string offeredSaveName(std::string_view name);

}  // namespace brambleton::tui
