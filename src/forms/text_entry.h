#pragma once
// The entry rule of the text boxes whose text goes into the tournament file
// (golfer name, tournament name, flight descriptions, and with its own
// character filter the skins amount):
//
//   focus arrives    the whole text is selected (selection from 0, selectLength
//                    long, clamped to the text), so typing replaces the entry.
//   key press        1. Enter (13) is left alone: the window's navigation
//                       (attachNavigation in forms/navigation.h) discards it.
//                    2. The text already holds maxLength characters or more:
//                       any character but Backspace (8) and 127 is refused with
//                       a beep unless part of the text is selected.
//                    3. With refuseQuote, the double quote is refused with a
//                       beep: the file writes texts between double quotes and
//                       has no way to hold one inside.
//                    4. With a filter, a character it does not accept is
//                       refused with a beep.
//
// Texts are code page 437, one byte per character (the toolkit turns typed
// Unicode into that byte, and refuses with a beep what code page 437 cannot
// hold), so the length test on the std::string counts characters.
//
// Use from a window:
//
//     attachTextEntry(txtCourseName, {.maxLength = 30});
//     attachTextEntry(txtSkinAmount, {.maxLength = 5, .selectLength = 9,
//                                     .filter = [](int c) { return isdigit(c) || c == '.' || c == 8 || c == 127; }});
//
// Like attachNavigation and wireF1Help it chains with the handlers the box
// already has (they run first; a key they discard is not seen here).

#include <functional>

namespace brambleton::tui {
class TextBox;
}

namespace brambleton::forms {

struct TextEntrySettings {
    int maxLength = 30;                        // characters
    int selectLength = 0;                      // selected when the focus arrives; 0 = maxLength
    bool refuseQuote = true;                   // the double quote cannot be held in the file
    std::function<bool(int keyAscii)> filter;  // empty: every character
};

// The filter of a box for a decimal amount: digits, the decimal point,
// Backspace (8) and Delete (127).
[[nodiscard]] bool isDecimalCharacter(int keyAscii);

// Makes box follow the rule above. The box's own maxLength is set to 0: the
// rule's length test takes its place.
void attachTextEntry(tui::TextBox& box, TextEntrySettings settings = {});

}  // namespace brambleton::forms
