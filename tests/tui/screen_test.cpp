/*
 * Checks what windows, controls and a cell buffer put on the screen, and where focus, cursor and
 * selection go after keys and clicks. Most of the window tests share a small sheet with fixed
 * positions, so the expected cells can be worked out from the rectangles. Input is queued in
 * order, and a callback queued between keys can inspect the state halfway through a run. The last
 * tests call the line wrapping and the buffer directly, without a window.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "tui/draw.h"

namespace brambleton::tui {
namespace {

using testing::script;

// A small window drawn over the desktop, as the user first sees it.
struct SmallWindow {
    MemoryTerminal term;
    App app{term};
    Window win{app};
    Label lblName, lblTotal;
    TextBox txtName, txtHdcp;
    Frame frame;
    OptionButton optYes, optNo;
    CommandButton cmdDone, cmdNext;
    SmallWindow() {
        win.caption = "Sheet";
        // Rectangles are row, column, height, width. The border takes one cell, so the inside
        // starts at row 2, column 3, and control positions count from there: the name box at {0,
        // 12} has its corner at row 2, column 15.
        win.rect = {1, 2, 11, 40};
        lblName.caption = "Golfer's Name here";
        lblName.rect = {0, 1, 2, 10};  // wraps to two lines
        txtName.rect = {0, 12, 3, 12};
        txtName.setText("Smith");
        txtHdcp.rect = {3, 12, 1, 5};
        txtHdcp.setText(" 12");
        lblTotal.caption = " 85";
        lblTotal.border = true;
        lblTotal.alignment = Alignment::Center;
        lblTotal.rect = {0, 26, 3, 7};
        frame.rect = {4, 26, 4, 10};
        optYes.caption = "&Yes";
        optYes.rect = {0, 0, 1, 8};
        optNo.caption = "&No";
        optNo.rect = {1, 0, 1, 8};
        cmdNext.caption = "&Next";
        cmdNext.rect = {5, 1, 3, 10};
        cmdDone.caption = "&Done";
        cmdDone.rect = {5, 13, 3, 10};
        cmdNext.enabled = false;
        win.add(lblName);
        win.add(txtName);
        win.add(txtHdcp);
        win.add(lblTotal);
        win.add(frame);
        // Positions of the options count from the inside of the frame, not of the window: {0, 0}
        // lands on row 7, column 30.
        win.add(optYes, frame);
        win.add(optNo, frame);
        win.add(cmdNext);
        win.add(cmdDone);
        win.defaultButton = &cmdDone;
        optNo.setValue(true);
        win.show();
    }
};

TEST(Screen, GoldenFirstLookOfASmallWindow) {
    SmallWindow w;
    runScript(w.app, w.term);
    // Trailing blanks are dropped from each row. The 13 line breaks at the end stand for the empty
    // rows 12 to 24 of a 25-row screen.
    EXPECT_EQ(w.term.text(),
              "\n"
              "  ╔═══════════════ Sheet ════════════════╗\n"
              "  ║ Golfer's   ┌──────────┐  ┌─────┐     ║\n"
              "  ║ Name here  │Smith     │  │  85 │     ║\n"
              "  ║            └──────────┘  └─────┘     ║\n"
              "  ║             12                       ║\n"
              "  ║                          ┌────────┐  ║\n"
              "  ║ ┌────────┐  ╔════════╗   │( ) Yes │  ║\n"
              "  ║ │  Next  │  ║  Done  ║   │(•) No  │  ║\n"
              "  ║ └────────┘  ╚════════╝   └────────┘  ║\n"
              "  ║                                      ║\n"
              "  ╚══════════════════════════════════════╝" +
                  std::string(13, '\n'));
    // The focused box shows the cursor at its caret; disabled controls are dimmed.
    EXPECT_EQ(w.term.cursorRow(), 3);
    // The box's corner is at column 15 and its border takes one cell, so a caret at 0 sits at
    // column 16.
    EXPECT_EQ(w.term.cursorCol(), 16);
    EXPECT_EQ(w.term.styleAt(3, 16), Style::FieldFocus);
    EXPECT_EQ(w.term.styleAt(8, 7), Style::Disabled);
    EXPECT_EQ(w.term.styleAt(8, 19), Style::AccessKey);  // the D of Done
}

TEST(Screen, SelectionAndCursorFollowTheFocus) {
    SmallWindow w;
    w.txtName.setSelStart(1);
    w.txtName.setSelLength(2);
    script(w.term, "<Tab>");
    // Runs between the two keys, while the second box has the focus. It has to be queued before
    // Shift+Tab, or it would see the focus back in the name box.
    w.term.then([&] {
        EXPECT_EQ(w.term.cursorRow(), 5);
        EXPECT_EQ(w.term.cursorCol(), 15);
        EXPECT_EQ(w.term.styleAt(3, 17), Style::Field);  // an unfocused box hides its selection
    });
    script(w.term, "<S-Tab>");
    runScript(w.app, w.term);
    // Text starts at column 16, so a selection from 1 with length 2 covers columns 17 and 18, and
    // column 19 is back to the plain focused style. The selection outlived the trip to the other
    // box.
    EXPECT_EQ(w.term.styleAt(3, 17), Style::Selection);
    EXPECT_EQ(w.term.styleAt(3, 19), Style::FieldFocus);
}

TEST(Screen, MouseClickFocusesPressesAndPicks) {
    SmallWindow w;
    int done = 0;
    w.cmdDone.onClick = [&] { ++done; };
    w.term.click(8, 20);  // Done
    w.term.click(7, 30);  // the Yes option
    // Column 17 is one cell past the start of the text, which gives selStart 1. The later click on
    // the disabled button must not take the focus away again.
    w.term.click(3, 17);  // into the name box, after "S"
    w.term.click(8, 7);   // the disabled Next: nothing
    runScript(w.app, w.term);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(w.optYes.value());
    EXPECT_EQ(w.app.focusedControl(), &w.txtName);
    EXPECT_EQ(w.txtName.selStart(), 1);
}

TEST(Screen, ClickRaisesAModelessWindowButAModalWindowKeepsTheInput) {
    SmallWindow w;
    Window other(w.app);
    other.caption = "Other";
    other.rect = {12, 2, 6, 30};
    TextBox box;
    box.rect = {0, 0, 1, 10};
    other.add(box);
    other.show();
    EXPECT_EQ(w.app.activeWindow(), &other);
    w.term.click(2, 5);
    runScript(w.app, w.term);
    EXPECT_EQ(w.app.activeWindow(), &w.win);
    // The refused click must not raise the other window behind the modal one either, so the sheet
    // is still active once the modal window has closed.
    testing::ModalWithOk modal(w.app, {5, 45, 5, 20});
    w.term.click(13, 5);  // on the other window: refused with a beep
    script(w.term, "<Esc>");
    modal.window.showModal();
    EXPECT_EQ(w.term.beeps(), 1);
    EXPECT_EQ(w.app.activeWindow(), &w.win);
}

TEST(Screen, ClickOnAnotherWindowFocusesTheClickedControlOnly) {
    testing::Harness h;
    h.win.show();
    h.term.press(key::Tab);  // the window remembers "second"
    Window other(h.app);
    other.rect = {14, 2, 6, 30};
    TextBox box;
    box.name = "box";
    box.rect = {0, 0, 1, 10};
    other.add(box);
    box.onGotFocus = [&] { h.log.push_back("got box"); };
    box.onLostFocus = [&] { h.log.push_back("lost box"); };
    // Shown only after Tab has been handled, so that Tab moves the focus in the first window and
    // not in this one. Clearing the log leaves just the entries caused by the click.
    h.term.then([&] {
        other.show();
        h.log.clear();
    });
    h.term.click(4, 15);  // inside "first"
    h.run();
    EXPECT_EQ(h.app.activeWindow(), &h.win);
    EXPECT_EQ(h.focused(), "first");
    // No entry for "second" may appear: coming back to the window must not first restore its
    // remembered control and then move on to the clicked one.
    EXPECT_EQ(h.log, (std::vector<std::string>{"lost box", "got first"}));
}

TEST(Screen, LabelsWrapAtWordsAndKeepRunsOfBlanks) {
    // Blanks at a break are swallowed however many there are, while blanks at the start of a text
    // line or between words on one line stay. CR LF and a lone CR each end one line, and an empty
    // line is kept. A word longer than the width is cut, so 12 letters at width 5 give 5, 5 and 2.
    EXPECT_EQ(draw::wrapLines("Hole #1 or Total \\/", 11), (std::vector<std::string>{"Hole #1 or", "Total \\/"}));
    EXPECT_EQ(draw::wrapLines("Select Hidden Holes        (1 to 16)", 21),
              (std::vector<std::string>{"Select Hidden Holes", "(1 to 16)"}));
    EXPECT_EQ(draw::wrapLines(" Enter up to 3 different holes  in the boxes.", 15),
              (std::vector<std::string>{" Enter up to 3", "different holes", "in the boxes."}));
    EXPECT_EQ(draw::wrapLines("a  b\r\n\r\n   c\rd", 10), (std::vector<std::string>{"a  b", "", "   c", "d"}));
    EXPECT_EQ(draw::wrapLines("abcdefghijkl", 5), (std::vector<std::string>{"abcde", "fghij", "kl"}));
}

TEST(Screen, CellBufferRowsAndText) {
    CellBuffer b;
    b.put(0, 78, U"abc", Style::Normal);  // clipped at the edge
    b.put(1, 0, U"é ", Style::Field);
    EXPECT_EQ(b.row(0).size(), 80u);
    EXPECT_EQ(b.row(0).substr(78), "ab");
    // The count is in bytes: 80 for the first row, one for the line break and two for the é make
    // 83.
    EXPECT_EQ(b.text().substr(0, 83), std::string(78, ' ') + "ab\né");
    CellBuffer other = b;
    EXPECT_EQ(other, b);
    // The character stays the same here, so a difference in style alone makes two buffers unequal.
    other.at(1, 0).style = Style::Normal;
    EXPECT_NE(other, b);
}

}  // namespace
}  // namespace brambleton::tui
