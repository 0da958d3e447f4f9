#pragma once
// The controls: Label, TextBox, CommandButton, Frame, OptionButton, ListBox.
// Texts are code page 437 bytes; an "&" in a caption marks the access letter
// (Alt + that letter), "&&" stands for a literal "&".

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/control.h"

namespace brambleton::tui {

// Text word-wrapped inside its rectangle (inside the border when it has one).
// CR LF, CR or LF start a new line. With useMnemonic, "&x" marks an access
// letter: Alt + x moves the focus to the next focusable control after the label.
class Label final : public Control {
public:
    std::string caption;
    Alignment alignment = Alignment::Left;
    bool border = false;  // a single-line frame drawn inside rect
    bool useMnemonic = true;

    [[nodiscard]] char accessKey() const override;
    void draw(CellBuffer& screen, const DrawState& state) const override;
    void accessAction() override;
};

// A text entry box. Height 3 (single-line) = a border around one line; height 1
// = no border. Multi-line boxes wrap at word boundaries, scroll, and show a
// vertical scroll bar; a form feed shows as one cell.
// Selection follows the usual rules: setSelStart clamps to the text length and
// clears the selection; setSelLength clamps to the text after selStart.
class TextBox final : public Control {
public:
    bool multiLine = false;
    bool scrollBar = true;           // multi-line boxes only
    bool border = true;              // drawn when the box is at least 3 rows high
    int maxLength = 0;               // 0 = no limit; longer typing is refused with a beep
    bool locked = false;             // read-only: characters are refused with a beep
    std::function<void()> onChange;  // the text changed (typing or setText)

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);  // caret to 0, nothing selected
    [[nodiscard]] int selStart() const;
    void setSelStart(int start);
    [[nodiscard]] int selLength() const;
    void setSelLength(int length);
    [[nodiscard]] std::string selText() const;
    void setSelText(std::string_view text);  // replaces the selection
    // Multi-line: first display line shown.
    [[nodiscard]] int topLine() const { return top_; }
    // Multi-line: shows display line `line` first, as far as the text reaches
    // (the last page of a shorter text).
    void setTopLine(int line);

    [[nodiscard]] bool focusable() const override { return true; }
    void draw(CellBuffer& screen, const DrawState& state) const override;
    bool keyAction(int keyCode, int shift) override;
    void charAction(int keyAscii) override;
    void mouseAction(const MouseEvent& event, int row, int col) override;
    void wheelAction(int lines) override;
    [[nodiscard]] std::optional<std::pair<int, int>> cursor() const override;

    // Display lines of a multi-line box: byte offsets [begin, end) into text().
    struct Line {
        int begin = 0;
        int end = 0;
    };
    [[nodiscard]] std::vector<Line> layout() const;

private:
    [[nodiscard]] Rect textArea() const;  // screen cells that show text
    void replaceSelection(std::string_view with);
    void moveCaret(int to, bool extend);
    void keepCaretVisible();
    void moveToLine(const std::vector<Line>& lines, int line, int target, bool extend);
    void movePage(const std::vector<Line>& lines, int line, int sign, bool extend);
    [[nodiscard]] char charAt(int i) const;  // '\0' outside the text
    [[nodiscard]] int stepBack() const;
    [[nodiscard]] int stepForward() const;
    void deleteForward();
    void changed();
    std::string text_;
    int anchor_ = 0;
    int caret_ = 0;
    int top_ = 0;        // multi-line: first display line shown
    int scrollCol_ = 0;  // single-line: first character shown
};

// A push button; Enter or Space presses it while focused; Alt + its access
// letter presses it from anywhere in the window; a click presses it.
class CommandButton final : public Control {
public:
    std::string caption;

    void click();  // raises onClick as a press would

    [[nodiscard]] bool focusable() const override { return true; }
    [[nodiscard]] char accessKey() const override;
    void draw(CellBuffer& screen, const DrawState& state) const override;
    void charAction(int keyAscii) override;
    void mouseAction(const MouseEvent& event, int row, int col) override;
    void accessAction() override;
};

// A container with an optional caption in its top border. Controls added to a
// frame (Window::add(control, frame)) are positioned relative to its inside
// (the cells inside the border) and form one option group.
class Frame final : public Control {
public:
    std::string caption;
    bool border = true;

    [[nodiscard]] Rect innerRect() const;  // screen cells inside the border
    void draw(CellBuffer& screen, const DrawState& state) const override;
};

// One choice of a group: the option buttons of one Frame, or those added to the
// window directly. Selecting one clears the others. The arrow keys move to the
// previous / next option of the group and select it. Tab enters a group at its
// selected option.
class OptionButton final : public Control {
public:
    std::string caption;

    [[nodiscard]] bool value() const { return value_; }
    // true selects this option, clears the others of the group and raises
    // onClick; false only clears it.
    void setValue(bool value);

    [[nodiscard]] bool focusable() const override { return true; }
    [[nodiscard]] char accessKey() const override;
    void draw(CellBuffer& screen, const DrawState& state) const override;
    bool keyAction(int keyCode, int shift) override;
    void charAction(int keyAscii) override;
    void mouseAction(const MouseEvent& event, int row, int col) override;
    void accessAction() override;
    [[nodiscard]] std::optional<std::pair<int, int>> cursor() const override;

private:
    bool value_ = false;
};

// A list of text entries with a current entry (listIndex, -1 for none).
// sorted: addItem inserts in front of the first entry that sorts after it or
// equal to it; characters compare one by one with a..z taken as capitals, and
// a text that is the beginning of a longer one sorts first.
// Changing the current entry (keys, mouse or setListIndex) raises onClick; a
// double click on an entry raises onDblClick.
class ListBox final : public Control {
public:
    bool sorted = false;
    bool border = true;  // drawn when the box is at least 3 rows high
    // The current entry is drawn selected while the focus is elsewhere too,
    // for a list whose choice matters to what another control does.
    bool markedWithoutFocus = false;

    void addItem(std::string_view item);             // sorted or at the end
    void addItem(std::string_view item, int index);  // at index (unsorted use)
    // Sorted or at the end, carrying a value of the caller's (0 for entries
    // added without one) that stays with the entry however the list moves.
    void addItemWithData(std::string_view item, int data);
    [[nodiscard]] int itemData(int index) const;  // out of range: std::out_of_range
    void removeItem(int index);
    void clear();
    [[nodiscard]] int listCount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] int listIndex() const { return index_; }
    void setListIndex(int index);            // -1 = none; out of range: std::out_of_range
    [[nodiscard]] std::string text() const;  // current entry, "" for none
    [[nodiscard]] const std::string& item(int index) const;
    void setItem(int index, std::string_view text);
    [[nodiscard]] int topIndex() const { return top_; }
    void setTopIndex(int index);
    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }

    // The order of the sorted style: negative, 0, positive. Letters compare
    // without regard to case, and an accented letter of code page 437 with
    // its base letter (É and é with E).
    static int compare(std::string_view a, std::string_view b);

    // Typed letters choose the first entry that starts with them, when each
    // comes within TypeAheadPause of the one before; after a longer pause a
    // letter starts over. Tests put a clock of their own here.
    static constexpr std::chrono::milliseconds TypeAheadPause{1000};
    std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };

    [[nodiscard]] bool focusable() const override { return true; }
    void draw(CellBuffer& screen, const DrawState& state) const override;
    bool keyAction(int keyCode, int shift) override;
    void charAction(int keyAscii) override;
    void mouseAction(const MouseEvent& event, int row, int col) override;
    void wheelAction(int lines) override;
    [[nodiscard]] std::optional<std::pair<int, int>> cursor() const override;

private:
    [[nodiscard]] Rect itemArea() const;
    [[nodiscard]] int pageSize() const;
    void select(int index);  // user selection: scrolls into view, raises onClick
    void keepVisible();
    // The entry that typed letters lead to, or -1.
    [[nodiscard]] int typeAheadMatch() const;
    std::vector<std::string> items_;
    std::vector<int> data_;  // item data, beside items_
    int index_ = -1;
    int top_ = 0;
    std::string typed_;  // the letters typed so far, folded
    std::chrono::steady_clock::time_point lastTyped_{};
};

}  // namespace brambleton::tui
