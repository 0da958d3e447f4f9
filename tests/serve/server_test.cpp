// The leaderboard's server on loopback: what it serves, what it refuses, and
// that slow, hostile or many clients leave it serving.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../reports/report_fixtures.h"
#include "http_client.h"
#include "serve/server.h"

namespace brambleton::serve {
namespace {

using namespace std::chrono_literals;
using testing::bodyOf;
using testing::connectTo;
using testing::get;
using testing::receive;
using testing::sendAll;
using testing::statusOf;

// The golfers stay the same from call to call; name and version are what make one snapshot's pages
// and event differ from another's.
std::shared_ptr<const Snapshot> snapshotNamed(std::string name, std::uint64_t version) {
    core::Tournament t = reports::testing::makeTournament({{"Ann Archer"}, {"Bob Baker"}});
    t.TournamentName = std::move(name);
    return makeSnapshot(t, reports::boxValuesOf(t), version);
}

// Takes what follows the last colon. stoi stops at the first character that is no digit, so
// "8080/" gives 8080; it throws if no digit follows.
int portOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// A server on a free loopback port.
struct Running {
    explicit Running(Limits limits = {}) {
        // Port 0 lets the system choose a free port, so tests running at the same time don't
        // collide. The chosen port is known only afterwards, from the server's URL.
        Listener listener = openListener({"127.0.0.1", "0"});
        // EXPECT and not ASSERT, as GoogleTest's fatal assertions return from the function and
        // can't be used in a constructor.
        EXPECT_EQ(listener.error, "");
        server = std::make_unique<Server>(std::move(listener), snapshotNamed("Spring Open", 1), limits);
        port = portOf(server->url());
    }
    std::unique_ptr<Server> server;
    int port = 0;
};

// "?v=1" says that the client already shows version 1, the one Running starts with, so nothing but
// the opening comment is due until a newer snapshot is published. An empty query asks for the
// current snapshot at once.
std::string eventsRequest(std::string_view query = "?v=1") {
    return "GET /events" + std::string(query) + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

TEST(ListenAddress, ParsesPortOrAddressAndPort) {
    struct Case {
        std::string_view text;
        bool ok;
        std::string_view host, port;
    };
    // A bare port means loopback, not every interface. An IPv6 address needs brackets, which are
    // taken off the host; without them "1:2:3" is ambiguous and refused. Port 0 is allowed, 65536
    // is one past the largest port.
    const std::vector<Case> cases = {
        {"8080", true, "127.0.0.1", "8080"},
        {"0.0.0.0:8080", true, "0.0.0.0", "8080"},
        {"[::1]:80", true, "::1", "80"},
        {"localhost:0", true, "localhost", "0"},
        {"", false, "", ""},
        {":8080", false, "", ""},
        {"host:", false, "", ""},
        {"65536", false, "", ""},
        {"80a", false, "", ""},
        {"1:2:3", false, "", ""},
        {"123456", false, "", ""},
    };
    for (const Case& c : cases) {
        const auto address = parseListenAddress(c.text);
        ASSERT_EQ(address.has_value(), c.ok) << c.text;
        // A refused text has no address to compare, and reading the empty optional would be
        // undefined.
        if (!address) continue;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
    }
}

TEST(Listener, AnAddressInUseIsRefusedWithTheSystemsReason) {
    // Has to stay alive to the end of the test: its socket is what keeps the port taken for the
    // second attempt.
    const Listener first = openListener({"127.0.0.1", "0"});
    ASSERT_EQ(first.error, "");
    const std::string port = first.url.substr(first.url.rfind(':') + 1, first.url.size() - first.url.rfind(':') - 2);
    const Listener second = openListener({"127.0.0.1", port});
    EXPECT_EQ(second.error, "Address already in use");
    EXPECT_FALSE(second.socket.valid());
}

TEST(Server, ServesItsPagesAndRefusesEverythingElse) {
    const Running running;
    struct Case {
        std::string method, path;
        int status;
        std::string contentType;  // expected in the headers, or empty
    };
    // A query doesn't change which page is served. Paths that climb out with dots, plain or
    // percent-encoded, get the same 404 as an unknown name, and methods other than GET and HEAD
    // get 405 even on paths that exist.
    const std::vector<Case> cases = {
        {"GET", "/", 200, "text/html; charset=utf-8"},
        {"GET", "/?x=1", 200, "text/html"},
        {"GET", "/tv", 200, "text/html"},
        {"GET", "/tv?every=5", 200, "text/html"},
        {"GET", "/standings.json", 200, "application/json"},
        {"HEAD", "/standings.json", 200, "application/json"},
        {"GET", "/index.html", 404, ""},
        {"GET", "/../../etc/passwd", 404, ""},
        {"GET", "/%2e%2e/%2e%2e/etc/passwd", 404, ""},
        {"GET", "/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd", 404, ""},
        {"GET", "/..%2f..%2fetc%2fpasswd", 404, ""},
        {"GET", "/tv/../../etc/passwd", 404, ""},
        {"GET", "//etc/passwd", 404, ""},
        {"GET", "/src/", 404, ""},
        {"POST", "/", 405, ""},
        {"PUT", "/standings.json", 405, ""},
        {"DELETE", "/", 405, ""},
        {"OPTIONS", "/", 405, ""},
    };
    for (const Case& c : cases) {
        const std::string answer = get(running.port, c.path, c.method);
        EXPECT_EQ(statusOf(answer), c.status) << c.method << ' ' << c.path << '\n' << answer;
        if (!c.contentType.empty()) {
            EXPECT_NE(answer.find("Content-Type: " + c.contentType), std::string::npos) << c.path;
        }
        // A password file normally begins with the root entry, so this catches leaked content even
        // if the status looks right.
        EXPECT_EQ(answer.find("root:"), std::string::npos) << c.path;
        // HTTP requires a 405 answer to name the methods that are allowed.
        if (c.status == 405) {
            EXPECT_NE(answer.find("Allow: GET, HEAD"), std::string::npos) << c.method;
        }
        if (c.method == "HEAD") {
            EXPECT_EQ(bodyOf(answer), "");
        }
    }
    // The JSON goes out byte for byte as stored in the current snapshot.
    EXPECT_EQ(bodyOf(get(running.port, "/standings.json")), running.server->current()->json);
}

TEST(Server, KeepsAConnectionForTheNextRequest) {
    const Running running;
    const os::UniqueFd fd = connectTo(running.port);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sendAll(fd, "GET /standings.json HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        // The connection stays open, so the end of the answer can't be told by its closing; "]}\n"
        // is how the JSON ends. Reading up to there also leaves nothing behind for the next round.
        const auto got = receive(fd, 5s, "]}\n");
        EXPECT_EQ(statusOf(got.bytes), 200);
        EXPECT_FALSE(got.closed);
    }
}

TEST(Server, HeadersOverEightKilobytesAnswer431AndTheServerGoesOn) {
    const Running running;
    // The first size is just past the limit. With the second the client is probably still sending
    // when the refusal comes, and the 431 must reach it even so.
    for (const std::size_t size : {std::size_t{9 * 1024}, std::size_t{1024 * 1024}}) {
        const os::UniqueFd fd = connectTo(running.port);
        const std::string request =
            "GET / HTTP/1.1\r\nHost: localhost\r\nX-Filler: " + std::string(size, 'a') + "\r\n\r\n";
        sendAll(fd, request);  // the server may refuse before all of it is sent
        const auto got = receive(fd, 5s);
        EXPECT_EQ(statusOf(got.bytes), 431) << size;
    }
    // 7,000 bytes of filler and the short headers stay under 8 KB, so a long but permitted request
    // is still answered after the refusals.
    const std::string small =
        "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nX-Filler: " + std::string(7000, 'a') + "\r\n\r\n";
    EXPECT_EQ(statusOf(testing::request(running.port, small)), 200);
}

TEST(Server, EventsCarryEachPublishedSnapshot) {
    const Running running;
    const os::UniqueFd current = connectTo(running.port);  // shows version 1 already
    const os::UniqueFd behind = connectTo(running.port);   // shows nothing yet
    ASSERT_TRUE(sendAll(current, eventsRequest("?v=1")));
    ASSERT_TRUE(sendAll(behind, eventsRequest("")));
    EXPECT_NE(receive(behind, 5s, "id: 1\n").bytes.find(running.server->current()->event), std::string::npos);
    // A stream opens with a comment line, which browsers ignore. Waiting for it shows that the
    // stream is established before anything is published.
    const auto opened = receive(current, 5s, ": standings\n\n");
    EXPECT_NE(opened.bytes.find("Content-Type: text/event-stream"), std::string::npos);
    // Nothing at all may arrive in this time, as this client said it already shows version 1.
    EXPECT_EQ(receive(current, 300ms, "id:").bytes, "");

    for (std::uint64_t version = 2; version <= 3; ++version) {
        const auto next = snapshotNamed("Autumn Cup " + std::to_string(version), version);
        running.server->publish(next);
        for (const os::UniqueFd* fd : {&current, &behind}) {
            // Waits for the complete event, not just its id, so that no rest of version 2 is left
            // in the socket when version 3 is read.
            const auto got = receive(*fd, 2s, next->event);
            EXPECT_NE(got.bytes.find(next->event), std::string::npos) << got.bytes;
            EXPECT_EQ(got.bytes.find("id: 1\n"), std::string::npos);
        }
    }
    // Publishing replaces the pages as well as feeding the streams.
    EXPECT_NE(get(running.port, "/").find("Autumn Cup 3"), std::string::npos);
}

TEST(Server, IdleEventStreamsGetKeepAlives) {
    Limits limits;
    limits.keepAliveSeconds = 1;
    const Running running(limits);
    const os::UniqueFd fd = connectTo(running.port);
    ASSERT_TRUE(sendAll(fd, eventsRequest()));
    // Reads the opening first, so that the next wait covers idle time only. Four seconds leave
    // room for a keep-alive that is due after one.
    receive(fd, 5s, ": standings\n\n");
    const auto got = receive(fd, 4s, ": keep-alive\n\n");
    EXPECT_NE(got.bytes.find(": keep-alive\n\n"), std::string::npos);
}

TEST(Server, ClosesConnectionsWhoseHeadersAreLateAndServesMeanwhile) {
    Limits limits;
    limits.headerSeconds = 1;
    const Running running(limits);
    // Slow clients: one header line every 300 ms, never the end of the headers.
    std::vector<os::UniqueFd> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(connectTo(running.port));
        // The blank line that would end the headers is missing, so the request stays incomplete
        // however many header lines follow.
        ASSERT_TRUE(sendAll(slow.back(), "GET / HTTP/1.1\r\nHost: localhost\r\n"));
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<bool> closed(slow.size(), false);
    std::size_t closedCount = 0;
    // A round takes up to 20 reads of 10 ms and a pause of 300 ms, about half a second. The 20
    // rounds only bound the loop if the server never closes; normally it ends soon after the
    // one-second limit.
    for (int tick = 0; tick < 20 && closedCount < slow.size(); ++tick) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            if (closed[i]) continue;
            // A closed connection may show as a failed send or as the end of the stream when
            // reading, depending on timing; either counts once.
            if (!sendAll(slow[i], "X-Slow: 1\r\n") || receive(slow[i], 10ms).closed) {
                closed[i] = true;
                ++closedCount;
            }
        }
        // Asked in every round, while slow clients may still be connected: they must not hold up
        // the others.
        EXPECT_EQ(statusOf(get(running.port, "/standings.json")), 200);
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(closedCount, slow.size());
    // The limit runs from the start of the headers. If each line that arrives restarted it, a line
    // every 300 ms would keep these connections open for good.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST(Server, PastTheConnectionLimitNewConnectionsAreClosed) {
    Limits limits;
    limits.connections = 40;
    limits.keepAliveSeconds = 1;  // a waiting stream learns of its closed peer at its next keep-alive
    const Running running(limits);
    std::vector<os::UniqueFd> held;
    int answered = 0;
    int refused = 0;
    for (int i = 0; i < 60; ++i) {
        // All 60 connections are kept, the refused ones too, so no place comes free during the
        // loop and exactly 60 - 40 = 20 must be refused.
        held.push_back(connectTo(running.port));
        // A refused client may notice at the send or only when it reads, so both places count. A
        // client that is neither answered nor closed is counted nowhere and makes the totals fail.
        if (!sendAll(held.back(), eventsRequest())) {
            ++refused;
            continue;
        }
        const auto got = receive(held.back(), 2s, ": standings\n\n");
        if (got.bytes.find(": standings") != std::string::npos) {
            ++answered;
        } else if (got.closed) {
            ++refused;
        }
    }
    EXPECT_EQ(answered, 40);
    EXPECT_EQ(refused, 20);
    held.clear();
    std::string answer;
    // Places come free only once the server notices the closed peers, at the next keep-alive, so
    // the request is retried for 40 pauses of 100 ms.
    for (int attempt = 0; attempt < 40 && statusOf(answer) != 200; ++attempt) {
        std::this_thread::sleep_for(100ms);
        answer = get(running.port, "/");
    }
    EXPECT_EQ(statusOf(answer), 200);
}

TEST(Server, HoldsAThousandEventStreamsAndStillAnswers) {
    // Client and server share this process, so 1,000 connections take 2,000 descriptors, and the
    // other open files need some more. It asks for 2,400 and is content with 2,200.
    ASSERT_GE(raiseOpenFileLimit(2400), 2200U) << "needs room for 1,000 connections on each side";
    const Running running;
    std::vector<os::UniqueFd> streams;
    for (int i = 0; i < 1000; ++i) {
        streams.push_back(connectTo(running.port));
        ASSERT_TRUE(streams.back().valid()) << i;
        ASSERT_TRUE(sendAll(streams.back(), eventsRequest())) << i;
    }
    int opened = 0;
    for (const auto& fd : streams)
        opened += receive(fd, 5s, ": standings\n\n").bytes.find(": standings") != std::string::npos;
    EXPECT_EQ(opened, 1000);
    EXPECT_EQ(statusOf(get(running.port, "/standings.json")), 200);

    const auto next = snapshotNamed("Everyone sees this", 2);
    running.server->publish(next);
    int updated = 0;
    // Reads every 50th stream, indexes 0, 50 and so on to 950, which makes the 20 expected below.
    // A sample keeps the test short.
    for (std::size_t i = 0; i < streams.size(); i += 50)
        updated += receive(streams[i], 5s, next->event).bytes.find(next->event) != std::string::npos;
    EXPECT_EQ(updated, 20);
}

}  // namespace
}  // namespace brambleton::serve
