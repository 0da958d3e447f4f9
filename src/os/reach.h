#pragma once
// Why a server cannot be reached: one connection attempt, and the system's
// own word for how it failed.

#include <chrono>
#include <string>
#include <string_view>

namespace brambleton::os {

// Tries one connection to server, a host name or address with port, or the
// path of a local socket (a server starting with "/"; port unused). Nothing
// when it succeeds; else the cause in lower case, as the system words it
// ("connection refused", "no such file or directory").
[[nodiscard]] std::string connectionFailure(std::string_view server, int port, std::chrono::milliseconds timeout);

// Where the server is, as the user is told: the socket's path, or HOST:PORT
// ([ADDRESS]:PORT for an IPv6 address).
[[nodiscard]] std::string serverPlace(std::string_view server, int port);

// What the user is told when the print system's scheduler at server and port
// (as libcups names them) did not answer: "The print system (CUPS) at PLACE
// cannot be reached: CAUSE." When a connection there succeeds after all, the
// older words with CUPS's own error text.
[[nodiscard]] std::string printSystemUnreachable(std::string_view server, int port, std::string_view cupsError);

}  // namespace brambleton::os
