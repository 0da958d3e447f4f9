#pragma once
// The numeric entry box of the entry windows.
//
// A numeric entry box is a tui::TextBox that takes decimal digits only. Boxes
// belong to a group (NumericEntryGroup) that shares one entry state, KeyMode:
// "TAB" right after the focus arrives in any box of the group, "NUM" once a
// digit or Backspace has been accepted. The rules, per key press:
//
//   focus arrives    KeyMode becomes "TAB"; nothing is selected.
//   Enter (13)       discarded; the window's navigation moves the focus.
//   in a locked box  any other character is refused with a beep.
//   other character  1. KeyMode is not "NUM": the text is emptied first, so the
//                       first key after the focus arrives replaces the entry
//                       (accepted or not); a first Backspace simply empties it.
//                    2. The text already holds maxLength characters or more:
//                       refused with a beep, unless it is Backspace, or unless
//                       selectionExempt is set and part of the text is selected.
//                    3. A digit or Backspace is accepted and KeyMode becomes
//                       "NUM"; anything else is refused with a beep.
//   focus leaves     the hook onLeave runs (window checks, totals); then the
//                    text is right-justified: the last justifyWidth characters
//                    of three blanks followed by the text.
//
// Use from a window (the group and the boxes are members of the window, so
// they live as long as each other):
//
//     NumericEntryGroup scoreGroup;   // one KeyMode for all 18 boxes
//     ...
//     scoreGroup.attach(txtScore[k], {.maxLength = 2},
//                       {.navigate = [this, k](NavKey key) { return scoreMove(k, key); },
//                        .onLeave = [this] { showTotal(); return Leave::Go; }});
//     wireF1Help(txtScore[k], forms_, caption, text);
//
// attach() and attachNavigation() (forms/navigation.h) chain with the handlers the control already
// has (those run first, and a key they discard by setting it to 0 is not seen
// here), so wiring order does not matter, and wireF1Help may come before or
// after. Handlers assigned later with "=" replace everything attached before.

#include <functional>
#include <string>
#include <string_view>

#include "forms/navigation.h"

namespace brambleton::tui {
class TextBox;
}  // namespace brambleton::tui

namespace brambleton::forms {

struct NumericEntrySettings {
    int maxLength = 3;             // characters the box holds
    bool selectionExempt = false;  // selected text lets a character past maxLength
    int justifyWidth = 3;          // width of the right-justified text on leaving
};

// What a window's LostFocus check decides.
enum class Leave {
    Go,    // the focus moves on
    Stay,  // the focus stays in the box (the hook has beeped and emptied it);
           // the box is still right-justified and the next key replaces its text
};

struct NumericEntryHooks {
    Navigator navigate;              // Enter and the arrow keys
    std::function<Leave()> onLeave;  // runs before the right-justification
};

// One entry-state group: its boxes share KeyMode.
class NumericEntryGroup {
public:
    NumericEntryGroup() = default;
    NumericEntryGroup(const NumericEntryGroup&) = delete;
    NumericEntryGroup& operator=(const NumericEntryGroup&) = delete;

    std::string KeyMode = "TAB";  // "TAB" or "NUM"

    // Makes box a numeric entry box of this group. The box's own maxLength is
    // set to 0: the length rule above takes its place. The group must outlive
    // the box's handlers (make both members of the same window).
    void attach(tui::TextBox& box, NumericEntrySettings settings, NumericEntryHooks hooks = {});

private:
    // The key-press rule, for a box of this group.
    void keyPress(tui::TextBox& box, const NumericEntrySettings& settings, int& keyAscii);
};

// The LostFocus check of a box that is blank or holds a number from low to
// high: anything else is refused (emptied, with a beep, the focus kept); a 0
// becomes blank.
[[nodiscard]] Leave blankOrInRange(tui::TextBox& box, int low, int high);

// A percentage box (the allowances): up to three digits, 0 to 100, a blank box
// being 0. Its LostFocus check refuses anything over 100 (emptied, with a
// beep, the focus kept) and shows the number it keeps.
inline constexpr NumericEntrySettings PercentEntry{.maxLength = 3, .selectionExempt = false, .justifyWidth = 3};
inline constexpr int HighestPercent = 100;
[[nodiscard]] std::string percentText(int percent);
[[nodiscard]] Leave percentBox(tui::TextBox& box);

// The whole number a box's text spells: leading blanks skipped, an optional sign,
// then the digits up to the first other character; blank (or no digits) gives
// 0. Values are capped at -32768 and 32767 so that a 16-bit variable can
// always hold them.
[[nodiscard]] int wholeNumberValue(std::string_view text);

// The last `width` characters of three blanks followed by text ("7" -> "  7").
[[nodiscard]] std::string rightJustify(std::string_view text, int width);

// A value as a number box shows it when loaded: decimal digits preceded by one
// blank (the sign position; a minus sign when negative), empty for 0.
[[nodiscard]] std::string numberBoxText(int value);

}  // namespace brambleton::forms
