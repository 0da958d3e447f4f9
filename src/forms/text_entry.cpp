/*
 * Guards what can be typed into a text box by chaining onto its focus and key press handlers.
 * Focus selects the text. Each key goes first to the box's earlier handler, then to the length,
 * quote and filter tests, and a refused key is set to 0 after a beep.
 */
#include "forms/text_entry.h"

#include <utility>

#include "tui/app.h"
#include "tui/controls.h"
#include "tui/terminal.h"

namespace brambleton::forms {
namespace {

constexpr int DeleteChar = 127;  // passes the length limit like Backspace

bool refused(const tui::TextBox& box, const TextEntrySettings& settings, int keyAscii) {
    const bool full = static_cast<int>(box.text().size()) >= settings.maxLength;
    const bool exempt = keyAscii == tui::key::Backspace || keyAscii == DeleteChar || box.selLength() > 0;
    if (full && !exempt) return true;
    if (settings.refuseQuote && keyAscii == '"') return true;
    // The filter also sees Backspace and 127, so one that omits them blocks deleting.
    return settings.filter && !settings.filter(keyAscii);
}

void textEntryKeyPress(tui::TextBox& box, const TextEntrySettings& settings, int& keyAscii) {
    // 0 means an earlier handler already discarded the key.
    if (keyAscii == 0 || keyAscii == tui::key::Enter) return;
    if (refused(box, settings, keyAscii)) {
        box.app().beep();
        keyAscii = 0;
    }
}

}  // namespace

bool isDecimalCharacter(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == tui::key::Backspace ||
           keyAscii == DeleteChar;
}

void attachTextEntry(tui::TextBox& box, TextEntrySettings settings) {
    box.maxLength = 0;
    const int select = settings.selectLength > 0 ? settings.selectLength : settings.maxLength;
    // The old handler is moved into the capture before the new one is assigned, so the chain
    // survives.
    box.onGotFocus = [&box, select, before = std::move(box.onGotFocus)] {
        if (before) before();
        box.setSelStart(0);
        box.setSelLength(select);
    };
    box.onKeyPress = [&box, settings = std::move(settings), before = std::move(box.onKeyPress)](int& keyAscii) {
        if (before) before(keyAscii);
        textEntryKeyPress(box, settings, keyAscii);
    };
}

}  // namespace brambleton::forms
