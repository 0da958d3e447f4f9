#pragma once
// The leaderboard's HTTP server: libmicrohttpd on a pool of threads with
// epoll, holding thousands of idle connections cheaply (event streams wait as
// suspended connections). It is handed its table of routes and serves only
// what the latest snapshot holds for them; no part of a URL ever reaches the
// file system.
//
// Each body goes out gzip-compressed to a client that accepts it (compressed
// once per snapshot, on its first request), with an ETag; If-None-Match
// answers 304, and Cache-Control: no-cache has the browser revalidate.
//
// Read-only: GET and HEAD, anything else 405; other paths 404; a path that
// holds a control byte once decoded (%00 among them) 400; headers over 8 KB
// 431; differing Content-Lengths 400 and the connection closed; a request
// with both Content-Length and Transfer-Encoding is answered and its
// connection closed. A request whose headers have not all arrived within 10
// seconds is closed; past the connection limit, or past one address's share
// of it, new connections are closed at once.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "os/result.h"
#include "os/unique_fd.h"
#include "serve/routes.h"
#include "serve/snapshot.h"

namespace brambleton::serve {

inline constexpr std::string_view DefaultListen = "127.0.0.1:8080";

// "[ADDR:]PORT": an IPv4 address or host name (or "[IPv6]"), and a port.
struct ListenAddress {
    std::string host = "127.0.0.1";
    std::string port;
};
[[nodiscard]] std::optional<ListenAddress> parseListenAddress(std::string_view text);

// A bound, listening socket and the address a browser opens, with the port it
// really got (port 0 asks for any free one).
struct Listener {
    os::UniqueFd socket;
    std::string url;    // "http://ADDR:PORT/"
    std::string error;  // why it could not listen ("Address already in use"), empty on success
};
[[nodiscard]] Listener openListener(const ListenAddress& address);

struct Limits {
    unsigned connections = 10000;  // at most this many at once (also kept below the open-file limit)
    unsigned perAddress = 2500;    // of which at most this many from one client address
    unsigned threads = 0;          // serving threads; 0: one per processor, from 2 to 4
    unsigned headerSeconds = 10;   // for the headers of a request to arrive, and for an idle connection
    std::size_t headerBytes = 8 * 1024;
    unsigned keepAliveSeconds = 5;  // a comment on /events this often, so idle streams stay open
};

// Starts the server's helper thread; a test seam (the real one is std::thread).
using StartThread = std::function<std::thread(std::function<void()>)>;

class Server {
public:
    // Starts serving the routes on the listening socket. microhttpd is loaded
    // here, on the first start (serve/microhttpd_functions.h): the failure
    // says when it cannot be (Failure::libraryNotLoaded, naming the library
    // and its package), or why the server could not start; either way no
    // thread of its own is left running and the caller's signal mask is as
    // it was.
    [[nodiscard]] static os::Result<std::unique_ptr<Server>> start(Listener listener, std::span<const Route> routes,
                                                                   std::shared_ptr<const Snapshot> first,
                                                                   Limits limits = {},
                                                                   const StartThread& startThread = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    Server(Server&&) = delete;
    Server& operator=(Server&&) = delete;

    // Replaces the snapshot every later request sees, and tells every event
    // stream of it. Cheap: the event goes out first, and the snapshot's
    // bodies are made after it, on the server's own thread or by the first
    // request for each.
    void publish(std::shared_ptr<const Snapshot> snapshot);
    [[nodiscard]] std::shared_ptr<const Snapshot> current() const;
    [[nodiscard]] const std::string& url() const;

    struct Impl;

private:
    explicit Server(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Raises the soft limit of open files towards the hard one, so the server can
// hold its connections; returns the limit in force.
unsigned raiseOpenFileLimit(unsigned wanted);

}  // namespace brambleton::serve
