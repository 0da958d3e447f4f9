#pragma once
// The application: owns the event loop, the stack of visible windows, the menu
// state, the message box and the common dialogs.
//
// Key routing, for the active window:
//  1. Typed Unicode becomes a code page 437 byte; a character it cannot hold is
//     refused with a beep before any handler sees it.
//  2. An open menu takes every key.
//  3. F10 opens the menu bar (of the active window, else of the main window
//     while the active window is modeless). Using the main window's menu
//     neither raises the main window nor moves the focus: the modeless window
//     stays on top and active.
//  4. Alt + letter: a visible, enabled control of the active window with that
//     access letter; else the window's own menu bar; else, when the active
//     window is modeless, the main window's menu bar.
//  5. Tab / Shift+Tab move the focus.
//  6. Enter presses the default button and Esc the cancel button (a focused
//     command button takes Enter itself).
//  7. The focused control: a key with a character raises KeyDown(keyCode),
//     KeyPress(keyAscii), the control's own action unless keyAscii was set to
//     0, then KeyUp(keyCode). A key without a character raises KeyDown, the
//     own action unless keyCode was set to 0, then KeyUp. KeyUp goes to the
//     control that has the focus by then.
// Key codes of character keys are derived from the character (desktop
// convention, US layout: letters their capital code, digits '0'..'9', '.' 190,
// '(' is Shift + '9'), so punctuation never looks like an arrow key.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/terminal.h"

namespace brambleton::tui {

class Control;
class MenuItem;
class Window;
class MenuController;

enum class MsgButtons { OK, OKCancel, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };

// File names and directories are in the file system's encoding (UTF-8); the
// dialog shows them in code page 437.
struct FileDialogOptions {
    std::string fileName;    // initial name box text (FileSave shows it in capitals);
                             // empty: the name box shows the filter
    std::string directory;   // start directory; empty or missing = current directory
    std::string filter;      // pattern(s) like "*.glf" (";" separates several)
    std::string title;       // empty = "Open" / "Save As"
};

struct FileDialogResult {
    bool cancelled = true;
    std::string fileName;    // as typed or picked, without directory (UTF-8)
    std::string directory;   // the directory of the file (UTF-8, no trailing '/')
    // directory + "/" + fileName
    [[nodiscard]] std::string path() const;
};

// What the print dialog offers besides the copies: a list of destinations to
// choose from and, below it, a choice between ways of sending the document.
// Without destinations the dialog shows the copies box alone.
struct PrintDialogOptions {
    std::vector<std::string> destinations;   // list entries (code page 437)
    int destination = 0;                     // the entry selected when the dialog opens
    std::vector<std::string> ways;           // option captions ("&" marks the access letter); the first is selected
};

struct PrintDialogResult {
    bool cancelled = true;
    int copies = 1;   // 1..99
    int destination = -1;   // the entry chosen; -1 without destinations
    int way = 0;            // the option chosen
};

// The copies of the print dialog from the text of its copies box: a number
// above 99 gives 99, 1 or more is rounded to the nearest whole number, anything
// below 1 (an empty box or no number included) gives 1.
int printCopies(std::string_view text);

class App {
public:
    explicit App(Terminal& terminal);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void setMainWindow(Window& window) { main_ = &window; }
    [[nodiscard]] Window* mainWindow() const { return main_; }

    // Reads one event, dispatches it, draws and presents. False when the
    // terminal has ended (read() returned nothing) or quit() was called.
    bool step();
    // Draws, then steps until quit() or the end of input.
    void run();
    void quit() { quit_ = true; }
    [[nodiscard]] bool quitting() const { return quit_; }

    void showModal(Window& window);
    [[nodiscard]] Window* activeWindow() const;
    [[nodiscard]] Control* focusedControl() const;   // of the active window

    void beep();
    void setBusy(bool busy);
    [[nodiscard]] bool busy() const { return busy_; }
    // Used as the caption of a message box with an empty title.
    std::string title;

    // Message box: CR LF or CR starts a line; words wrap at 76 columns, runs of
    // blanks kept. The first button is the default; Esc is Cancel (OK when it
    // is the only button). Text and title are code page 437.
    MsgResult messageBox(std::string_view text, MsgButtons buttons = MsgButtons::OK,
                         std::string_view title = {});

    // Common dialogs (modal).
    FileDialogResult fileOpen(const FileDialogOptions& options);
    FileDialogResult fileSave(const FileDialogOptions& options);
    PrintDialogResult printDialog(const PrintDialogOptions& options = {});
    void aboutBox(std::string_view text);   // lines at CR (or CR LF)

    // Draws every visible window bottom to top and presents the frame.
    void render();
    [[nodiscard]] const CellBuffer& screen() const { return screen_; }

    // ---- Used by the toolkit itself ----
    void windowShown(Window& window);
    void windowHidden(Window& window);
    void activate(Window& window);
    [[nodiscard]] const std::vector<Window*>& windows() const { return stack_; }
    [[nodiscard]] Terminal& terminal() { return terminal_; }
    void forget(Window& window);   // a window being destroyed
    [[nodiscard]] bool menuOpen() const;
    // Opens a top menu of the bar of `window` (index into the visible items).
    void openMenu(Window& window, int topIndex, bool dropDown);

private:
    void dispatch(const InputEvent& event);
    void dispatchKey(const KeyEvent& event);
    void dispatchMouse(const MouseEvent& event);
    void deliverKey(Control* control, int keyCode, int shift, int keyAscii);
    bool routeAccessKey(Window& window, char letter);
    [[nodiscard]] Window* menuWindowFor(Window& active) const;
    [[nodiscard]] Window* modalTop() const;
    // Below the topmost open modal window: nothing rises above that window
    // and no click reaches a window under it.
    [[nodiscard]] bool belowModal(const Window& window) const;
    void changeActive(Window* from, Window* to);

    Terminal& terminal_;
    CellBuffer screen_;
    std::vector<Window*> stack_;   // visible windows, bottom to top
    Window* main_ = nullptr;
    bool quit_ = false;
    bool busy_ = false;
    std::unique_ptr<MenuController> menu_;
};

}  // namespace brambleton::tui
