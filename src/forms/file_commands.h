#pragma once
// The File menu's commands (Create New File, Open Existing File, Save, Exit)
// and the unsaved-changes prompt that guards New, Open and Exit.

#include <string>
#include <string_view>

namespace brambleton::forms {

class Forms;

// The name the Save dialog's typed name becomes: without a period ".GLF" is
// appended; otherwise everything from the first period on becomes ".glf".
std::string applySaveExtension(std::string_view typed);

class FileCommands {
public:
    explicit FileCommands(Forms& forms) : forms_(forms) {}

    void createNewFile();
    void openExistingFile();
    void save();
    void exitProgram();
    bool promptUnsaved();  // true = proceed
    // Start-up with a file named on the command line: opens it as Open
    // Existing File opens the file its dialog returns.
    void openFromCommandLine(const std::string& path);

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
