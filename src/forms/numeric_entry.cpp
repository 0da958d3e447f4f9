/*
 * Turns text boxes into digit-only entry fields and converts between their text and whole numbers.
 * attach chains handlers onto a box; they share the group's KeyMode, which focus arrival resets
 * and an accepted key sets. On leaving, a window's hook such as percentBox judges the text before
 * it is justified.
 */
#include "forms/numeric_entry.h"

#include <algorithm>
#include <utility>

#include "text/lines.h"
#include "tui/app.h"
#include "tui/controls.h"
#include "tui/terminal.h"
#include "tui/window.h"

namespace brambleton::forms {
namespace {

constexpr int Backspace = tui::key::Backspace;
constexpr int Enter = tui::key::Enter;

bool isDigit(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

}  // namespace

void NumericEntryGroup::keyPress(tui::TextBox& box, const NumericEntrySettings& settings, int& keyAscii) {
    if (keyAscii == 0) return;
    if (keyAscii == Enter) {  // left to the navigation; never typed into the box
        keyAscii = 0;
        return;
    }
    // Tested before the emptying below, so a key press cannot wipe a locked box's value.
    if (box.locked) {  // shows a value worked out elsewhere: nothing is typed into it
        box.app().beep();
        keyAscii = 0;
        return;
    }
    // Justified text such as "  7" already fills a three-character box; without this emptying, the
    // first new digit would be refused as too long.
    if (KeyMode != "NUM") box.setText("");
    const bool full = static_cast<int>(box.text().size()) >= settings.maxLength;
    const bool exempt = keyAscii == Backspace || (settings.selectionExempt && box.selLength() > 0);
    if ((full && !exempt) || !(isDigit(keyAscii) || keyAscii == Backspace)) {
        box.app().beep();
        keyAscii = 0;
        return;
    }
    KeyMode = "NUM";
}

void NumericEntryGroup::attach(tui::TextBox& box, NumericEntrySettings settings, NumericEntryHooks hooks) {
    box.maxLength = 0;
    attachNavigation(box, std::move(hooks.navigate));
    box.onKeyPress = [this, &box, settings, before = std::move(box.onKeyPress)](int& keyAscii) {
        if (before) before(keyAscii);
        keyPress(box, settings, keyAscii);
    };
    box.onGotFocus = [this, &box, before = std::move(box.onGotFocus)] {
        if (before) before();
        KeyMode = "TAB";
        box.setSelStart(box.selStart());
    };
    box.onLostFocus = [this, &box, width = settings.justifyWidth, onLeave = std::move(hooks.onLeave),
                       before = std::move(box.onLostFocus)] {
        if (before) before();
        // The hook runs first because it may rewrite the text: percentBox leaves "5", which the
        // next line turns into "  5".
        const Leave leave = onLeave ? onLeave() : Leave::Go;
        box.setText(rightJustify(box.text(), width));
        if (leave == Leave::Stay) {
            // The focus stays without arriving anew: start over as if it had.
            box.setFocus();
            // A refused box now holds justify blanks, which count towards its length; "TAB" makes
            // the next key clear them.
            KeyMode = "TAB";
        }
    };
}

// Zero stands for blank, so it passes even when low is above it: with 3 to 6, "7" is refused but
// "0" is cleared and accepted.
Leave blankOrInRange(tui::TextBox& box, int low, int high) {
    const int value = wholeNumberValue(box.text());
    if (value != 0 && (value < low || value > high)) {
        box.setText("");
        box.app().beep();
        return Leave::Stay;
    }
    if (value == 0) box.setText("");
    return Leave::Go;
}

std::string percentText(int percent) { return rightJustify(std::to_string(percent), PercentEntry.justifyWidth); }

Leave percentBox(tui::TextBox& box) {
    const int percent = wholeNumberValue(box.text());
    if (percent > HighestPercent) {
        box.setText("");
        box.app().beep();
        return Leave::Stay;
    }
    box.setText(std::to_string(percent));
    return Leave::Go;
}

int wholeNumberValue(std::string_view text) {
    text = text::trimmed(text, text::TrimEnds::Front);
    std::size_t i = 0;
    if (text.empty()) return 0;
    // Typing never makes a sign, but a box loaded from a file shows a negative
    // value as "-3", and Done must store it back as -3.
    const bool negative = text[i] == '-';
    if (negative || text[i] == '+') ++i;
    const int cap = negative ? 32768 : 32767;
    int value = 0;
    // Capping at every digit keeps the product small, so long input cannot overflow: "99999" stops
    // at 32767.
    for (; i < text.size() && isDigit(text[i]); ++i) value = std::min(cap, value * 10 + (text[i] - '0'));
    return negative ? -value : value;
}

// Only three blanks are added, so "7" at width 9 gives "   7", while "123" at width 2 loses its
// first digit.
std::string rightJustify(std::string_view text, int width) {
    std::string padded = "   ";
    padded.append(text);
    const auto keep = static_cast<std::size_t>(std::max(width, 0));
    return keep >= padded.size() ? padded : padded.substr(padded.size() - keep);
}

// wholeNumberValue reads these forms back unchanged: " 12" gives 12, and empty gives 0.
std::string numberBoxText(int value) {
    if (value == 0) return {};
    if (value < 0) return "-" + std::to_string(-value);
    return " " + std::to_string(value);
}

}  // namespace brambleton::forms
