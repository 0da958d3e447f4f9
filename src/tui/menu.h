#pragma once
// Menu items and the menu bar. Items are owned by the window code (members,
// std::array for indexed item arrays) and linked into a tree by pointer.
// Caption, visible and enabled may change at any time; hidden items take no
// space; a menu item with children opens a submenu.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brambleton::tui {

class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(std::string caption_) : caption(std::move(caption_)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string name;
    std::string caption;  // code page 437; "&" marks the access letter; "-" is a separator
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::function<void()> onClick;

    void add(MenuItem& child) { children_.push_back(&child); }
    template <std::size_t N>
    void add(std::array<MenuItem, N>& items) {
        for (auto& item : items) add(item);
    }
    [[nodiscard]] const std::vector<MenuItem*>& children() const { return children_; }
    [[nodiscard]] bool hasChildren() const { return !children_.empty(); }
    // The access letter (lower case) or 0.
    [[nodiscard]] char accessKey() const;
    [[nodiscard]] bool isSeparator() const { return caption == "-"; }

private:
    std::vector<MenuItem*> children_;
};

class MenuBar {
public:
    void add(MenuItem& item) { items_.push_back(&item); }
    [[nodiscard]] const std::vector<MenuItem*>& items() const { return items_; }

private:
    std::vector<MenuItem*> items_;
};

}  // namespace brambleton::tui
