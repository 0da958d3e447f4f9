#include <gtest/gtest.h>

#include "harness.h"

namespace brambleton::tui {
namespace {

using testing::Harness;

TEST(Focus, FirstShowFocusesFirstControlAndTabWalksTheOrder) {
    Harness h;
    h.term.press(key::Tab);
    h.term.press(key::Tab);
    h.term.press(key::Tab, true);
    h.run();
    EXPECT_EQ(h.focused(), "second");
    EXPECT_EQ(h.log, (std::vector<std::string>{"got first", "lost first", "got second", "lost second",
                                               "got ok", "lost ok", "got second"}));
}

TEST(Focus, TabSkipsHiddenAndDisabledControls) {
    Harness h;
    h.second.visible = false;
    h.ok.enabled = false;
    h.term.press(key::Tab);
    h.run();
    EXPECT_EQ(h.focused(), "cancel");
}

}  // namespace
}  // namespace brambleton::tui
