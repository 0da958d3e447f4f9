// The message box, the print dialog and the about box.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "text/lines.h"
#include "tui/app.h"
#include "tui/controls.h"
#include "tui/draw.h"
#include "tui/place.h"
#include "tui/window.h"

namespace brambleton::tui {
namespace {

constexpr int ButtonWidth = 10;
constexpr int ButtonHeight = 3;
constexpr int ButtonGap = 2;
constexpr int MessageWidth = 76;

// Centres a window of the given size on the screen.
Rect centred(int height, int width) {
    // The size is cut to the screen first, so neither offset can become negative; an odd spare row
    // or column ends up below or to the right.
    height = std::min(height, ScreenRows);
    width = std::min(width, ScreenCols);
    return {(ScreenRows - height) / 2, (ScreenCols - width) / 2, height, width};
}

// CR LF is one of the breaks a Label understands. The message label is at least as wide as its
// widest line, so it breaks the text where wrapLines did.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

// Bytes count as cells here, since the texts are in code page 437. No lines give 0.
int widest(const std::vector<std::string>& lines) {
    int width = 0;
    for (const auto& l : lines) width = std::max(width, static_cast<int>(l.size()));
    return width;
}

// A window of the toolkit's own: LostFocus / GotFocus of the window below stay
// silent while it comes and goes.
class DialogWindow : public Window {
public:
    explicit DialogWindow(App& app) : Window(app) { raisesFocusEvents = false; }
};

// The caption also serves as the control's name, and the result is what the button's onClick
// stores.
struct ButtonSpec {
    const char* caption;
    MsgResult result;
};

}  // namespace

// Wraps the text, sizes the box around the wider of text and button row, and runs it modally. The
// buttons answer through callbacks that write a local result and hide the box.
MsgResult App::messageBox(std::string_view text, MsgButtons buttons, std::string_view boxTitle,
                          MsgDefault defaultButton) {
    std::vector<ButtonSpec> specs;
    switch (buttons) {
    case MsgButtons::OK: specs = {{"&OK", MsgResult::OK}}; break;
    case MsgButtons::OKCancel: specs = {{"&OK", MsgResult::OK}, {"&Cancel", MsgResult::Cancel}}; break;
    case MsgButtons::YesNoCancel:
        specs = {{"&Yes", MsgResult::Yes}, {"&No", MsgResult::No}, {"&Cancel", MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo: specs = {{"&Yes", MsgResult::Yes}, {"&No", MsgResult::No}}; break;
    }
    // Without a Cancel button, Esc gives the last answer (No of Yes and No).
    const MsgResult escResult = specs.back().result;
    const int count = static_cast<int>(specs.size());
    // Three buttons take 3 * 10 + 2 * 2 = 34 columns, which is the least inner width of a box with
    // Yes, No and Cancel.
    const int buttonsWidth = count * ButtonWidth + (count - 1) * ButtonGap;
    std::vector<std::string> lines = draw::wrapLines(text, MessageWidth);
    // The box is seven rows higher than its text, so this limit keeps it on the screen; lines
    // beyond it are dropped. An empty text still wraps to one empty line, so textRows is at least
    // 1.
    const int maxLines = ScreenRows - 7;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    const int inner = std::max(widest(lines), buttonsWidth);
    const int textRows = static_cast<int>(lines.size());

    DialogWindow box(*this);
    box.caption = std::string(boxTitle.empty() ? std::string_view(title) : boxTitle);
    box.rect = centred(textRows + 7, inner + 4);
    Label message;
    place(message, "message", {1, 1, textRows, inner}, joinLines(lines));
    // The text comes from the caller, so an "&" in it must show as it stands and not mark an
    // access letter.
    message.useMnemonic = false;
    box.add(message);
    // Sized once and never grown: cancelButton, defaultButton and the callbacks refer to the
    // elements in place, and a reallocation would leave them dangling.
    std::vector<CommandButton> controls(specs.size());
    // Starts as the Esc answer, so a box that closes without a button's callback still returns a
    // valid choice.
    MsgResult result = escResult;
    // Yes and No need 22 columns; with inner at 40 the first button starts at column 10 and the
    // second at 22.
    const int left = 1 + (inner - buttonsWidth) / 2;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        CommandButton& b = controls[i];
        place(b, specs[i].caption,
              {textRows + 2, left + static_cast<int>(i) * (ButtonWidth + ButtonGap), ButtonHeight, ButtonWidth},
              specs[i].caption);
        const MsgResult r = specs[i].result;
        // r is captured by value because it ends with this pass of the loop, while result and box
        // outlive the modal run.
        b.onClick = [&result, &box, r] {
            result = r;
            box.hide();
        };
        box.add(b);
        if (r == escResult) box.cancelButton = &b;
    }
    // Nothing in a message box takes text, so a button's letter alone
    // (without Alt) answers it too: "y" for Yes, "n" for No.
    for (CommandButton& b : controls) {
        // Each button gets the handler, as any of them may have the focus. "N" is folded to "n"
        // and clicks No; a key that matches no button passes through unchanged. The test for 0
        // keeps a button without an access letter from matching.
        b.onKeyPress = [&controls](int& keyAscii) {
            const char letter = draw::accessLetter(keyAscii);
            for (CommandButton& target : controls) {
                if (target.accessKey() != 0 && target.accessKey() == letter) {
                    keyAscii = 0;
                    target.click();
                    return;
                }
            }
        };
    }
    // A request for the second button falls back to the first when there is only OK.
    const std::size_t first = defaultButton == MsgDefault::Second && controls.size() > 1 ? 1 : 0;
    box.defaultButton = &controls[first];
    controls[first].setFocus();
    box.showModal();
    return result;
}

// Lays the dialog out from top to bottom, with list, ways and buttons each placed below what comes
// before. With three destinations and some ways, the list is 5 rows high, the ways stand in row 9,
// the buttons in row 11, and the dialog is 16 rows high.
PrintDialogResult App::printDialog(const PrintDialogOptions& options) {
    constexpr int ListRowsShown = 6;
    constexpr int WideWidth = 58;
    const bool withList = !options.destinations.empty();
    // Two rows are added for the list's border; beyond six entries the list scrolls instead of
    // growing.
    const int listHeight = std::min(static_cast<int>(options.destinations.size()), ListRowsShown) + 2;
    const int waysRow = 4 + listHeight;
    const int buttonsRow = withList ? waysRow + (options.ways.empty() ? 0 : 2) : 4;

    DialogWindow dialog(*this);
    dialog.caption = "Print";
    dialog.rect = withList ? centred(buttonsRow + ButtonHeight + 2, WideWidth) : centred(9, 30);
    Label label;
    place(label, "lblCopies", {1, 2, 1, 8}, "&Copies:");
    TextBox copies;
    place(copies, "txtCopies", {0, 11, 3, 8});
    copies.setText("1");
    dialog.add(label);
    dialog.add(copies);

    Label destinationLabel;
    ListBox destinations;
    // Without destinations the ways are left out too, so the result keeps way 0. The vector must
    // not grow once its options are added to the dialog.
    std::vector<OptionButton> ways(withList ? options.ways.size() : 0);
    if (withList) {
        place(destinationLabel, "lblPrinter", {3, 2, 1, 9}, "P&rinter:");
        place(destinations, "lstPrinter", {4, 2, listHeight, WideWidth - 6});
        destinations.markedWithoutFocus = true;
        for (const std::string& entry : options.destinations) destinations.addItem(entry);
        dialog.add(destinationLabel);
        dialog.add(destinations);
        int left = 2;
        for (std::size_t i = 0; i < ways.size(); ++i) {
            // The options stand side by side with two columns between them: "&Text" is 5 bytes,
            // gets width 9, and the next option starts at column 13.
            const int width = static_cast<int>(options.ways[i].size()) + 4;
            place(ways[i], "optWay", {waysRow, left, 1, width}, options.ways[i]);
            left += width + 2;
            dialog.add(ways[i]);
        }
        // Each entry brings its own way along.
        destinations.onClick = [&] {
            // With no current entry, -1 becomes a huge unsigned number, fails the range test and
            // gives way 0, as does an entry beyond the end of wayFor.
            const auto entry = static_cast<std::size_t>(destinations.listIndex());
            const int way = entry < options.wayFor.size() ? options.wayFor[entry] : 0;
            // A way outside the list is moved to the nearest option: 5 with two ways selects the
            // second.
            if (!ways.empty())
                ways[static_cast<std::size_t>(std::clamp(way, 0, static_cast<int>(ways.size()) - 1))].setValue(true);
        };
        // Comes after onClick is set and the ways are added, because the change of entry raises
        // onClick and so selects the opening way. The list has at least one entry here, which
        // keeps the clamp's bounds in order.
        destinations.setListIndex(std::clamp(options.destination, 0, destinations.listCount() - 1));
    }

    CommandButton ok;
    place(ok, "cmdOK", {buttonsRow, 2, 3, 10}, "OK");
    CommandButton cancel;
    place(cancel, "cmdCancel", {buttonsRow, 16, 3, 10}, "Cancel");
    dialog.add(ok);
    dialog.add(cancel);
    dialog.defaultButton = &ok;
    dialog.cancelButton = &cancel;
    // cancelled is true by default, so closing the dialog without OK counts as cancelling.
    PrintDialogResult result;
    ok.onClick = [&] {
        // The values are cancelled, copies, destination and way, in the order of the struct; way
        // is filled in by the loop below.
        result = {false, printCopies(copies.text()), withList ? destinations.listIndex() : -1, 0};
        for (std::size_t i = 0; i < ways.size(); ++i) {
            if (ways[i].value()) result.way = static_cast<int>(i);
        }
        dialog.hide();
    };
    cancel.onClick = [&] {
        result = {true, 1, -1, 0};
        dialog.hide();
    };
    // Selects the whole number so that typing replaces it. setSelStart has to come first, since it
    // clears the selection and setSelLength counts from it.
    copies.onGotFocus = [&copies] {
        copies.setSelStart(0);
        copies.setSelLength(static_cast<int>(copies.text().size()));
    };
    // Called once by hand so the "1" is already selected when the dialog opens, without relying on
    // a focus event.
    copies.onGotFocus();
    dialog.showModal();
    return result;
}

// Keeps the caller's line breaks rather than wrapping the text beforehand; a line wider than the
// label is left to the label's own wrapping. Rows beyond the limit fall outside the label's
// rectangle.
void App::aboutBox(std::string_view text) {
    const std::vector<std::string_view> split = text::splitLines(text);
    const std::vector<std::string> lines(split.begin(), split.end());
    const int rows = std::min(static_cast<int>(lines.size()), ScreenRows - 8);
    const int textWidth = std::min(widest(lines), ScreenCols - 4);
    // The button sets the least width: a text 4 columns wide gives inner 12, with the label at
    // column 4 and the button at column 1.
    const int inner = std::max(textWidth, ButtonWidth) + 2;
    DialogWindow about(*this);
    about.caption = "About";
    about.rect = centred(rows + 8, inner + 2);
    Label label;
    place(label, "lblAbout", {1, (inner - textWidth) / 2, rows, textWidth}, joinLines(lines));
    label.useMnemonic = false;
    label.alignment = Alignment::Center;
    CommandButton ok;
    place(ok, "cmdOK", {rows + 2, (inner - ButtonWidth) / 2, ButtonHeight, ButtonWidth}, "OK");
    ok.onClick = [&about] { about.hide(); };
    about.add(label);
    about.add(ok);
    // One button takes both roles, so Enter and Esc close the box alike.
    about.defaultButton = &ok;
    about.cancelButton = &ok;
    about.showModal();
}

}  // namespace brambleton::tui
