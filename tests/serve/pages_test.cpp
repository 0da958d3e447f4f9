// The leaderboard's snapshot and page bodies: which reports it shows, the
// JSON every other program reads, and escaping of every text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../reports/report_fixtures.h"
#include "serve/json_text.h"
#include "serve/pages.h"
#include "serve/snapshot.h"

namespace brambleton::serve {
namespace {

using reports::testing::Golfer;
using reports::testing::makeTournament;

// Builds tournaments in memory and checks what the leaderboard derives from them: the list of
// standings, their JSON, the server-sent event and the HTML pages. makeSnapshot turns a
// tournament, its box values and a version into a snapshot whose bodies are then compared; the
// JSON test fills a Snapshot by hand instead, so that it can plant a refusal. The listed helper
// reduces standings to texts such as "low-net/1" or "low-net/all" in their own order, so one table
// row can hold a whole expected list.
std::vector<std::string> listed(const Snapshot& s) {
    std::vector<std::string> out;
    for (const Standing& st : s.standings()) {
        out.push_back(std::string(st.kindName) +
                      (st.selection.isAllGolfers() ? "/all" : "/" + std::to_string(st.selection.flightNumber())));
    }
    return out;
}

TEST(LeaderboardStandings, ReportsInMenuOrderWithTheMenusFlightsThenAllGolfers) {
    struct Case {
        const char* what;
        int team;
        std::vector<std::string> flights;  // descriptions of flights 1, 2, ...
        bool par;                          // one hole's par entered
        std::vector<std::string> expected;
    };
    // Six reports remain without teams, flights or par. Teams and par together add six more, the
    // five team reports and stableford, which makes twelve. Two described flights give each of the
    // six basic reports three entries, 18 in all, with all golfers last.
    const std::vector<Case> cases = {
        {"no teams, no flights, no par",
         0,
         {},
         false,
         {"low-net/all", "low-gross/all", "skins-fixed/all", "skins-carryover/all", "net-skins-fixed/all",
          "net-skins-carryover/all"}},
        {"teams and par",
         1,
         {},
         true,
         {"low-net/all", "low-gross/all", "stableford/all", "team-low-gross/all", "team-low-net/all", "best-ball/all",
          "team-best-n-gross/all", "team-best-n-net/all", "skins-fixed/all", "skins-carryover/all",
          "net-skins-fixed/all", "net-skins-carryover/all"}},
        {"flights 1 and 3 described",
         0,
         {"Men", "", "Ladies"},
         false,
         {"low-net/1", "low-net/3", "low-net/all", "low-gross/1", "low-gross/3", "low-gross/all", "skins-fixed/1",
          "skins-fixed/3", "skins-fixed/all", "skins-carryover/1", "skins-carryover/3", "skins-carryover/all",
          "net-skins-fixed/1", "net-skins-fixed/3", "net-skins-fixed/all", "net-skins-carryover/1",
          "net-skins-carryover/3", "net-skins-carryover/all"}},
    };
    for (const Case& c : cases) {
        // The second golfer is on team 7, yet the rows where Ann has team 0 expect no team
        // reports, so that golfer's team must not count.
        core::Tournament t = makeTournament({{"Ann", reports::testing::flatCard(4), 10, c.team, 1, 0},
                                             {"deleted", reports::testing::flatCard(4), 0, 7, 1, 0}});
        // Flight n is kept at index n - 1: "Ladies" at index 2 is flight 3, and the empty text at
        // index 1 leaves flight 2 out of the list.
        for (std::size_t f = 0; f < c.flights.size(); ++f) t.FlightDesc.at(f) = c.flights[f];
        if (c.par) t.Par[3] = 4;
        const auto snapshot = makeSnapshot(t, reports::boxValuesOf(t), 3);
        EXPECT_EQ(listed(*snapshot), c.expected) << c.what;
    }
}

TEST(StandingsJson, GivesEveryReportsTableAndRefusalsInTheDocumentedShape) {
    core::Tournament t = makeTournament({{"Ann \"A\" Archer", reports::testing::flatCard(4), 2}});
    // The JSON is UTF-8, so this one byte must come out as the two bytes C3 BC.
    t.TournamentName = "Cup \\ \x81";  // a backslash and the code page 437 u-umlaut
    t.FlightDesc[0] = "Men";
    // Golfers count from index 1 while flight descriptions start at index 0, so this puts Ann in
    // the flight called Men.
    t.GolferFlight[1] = 1;
    t.HoleHdcp[4] = 0;  // Best Ball is not built here: no teams
    Snapshot s;
    s.version = 7;
    s.tournament = t;
    s.boxes = reports::boxValuesOf(t);
    // The snapshot's tournament and boxes must be set by now, because the standings are worked out
    // from them.
    std::vector<Standing> standings = leaderboardStandings(s.tournament, s.boxes);
    standings.resize(2);        // Low Net for flight 1 and for all golfers
    standings[1].outcome = {};  // as a refused report
    standings[1].outcome.refusal = "Line one\r\nline two";
    s.useStandings(std::move(standings));
    // A flat card of 4 on 18 holes is gross 72, and a handicap of 2 makes net 70. The report for
    // all golfers has a null flight, and its title keeps the space that would follow a flight's
    // description. A refused report keeps its kind and title beside empty columns and rows.
    EXPECT_EQ(standingsJson(s),
              "{\"version\": 7, \"tournament\": \"Cup \\\\ \xC3\xBC\", \"reports\": ["
              "{\"kind\": \"low-net\", \"flight\": 1, \"title\": \"Men Low Net\", "
              "\"columns\": [\"Place\", \"Golfer\", \"Gross\", \"Handicap\", \"Net\"], "
              "\"rows\": [[\"1\", \"Ann \\\"A\\\" Archer\", \"72\", \"2\", \"70\"]], \"refusal\": null}, "
              "{\"kind\": \"low-net\", \"flight\": null, \"title\": \" Low Net\", \"columns\": [], \"rows\": [], "
              "\"refusal\": \"Line one\\r\\nline two\"}]}\n");
}

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsUtf8) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\r\n\t\b\f", "\"\\r\\n\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string(1, '\0'), "\"\\u0000\""},
        {"</script>", "\"\\u003c/script>\""},
        {"M\xC3\xBCller", "\"M\xC3\xBCller\""},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonText(Json(std::string(c.in))), c.out) << c.in;
}

TEST(ServerSentEvent, EachLineOfTheDataIsOneDataLine) {
    EXPECT_EQ(serverSentEvent(4, "one"), "id: 4\nevent: standings\ndata: one\n\n");
    // CR LF together is one break, and a lone LF or CR is one each, so this text makes four data
    // lines.
    EXPECT_EQ(serverSentEvent(5, "a\nb\r\nc\rd"), "id: 5\nevent: standings\ndata: a\ndata: b\ndata: c\ndata: d\n\n");
    // Empty data still needs its data line, because a browser drops an event that has none.
    EXPECT_EQ(serverSentEvent(6, ""), "id: 6\nevent: standings\ndata: \n\n");
}

TEST(Pages, EveryTextIsEscapedAndTheRefusalAndReadFailureShow) {
    core::Tournament t = makeTournament({{"<b>Al</b> & 'Co'", reports::testing::flatCard(4), 999, 1}});
    t.TournamentName = "<script>alert(1)</script>";
    t.FlightDesc[1] = "\"Ladies\" <i>";
    // Al's team 1 is what brings Best Ball into the list; this zero then makes it refuse, which
    // the end of the test looks for.
    t.HoleHdcp[0] = 0;  // Best Ball refuses an incomplete course
    const auto s = makeSnapshot(t, reports::boxValuesOf(t), 2, "Can't open specified file.\r\rline 3: <bad>");
    for (const std::string* body : {&s->indexPage(), &s->tvPage(), &s->standingsHtml()}) {
        EXPECT_EQ(body->find("<b>Al"), std::string::npos);
        EXPECT_EQ(body->find("<script>alert"), std::string::npos);
        EXPECT_EQ(body->find("<i>"), std::string::npos);
        EXPECT_EQ(body->find("<bad>"), std::string::npos);
        EXPECT_NE(body->find("&lt;b&gt;Al&lt;/b&gt; &amp; &#39;Co&#39;"), std::string::npos);
        EXPECT_NE(body->find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
        EXPECT_NE(body->find("&quot;Ladies&quot; &lt;i&gt; Low Net"), std::string::npos);
        EXPECT_NE(
            body->find(
                "<p class=\"failure\" role=\"alert\">Can&#39;t open specified file.<br><br>line 3: &lt;bad&gt;</p>"),
            std::string::npos);
    }
    // The refusal is searched for from Best Ball's section onwards, so one shown earlier on the
    // page cannot satisfy the check.
    const auto bestBall = s->standingsHtml().find("data-kind=\"best-ball\" data-flight=\"all\"");
    ASSERT_NE(bestBall, std::string::npos);
    EXPECT_NE(s->standingsHtml().find("<p class=\"refusal\">", bestBall), std::string::npos);
}

TEST(Pages, TheIndexPageFollowsEventsFromItsVersionAndRefreshesOnlyWithoutScripts) {
    const core::Tournament t = makeTournament({{"Ann"}});
    const auto s = makeSnapshot(t, reports::boxValuesOf(t), 12);
    // The version and the standings must match: the page asks for events from a version, and a
    // number newer than what it shows would make it miss an update.
    EXPECT_NE(s->indexPage().find("<main id=\"standings\" data-version=\"12\">" + s->standingsHtml() + "</main>"),
              std::string::npos);
    // Inside noscript the reload applies only where scripts are off; elsewhere the event stream
    // keeps the page current.
    EXPECT_NE(s->indexPage().find("<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript>"),
              std::string::npos);
    EXPECT_NE(s->indexPage().find("name=\"viewport\""), std::string::npos);
    EXPECT_NE(s->indexPage().find("new EventSource('/events?v='"), std::string::npos);
    // The event names the version only; the page fetches the sections after it.
    EXPECT_EQ(s->event(), serverSentEvent(12, "12"));
    EXPECT_NE(s->indexPage().find("fetch('/standings.html'"), std::string::npos);
}

}  // namespace
}  // namespace brambleton::serve
