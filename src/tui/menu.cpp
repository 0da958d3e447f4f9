/*
 * Runs a window's menu bar and the menus dropped from it: finding items, moving between them,
 * choosing, placing and drawing. The state is the window, the lit bar item and a stack of open
 * levels; an empty stack means that just the bar is active. Keys and clicks change that state or
 * end in choose(), which closes the menu and runs the item's handler. Box positions are not stored
 * but worked out again by layout() for both drawing and mouse hits, so what is seen and what is
 * clicked agree.
 */
#include "tui/menu.h"

#include <algorithm>

#include "tui/app.h"
#include "tui/draw.h"
#include "tui/menu_controller.h"
#include "tui/window.h"

namespace brambleton::tui {

char MenuItem::accessKey() const { return draw::parseCaption(caption).key(); }

namespace {

// The place of one visible bar item on the screen. index counts in the menu bar's items, hidden
// ones included, so it can differ from the slot's position in the vector.
struct BarSlot {
    int index = 0;
    int col = 0;
    int width = 0;
};

std::vector<BarSlot> barSlots(const Window& window) {
    std::vector<BarSlot> out;
    if (window.menuBar == nullptr) return out;
    int col = window.rect.col + 1;
    const auto& items = window.menuBar->items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const MenuItem& item = *items[static_cast<std::size_t>(i)];
        if (!item.visible) continue;
        // The two extra columns are the blanks drawBar puts around the caption. In a window at
        // column 0, an item showing "File" takes columns 1 to 6 and the next starts at 7.
        const int width = static_cast<int>(draw::parseCaption(item.caption).text.size()) + 2;
        out.push_back({i, col, width});
        col += width;
    }
    return out;
}

// The one test for what can be highlighted or chosen, by key or by mouse.
bool selectable(const MenuItem& item) { return item.visible && item.enabled && !item.isSeparator(); }

int barRow(const Window& window) { return window.rect.row + 1; }

}  // namespace

// Disabled items are found as well, so a caller that wants to open one must test it first. Returns
// -1 for a point beside the items.
int MenuController::barItemAt(const Window& window, int row, int col) {
    if (window.menuBar == nullptr || row != barRow(window)) return -1;
    for (const BarSlot& slot : barSlots(window)) {
        if (col >= slot.col && col < slot.col + slot.width) return slot.index;
    }
    return -1;
}

// The first selectable item with the letter wins. The letter is compared as it stands, so it must
// come in the form accessKey() gives, as draw::accessLetter makes it.
int MenuController::barItemWithKey(const Window& window, char letter) {
    if (window.menuBar == nullptr || letter == 0) return -1;
    const auto& items = window.menuBar->items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const MenuItem& item = *items[static_cast<std::size_t>(i)];
        if (selectable(item) && item.accessKey() == letter) return i;
    }
    return -1;
}

// The window must have a menu bar; a top outside its items throws through at(). Menus already open
// are dropped first, so this also switches from one menu to another. With dropDown set, an item
// without children is chosen at once, which closes the menu again.
void MenuController::open(Window& window, int top, bool dropDown) {
    window_ = &window;
    top_ = top;
    levels_.clear();
    MenuItem& item = *window.menuBar->items().at(static_cast<std::size_t>(top));
    if (dropDown) enter(item);
}

void MenuController::close() {
    window_ = nullptr;
    top_ = -1;
    levels_.clear();
}

// Highlights the first selectable child, or none (-1). The level keeps a pointer to the menu item,
// so the item must live as long as the level is open.
void MenuController::openLevel(const MenuItem& menu) {
    Level level{&menu, -1};
    const auto& children = menu.children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        if (selectable(*children[static_cast<std::size_t>(i)])) {
            level.highlight = i;
            break;
        }
    }
    levels_.push_back(level);
}

void MenuController::enter(MenuItem& item) {
    if (item.hasChildren()) openLevel(item);
    else choose(item);
}

void MenuController::choose(MenuItem& item) {
    // Closing comes first so that the handler runs with no menu open and is free to open another
    // window or menu.
    close();
    if (item.onClick) item.onClick();
}

// Moves to the next selectable bar item, wrapping at the ends. A menu is dropped there if one was
// open before; an item without children is just lit and not run.
void MenuController::moveTop(int direction) {
    const auto slots = barSlots(*window_);
    if (slots.empty()) return;
    const auto& items = window_->menuBar->items();
    auto it = std::find_if(slots.begin(), slots.end(), [&](const BarSlot& s) { return s.index == top_; });
    int pos = it == slots.end() ? 0 : static_cast<int>(it - slots.begin());
    const int n = static_cast<int>(slots.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps the position from going negative: with 3
        // slots, one step left of 0 gives -1, then 2.
        const int p = ((pos + direction * step) % n + n) % n;
        const int index = slots[static_cast<std::size_t>(p)].index;
        if (selectable(*items[static_cast<std::size_t>(index)])) {
            pos = p;
            break;
        }
    }
    const bool wasOpen = !levels_.empty();
    top_ = slots[static_cast<std::size_t>(pos)].index;
    levels_.clear();
    const MenuItem& item = *items[static_cast<std::size_t>(top_)];
    if (wasOpen && item.hasChildren()) openLevel(item);
}

// At least one level must be open. If no child is selectable, the highlight stays as it was.
void MenuController::moveHighlight(int direction) {
    Level& level = levels_.back();
    const auto& children = level.menu->children();
    const int n = static_cast<int>(children.size());
    // Without a highlight the walk starts just outside the list, so the first step down reaches
    // child 0 and the first step up reaches n - 1.
    const int from = level.highlight < 0 ? (direction > 0 ? -1 : n) : level.highlight;
    for (int step = 1; step <= n; ++step) {
        const int i = ((from + direction * step) % n + n) % n;
        if (selectable(*children[static_cast<std::size_t>(i)])) {
            level.highlight = i;
            return;
        }
    }
}

// childIndex counts in the menu's children, not in the visible rows; layout's rows translate
// between the two.
void MenuController::activate(int childIndex) {
    Level& level = levels_.back();
    MenuItem& item = *level.menu->children()[static_cast<std::size_t>(childIndex)];
    if (!selectable(item)) return;
    // Set before entering because layout() places a submenu by its parent's highlight. After
    // enter() the level reference may be dangling, since the stack has grown or been cleared.
    level.highlight = childIndex;
    enter(item);
}

void MenuController::key(int keyCode, int keyAscii, bool isChar) {
    if (!isOpen()) return;
    if (isChar) charKey(keyAscii);
    else navigationKey(keyCode);
}

// Esc closes a level, Enter opens or chooses, a letter chooses the item (or
// the bar's menu) it is the access letter of; any other beeps.
void MenuController::charKey(int keyAscii) {
    const auto& items = window_->menuBar->items();
    if (keyAscii == key::Escape) {
        // Esc steps back one level at a time; once the bar alone is left, it ends the menu.
        if (levels_.empty()) close();
        else levels_.pop_back();
        return;
    }
    if (keyAscii == key::Enter) {
        if (levels_.empty()) {
            enter(*items[static_cast<std::size_t>(top_)]);
        } else if (levels_.back().highlight >= 0) {
            activate(levels_.back().highlight);
        }
        return;
    }
    const char letter = draw::accessLetter(keyAscii);
    // With no menu dropped the letters belong to the bar, otherwise to the innermost level alone.
    if (levels_.empty()) {
        const int index = barItemWithKey(*window_, letter);
        if (index < 0) {
            app_.beep();
            return;
        }
        open(*window_, index, true);
        return;
    }
    const auto& children = levels_.back().menu->children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const MenuItem& child = *children[static_cast<std::size_t>(i)];
        if (selectable(child) && child.accessKey() == letter) {
            activate(i);
            return;
        }
    }
    app_.beep();
}

// A submenu under the highlighted item, if it has one.
bool MenuController::openHighlightedSubmenu() {
    if (levels_.empty() || levels_.back().highlight < 0) return false;
    const MenuItem& item = *levels_.back().menu->children()[static_cast<std::size_t>(levels_.back().highlight)];
    if (!item.hasChildren()) return false;
    openLevel(item);
    return true;
}

void MenuController::navigationKey(int keyCode) {
    const auto& items = window_->menuBar->items();
    switch (keyCode) {
    case key::F10: close(); return;
    case key::Left:
        // In a submenu Left goes back to its parent; in the first level it moves to the
        // neighbouring bar menu.
        if (levels_.size() > 1) levels_.pop_back();
        else moveTop(-1);
        return;
    case key::Right:
        // From an item without a submenu Right moves on along the bar, from nested levels too.
        if (!openHighlightedSubmenu()) moveTop(1);
        return;
    case key::Up:
    case key::Down:
        // Up and Down both drop the lit menu, with its first selectable child highlighted.
        if (levels_.empty()) {
            const MenuItem& item = *items[static_cast<std::size_t>(top_)];
            if (item.hasChildren()) openLevel(item);
            return;
        }
        moveHighlight(keyCode == key::Up ? -1 : 1);
        return;
    case key::Home:
    case key::End:
        if (!levels_.empty()) {
            // Clearing the highlight makes moveHighlight start from outside the list, so Home
            // finds the first selectable child and End the last.
            levels_.back().highlight = -1;
            moveHighlight(keyCode == key::Home ? 1 : -1);
        }
        return;
    default: return;
    }
}

// Works out the box of one open level and which child stands in which row. Hidden children get no
// row; disabled ones and separators do.
MenuController::Box MenuController::layout(std::size_t level) const {
    Box box;
    const MenuItem& menu = *levels_[level].menu;
    int textWidth = 0;
    bool submenus = false;
    for (int i = 0; i < static_cast<int>(menu.children().size()); ++i) {
        const MenuItem& child = *menu.children()[static_cast<std::size_t>(i)];
        if (!child.visible) continue;
        box.rows.push_back(i);
        textWidth = std::max(textWidth, static_cast<int>(draw::parseCaption(child.caption).text.size()));
        submenus = submenus || child.hasChildren();
    }
    // Border, a column for the check mark, the caption, a blank, the submenu
    // arrow and a blank when some item opens a submenu, border.
    const int width = std::min(textWidth + 4 + (submenus ? 2 : 0), ScreenCols);
    const int height = std::min(static_cast<int>(box.rows.size()) + 2, ScreenRows);
    int row = 0;
    int col = 0;
    if (level == 0) {
        row = barRow(*window_) + 1;
        for (const BarSlot& slot : barSlots(*window_)) {
            if (slot.index == top_) col = slot.col;
        }
    } else {
        // A submenu's place depends on its parent's, so this recurses down to level 0, which hangs
        // below the bar.
        const Box parent = layout(level - 1);
        const auto pos = std::find(parent.rows.begin(), parent.rows.end(), levels_[level - 1].highlight);
        // The box starts one row above the item that opened it, so the first entries line up. With
        // a parent at row 2 and its third row highlighted, that item is on row 5; the submenu's
        // border is on row 4 and its first entry on row 5.
        row = parent.rect.row + static_cast<int>(pos - parent.rows.begin());
        col = parent.rect.col + parent.rect.width;
        // Without room on the right the submenu goes to the left of its parent.
        if (col + width > ScreenCols) col = std::max(0, parent.rect.col - width);
    }
    // Width and height are already limited to the screen, so the upper limits here can't be
    // negative.
    col = std::max(0, std::min(col, ScreenCols - width));
    row = std::max(0, std::min(row, ScreenRows - height));
    box.rect = {row, col, height, width};
    return box;
}

void MenuController::drawBar(CellBuffer& screen, const Window& window) const {
    const Rect client = window.clientRect();
    const int row = barRow(window);
    draw::fill(screen, {row, client.col, 1, client.width}, Style::MenuBar);
    for (const BarSlot& slot : barSlots(window)) {
        const MenuItem& item = *window.menuBar->items()[static_cast<std::size_t>(slot.index)];
        // top_ alone is not enough, as another window's bar may have an item with the same index.
        const bool lit = window_ == &window && slot.index == top_;
        const Style style = !item.enabled ? Style::Disabled : lit ? Style::MenuSelected : Style::MenuBar;
        draw::Caption text = draw::parseCaption(" " + item.caption + " ");
        // The lit item keeps its access letter: it still answers to it.
        draw::putCaption(screen, row, slot.col, text, style, item.enabled ? Style::MenuAccess : style, slot.width);
    }
}

void MenuController::drawOpen(CellBuffer& screen) const {
    // Outer levels come first so that submenus are drawn over them.
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        const Box box = layout(level);
        const Rect& r = box.rect;
        draw::fill(screen, r, Style::MenuItem);
        draw::box(screen, r, Style::MenuItem);
        const MenuItem& menu = *levels_[level].menu;
        // A box cut to the screen's height has fewer inner rows than entries; the rest are not
        // drawn.
        for (int i = 0; i < static_cast<int>(box.rows.size()) && i < r.height - 2; ++i) {
            const int index = box.rows[static_cast<std::size_t>(i)];
            const MenuItem& item = *menu.children()[static_cast<std::size_t>(index)];
            const int row = r.row + 1 + i;
            if (item.isSeparator()) {
                // The line covers the inner width, and the two joints replace the border cells at
                // its ends.
                draw::fill(screen, {row, r.col + 1, 1, r.width - 2}, Style::MenuItem, U'─');
                screen.put(row, r.col, U"├", Style::MenuItem);
                screen.put(row, r.col + r.width - 1, U"┤", Style::MenuItem);
                continue;
            }
            // The highlight is kept per level, so the path through the parents stays lit.
            const bool lit = levels_[level].highlight == index;
            const Style style = !item.enabled ? Style::Disabled : lit ? Style::MenuSelected : Style::MenuItem;
            draw::fill(screen, {row, r.col + 1, 1, r.width - 2}, style);
            if (item.checked) screen.put(row, r.col + 1, U"√", style);
            draw::putCaption(screen, row, r.col + 2, draw::parseCaption(item.caption), style,
                             item.enabled ? Style::MenuAccess : style, r.width - 4);
            if (item.hasChildren()) screen.put(row, r.col + r.width - 3, U"►", style);
        }
    }
}

// Returns false when no menu is open. While one is, the event counts as handled whatever it hits,
// and releases and wheel turns have no effect.
bool MenuController::mouse(const MouseEvent& event) {
    if (!isOpen()) return false;
    if (event.action != MouseEvent::Action::Press && event.action != MouseEvent::Action::DoubleClick) return true;
    // The innermost box is tested first, because it lies on top where boxes overlap.
    for (std::size_t level = levels_.size(); level-- > 0;) {
        const Box box = layout(level);
        if (!box.rect.contains(event.row, event.col)) continue;
        const int i = event.row - box.rect.row - 1;
        // The border rows give -1 or one past the last entry; a click there changes nothing.
        if (i < 0 || i >= static_cast<int>(box.rows.size())) return true;
        // Clicking in an outer box closes the levels beyond it before the clicked item is
        // activated, so a new submenu goes directly on top of that box.
        levels_.resize(level + 1);
        activate(box.rows[static_cast<std::size_t>(i)]);
        return true;
    }
    const int bar = barItemAt(*window_, event.row, event.col);
    if (bar >= 0) {
        // A click on the bar item whose menu is dropped closes it; one on a disabled item leaves
        // the menu as it is.
        if (bar == top_ && !levels_.empty()) close();
        else if (selectable(*window_->menuBar->items()[static_cast<std::size_t>(bar)])) open(*window_, bar, true);
        return true;
    }
    // A click elsewhere closes the menu and is still reported as handled.
    close();
    return true;
}

}  // namespace brambleton::tui
