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

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/dialogs.h"
#include "tui/terminal.h"

namespace brambleton::tui {

class Control;
class MenuItem;
class Window;
class MenuController;

class App {
public:
    explicit App(Terminal& terminal);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void setMainWindow(Window& window) { main_ = &window; }

    // Reads one event, dispatches it, draws and presents. False when the
    // terminal has ended (read() returned nothing) or quit() was called.
    bool step();
    // Draws, then steps until quit() or the end of input.
    void run();
    void quit() { quit_ = true; }
    [[nodiscard]] bool quitting() const { return quit_; }

    void showModal(Window& window);
    [[nodiscard]] Window* activeWindow() const;
    [[nodiscard]] Control* focusedControl() const;  // of the active window

    void beep();
    void setBusy(bool busy);
    [[nodiscard]] bool busy() const { return busy_; }
    // Used as the caption of a message box with an empty title.
    std::string title;
    // The terminal window's title (UTF-8), asked for at every frame and sent
    // to the terminal only when it has changed. Unset: no title is set.
    std::function<std::string()> terminalTitle;

    // Message box: CR LF or CR starts a line; words wrap at 76 columns, runs of
    // blanks kept. The first button is the default unless defaultButton says
    // the second; Esc is Cancel (OK when it is the only button, No for Yes and
    // No). Text and title are code page 437.
    MsgResult messageBox(std::string_view text, MsgButtons buttons = MsgButtons::OK, std::string_view title = {},
                         MsgDefault defaultButton = MsgDefault::First);

    // Common dialogs (modal).
    FileDialogResult fileOpen(const FileDialogOptions& options);
    FileDialogResult fileSave(const FileDialogOptions& options);
    PrintDialogResult printDialog(const PrintDialogOptions& options = {});
    void aboutBox(std::string_view text);  // lines at CR (or CR LF)

    // Draws every visible window bottom to top and presents the frame.
    void render();
    [[nodiscard]] const CellBuffer& screen() const { return screen_; }

    // ---- Used by the toolkit itself ----
    void windowShown(Window& window);
    void windowHidden(Window& window);
    void activate(Window& window);
    [[nodiscard]] const std::vector<Window*>& windows() const { return stack_; }
    [[nodiscard]] Terminal& terminal() { return terminal_; }
    void forget(Window& window);  // a window being destroyed
    [[nodiscard]] bool menuOpen() const;
    // Opens a top menu of the bar of `window` (index into the visible items).
    void openMenu(Window& window, int topIndex, bool dropDown);

private:
    void dispatch(const InputEvent& event);
    void dispatchKey(const KeyEvent& event);
    void dispatchMouse(const MouseEvent& event);
    void deliverKey(Control* control, int keyCode, int shift, int keyAscii);
    bool openFirstMenu(Window& window);  // F10: the first menu that can open
    static bool clickWindowButton(Window& window, int ascii, Control* focus);
    [[nodiscard]] Window* windowAt(int row, int col) const;  // the topmost window there
    static void clickControl(Control& c, const MouseEvent& event);
    bool pressOnMenuBar(Window& target, const MouseEvent& event);
    bool routeAccessKey(Window& window, char letter);
    [[nodiscard]] Window* menuWindowFor(Window& active) const;
    [[nodiscard]] Window* modalTop() const;
    // Below the topmost open modal window: nothing rises above that window
    // and no click reaches a window under it.
    [[nodiscard]] bool belowModal(const Window& window) const;
    void changeActive(Window* from, Window* to);

    Terminal& terminal_;
    CellBuffer screen_;
    std::vector<Window*> stack_;  // visible windows, bottom to top
    Window* main_ = nullptr;
    bool quit_ = false;
    bool busy_ = false;
    std::optional<std::string> shownTitle_;
    std::unique_ptr<MenuController> menu_;
};

}  // namespace brambleton::tui
