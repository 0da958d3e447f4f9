/*
 * Checks how the focus moves between controls and windows, which control or button a key reaches,
 * and how modal windows nest. Keys are queued on an in-memory terminal, then run() shows the
 * harness window if it is hidden and plays them. Handlers write to a log, and the tests compare
 * that log or the control that ends up with the focus. A modal window reads the same queue from
 * inside showModal(), so its keys and callbacks must be queued before that call.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace brambleton::tui {
namespace {

using testing::Harness;

TEST(Focus, FirstShowFocusesFirstControlAndTabWalksTheOrder) {
    Harness h;
    h.term.press(key::Tab);
    h.term.press(key::Tab);
    // The true means Shift. The walk goes from first to second, on to ok and back to second.
    h.term.press(key::Tab, true);
    h.run();
    EXPECT_EQ(h.focused(), "second");
    // The first entry comes from showing the window. In each move after it, the old control loses
    // the focus before the new one gets it.
    EXPECT_EQ(h.log, (std::vector<std::string>{"got first", "lost first", "got second", "lost second", "got ok",
                                               "lost ok", "got second"}));
}

TEST(Focus, TabSkipsHiddenAndDisabledControls) {
    Harness h;
    h.second.visible = false;
    h.ok.enabled = false;
    // One Tab from first passes over the hidden second and the disabled ok, and so lands on
    // cancel.
    h.term.press(key::Tab);
    h.run();
    EXPECT_EQ(h.focused(), "cancel");
}

}  // namespace
}  // namespace brambleton::tui

namespace brambleton::tui {
namespace {

using testing::Harness;
using testing::script;

struct RouteCase {
    const char* keys;
    bool withDefault;
    bool withCancel;
    std::vector<std::string> log;  // clicks after the first GotFocus
    const char* focus;
};

class KeyRoles : public ::testing::TestWithParam<RouteCase> {};

TEST_P(KeyRoles, EnterEscAndAccessKeysReachTheRightButton) {
    const RouteCase& c = GetParam();
    Harness h;
    if (c.withDefault) h.win.defaultButton = &h.ok;
    if (c.withCancel) h.win.cancelButton = &h.cancel;
    // The harness logs focus changes. Without these handlers the log holds just the clicks and key
    // presses that the table lists.
    for (Control* ctl : std::vector<Control*>{&h.first, &h.second, &h.ok, &h.cancel}) {
        ctl->onGotFocus = nullptr;
        ctl->onLostFocus = nullptr;
    }
    // Enter is 13 and Esc is 27. A press shows up here only when no default or cancel button took
    // the key first.
    h.first.onKeyPress = [&](int& a) {
        if (a == key::Enter || a == key::Escape) h.log.push_back("press " + std::to_string(a));
    };
    script(h.term, c.keys);
    h.run();
    EXPECT_EQ(h.log, c.log) << c.keys;
    EXPECT_EQ(h.focused(), c.focus) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyRoles,
    ::testing::Values(
        RouteCase{"<Enter>", true, true, {"click ok"}, "first"},  // default button, focus stays
        RouteCase{"<Esc>", true, true, {"click cancel"}, "first"},
        RouteCase{"<Enter><Esc>", false, false, {"press 13", "press 27"}, "first"},   // no roles: the box gets them
        RouteCase{"<Tab><Tab><Tab><Enter>", true, true, {"click cancel"}, "cancel"},  // a focused button takes Enter
        RouteCase{"<Tab><Tab><Space>", true, true, {"click ok"}, "ok"},
        RouteCase{"<A-c>", true, true, {"click cancel"}, "cancel"},  // Alt + letter moves and presses
        RouteCase{"<A-O>", false, false, {"click ok"}, "ok"}));

TEST(Focus, EventsArriveInTheDesktopOrder) {
    Harness h;
    std::vector<std::string> events;
    h.first.onKeyDown = [&](int& code, int shift) {
        events.push_back("down " + std::to_string(code) + "/" + std::to_string(shift));
    };
    h.first.onKeyPress = [&](int& a) { events.push_back("press " + std::to_string(a)); };
    h.first.onKeyUp = [&](int code, int) { events.push_back("up " + std::to_string(code)); };
    script(h.term, "a(<Left>");
    h.run();
    // Down and up carry the code of the key, press the character: a is key 65 but character 97.
    // <Left> makes no character, so it has no press between its down and up.
    EXPECT_EQ(events, (std::vector<std::string>{"down 65/0", "press 97", "up 65", "down 57/1", "press 40",
                                                "up 57",  // '(' is Shift+9, not Down
                                                "down 37/0", "up 37"}));
    EXPECT_EQ(h.first.text(), "a(");
    EXPECT_EQ(h.first.selStart(), 1);
}

TEST(Focus, ConsumedKeysAndDiscardedCharactersSkipTheOwnAction) {
    Harness h;
    // A code set to 0 consumes the key: the box does not act on Left, and the caret stays at 2,
    // behind both letters.
    h.first.onKeyDown = [](int& code, int) {
        if (code == key::Left) code = 0;
    };
    // A character set to 0 is dropped and any other value takes its place, so the typed axu ends
    // up as aU.
    h.first.onKeyPress = [](int& a) {
        if (a == 'x') a = 0;
        if (a == 'u') a = 'U';
    };
    script(h.term, "axu<Left>");
    h.run();
    EXPECT_EQ(h.first.text(), "aU");
    EXPECT_EQ(h.first.selStart(), 2);
}

TEST(Focus, KeyUpGoesToTheControlThatHasTheFocusByThen) {
    Harness h;
    std::vector<std::string> events;
    h.first.onKeyPress = [&](int& a) {
        if (a == key::Enter) {
            a = 0;
            // The focus moves between the press and the release of the same key, so the release
            // goes to second and first sees no key up.
            h.second.setFocus();
        }
    };
    h.first.onKeyUp = [&](int code, int) { events.push_back("first up " + std::to_string(code)); };
    h.second.onKeyUp = [&](int code, int) { events.push_back("second up " + std::to_string(code)); };
    // A default button would take the Enter, and the handler of first would not see it.
    h.win.defaultButton = nullptr;
    script(h.term, "<Enter>");
    h.run();
    EXPECT_EQ(events, (std::vector<std::string>{"second up 13"}));
    EXPECT_EQ(h.focused(), "second");
}

TEST(Focus, LostFocusCanKeepTheFocus) {
    Harness h;
    h.first.onLostFocus = [&] {
        h.log.push_back("lost first");
        if (h.first.text().empty()) {
            h.app.beep();
            // Taking the focus back inside the handler undoes the move that Tab began.
            h.first.setFocus();
        }
    };
    script(h.term, "<Tab>");
    h.run();
    EXPECT_EQ(h.focused(), "first");
    EXPECT_EQ(h.term.beeps(), 1);
    EXPECT_EQ(h.log, (std::vector<std::string>{"got first", "lost first"}));  // second got no GotFocus
    // With an x in the box the handler lets the focus go, so Alt+C can move to cancel and click
    // it.
    script(h.term, "x<A-c>");
    h.run();
    EXPECT_EQ(h.focused(), "cancel");
    EXPECT_EQ(h.log.back(), "click cancel");
}

TEST(Focus, LostFocusCanSendTheFocusElsewhere) {
    Harness h;
    // The target set here wins over the one Tab was heading for, so second does not appear in the
    // log. This handler replaces the logging one, which is why no loss is logged either.
    h.first.onLostFocus = [&] { h.cancel.setFocus(); };
    script(h.term, "<Tab>");
    h.run();
    EXPECT_EQ(h.focused(), "cancel");
    EXPECT_EQ(h.log, (std::vector<std::string>{"got first", "got cancel"}));
}

TEST(Focus, WindowRemembersItsFocusAcrossHideAndShow) {
    Harness h;
    Window other(h.app);
    other.rect = {5, 5, 5, 30};
    TextBox box;
    box.rect = {0, 0, 1, 10};
    other.add(box);
    script(h.term, "<Tab>");
    h.run();
    other.show();
    EXPECT_EQ(h.app.focusedControl(), &box);
    other.hide();
    // Hiding the other window makes the first one active again, with the focus where Tab had left
    // it.
    EXPECT_EQ(h.focused(), "second");
    h.win.hide();
    h.win.show();
    EXPECT_EQ(h.focused(), "second");
}

TEST(Focus, SetFocusOnAHiddenWindowIsRememberedForTheShow) {
    Harness h;
    h.second.setFocus();
    h.win.show();
    EXPECT_EQ(h.focused(), "second");
    // The show goes straight to the remembered control; first does not get the focus on the way.
    EXPECT_EQ(h.log, (std::vector<std::string>{"got second"}));
}

TEST(Focus, OptionGroupArrowsSelectAndTabEntersAtTheSelectedOption) {
    MemoryTerminal term;
    App app(term);
    Window w(app);
    w.rect = {0, 0, 12, 40};
    TextBox before;
    before.rect = {0, 0, 1, 10};
    Frame frame;
    frame.rect = {2, 0, 5, 20};
    std::array<OptionButton, 3> opts;
    const char* captions[] = {"&Yes", "&No", "&Maybe"};
    w.add(before);
    w.add(frame);
    for (std::size_t i = 0; i < opts.size(); ++i) {
        opts[i].caption = captions[i];
        opts[i].rect = {static_cast<int>(i), 0, 1, 12};
        // Giving the frame as the parent makes the three buttons one group, with rows counted from
        // inside the frame's border.
        w.add(opts[i], frame);
    }
    CommandButton after;
    after.caption = "Go";
    after.rect = {8, 0, 1, 6};
    w.add(after);
    int clicks = 0;
    opts[2].onClick = [&] { ++clicks; };
    // The middle option is selected before the Tab, which shows that Tab enters the group there
    // and not at its first button.
    opts[1].setValue(true);
    w.show();
    script(term, "<Tab>");
    runScript(app, term);
    EXPECT_EQ(app.focusedControl(), &opts[1]);
    // An arrow does three things at once: it moves the focus, selects the new option while
    // clearing the old one, and raises its click.
    script(term, "<Down>");
    runScript(app, term);
    EXPECT_EQ(app.focusedControl(), &opts[2]);
    EXPECT_TRUE(opts[2].value());
    EXPECT_FALSE(opts[1].value());
    EXPECT_EQ(clicks, 1);
    script(term, "<Down>");  // wraps to the first
    runScript(app, term);
    EXPECT_TRUE(opts[0].value());
    script(term, "<Tab>");  // leaves the group
    runScript(app, term);
    EXPECT_EQ(app.focusedControl(), &after);
    script(term, "<A-n>");
    runScript(app, term);
    EXPECT_EQ(app.focusedControl(), &opts[1]);
    EXPECT_TRUE(opts[1].value());
    // The window's border puts the frame at row 3, and the frame's own border puts its row 0 at 4,
    // so option 1 is at row 5. Column 1 is the left edge of the frame.
    EXPECT_EQ(testing::cells(term, 5, 1, 7), "│(•) No");
}

TEST(Focus, LabelAccessKeyMovesToTheNextControl) {
    Harness h;
    Label label;
    label.caption = "&Name:";
    label.rect = {4, 25, 1, 8};
    // The label must be added just before its box, because its access key moves to the control
    // that comes next.
    h.win.add(label);
    TextBox box;
    box.name = "box";
    box.rect = {4, 33, 1, 5};
    h.win.add(box);
    script(h.term, "<A-n>");
    h.run();
    EXPECT_EQ(h.focused(), "box");
}

TEST(Modal, ModalInsideModalRestoresEachPreviousWindowAndFocus) {
    Harness h;
    Window outer(h.app);
    outer.rect = {4, 4, 8, 30};
    CommandButton openInner;
    openInner.caption = "&Inner";
    openInner.rect = {0, 0, 1, 10};
    CommandButton closeOuter;
    closeOuter.caption = "Close";
    closeOuter.rect = {1, 0, 1, 10};
    outer.add(openInner);
    outer.add(closeOuter);
    // This lets the second Esc of the script close outer, as the first one closes inner through
    // its own OK button.
    outer.cancelButton = &closeOuter;
    closeOuter.onClick = [&] { outer.hide(); };
    testing::ModalWithOk modalInner(h.app, {6, 6, 5, 20});
    Window& inner = modalInner.window;
    std::vector<std::string> seen;
    openInner.onClick = [&] {
        // showModal() returns only once inner is closed, so the next line sees which window became
        // active after it.
        inner.showModal();
        seen.push_back("inner closed, active " + std::string(h.app.activeWindow() == &outer ? "outer" : "?"));
    };
    h.ok.onClick = [&] {
        outer.showModal();
        seen.push_back("outer closed");
    };
    h.term.then([&] { seen.push_back("outer open"); });
    script(h.term, "<A-i>");
    h.term.then([&] { EXPECT_EQ(h.app.activeWindow(), &inner); });
    script(h.term, "<Esc><Esc>");
    // This Tab and the no-op key below come after the Esc that closes outer, so no loop reads
    // them. They are the two events still pending at the end, and the focus stays on second.
    script(h.term, "<Tab>");
    h.win.show();
    // Any control but the first will do: coming back to second shows that the focus was restored
    // and not set anew.
    h.second.setFocus();
    h.term.push(KeyEvent{});  // no-op key: lets the then() callbacks run in order
    h.ok.click();             // opens the outer modal and runs the script inside it
    EXPECT_EQ(seen, (std::vector<std::string>{"outer open", "inner closed, active outer", "outer closed"}));
    EXPECT_EQ(h.app.activeWindow(), &h.win);
    EXPECT_EQ(h.focused(), "second");
    EXPECT_EQ(h.term.pending(), 2u);
}

TEST(Modal, ARunOutOfScriptFailsLoudlyInsteadOfHanging) {
    Harness h;
    Window dialog(h.app);
    dialog.rect = {5, 5, 5, 20};
    h.win.show();
    script(h.term, "abc");
    // The dialog has no control that could close it. Its loop uses up abc and then throws when it
    // asks for another key.
    EXPECT_THROW(dialog.showModal(), ScriptExhausted);
}

TEST(Modal, EndOfInputEndsTheModalLoopAndTheApp) {
    Harness h;
    Window dialog(h.app);
    dialog.rect = {5, 5, 5, 20};
    h.win.show();
    // With the input marked as ended, the modal loop returns and the application quits. Without
    // this line the empty script would throw, as in the test above.
    h.term.end();
    dialog.showModal();
    EXPECT_TRUE(h.app.quitting());
    EXPECT_FALSE(h.app.step());
}

}  // namespace
}  // namespace brambleton::tui

namespace brambleton::tui {
namespace {

TEST(Modal, SetFocusBehindAModalWindowOnlyRemembersTheControl) {
    testing::Harness h;
    h.win.show();
    testing::ModalWithOk withOk(h.app, {5, 5, 5, 20});
    Window& modal = withOk.window;
    // Runs inside the modal loop, before the Esc queued below closes the window.
    h.term.then([&] {
        h.second.setFocus();
        EXPECT_EQ(h.app.activeWindow(), &modal);
    });
    h.term.press(key::Escape);
    modal.showModal();
    // The control chosen behind the modal window gets the focus once that window is closed.
    EXPECT_EQ(h.focused(), "second");
}

}  // namespace
}  // namespace brambleton::tui
