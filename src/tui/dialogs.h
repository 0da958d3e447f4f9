#pragma once
// What the toolkit's own dialogs take and give: the message box's buttons and
// answer, the Open / Save As options and result, the print dialog's result.
// App::messageBox, fileOpen, fileSave and printDialog run them (tui/app.h).

#include <string>
#include <string_view>
#include <vector>

namespace brambleton::tui {

enum class MsgButtons { OK, OKCancel, YesNoCancel, YesNo };
// Which button of a message box is the default (Enter) and has the focus
// first: the second one for a question whose safe answer is No.
enum class MsgDefault { First, Second };
enum class MsgResult { OK, Cancel, Yes, No };

// File names and directories are in the file system's encoding (UTF-8); the
// dialog shows them in code page 437.
struct FileDialogOptions {
    std::string fileName;   // initial name box text (FileSave shows it in capitals);
                            // empty: the name box shows the filter
    std::string directory;  // start directory; empty or missing = current directory
    std::string filter;     // pattern(s) like "*.glf" (";" separates several)
    std::string title;      // empty = "Open" / "Save As"
    // FileSave offers fileName as given rather than in capitals: for files
    // other than tournaments (a report's PDF, a CSV export) whose offered name
    // is made from other names.
    bool offerAsGiven = false;
};

struct FileDialogResult {
    bool cancelled = true;
    std::string fileName;   // as typed or picked, without directory (UTF-8)
    std::string directory;  // the directory of the file (UTF-8, no trailing '/')
    // directory + "/" + fileName
    [[nodiscard]] std::string path() const;
};

// What the print dialog offers besides the copies: a list of destinations to
// choose from, its selected entry marked with or without the focus, and below
// it a choice between ways of sending the document. Without destinations the
// dialog shows the copies box alone.
struct PrintDialogOptions {
    std::vector<std::string> destinations;  // list entries (code page 437)
    int destination = 0;                    // the entry selected when the dialog opens
    std::vector<std::string> ways;          // option captions ("&" marks the access letter)
    // Beside destinations: the way selected whenever that entry becomes the
    // selected one (the first way for an entry without one).
    std::vector<int> wayFor = {};
};

struct PrintDialogResult {
    bool cancelled = true;
    int copies = 1;        // 1..99
    int destination = -1;  // the entry chosen; -1 without destinations
    int way = 0;           // the option chosen
};

// The copies of the print dialog from the text of its copies box: a number
// above 99 gives 99, 1 or more is rounded to the nearest whole number, anything
// below 1 (an empty box or no number included) gives 1.
int printCopies(std::string_view text);

}  // namespace brambleton::tui
