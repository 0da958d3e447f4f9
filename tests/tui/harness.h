#pragma once
// A small window with two text boxes and OK / Cancel buttons on the in-memory
// terminal, shared by the toolkit tests.

#include <string>
#include <vector>

#include "support/key_script.h"
#include "tui/app.h"
#include "tui/controls.h"
#include "tui/memory_terminal.h"
#include "tui/place.h"
#include "tui/window.h"

namespace brambleton::tui::testing {

// count cells of a row of the last frame, as UTF-8.
std::string cells(const MemoryTerminal& term, int row, int col, int count);

struct Harness {
    MemoryTerminal term;
    App app{term};
    Window win{app};
    TextBox first, second;
    CommandButton ok, cancel;
    std::vector<std::string> log;

    Harness() {
        win.caption = "Test";
        win.rect = {2, 10, 10, 40};
        first.name = "first";
        first.rect = {0, 1, 3, 20};
        second.name = "second";
        second.rect = {3, 1, 1, 20};
        ok.name = "ok";
        ok.caption = "&OK";
        ok.rect = {5, 1, 3, 10};
        cancel.name = "cancel";
        cancel.caption = "&Cancel";
        cancel.rect = {5, 12, 3, 10};
        for (Control* c : std::vector<Control*>{&first, &second, &ok, &cancel}) {
            win.add(*c);
            c->onGotFocus = [this, c] { log.push_back("got " + c->name); };
            c->onLostFocus = [this, c] { log.push_back("lost " + c->name); };
        }
        ok.onClick = [this] { log.push_back("click ok"); };
        cancel.onClick = [this] { log.push_back("click cancel"); };
        app.setMainWindow(win);
    }
    // Shows the window and runs the script typed so far.
    void run() {
        if (!win.isVisible()) win.show();
        runScript(app, term);
    }
    [[nodiscard]] std::string focused() const {
        Control* c = app.focusedControl();
        return c == nullptr ? "" : c->name;
    }
};

// A modal window at `where` whose one control is an OK button that closes it;
// Esc presses the button too.
struct ModalWithOk {
    ModalWithOk(App& app, Rect where) : window(app) {
        window.rect = where;
        window.add(place(ok, "ok", {0, 0, 1, 6}, "OK"));
        window.cancelButton = &ok;
        ok.onClick = [this] { window.hide(); };
    }
    Window window;
    CommandButton ok;
};

}  // namespace brambleton::tui::testing
