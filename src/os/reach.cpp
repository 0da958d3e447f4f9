/*
 * Finds out why a server does not answer by connecting to it and putting the failure into the
 * system's words. A server starting with "/" is tried as a local socket, while anything else is
 * resolved and its addresses are tried in turn until one accepts. printSystemUnreachable() builds
 * its sentence on that cause, and an empty cause means the connection worked. No state is kept
 * between calls.
 */
#include "os/reach.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "os/unique_fd.h"

namespace brambleton::os {

namespace {

// Lowers the first byte alone, so "Connection refused" can follow a colon in a sentence. The cast
// to unsigned char is needed because tolower() is undefined for negative values.
std::string lowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Connects a non-blocking socket, waiting at most timeout; 0 or the errno.
int connectWithin(int family, const sockaddr* address, socklen_t length, std::chrono::milliseconds timeout) {
    const UniqueFd fd(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) return errno;
    if (::connect(fd.get(), address, length) == 0) return 0;
    // EINPROGRESS is the normal answer of a non-blocking connect that needs time; any other errno
    // is already final.
    if (errno != EINPROGRESS) return errno;
    pollfd ready{fd.get(), POLLOUT, 0};
    const int n = ::poll(&ready, 1, static_cast<int>(timeout.count()));
    if (n < 0) return errno;
    if (n == 0) return ETIMEDOUT;
    // A ready socket only means that the attempt has ended. SO_ERROR tells how: 0 when connected,
    // else the errno.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

struct AddrInfoDelete {
    void operator()(addrinfo* a) const { ::freeaddrinfo(a); }
};

}  // namespace

std::string connectionFailure(std::string_view server, int port, std::chrono::milliseconds timeout) {
    int error = 0;
    if (server.starts_with('/')) {
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        // The test is >= so that a terminating zero still fits; the zeroed struct supplies it
        // after the copy.
        if (server.size() >= sizeof local.sun_path) return lowerFirst(std::strerror(ENAMETOOLONG));
        server.copy(local.sun_path, server.size());
        error = connectWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&local), sizeof local, timeout);
    } else {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const std::string host(server);
        const std::string service = std::to_string(port);
        if (const int failure = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); failure != 0) {
            return lowerFirst(::gai_strerror(failure));
        }
        const std::unique_ptr<addrinfo, AddrInfoDelete> addresses(found);
        for (const addrinfo* a = addresses.get(); a != nullptr; a = a->ai_next) {
            // The timeout holds for each address, so a host with two silent addresses can take
            // twice as long. When all fail, the last address's error is the one reported.
            error = connectWithin(a->ai_family, a->ai_addr, a->ai_addrlen, timeout);
            if (error == 0) break;
        }
    }
    return error == 0 ? std::string() : lowerFirst(std::strerror(error));
}

std::string serverPlace(std::string_view server, int port) {
    if (server.starts_with('/')) return std::string(server);
    // Brackets keep the address's own colons apart from the port's: "::1" with port 631 becomes
    // "[::1]:631".
    const bool ipv6 = server.find(':') != std::string_view::npos;
    return (ipv6 ? "[" + std::string(server) + "]" : std::string(server)) + ":" + std::to_string(port);
}

std::string printSystemUnreachable(std::string_view server, int port, std::string_view cupsError) {
    constexpr std::chrono::seconds Patience(3);
    const std::string cause = connectionFailure(server, port, Patience);
    if (cause.empty()) return "The print system (CUPS) is not available: " + std::string(cupsError);
    return "The print system (CUPS) at " + serverPlace(server, port) + " cannot be reached: " + cause + ".";
}

}  // namespace brambleton::os
