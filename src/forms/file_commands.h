#pragma once
// The File menu's commands (Create New File, Open Existing File, Save, Exit)
// and the unsaved-changes prompt that guards New, Open and Exit.

#include <optional>
#include <string>
#include <string_view>

#include "forms/file_windows.h"
#include "os/file_lock.h"
#include "os/file_stamp.h"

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
    // Steps of Open Existing File after its dialog: the prompt, then the read
    // of dir/name, then the tournament's first window. False when the read
    // failed (its message has been shown), so that the dialog comes again.
    bool openChosen(const std::string& name, const std::string& directory);
    // Reads the current file; a failure shows its message and leaves nothing
    // to save (DataChanged false).
    bool readCurrentFile();
    // The golfer list with its first entry selected, or the setup window for
    // a tournament without golfers; both beside the main window.
    void showTournament();
    // The Save dialog, then the write. True when the tournament was written.
    bool saveAs();
    // Writes to FileName in FilePath once mayReplace allows it; a failure
    // shows its message and leaves DataChanged as it was. True when the
    // tournament was written.
    bool writeCurrentFile();
    // The write itself, with no question asked.
    bool writeFile(const std::string& path);
    // Yes at the unsaved-changes prompt: the current file, or the Save
    // dialog for a tournament that has none yet.
    bool saveForPrompt();
    void emptyWindowsForNewTournament();
    // The golfer list afresh from slots 1..GolferCount.
    void listGolfers();

    // The file read or saved last: locked while it is the tournament's
    // file, and stamped as it was then.
    void rememberFile(const std::string& path);
    void forgetFile();
    // Asks before a file that another Brambleton has open is read (No is
    // the default). True: read it.
    bool mayOpen(const std::string& path);
    // Asks before a file is replaced (No is the default). True: write.
    // The tournament's own file is asked about only when it changed on disk
    // since it was read or saved here; any other existing file always is,
    // naming the other Brambleton that has it open, if one does.
    bool mayReplace(const std::string& path, std::string_view fileName);
    // path is the file read or saved last.
    [[nodiscard]] bool isOwnFile(const std::string& path) const;

    Forms& forms_;
    FormsFileWindows fileWindows_{forms_};
    os::FileLock lock_;
    std::optional<os::FileStamp> stamp_;
    std::string stampedPath_;
};

}  // namespace brambleton::forms
