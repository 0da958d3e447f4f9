// The terminal window's title follows the open tournament and its unsaved
// changes, and is sent only when it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "forms/terminal_title.h"
#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

namespace fs = std::filesystem;
using core::test::fixture;
using core::test::TempDir;
using testing::FormsTest;

TEST(TerminalTitle, NamesTheFileAndMarksUnsavedChanges) {
    struct Case {
        const char* fileName;
        bool changed;
        const char* title;
    };
    const Case cases[] = {
        {"Untitled", false, "Brambleton - Untitled"},
        {"Untitled", true, "Brambleton - Untitled *"},
        {"", false, "Brambleton - Untitled"},
        {"SPRING.GLF", false, "Brambleton - SPRING.GLF"},
        {"Spring.glf", true, "Brambleton - Spring.glf *"},
    };
    for (const Case& c : cases) {
        core::RunningState S;
        S.FileName = c.fileName;
        S.DataChanged = c.changed;
        EXPECT_EQ(terminalTitle(S), c.title);
    }
}

class TerminalTitleTest : public FormsTest {};

TEST_F(TerminalTitleTest, FollowsTheRunAndIsSentOnlyWhenItChanges) {
    TempDir dir;
    const fs::path file = dir / "SPRING.GLF";
    fs::copy_file(fixture("two_golfers.GLF"), file);
    term.press(tui::key::Enter);  // closes the start-up tips
    forms.startUp(file.string());
    app.render();
    EXPECT_EQ(term.titles(), (std::vector<std::string>{"Brambleton - Untitled", "Brambleton - SPRING.GLF"}));

    S.DataChanged = true;
    app.render();
    app.render();
    EXPECT_EQ(term.titles().size(), 3u);
    EXPECT_EQ(term.titles().back(), "Brambleton - SPRING.GLF *");

    // Deleting a golfer from the list marks the tournament changed; the title
    // already says so and is not sent again.
    term.alt('d');
    term.press(tui::key::Enter);
    run();
    EXPECT_TRUE(S.DataChanged);
    EXPECT_EQ(term.titles().size(), 3u);
}

}  // namespace
}  // namespace brambleton::forms
