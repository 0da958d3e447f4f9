#pragma once
// The state of an open menu: which window's bar, which top menu, which
// drop-downs are open and what each highlights. Internal to the toolkit.

#include <vector>

#include "tui/control.h"
#include "tui/terminal.h"

namespace brambleton::tui {

class App;
class MenuItem;
class Window;

class MenuController {
public:
    explicit MenuController(App& app) : app_(app) {}

    [[nodiscard]] bool isOpen() const { return window_ != nullptr; }
    [[nodiscard]] const Window* window() const { return window_; }
    // top: index into the bar's items; dropDown: open its menu as well.
    void open(Window& window, int top, bool dropDown);
    void close();
    void key(int keyCode, int keyAscii, bool isChar);
    // A mouse press while open; true when the menu took it.
    bool mouse(const MouseEvent& event);
    // The bar item under a screen cell of window's menu row, or -1.
    [[nodiscard]] static int barItemAt(const Window& window, int row, int col);
    // Index of the first visible, enabled top item with the access letter, or -1.
    [[nodiscard]] static int barItemWithKey(const Window& window, char letter);

    void drawBar(CellBuffer& screen, const Window& window) const;
    void drawOpen(CellBuffer& screen) const;

private:
    struct Level {
        const MenuItem* menu = nullptr;  // whose children are shown
        int highlight = -1;              // index into menu->children()
    };
    struct Box {
        Rect rect;
        std::vector<int> rows;  // child index shown on each inner row
    };
    [[nodiscard]] Box layout(std::size_t level) const;
    void moveTop(int direction);
    void charKey(int keyAscii);
    void navigationKey(int keyCode);
    bool openHighlightedSubmenu();
    void openLevel(const MenuItem& menu);
    void moveHighlight(int direction);
    void enter(MenuItem& item);  // open its submenu, or choose a leaf
    void choose(MenuItem& item);
    void activate(int childIndex);  // choose a leaf or open a submenu

    App& app_;
    Window* window_ = nullptr;
    int top_ = -1;
    std::vector<Level> levels_;
};

}  // namespace brambleton::tui
