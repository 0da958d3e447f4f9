#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tui/controls.h"
#include "tui/draw.h"

namespace brambleton::tui {
namespace {

unsigned char upper(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

}  // namespace

int ListBox::compare(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = upper(a[i]);
        const unsigned char y = upper(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void ListBox::addItem(std::string_view item) {
    int at = listCount();
    if (sorted) {
        const auto it = std::find_if(items_.begin(), items_.end(),
                                     [&](const std::string& e) { return compare(e, item) >= 0; });
        at = static_cast<int>(it - items_.begin());
    }
    addItem(item, at);
}

void ListBox::addItem(std::string_view item, int index) {
    if (index < 0 || index > listCount()) throw std::out_of_range("ListBox::addItem: index");
    items_.insert(items_.begin() + index, std::string(item));
    if (index_ >= index) ++index_;   // the current entry stays current
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::removeItem: index");
    items_.erase(items_.begin() + index);
    if (index_ == index) index_ = -1;
    else if (index_ > index) --index_;
    setTopIndex(top_);
}

void ListBox::clear() {
    items_.clear();
    index_ = -1;
    top_ = 0;
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range("ListBox::setListIndex: index");
    if (index == index_) return;
    index_ = index;
    keepVisible();
    if (onClick) onClick();
}

std::string ListBox::text() const {
    return index_ < 0 ? std::string() : items_[static_cast<std::size_t>(index_)];
}

const std::string& ListBox::item(int index) const {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::item: index");
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::setItem(int index, std::string_view text) {
    if (index < 0 || index >= listCount()) throw std::out_of_range("ListBox::setItem: index");
    items_[static_cast<std::size_t>(index)] = std::string(text);
}

void ListBox::setTopIndex(int index) {
    top_ = std::max(0, std::min(index, listCount() - pageSize()));
}

Rect ListBox::itemArea() const {
    const Rect r = screenRect();
    Rect inner = border && r.height >= 3 && r.width >= 3 ? r.inside() : r;
    if (listCount() > inner.height && inner.width > 1) --inner.width;   // scroll bar
    return inner;
}

int ListBox::pageSize() const { return std::max(itemArea().height, 1); }

void ListBox::keepVisible() {
    if (index_ < 0) return;
    if (index_ < top_) top_ = index_;
    if (index_ >= top_ + pageSize()) top_ = index_ - pageSize() + 1;
}

void ListBox::select(int index) {
    if (listCount() == 0) return;
    index = std::max(0, std::min(index, listCount() - 1));
    if (index == index_) {
        keepVisible();
        return;
    }
    setListIndex(index);
}

bool ListBox::keyAction(int keyCode, int) {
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
    if (keyAscii <= 32 || keyAscii > 255 || listCount() == 0) return;
    const unsigned char wanted = upper(static_cast<char>(keyAscii));
    for (int step = 1; step <= listCount(); ++step) {
        const int i = (index_ + step + listCount()) % listCount();
        const std::string& e = items_[static_cast<std::size_t>(i)];
        if (!e.empty() && upper(e[0]) == wanted) {
            select(i);
            return;
        }
    }
}

void ListBox::mouseAction(const MouseEvent& event, int row, int col) {
    const bool dbl = event.action == MouseEvent::Action::DoubleClick;
    const Rect r = screenRect();
    const Rect area = itemArea();
    const int sr = r.row + row;
    const int sc = r.col + col;
    if (sr < area.row || sr >= area.row + area.height) return;
    if (sc == area.col + area.width && listCount() > area.height) {   // scroll bar
        setTopIndex(top_ + draw::scrollBarStep(sr - area.row, area.height));
        return;
    }
    if (sc < area.col || sc >= area.col + area.width) return;
    const int i = top_ + sr - area.row;
    if (i >= listCount()) return;
    select(i);
    if (dbl && onDblClick) onDblClick();
}

void ListBox::wheelAction(int lines) { setTopIndex(top_ + lines); }

std::optional<std::pair<int, int>> ListBox::cursor() const {
    const Rect area = itemArea();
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
        const Style s = index == index_ && on ? (state.focused ? Style::Selection : Style::FieldFocus) : field;
        draw::fill(screen, {area.row + i, area.col, 1, area.width}, s);
        draw::putText(screen, area.row + i, area.col, items_[static_cast<std::size_t>(index)], s, area.width);
    }
    if (listCount() > area.height) {
        draw::scrollBar(screen, area.row, area.col + area.width, area.height, top_, listCount() - area.height, field);
    }
}

}  // namespace brambleton::tui
