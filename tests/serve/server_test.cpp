// The leaderboard's server on loopback: what it serves, what it refuses, and
// that slow, hostile or many clients leave it serving.

#include <gtest/gtest.h>
#include <signal.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "../missing_library.h"
#include "../reports/report_fixtures.h"
#include "http_client.h"
#include "serve/server.h"

namespace brambleton::serve {
namespace {

using namespace std::chrono_literals;
using testing::bodyOf;
using testing::connectTo;
using testing::get;
using testing::headerOf;
using testing::receive;
using testing::sendAll;
using testing::statusOf;

// Starts servers on free loopback ports and talks to them through raw sockets. A Running opens a
// listener, starts the server with version 1 of the standings and reads the port out of its URL; a
// test then sends requests as bytes and checks the status, headers or body of the answer. Calling
// publish replaces the snapshot and sends an event to the open streams. Tests of a limit set one
// field of Limits before the start, so that the limit is reached within the test. The snapshots
// made here differ in name and version, which tells old standings from new.
std::shared_ptr<const Snapshot> snapshotNamed(std::string name, std::uint64_t version) {
    core::Tournament t = reports::testing::makeTournament({{"Ann Archer"}, {"Bob Baker"}});
    t.TournamentName = std::move(name);
    return makeSnapshot(t, reports::boxValuesOf(t), version);
}

int portOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// A server on a free loopback port.
struct Running {
    explicit Running(Limits limits = {}) {
        // Port 0 lets the system pick a free port, so the tests need no fixed one.
        Listener listener = openListener({"127.0.0.1", "0"});
        EXPECT_EQ(listener.error, "");
        os::Result<std::unique_ptr<Server>> started =
            Server::start(std::move(listener), leaderboardRoutes(), snapshotNamed("Spring Open", 1), limits);
        // A constructor cannot use the ASSERT macros, so a failed start is recorded here and
        // leaves a null server and port 0.
        if (!started) ADD_FAILURE() << started.error();
        server = started ? std::move(*started) : nullptr;
        port = server ? portOf(server->url()) : 0;
    }
    // Owns the server, which therefore ends with the Running; the thread-counting test relies on
    // this.
    std::unique_ptr<Server> server;
    int port = 0;
};

// The request does not ask for the connection to be closed, since an event stream stays open. The
// default query says that the client already shows version 1, the one a Running starts with, so no
// event is due until something newer is published.
std::string eventsRequest(std::string_view query = "?v=1") {
    return "GET /events" + std::string(query) + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

TEST(ListenAddress, ParsesPortOrAddressAndPort) {
    struct Case {
        std::string_view text;
        bool ok;
        std::string_view host, port;
    };
    // A lone number is a port on 127.0.0.1. An IPv6 address needs its brackets, which are taken
    // off, because its own colons could not be told from the port's; "1:2:3" is refused. 65536 is
    // one above the highest port.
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
        if (!address) continue;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
    }
}

TEST(Listener, AnAddressInUseIsRefusedWithTheSystemsReason) {
    // Holds the port until the end of the test, so the second listener has to find it taken.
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
    // A query does not change which page is served. The paths that climb towards /etc/passwd,
    // plain, percent-encoded or with a doubled slash, are no routes and answer 404 like any
    // unknown name.
    const std::vector<Case> cases = {
        {"GET", "/", 200, "text/html; charset=utf-8"},
        {"GET", "/?x=1", 200, "text/html"},
        {"GET", "/tv", 200, "text/html"},
        {"GET", "/tv?every=5", 200, "text/html"},
        {"GET", "/standings.json", 200, "application/json"},
        {"GET", "/standings.html", 200, "text/html; charset=utf-8"},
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
        // The system's password file has an entry for root, so this text in an answer would mean
        // that a file from the disk was served.
        EXPECT_EQ(answer.find("root:"), std::string::npos) << c.path;
        // HTTP wants a 405 answer to name the methods that are allowed.
        if (c.status == 405) {
            EXPECT_NE(answer.find("Allow: GET, HEAD"), std::string::npos) << c.method;
        }
        if (c.method == "HEAD") {
            EXPECT_EQ(bodyOf(answer), "");
        }
    }
    EXPECT_EQ(bodyOf(get(running.port, "/standings.json")), running.server->current()->json());
}

// The headers argument is empty or made of whole lines, each with its own CR LF, because the last
// line break added here ends the header block. Asking for the connection to be closed lets the
// client read to the end of the stream instead of waiting for its time limit.
std::string requestWith(std::string_view path, std::string_view headers) {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + std::string(headers) +
           "\r\n";
}

// Unpacks a gzip body for comparison with the plain one. A stream that is damaged or cut short
// gives a text that equals no body, rather than the part that could be read.
std::string inflated(std::string_view gzip) {
    z_stream stream{};
    // 15 is zlib's largest window, and adding 32 makes it recognise a gzip header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    int result = Z_OK;
    // Each round gives inflate an empty buffer and appends the part it filled. The loop ends at
    // the end of the stream or at an error, which includes input that runs out too early.
    while (result == Z_OK) {
        char buffer[16384];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string("(not a whole gzip stream)");
}

TEST(Server, BodiesGoOutCompressedWhenAcceptedWithTagsThatAnswer304) {
    const Running running;
    for (const std::string_view path : {"/", "/tv", "/standings.json", "/standings.html"}) {
        const std::string plain = testing::request(running.port, requestWith(path, ""));
        ASSERT_EQ(statusOf(plain), 200) << path;
        const std::string tag = headerOf(plain, "ETag");
        EXPECT_TRUE(tag.starts_with('"') && tag.ends_with('"')) << tag;
        EXPECT_EQ(headerOf(plain, "Content-Encoding"), "") << path;
        // With no-cache a browser may keep the body but has to ask again before using it, and that
        // is when it sends the tag back. Vary keeps a shared cache from handing a gzip body to a
        // client that did not accept one.
        EXPECT_EQ(headerOf(plain, "Cache-Control"), "no-cache") << path;
        EXPECT_EQ(headerOf(plain, "Vary"), "Accept-Encoding") << path;

        const std::string zipped = testing::request(running.port, requestWith(path, "Accept-Encoding: gzip, br\r\n"));
        ASSERT_EQ(statusOf(zipped), 200) << path;
        EXPECT_EQ(headerOf(zipped, "Content-Encoding"), "gzip") << path;
        EXPECT_LT(bodyOf(zipped).size(), bodyOf(plain).size()) << path;
        EXPECT_EQ(inflated(bodyOf(zipped)), bodyOf(plain)) << path;
        const std::string zippedTag = headerOf(zipped, "ETag");
        EXPECT_NE(zippedTag, tag) << "one tag for two representations of " << path;

        const std::string refused =
            testing::request(running.port, requestWith(path, "Accept-Encoding: gzip;q=0, identity\r\n"));
        EXPECT_EQ(headerOf(refused, "Content-Encoding"), "") << path;
        EXPECT_EQ(bodyOf(refused), bodyOf(plain)) << path;

        // Either tag must answer 304 whichever encoding the repeated request accepts, as both
        // stand for the same standings. Four held values with two encodings make eight requests
        // for each path.
        for (const std::string& held : {tag, zippedTag, "W/" + tag, "\"stale\", " + zippedTag}) {
            for (const std::string_view encoding : {"", "Accept-Encoding: gzip\r\n"}) {
                const std::string again = testing::request(
                    running.port, requestWith(path, std::string(encoding) + "If-None-Match: " + held + "\r\n"));
                EXPECT_EQ(statusOf(again), 304) << path << ' ' << held << ' ' << encoding;
                EXPECT_EQ(bodyOf(again), "") << path;
                EXPECT_FALSE(headerOf(again, "ETag").empty()) << path;
            }
        }
        // A well-formed tag that fits no current body must bring the whole body again.
        const std::string stale =
            testing::request(running.port, requestWith(path, "If-None-Match: \"0-00000000\"\r\n"));
        EXPECT_EQ(statusOf(stale), 200) << path;
        EXPECT_EQ(bodyOf(stale), bodyOf(plain)) << path;
    }
    // New standings: the tag a phone holds no longer matches.
    const std::string before = testing::request(running.port, requestWith("/standings.json", ""));
    running.server->publish(snapshotNamed("Autumn Cup", 2));
    const std::string after = testing::request(
        running.port, requestWith("/standings.json", "If-None-Match: " + headerOf(before, "ETag") + "\r\n"));
    EXPECT_EQ(statusOf(after), 200);
    EXPECT_NE(bodyOf(after).find("Autumn Cup"), std::string::npos);
}

TEST(Server, APathHoldingAControlByteOnceDecodedAnswers400) {
    const Running running;
    // Each path decodes to a byte below 0x20 or to 0x7f. A zero byte would end a C string early,
    // so "/standings.json%00.html" could otherwise pass for /standings.json.
    for (const std::string_view path : {"/%00", "/standings.json%00.html", "/tv%00", "/%01", "/%0a",
                                        "/standings.json%0d%0a", "/%1b", "/%7f", "/%7F", "/events%00"}) {
        const std::string answer = get(running.port, path);
        EXPECT_EQ(statusOf(answer), 400) << path;
        EXPECT_EQ(answer.find("<html"), std::string::npos) << path;
        EXPECT_EQ(answer.find("\"version\""), std::string::npos) << path;
    }
    // The query is not the path.
    EXPECT_EQ(statusOf(get(running.port, "/?x=%00")), 200);
    // %2e is an ordinary dot once decoded, so this is the route /standings.json.
    EXPECT_EQ(statusOf(get(running.port, "/standings%2ejson")), 200);
}

TEST(Server, AmbiguousRequestFramingClosesTheConnection) {
    const Running running;
    // Follows directly behind each doubtful request. A server that went on reading the connection
    // could take these bytes for a second request and answer them.
    const std::string next = "GET /tv HTTP/1.1\r\nHost: localhost\r\n\r\n";
    struct Case {
        std::string_view what;
        std::string request;
        int status;  // of the one answer
    };
    // With the first length the body is empty and the next request follows; with the second, that
    // request would be swallowed as body. Status 0 in a row means that any status will do, as long
    // as there is one answer.
    const std::vector<Case> cases = {
        {"two Content-Lengths",
         "GET / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\nContent-Length: 44\r\n\r\n" + next, 400},
        {"Content-Length and Transfer-Encoding",
         "GET /standings.json HTTP/1.1\r\nHost: localhost\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n"
         "0\r\n\r\n" +
             next,
         0},
    };
    for (const Case& c : cases) {
        const os::UniqueFd fd = connectTo(running.port);
        ASSERT_TRUE(sendAll(fd, c.request)) << c.what;
        // No end text is given, so this reads until the server closes or the five seconds are
        // over; closed tells the two apart.
        const auto got = receive(fd, 5s);
        EXPECT_TRUE(got.closed) << c.what;
        if (c.status != 0) {
            EXPECT_EQ(statusOf(got.bytes), c.status) << c.what << '\n' << got.bytes;
        }
        EXPECT_NE(statusOf(got.bytes), 0) << c.what << ": no answer";
        // Counts the status lines: a second one would mean that the request sent behind was
        // answered too.
        std::size_t answers = 0;
        for (std::size_t at = got.bytes.find("HTTP/1."); at != std::string::npos;
             at = got.bytes.find("HTTP/1.", at + 1))
            ++answers;
        EXPECT_EQ(answers, 1U) << c.what << '\n' << got.bytes;
    }
    // One Content-Length, or two that agree, keeps the connection.
    const os::UniqueFd fd = connectTo(running.port);
    ASSERT_TRUE(sendAll(fd, "GET / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n"));
    // The read stops at the end of the page, so closed stays false unless the server hung up
    // before that.
    const auto kept = receive(fd, 5s, "</html>\n");
    EXPECT_EQ(statusOf(kept.bytes), 200);
    EXPECT_FALSE(kept.closed);
}

// The threads of this process, as /proc lists them.
std::size_t threadCount() {
    // Each thread has one entry in this directory. Counting uses up the iterator, so each call
    // opens the directory anew.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(Server, AHelperThreadThatCannotStartLeavesNoServerRunningAndTheSignalMaskAsItWas) {
    const std::size_t before = threadCount();
    {
        // A server that does start has to raise the count; otherwise equal counts further down
        // would prove nothing.
        const Running running;
        EXPECT_GT(threadCount(), before) << "the server's threads are not counted";
    }
    // An ended thread can stay listed for a moment, so this waits up to 50 times 20 ms, one
    // second, for the count to fall back.
    for (int i = 0; i < 50 && threadCount() > before; ++i) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(threadCount(), before);

    // A mask that blocks SIGUSR2 and nothing else is easy to recognise, so a start that changes
    // the mask and returns without restoring it will show.
    sigset_t mine;
    sigset_t callers;
    sigemptyset(&mine);
    sigaddset(&mine, SIGUSR2);
    pthread_sigmask(SIG_SETMASK, &mine, &callers);
    Listener listener = openListener({"127.0.0.1", "0"});
    // The port is read now because the listener is moved into the start below.
    const int port = portOf(listener.url);
    // Throws the error that std::thread throws when the system cannot give another thread.
    const StartThread cannot = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    const os::Result<std::unique_ptr<Server>> started =
        Server::start(std::move(listener), leaderboardRoutes(), snapshotNamed("Spring Open", 1), {}, cannot);
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.error().starts_with("the HTTP server's helper thread could not start: ")) << started.error();
    // The library did load here; the failure must not be reported as a missing one.
    EXPECT_FALSE(started.failure().libraryNotLoaded);
    sigset_t after;
    // One call puts the test runner's own mask back and fetches the mask that the failed start
    // left behind.
    pthread_sigmask(SIG_SETMASK, &callers, &after);
    for (int signal = 1; signal < SIGRTMAX; ++signal) {
        EXPECT_EQ(sigismember(&after, signal), sigismember(&mine, signal)) << "signal " << signal;
    }
    EXPECT_EQ(threadCount(), before) << "the daemon's threads outlived the failed start";
    EXPECT_FALSE(connectTo(port).valid()) << "something still listens";
}

// microhttpd missing, or a library in its place that lacks its functions:
// the failure names it and its package, and nothing is left listening or
// running.
TEST(Server, WithoutTheMicrohttpdLibraryNothingStartsAndTheFailureSaysWhy) {
    const std::size_t before = threadCount();
    struct Case {
        const char* instead;
        const char* reason;  // in the failure's text after the library's
    };
    const Case cases[] = {{"libbrambleton-missing.so.0", "libbrambleton-missing.so.0"},
                          {"libz.so.1", "undefined symbol: MHD_"}};
    for (const Case& c : cases) {
        // Set up before the start, because the start is what reports that the library could not be
        // loaded.
        const test::MissingLibrary missing(test::MicrohttpdLibrary.soname, c.instead);
        Listener listener = openListener({"127.0.0.1", "0"});
        const int port = portOf(listener.url);
        const os::Result<std::unique_ptr<Server>> started =
            Server::start(std::move(listener), leaderboardRoutes(), snapshotNamed("Spring Open", 1));
        ASSERT_FALSE(started) << c.instead;
        EXPECT_TRUE(started.failure().libraryNotLoaded) << c.instead;
        EXPECT_TRUE(started.error().starts_with(test::MicrohttpdLibrary.message)) << started.error();
        EXPECT_NE(started.error().find(c.reason), std::string::npos) << started.error();
        // The listener was already open when it was passed in, so a failed start has to close it
        // as well.
        EXPECT_FALSE(connectTo(port).valid()) << c.instead << ": something still listens";
        EXPECT_EQ(threadCount(), before) << c.instead;
    }
}

TEST(Server, OneAddressHoldingFiveThousandConnectionsLeavesRoomForAnother) {
    // 5,000 connections on this side, their share (2,500) on the server's.
    if (raiseOpenFileLimit(9000) < 8500) GTEST_SKIP() << "needs an open-file limit of 8,500";
    // A global limit the one address could fill by itself, but for its share.
    Limits limits;
    limits.connections = 4000;
    const Running running(limits);
    std::vector<os::UniqueFd> idle;
    idle.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        idle.push_back(connectTo(running.port));
        // This shows only that the system accepted the connection. The server may close those
        // above the share, so the test does not use them again.
        ASSERT_TRUE(idle.back().valid()) << i;
    }
    const auto start = std::chrono::steady_clock::now();
    // A second loopback address counts as another client with a share of its own.
    const os::UniqueFd other = connectTo(running.port, "127.0.0.2");
    ASSERT_TRUE(other.valid());
    ASSERT_TRUE(sendAll(other, requestWith("/standings.json", "")));
    // The JSON body ends with this text, so the read can stop there.
    const auto got = receive(other, 2s, "]}\n");
    EXPECT_EQ(statusOf(got.bytes), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(Server, KeepsAConnectionForTheNextRequest) {
    const Running running;
    const os::UniqueFd fd = connectTo(running.port);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sendAll(fd, "GET /standings.json HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        // Each answer is read to its end before the next request goes out, or its last bytes would
        // be taken for the start of the next answer.
        const auto got = receive(fd, 5s, "]}\n");
        EXPECT_EQ(statusOf(got.bytes), 200);
        EXPECT_FALSE(got.closed);
    }
}

TEST(Server, HeadersOverEightKilobytesAnswer431AndTheServerGoesOn) {
    const Running running;
    // The first size is just above the limit. The second is far above it, so the server can refuse
    // while the client is still sending.
    for (const std::size_t size : {std::size_t{9 * 1024}, std::size_t{1024 * 1024}}) {
        const os::UniqueFd fd = connectTo(running.port);
        const std::string request =
            "GET / HTTP/1.1\r\nHost: localhost\r\nX-Filler: " + std::string(size, 'a') + "\r\n\r\n";
        sendAll(fd, request);  // the server may refuse before all of it is sent
        const auto got = receive(fd, 5s);
        EXPECT_EQ(statusOf(got.bytes), 431) << size;
    }
    // 7,000 bytes of filler and the other headers stay below 8 KB, so a long header alone is no
    // reason to refuse.
    const std::string small =
        "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nX-Filler: " + std::string(7000, 'a') + "\r\n\r\n";
    EXPECT_EQ(statusOf(testing::request(running.port, small)), 200);
}

TEST(Server, EventsCarryEachPublishedSnapshot) {
    const Running running;
    const os::UniqueFd current = connectTo(running.port);  // shows version 1 already
    const os::UniqueFd behind = connectTo(running.port);   // shows nothing yet
    const os::UniqueFd resumed = connectTo(running.port);  // a browser reconnecting after event 1
    ASSERT_TRUE(sendAll(current, eventsRequest("?v=1")));
    ASSERT_TRUE(sendAll(behind, eventsRequest("")));
    ASSERT_TRUE(sendAll(resumed, "GET /events HTTP/1.1\r\nHost: localhost\r\nLast-Event-ID: 1\r\n\r\n"));
    // This client named no version, so the current event comes at once.
    EXPECT_NE(receive(behind, 5s, "id: 1\n").bytes.find(running.server->current()->event()), std::string::npos);
    // Waits for the comment line that opens a stream and takes it off the socket, so the next read
    // sees only what comes later.
    const auto opened = receive(current, 5s, ": standings\n\n");
    EXPECT_NE(opened.bytes.find("Content-Type: text/event-stream"), std::string::npos);
    EXPECT_EQ(receive(current, 300ms, "id:").bytes, "");
    // This stream's response headers have not been read yet, so the check looks for an event id
    // and not for an empty read.
    EXPECT_EQ(receive(resumed, 100ms, "id:").bytes.find("id:"), std::string::npos);

    for (std::uint64_t version = 2; version <= 3; ++version) {
        const auto next = snapshotNamed("Autumn Cup " + std::to_string(version), version);
        running.server->publish(next);
        // An event names the version; the page fetches what changed.
        EXPECT_EQ(next->event(),
                  "id: " + std::to_string(version) + "\nevent: standings\ndata: " + std::to_string(version) + "\n\n");
        for (const os::UniqueFd* fd : {&current, &behind, &resumed}) {
            const auto got = receive(*fd, 2s, next->event());
            EXPECT_NE(got.bytes.find(next->event()), std::string::npos) << got.bytes;
            // Version 1 must not be sent again once a stream has moved past it.
            EXPECT_EQ(got.bytes.find("id: 1\n"), std::string::npos);
        }
    }
    EXPECT_NE(get(running.port, "/").find("Autumn Cup 3"), std::string::npos);
    EXPECT_NE(get(running.port, "/standings.html").find("Autumn Cup 3"), std::string::npos);
}

TEST(Server, IdleEventStreamsGetKeepAlives) {
    Limits limits;
    // One keep-alive a second lets a wait of four seconds be enough.
    limits.keepAliveSeconds = 1;
    const Running running(limits);
    const os::UniqueFd fd = connectTo(running.port);
    ASSERT_TRUE(sendAll(fd, eventsRequest()));
    // Takes off the headers and the opening line; from here on the stream is idle.
    receive(fd, 5s, ": standings\n\n");
    const auto got = receive(fd, 4s, ": keep-alive\n\n");
    EXPECT_NE(got.bytes.find(": keep-alive\n\n"), std::string::npos);
}

TEST(Server, ClosesConnectionsWhoseHeadersAreLateAndServesMeanwhile) {
    Limits limits;
    // The limit covers the header block as a whole, so a client that keeps sending single lines
    // must not gain time by it.
    limits.headerSeconds = 1;
    const Running running(limits);
    // Slow clients: one header line every 300 ms, never the end of the headers.
    std::vector<os::UniqueFd> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(connectTo(running.port));
        ASSERT_TRUE(sendAll(slow.back(), "GET / HTTP/1.1\r\nHost: localhost\r\n"));
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<bool> closed(slow.size(), false);
    std::size_t closedCount = 0;
    // A round takes at most 20 times 10 ms for reading plus the 300 ms pause and one ordinary
    // request, so 20 rounds go well beyond the one-second limit.
    for (int tick = 0; tick < 20 && closedCount < slow.size(); ++tick) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            if (closed[i]) continue;
            // A closed connection shows either as a failed send or as the end of the stream,
            // whichever the client meets first.
            if (!sendAll(slow[i], "X-Slow: 1\r\n") || receive(slow[i], 10ms).closed) {
                closed[i] = true;
                ++closedCount;
            }
        }
        EXPECT_EQ(statusOf(get(running.port, "/standings.json")), 200);
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(closedCount, slow.size());
    // If each new line started the clock again, the slow connections would outlast this bound.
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
        held.push_back(connectTo(running.port));
        // A connection above the limit can fail at the send or be found closed when read; both
        // count as refused. Of 60 attempts 40 are answered, which leaves 20.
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
    // Closes the client's ends. The server notices at its next keep-alive, about a second later,
    // so a new request may be turned away at first; the loop allows 40 tries 100 ms apart.
    held.clear();
    std::string answer;
    for (int attempt = 0; attempt < 40 && statusOf(answer) != 200; ++attempt) {
        std::this_thread::sleep_for(100ms);
        answer = get(running.port, "/");
    }
    EXPECT_EQ(statusOf(answer), 200);
}

TEST(Server, HoldsAThousandEventStreamsAndStillAnswers) {
    // Both ends are in this process, so 1,000 streams need 2,000 descriptors, and the rest is for
    // other files.
    ASSERT_GE(raiseOpenFileLimit(2400), 2200U) << "needs room for 1,000 connections on each side";
    const Running running;
    std::vector<os::UniqueFd> streams;
    // Opens all the streams before reading from one, so that the server holds the thousand at the
    // same time.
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
    // Looks at every fiftieth stream only, 1,000 / 50 = 20 of them.
    for (std::size_t i = 0; i < streams.size(); i += 50)
        updated += receive(streams[i], 5s, next->event()).bytes.find(next->event()) != std::string::npos;
    EXPECT_EQ(updated, 20);
}

}  // namespace
}  // namespace brambleton::serve
