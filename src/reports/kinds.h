#pragma once
// Every kind of report, one row each: its name, its builder, its titles, its
// place in the Reports menu, on the leaderboard and in the usage texts, and
// what the report commands do specially for it. Everything that lists the
// kinds goes through this table; a new kind is its builder file and one row
// here (its enumerator and builder declaration beside the row).

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"
#include "reports/reports.h"

namespace brambleton::reports {

// In the order of the table's rows, which is the usage texts' order.
enum class Kind {
    LowGross,
    LowNet,
    TeamLowGross,
    TeamLowNet,
    BestBall,
    SkinsFixedPot,
    SkinsCarryover,
    Stableford,
    NetSkinsFixedPot,
    NetSkinsCarryover,
    Handicaps,
    TeamBestNGross,
    TeamBestNNet,
    TeamHandicaps,
    Scorecards,
    StartSheet,
    AlphaList,
    CartSigns,
};

// The builders: each a plain function of the tournament, of the few values the
// interactive program reads from window boxes, and of the golfers it covers.
Outcome buildLowGross(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildLowNet(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildTeamLowGross(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildTeamLowNet(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildBestBall(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// Points against par with the strokes of each golfer's handicap, ranked high to low.
Outcome buildStableford(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// The two skins games on each hole's net score.
Outcome buildNetSkinsFixedPot(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildNetSkinsCarryover(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// Each golfer's Index, Course Handicap and the Playing Handicap of every net family.
Outcome buildHandicaps(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// Teams by the sum of their N lowest scores on each hole, N set per hole.
Outcome buildTeamBestNGross(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildTeamBestNNet(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// Each team's scramble, foursomes and Chapman handicap, from its members' handicaps.
Outcome buildTeamHandicaps(const core::Tournament& t, const BoxValues& boxes, Selection selection);
// Before the round: one scorecard per group with the strokes marked, the
// starting sheet, every golfer by name, and one sign per cart.
Outcome buildScorecards(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildStartSheet(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildAlphaList(const core::Tournament& t, const BoxValues& boxes, Selection selection);
Outcome buildCartSigns(const core::Tournament& t, const BoxValues& boxes, Selection selection);

using Builder = Outcome (*)(const core::Tournament&, const BoxValues&, Selection);

// The menus a report kind's item sits in: the Reports menu itself or one of
// its submenus (ReportSubmenus).
enum class ReportMenu { Reports, Skins, Teams };

// An item in a report menu: the menu it is in, its caption with the access
// letter after "&", its place among that menu's items (1 first), and the name
// of the menu item.
struct MenuPlace {
    ReportMenu parent;
    std::string_view caption;
    int position;
    std::string_view itemName;
};

// The submenus of the Reports menu, each an item of the Reports menu itself.
struct ReportSubmenu {
    ReportMenu menu;
    MenuPlace place;
};
inline constexpr std::array<ReportSubmenu, 2> ReportSubmenus{{
    {ReportMenu::Skins, {ReportMenu::Reports, "&Skins...", 3, "mnuReportsSkins"}},
    {ReportMenu::Teams, {ReportMenu::Reports, "&Teams...", 4, "mnuReportsTeams"}},
}};

// When a kind has its section on the leaderboard.
enum class LeaderboardRule { Always, OncePar, WithTeams, Never };

struct LeaderboardPlace {
    std::string_view heading;  // the section heading on the page
    int position;              // the section's place on the page and in the JSON (1 first)
    LeaderboardRule rule;
};

// When the report commands put the status line back after "**Working**".
enum class StatusBack {
    OnceShown,          // once the report window shows the report
    BeforeReportWindow  // as soon as the ranking is done, before the text reaches the report window
};

struct KindRow {
    Kind kind;
    std::string_view name;  // on the command line and in the leaderboard's JSON
    Builder build;
    // The title for a flight is its description followed by flightTitle; for
    // all golfers it is allGolfersTitle.
    std::string_view flightTitle;
    std::string_view allGolfersTitle;
    MenuPlace menu;
    LeaderboardPlace leaderboard;
    StatusBack statusBack;
    // Refused before any work when a course hole handicap is missing: the
    // report commands leave the status line as it is then.
    bool holeHandicapsFirst;
};

inline constexpr std::array<KindRow, 18> Kinds{{
    {.kind = Kind::LowGross,
     .name = "low-gross",
     .build = buildLowGross,
     .flightTitle = " Low Gross",
     .allGolfersTitle = " Low Gross",
     .menu =
         {.parent = ReportMenu::Reports, .caption = "Low &Gross...", .position = 2, .itemName = "mnuReportsLowGross"},
     .leaderboard = {.heading = "Low Gross", .position = 2, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::LowNet,
     .name = "low-net",
     .build = buildLowNet,
     .flightTitle = " Low Net",
     .allGolfersTitle = " Low Net",
     .menu = {.parent = ReportMenu::Reports, .caption = "Low &Net...", .position = 1, .itemName = "mnuReportsLowNet"},
     .leaderboard = {.heading = "Low Net", .position = 1, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::TeamLowGross,
     .name = "team-low-gross",
     .build = buildTeamLowGross,
     .flightTitle = " - Team Low Gross",
     .allGolfersTitle = " Team Low Gross",
     .menu =
         {.parent = ReportMenu::Teams, .caption = "Low &Gross", .position = 1, .itemName = "mnuReportsTeamsLowGross"},
     .leaderboard = {.heading = "Team Low Gross", .position = 4, .rule = LeaderboardRule::WithTeams},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::TeamLowNet,
     .name = "team-low-net",
     .build = buildTeamLowNet,
     .flightTitle = " - Team Low Net",
     .allGolfersTitle = " Team Low Net",
     .menu = {.parent = ReportMenu::Teams, .caption = "Low &Net", .position = 2, .itemName = "mnuReportsTeamsLowNet"},
     .leaderboard = {.heading = "Team Low Net", .position = 5, .rule = LeaderboardRule::WithTeams},
     .statusBack = StatusBack::BeforeReportWindow,
     .holeHandicapsFirst = false},
    {.kind = Kind::BestBall,
     .name = "best-ball",
     .build = buildBestBall,
     .flightTitle = " - Best Ball",
     .allGolfersTitle = " Best Ball",
     .menu =
         {.parent = ReportMenu::Teams, .caption = "&Best Ball", .position = 3, .itemName = "mnuReportsTeamsBestBall"},
     .leaderboard = {.heading = "Team Best Ball", .position = 6, .rule = LeaderboardRule::WithTeams},
     .statusBack = StatusBack::BeforeReportWindow,
     .holeHandicapsFirst = true},
    {.kind = Kind::SkinsFixedPot,
     .name = "skins-fixed",
     .build = buildSkinsFixedPot,
     .flightTitle = " - Fixed Pot Skins",
     .allGolfersTitle = "Fixed Pot Skins",
     .menu = {.parent = ReportMenu::Skins,
              .caption = "&Fixed Pot...",
              .position = 1,
              .itemName = "mnuReportsSkinsFixedPot"},
     .leaderboard = {.heading = "Skins - Fixed Pot", .position = 9, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::SkinsCarryover,
     .name = "skins-carryover",
     .build = buildSkinsCarryover,
     .flightTitle = " - Carryover Skins",
     .allGolfersTitle = "Carryover Skins",
     .menu = {.parent = ReportMenu::Skins,
              .caption = "&Carryover...",
              .position = 2,
              .itemName = "mnuReportsSkinsCarryover"},
     .leaderboard = {.heading = "Skins - Carryover", .position = 10, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::Stableford,
     .name = "stableford",
     .build = buildStableford,
     .flightTitle = " Stableford",
     .allGolfersTitle = " Stableford",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "Sta&bleford...",
              .position = 5,
              .itemName = "mnuReportsStableford"},
     .leaderboard = {.heading = "Stableford", .position = 3, .rule = LeaderboardRule::OncePar},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::NetSkinsFixedPot,
     .name = "net-skins-fixed",
     .build = buildNetSkinsFixedPot,
     .flightTitle = " - Net Fixed Pot Skins",
     .allGolfersTitle = "Net Fixed Pot Skins",
     .menu = {.parent = ReportMenu::Skins,
              .caption = "&Net - Fixed Pot",
              .position = 3,
              .itemName = "mnuReportsSkinsNetFixedPot"},
     .leaderboard = {.heading = "Skins - Net - Fixed Pot", .position = 11, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::NetSkinsCarryover,
     .name = "net-skins-carryover",
     .build = buildNetSkinsCarryover,
     .flightTitle = " - Net Carryover Skins",
     .allGolfersTitle = "Net Carryover Skins",
     .menu = {.parent = ReportMenu::Skins,
              .caption = "Net - Carry&over",
              .position = 4,
              .itemName = "mnuReportsSkinsNetCarryover"},
     .leaderboard = {.heading = "Skins - Net - Carryover", .position = 12, .rule = LeaderboardRule::Always},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::Handicaps,
     .name = "handicaps",
     .build = buildHandicaps,
     .flightTitle = " - Handicaps",
     .allGolfersTitle = " Handicaps",
     .menu =
         {.parent = ReportMenu::Reports, .caption = "&Handicaps...", .position = 6, .itemName = "mnuReportsHandicaps"},
     .leaderboard = {.heading = "Handicaps", .position = 13, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    {.kind = Kind::TeamBestNGross,
     .name = "team-best-n-gross",
     .build = buildTeamBestNGross,
     .flightTitle = " - Team Best N Gross",
     .allGolfersTitle = " Team Best N Gross",
     .menu = {.parent = ReportMenu::Teams,
              .caption = "Best N Gr&oss",
              .position = 4,
              .itemName = "mnuReportsTeamsBestNGross"},
     .leaderboard = {.heading = "Team Best N Gross", .position = 7, .rule = LeaderboardRule::WithTeams},
     .statusBack = StatusBack::BeforeReportWindow,
     .holeHandicapsFirst = false},
    {.kind = Kind::TeamBestNNet,
     .name = "team-best-n-net",
     .build = buildTeamBestNNet,
     .flightTitle = " - Team Best N Net",
     .allGolfersTitle = " Team Best N Net",
     .menu =
         {.parent = ReportMenu::Teams, .caption = "Best N N&et", .position = 5, .itemName = "mnuReportsTeamsBestNNet"},
     .leaderboard = {.heading = "Team Best N Net", .position = 8, .rule = LeaderboardRule::WithTeams},
     .statusBack = StatusBack::BeforeReportWindow,
     .holeHandicapsFirst = true},
    {.kind = Kind::TeamHandicaps,
     .name = "team-handicaps",
     .build = buildTeamHandicaps,
     .flightTitle = " - Team Handicaps",
     .allGolfersTitle = " Team Handicaps",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "Team Hand&icaps...",
              .position = 7,
              .itemName = "mnuReportsTeamHandicaps"},
     .leaderboard = {.heading = "Team Handicaps", .position = 14, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    // Before the round: no standings, so not on the leaderboard.
    {.kind = Kind::Scorecards,
     .name = "scorecards",
     .build = buildScorecards,
     .flightTitle = " - Scorecards",
     .allGolfersTitle = " Scorecards",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "Score&cards...",
              .position = 8,
              .itemName = "mnuReportsScorecards"},
     .leaderboard = {.heading = "Scorecards", .position = 15, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    // Before the round: no standings, so not on the leaderboard.
    {.kind = Kind::StartSheet,
     .name = "start-sheet",
     .build = buildStartSheet,
     .flightTitle = " - Starting Sheet",
     .allGolfersTitle = " Starting Sheet",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "Sta&rting Sheet...",
              .position = 9,
              .itemName = "mnuReportsStartSheet"},
     .leaderboard = {.heading = "Starting Sheet", .position = 16, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    // Before the round: no standings, so not on the leaderboard.
    {.kind = Kind::AlphaList,
     .name = "alpha-list",
     .build = buildAlphaList,
     .flightTitle = " - Alphabetical List",
     .allGolfersTitle = " Alphabetical List",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "A&lphabetical List...",
              .position = 10,
              .itemName = "mnuReportsAlphaList"},
     .leaderboard = {.heading = "Alphabetical List", .position = 17, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
    // Before the round: no standings, so not on the leaderboard.
    {.kind = Kind::CartSigns,
     .name = "cart-signs",
     .build = buildCartSigns,
     .flightTitle = " - Cart Signs",
     .allGolfersTitle = " Cart Signs",
     .menu = {.parent = ReportMenu::Reports,
              .caption = "C&art Signs...",
              .position = 11,
              .itemName = "mnuReportsCartSigns"},
     .leaderboard = {.heading = "Cart Signs", .position = 18, .rule = LeaderboardRule::Never},
     .statusBack = StatusBack::OnceShown,
     .holeHandicapsFirst = false},
}};

inline constexpr std::size_t KindCount = Kinds.size();

[[nodiscard]] constexpr const KindRow& rowOf(Kind kind) { return Kinds.at(static_cast<std::size_t>(kind)); }

[[nodiscard]] constexpr std::optional<Kind> kindNamed(std::string_view name) {
    const auto* found = std::find_if(Kinds.begin(), Kinds.end(), [&](const KindRow& k) { return k.name == name; });
    if (found == Kinds.end()) return std::nullopt;
    return found->kind;
}

[[nodiscard]] constexpr std::string_view nameOf(Kind kind) { return rowOf(kind).name; }

// The kinds in the order of the leaderboard's sections.
[[nodiscard]] constexpr std::array<Kind, KindCount> leaderboardOrder() {
    std::array<Kind, KindCount> order{};
    for (std::size_t k = 0; k < KindCount; ++k) order.at(k) = Kinds.at(k).kind;
    std::sort(order.begin(), order.end(),
              [](Kind a, Kind b) { return rowOf(a).leaderboard.position < rowOf(b).leaderboard.position; });
    return order;
}

// The title of a kind's report for the selection, as its builder gives it and
// as the leaderboard shows it for a refused one.
[[nodiscard]] std::string reportTitle(Kind kind, const BoxValues& boxes, Selection selection);

// Builds the report of a kind.
Outcome build(Kind kind, const core::Tournament& t, const BoxValues& boxes, Selection selection);

namespace detail {

constexpr bool rowsInEnumOrder() {
    for (std::size_t k = 0; k < KindCount; ++k) {
        if (static_cast<std::size_t>(Kinds.at(k).kind) != k) return false;
    }
    return true;
}

// No two items of one menu, no two leaderboard sections, share a position, and
// each list's positions run 1..n without a gap.
constexpr bool positionsDistinct() {
    std::array<int, KindCount> board{};
    for (std::size_t k = 0; k < KindCount; ++k) board.at(k) = Kinds.at(k).leaderboard.position;
    std::sort(board.begin(), board.end());
    for (std::size_t k = 0; k < KindCount; ++k) {
        if (board.at(k) != static_cast<int>(k) + 1) return false;
    }
    for (const ReportMenu menu : {ReportMenu::Reports, ReportMenu::Skins, ReportMenu::Teams}) {
        std::array<int, KindCount + ReportSubmenus.size()> positions{};
        std::size_t n = 0;
        for (const KindRow& row : Kinds) {
            if (row.menu.parent == menu) positions.at(n++) = row.menu.position;
        }
        for (const ReportSubmenu& sub : ReportSubmenus) {
            if (sub.place.parent == menu) positions.at(n++) = sub.place.position;
        }
        std::sort(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t p = 0; p < n; ++p) {
            if (positions.at(p) != static_cast<int>(p) + 1) return false;
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::rowsInEnumOrder(), "the rows of Kinds follow the order of enum Kind");
static_assert(detail::positionsDistinct(), "menu and leaderboard positions run 1..n without a gap or a repeat");

}  // namespace brambleton::reports
