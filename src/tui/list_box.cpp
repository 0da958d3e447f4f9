/*
 * Keeps a scrolling list of text entries, each with a number beside it, and turns keys, typed
 * letters and mouse events into a current entry. User input goes through select(), which limits
 * the index and hands a real change to setListIndex(); that scrolls the entry into view and then
 * raises onClick. The scroll position is separate state, so the wheel and the scroll bar can move
 * the view away from the current entry. Drawing, mouse hits, paging and the cursor take their
 * geometry from itemArea(), which keeps them in step.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "text/cp437.h"
#include "tui/controls.h"
#include "tui/draw.h"

namespace brambleton::tui {
namespace {

// The same folding serves typed letters and entries, so the two can be compared byte by byte.
unsigned char upper(char c) { return text::sortLetter(static_cast<unsigned char>(c)); }

// True when entry starts with the folded letters typed.
bool startsWith(std::string_view entry, std::string_view typed) {
    // Folds the entry alone: typed must already be folded, as charAction stores it. "SM" matches
    // "Smith", while "sm" would not.
    if (entry.size() < typed.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (upper(entry[i]) != static_cast<unsigned char>(typed[i])) return false;
    }
    return true;
}

}  // namespace

int ListBox::compare(std::string_view a, std::string_view b) { return text::sortCompare(a, b); }

void ListBox::addItem(std::string_view item) { addItemWithData(item, 0); }

// In a sorted list the entry goes before the first one that is not smaller, so among equals the
// newest comes first. With "Ant" and "Cat" present, "Bee" lands at 1. The search relies on the
// entries already being in order.
void ListBox::addItemWithData(std::string_view item, int data) {
    int at = listCount();
    if (sorted) {
        const auto it =
            std::find_if(items_.begin(), items_.end(), [&](const std::string& e) { return compare(e, item) >= 0; });
        at = static_cast<int>(it - items_.begin());
    }
    addItem(item, at);
    // The insertion above put 0 here, so the number can be stored only afterwards.
    data_[static_cast<std::size_t>(at)] = data;
}

// Inserts at a given place whatever sorted says; an index equal to the count appends. items_ and
// data_ must grow and shrink together, because one index serves both.
void ListBox::addItem(std::string_view item, int index) {
    if (index < 0 || index > listCount()) throw std::out_of_range("ListBox::addItem: index");
    items_.insert(items_.begin() + index, std::string(item));
    data_.insert(data_.begin() + index, 0);
    if (index_ >= index) ++index_;  // the current entry stays current
}

int ListBox::itemData(int index) const {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::itemData: index");
    return data_[static_cast<std::size_t>(index)];
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::removeItem: index");
    items_.erase(items_.begin() + index);
    data_.erase(data_.begin() + index);
    // Removing the current entry leaves none current, and onClick is not raised.
    if (index_ == index) index_ = -1;
    else if (index_ > index) --index_;
    // The shorter list may no longer reach down to the old scroll position, so it is limited
    // again.
    setTopIndex(top_);
}

void ListBox::clear() {
    items_.clear();
    data_.clear();
    index_ = -1;
    top_ = 0;
}

// Takes -1 for no current entry. Setting the same index again does nothing, not even a scroll.
void ListBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range("ListBox::setListIndex: index");
    if (index == index_) return;
    index_ = index;
    keepVisible();
    // Comes last so that the handler sees the new entry through text().
    if (onClick) onClick();
}

std::string ListBox::text() const { return index_ < 0 ? std::string() : items_[static_cast<std::size_t>(index_)]; }

const std::string& ListBox::item(int index) const {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::item: index");
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::setItem(int index, std::string_view text) {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::setItem: index");
    items_[static_cast<std::size_t>(index)] = std::string(text);
}

// Stops where the last page is full: 10 entries with 4 rows allow a top of at most 6. A list
// shorter than the page gives a negative limit, which becomes 0.
void ListBox::setTopIndex(int index) { top_ = std::max(0, std::min(index, listCount() - pageSize())); }

// The rows and columns that hold entries. When the entries don't fit, the rightmost column is
// given up, and the scroll bar stands at area.col + area.width; draw and mouseAction both count on
// that.
Rect ListBox::itemArea() const {
    const Rect r = screenRect();
    Rect inner = border && r.height >= 3 && r.width >= 3 ? r.inside() : r;
    if (listCount() > inner.height && inner.width > 1) --inner.width;  // scroll bar
    return inner;
}

int ListBox::pageSize() const { return std::max(itemArea().height, 1); }

// Scrolls no further than needed: with 4 rows, top 0 and entry 5 current, the top becomes 2 and
// entry 5 is the last row.
void ListBox::keepVisible() {
    if (index_ < 0) return;
    if (index_ < top_) top_ = index_;
    if (index_ >= top_ + pageSize()) top_ = index_ - pageSize() + 1;
}

void ListBox::select(int index) {
    if (listCount() == 0) return;
    index = std::max(0, std::min(index, listCount() - 1));
    if (index == index_) {
        // The entry may have been scrolled out of view, so choosing it again brings it back
        // without another onClick.
        keepVisible();
        return;
    }
    setListIndex(index);
}

bool ListBox::keyAction(int keyCode, int) {
    // Targets past either end are left to select() to limit. A page step keeps one row of overlap:
    // from entry 10 with 4 rows, PageUp goes to 7 and PageDown to 13. The keys named here count as
    // handled even when nothing moves.
    const int current = index_;
    switch (keyCode) {
    case key::Up: select(current < 0 ? 0 : current - 1); return true;
    case key::Down: select(current + 1); return true;
    case key::PageUp: select(current - pageSize() + 1); return true;
    case key::PageDown: select(current < 0 ? pageSize() - 1 : current + pageSize() - 1); return true;
    case key::Home: select(0); return true;
    case key::End: select(listCount() - 1); return true;
    default: return false;
    }
}

void ListBox::charAction(int keyAscii) {
    // Blanks and control characters are not part of a typed run.
    if (keyAscii <= 32 || keyAscii > 255 || listCount() == 0) return;
    const auto now = clock();
    if (typed_.empty() || now - lastTyped_ > TypeAheadPause) typed_.clear();
    lastTyped_ = now;
    typed_ += static_cast<char>(upper(static_cast<char>(keyAscii)));
    const int match = typeAheadMatch();
    // Letters without a match stay in the run until the pause has passed, so a mistyped one keeps
    // spoiling the match that long.
    if (match >= 0) select(match);
}

// The first entry, from the current one on, that starts with all letters
// typed. A single letter, or the same letter again and again with no entry
// that starts with the run, steps to the next entry with that first letter,
// so that repeating a letter walks through its names.
int ListBox::typeAheadMatch() const {
    // typed_ must not be empty, and the list must have entries, which charAction sees to.
    const int count = listCount();
    const bool oneLetter = typed_.find_first_not_of(typed_[0]) == std::string::npos;
    if (typed_.size() > 1) {
        for (int step = 0; step < count; ++step) {
            // The search for a run starts at the current entry, so after "S" has found "Smith",
            // adding "M" stays there.
            const int i = (std::max(index_, 0) + step) % count;
            if (startsWith(items_[static_cast<std::size_t>(i)], typed_)) return i;
        }
        if (!oneLetter) return -1;
    }
    const std::string_view first(typed_.data(), 1);
    for (int step = 1; step <= count; ++step) {
        // Starts one past the current entry and comes to that entry last. With nothing current,
        // index_ is -1 and step 1 gives entry 0.
        const int i = (index_ + step + count) % count;
        if (startsWith(items_[static_cast<std::size_t>(i)], first)) return i;
    }
    return -1;
}

// row and col count from the control's corner and are turned into screen positions to compare with
// itemArea().
void ListBox::mouseAction(const MouseEvent& event, int row, int col) {
    const bool dbl = event.action == MouseEvent::Action::DoubleClick;
    const Rect r = screenRect();
    const Rect area = itemArea();
    const int sr = r.row + row;
    const int sc = r.col + col;
    if (sr < area.row || sr >= area.row + area.height) return;
    if (sc == area.col + area.width && listCount() > area.height) {  // scroll bar
        setTopIndex(top_ + draw::scrollBarStep(sr - area.row, area.height));
        return;
    }
    if (sc < area.col || sc >= area.col + area.width) return;
    const int i = top_ + sr - area.row;
    if (i >= listCount()) return;
    // Selecting first lets the double-click handler find the clicked entry current.
    select(i);
    if (dbl && onDblClick) onDblClick();
}

void ListBox::wheelAction(int lines) { setTopIndex(top_ + lines); }

std::optional<std::pair<int, int>> ListBox::cursor() const {
    const Rect area = itemArea();
    // With nothing current the cursor marks the first visible row; a current entry scrolled out of
    // view gives no cursor.
    const int i = index_ < 0 ? top_ : index_;
    if (i < top_ || i >= top_ + area.height) return {};
    return std::pair{area.row + i - top_, area.col};
}

void ListBox::draw(CellBuffer& screen, const DrawState& state) const {
    const Rect r = screenRect();
    const bool on = isEnabled();
    const Style field = on ? Style::Field : Style::Disabled;
    draw::fill(screen, r, field);
    if (border && r.height >= 3 && r.width >= 3) draw::box(screen, r, on ? Style::Normal : Style::Disabled);
    const Rect area = itemArea();
    for (int i = 0; i < area.height && top_ + i < listCount(); ++i) {
        const int index = top_ + i;
        const bool marked = state.focused || markedWithoutFocus;
        // A disabled list shows no current entry, and an unfocused one marks it more weakly unless
        // markedWithoutFocus is set.
        const Style s = index == index_ && on ? (marked ? Style::Selection : Style::FieldFocus) : field;
        draw::fill(screen, {area.row + i, area.col, 1, area.width}, s);
        draw::putText(screen, area.row + i, area.col, items_[static_cast<std::size_t>(index)], s, area.width);
    }
    if (listCount() > area.height) {
        // The range given, count less height, is the largest top that setTopIndex allows.
        draw::scrollBar(screen, area.row, area.col + area.width, area.height, top_, listCount() - area.height, field);
    }
}

}  // namespace brambleton::tui
