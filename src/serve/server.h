#pragma once
// The leaderboard's HTTP server: libmicrohttpd on a thread of its own with
// epoll, holding thousands of idle connections cheaply (the live updates on
// /events wait as suspended connections). It serves only what the latest
// snapshot holds; no part of a URL ever reaches the file system.
//
//   /                the standings page, following /events
//   /tv              the clubhouse television's page
//   /standings.json  every report's table as JSON
//   /events          Server-Sent Events: the standings after each change
//
// Read-only: GET and HEAD, anything else 405; other paths 404; headers over
// 8 KB 431; a request whose headers have not all arrived within 10 seconds is
// closed; past the connection limit new connections are closed at once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "os/unique_fd.h"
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
    unsigned connections = 4000;  // at most this many at once (also kept below the open-file limit)
    unsigned headerSeconds = 10;  // for the headers of a request to arrive, and for an idle connection
    std::size_t headerBytes = 8 * 1024;
    unsigned keepAliveSeconds = 5;  // a comment on /events this often, so idle streams stay open
};

class Server {
public:
    // Starts serving on the listening socket; throws std::runtime_error when
    // the server cannot start.
    Server(Listener listener, std::shared_ptr<const Snapshot> first, Limits limits = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Replaces the snapshot every later request sees, and sends it to every
    // page that follows /events. Cheap: the snapshot is built already.
    void publish(std::shared_ptr<const Snapshot> snapshot);
    [[nodiscard]] std::shared_ptr<const Snapshot> current() const;
    [[nodiscard]] const std::string& url() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Raises the soft limit of open files towards the hard one, so the server can
// hold its connections; returns the limit in force.
unsigned raiseOpenFileLimit(unsigned wanted);

}  // namespace brambleton::serve
