#include "forms/file_commands.h"

#include "forms/forms.h"

namespace brambleton::forms {

std::string applySaveExtension(std::string_view typed) {
    const auto dot = typed.find('.');
    if (dot == std::string_view::npos) return std::string(typed) + ".GLF";
    return std::string(typed.substr(0, dot)) + ".glf";
}

void FileCommands::createNewFile() {}
void FileCommands::openExistingFile() {}
void FileCommands::save() {}
void FileCommands::exitProgram() {}
bool FileCommands::promptUnsaved() { return true; }
void FileCommands::openFromCommandLine(const std::string& /*path*/) {}

}  // namespace brambleton::forms
