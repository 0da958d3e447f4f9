// The report kinds table walked row by row through everything that lists the
// kinds: the Reports menu on the in-memory screen (an item for each described
// flight and All Golfers, each running its report), the usage texts, the
// manual page and the README, the CSV read back, and the leaderboard's
// section or its deliberate absence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../core/core_test_support.h"
#include "../forms/forms_fixture.h"
#include "../render/csv_read_back.h"
#include "app/command_line.h"
#include "app/print_command.h"
#include "app/report_command.h"
#include "forms/frmgolf.h"
#include "render/csv_report.h"
#include "reports/kinds.h"
#include "serve/snapshot.h"

namespace brambleton {
namespace {

// The letter after "&" in a caption, as typed.
char accessLetter(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    return amp == std::string_view::npos ? '\0' : static_cast<char>(std::tolower(caption.at(amp + 1)));
}

// The keys after Alt+R that open a kind's flight items.
std::string menuKeys(const reports::KindRow& row) {
    std::string keys;
    for (const reports::ReportSubmenu& submenu : reports::ReportSubmenus) {
        if (submenu.menu == row.menu.parent) keys += accessLetter(submenu.place.caption);
    }
    keys += accessLetter(row.menu.caption);
    return keys;
}

bool namesAsWord(const std::string& text, std::string_view name) {
    return std::regex_search(text, std::regex("(^|[ ,(])" + std::string(name) + "([ ,)\\n]|$)"));
}

// The names the manual page's `report` paragraph lists as KIND, in its order.
std::vector<std::string> manualPageKinds() {
    std::ifstream page(std::filesystem::path(BRAMBLETON_FIXTURES) / ".." / ".." / "man" / "brambleton.1");
    EXPECT_TRUE(page) << "man/brambleton.1 not found";
    std::vector<std::string> kinds;
    std::string line;
    bool inReport = false;
    bool inList = false;
    static const std::regex item(R"(^\.BR? ([a-z\\-]+)( .*)?$)");
    while (std::getline(page, line)) {
        if (line.rfind(".BI \"report \"", 0) == 0) inReport = true;
        if (!inReport) continue;
        if (!inList) {
            inList = line == "is one of";
            continue;
        }
        std::smatch m;
        if (std::regex_match(line, m, item)) {
            kinds.push_back(std::regex_replace(m[1].str(), std::regex(R"(\\-)"), "-"));
        } else if (line != "and") {
            break;
        }
    }
    return kinds;
}

class KindsTable : public forms::testing::FormsTest {
protected:
    core::test::TempDir dir;

    // A tournament every kind accepts: the fixture's two flights, teams and
    // skins players, par entered and no Callaway golfer.
    void SetUp() override {
        const std::filesystem::path copy = dir / "reports_golden.GLF";
        std::filesystem::copy_file(std::string(BRAMBLETON_FIXTURES) + "/reports_golden.GLF", copy);
        term.press(tui::key::Enter);  // closes the start-up tips
        forms.startUp(copy.string());
        ASSERT_EQ(T.GolferCount, 8);
        forms.frmGolferLIst.hide();
        T.GolferHdcp[2] = 12;
        T.Par = {4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
        // Two to a group, so that every flight has its cart signs.
        for (std::size_t g = 1; g <= 8; ++g) T.GolferGroup.at(g) = static_cast<std::int16_t>((g + 1) / 2);
    }

    // The selections the menus show: the described flights, then all golfers.
    [[nodiscard]] std::vector<reports::Selection> shownSelections() const {
        std::vector<reports::Selection> shown;
        const reports::BoxValues boxes = forms.boxValues();
        for (int f = 0; f < core::FlightCount; ++f) {
            if (!boxes.flightDesc.at(static_cast<std::size_t>(f)).empty())
                shown.push_back(reports::Selection::flight(f));
        }
        shown.push_back(reports::AllGolfers);
        return shown;
    }
};

// Reports > (submenu) > kind: the flight items on the screen, and each,
// chosen by keys, opens the report window with that report.
TEST_F(KindsTable, EveryKindHasAMenuItemPerFlightAndAllGolfers) {
    const std::vector<reports::Selection> shown = shownSelections();
    ASSERT_EQ(shown.size(), 3U);  // Men, Ladies, All Golfers
    const reports::BoxValues boxes = forms.boxValues();
    int reportsShown = 0;
    for (const reports::KindRow& row : reports::Kinds) {
        for (std::size_t item = 0; item < shown.size(); ++item) {
            term.alt('r');
            term.type(menuKeys(row));
            term.then([&] {
                SCOPED_TRACE(row.name);
                const std::string screen = term.text();
                for (const reports::Selection selection : shown) {
                    const std::string caption =
                        selection.isAllGolfers() ? " >> All Golfers"
                                                 : forms::flightItemCaption(selection.flightIndex(),
                                                                            boxes.flightDesc.at(selection.itemIndex()));
                    EXPECT_NE(screen.find("│ " + caption), std::string::npos) << caption << "\n" << screen;
                }
            });
            for (std::size_t down = 0; down < item; ++down) term.press(tui::key::Down);
            term.press(tui::key::Enter);
            term.then([&, item] {
                SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item));
                const reports::Outcome want = reports::build(row.kind, T, boxes, shown[item]);
                ASSERT_FALSE(want.refused()) << want.refusal;
                EXPECT_TRUE(forms.frmStanding.isVisible());
                EXPECT_EQ(forms.frmStanding.caption, reports::reportTitle(row.kind, boxes, shown[item]));
                EXPECT_EQ(forms.frmStanding.caption, want.report->title);
                EXPECT_EQ(forms.frmStanding.txtGrossScore.text(), want.report->text);
                forms.frmStanding.hide();
                ++reportsShown;
            });
        }
    }
    term.end();
    run();
    EXPECT_EQ(reportsShown, static_cast<int>(reports::KindCount * shown.size()));
}

// The usage texts of --help, `report` and `print` name every kind, in the
// rows' order; the manual page lists exactly the table's kinds, in that
// order, and the README names each.
TEST_F(KindsTable, TheUsageTextsAndTheManualPageNameEveryKindInRowOrder) {
    std::ostringstream out;
    std::ostringstream reportErr;
    std::ostringstream printErr;
    ASSERT_EQ(app::runReportCommand({}, out, reportErr), app::UsageStatus);
    ASSERT_EQ(app::runPrintCommand({}, printErr, nullptr), app::UsageStatus);
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"--help", app::helpText()}, {"report", reportErr.str()}, {"print", printErr.str()}};
    for (const auto& [which, text] : texts) {
        std::size_t previous = 0;
        for (const reports::KindRow& row : reports::Kinds) {
            EXPECT_TRUE(namesAsWord(text, row.name)) << which << " does not name " << row.name << ":\n" << text;
            const std::size_t at = text.find(" " + std::string(row.name), previous);
            EXPECT_NE(at, std::string::npos) << which << ": " << row.name << " out of row order";
            if (at != std::string::npos) previous = at + 1;
        }
    }
    std::vector<std::string> names;
    for (const reports::KindRow& row : reports::Kinds) names.emplace_back(row.name);
    EXPECT_EQ(manualPageKinds(), names);
    // The README's command-line section names each kind as code.
    std::ifstream readmeFile(std::filesystem::path(BRAMBLETON_FIXTURES) / ".." / ".." / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(readmeFile)), std::istreambuf_iterator<char>());
    for (const std::string& name : names) EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
}

// Every kind's CSV, for each flight and all golfers, reads back as its table.
TEST_F(KindsTable, EveryKindsCsvReadsBackAsItsTable) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    std::ofstream(dir / "read.py") << render::testing::CsvReader;
    const reports::BoxValues boxes = forms.boxValues();
    for (const reports::KindRow& row : reports::Kinds) {
        for (const reports::Selection selection : shownSelections()) {
            SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(selection.itemIndex()));
            const reports::Outcome outcome = reports::build(row.kind, T, boxes, selection);
            ASSERT_FALSE(outcome.refused()) << outcome.refusal;
            ASSERT_FALSE(outcome.report->table.rows.empty());
            const auto file = dir / "report.csv";
            std::ofstream(file, std::ios::binary) << render::tableCsv(outcome.report->table);
            EXPECT_EQ(render::testing::readBack(file, dir / "read.py"),
                      render::testing::expectedRows(outcome.report->table));
        }
    }
}

// The leaderboard shows each kind for the menus' selections, titled as the
// builder titles it, while its rule holds; and leaves it out when it does not.
TEST_F(KindsTable, EveryKindHasItsLeaderboardSectionOrItsDeliberateAbsence) {
    const reports::BoxValues boxes = forms.boxValues();
    core::Tournament noTeams = T;
    noTeams.GolferTeam.fill(0);
    core::Tournament noPar = T;
    noPar.Par.fill(0);
    const auto sectionOf = [&](const core::Tournament& t, reports::Kind kind) {
        std::vector<serve::Standing> section = serve::leaderboardStandings(t, boxes);
        std::erase_if(section, [&](const serve::Standing& standing) { return standing.kind != kind; });
        return section;
    };
    for (const reports::KindRow& row : reports::Kinds) {
        SCOPED_TRACE(row.name);
        const std::vector<serve::Standing> full = sectionOf(T, row.kind);
        const bool never = row.leaderboard.rule == reports::LeaderboardRule::Never;
        if (never) {
            EXPECT_TRUE(full.empty());
            continue;
        }
        ASSERT_EQ(full.size(), shownSelections().size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_EQ(full[i].selection, shownSelections()[i]);
            EXPECT_EQ(full[i].kindName, row.name);
            EXPECT_EQ(full[i].heading, row.leaderboard.heading);
            EXPECT_EQ(full[i].title, reports::build(row.kind, T, boxes, full[i].selection).report->title);
        }
        const bool needsTeams = row.leaderboard.rule == reports::LeaderboardRule::WithTeams;
        const bool needsPar = row.leaderboard.rule == reports::LeaderboardRule::OncePar;
        EXPECT_EQ(sectionOf(noTeams, row.kind).empty(), needsTeams);
        EXPECT_EQ(sectionOf(noPar, row.kind).empty(), needsPar);
    }
}

}  // namespace
}  // namespace brambleton
