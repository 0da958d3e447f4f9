// Why a print system cannot be reached: a real connection attempt to a port
// where nothing listens, and to a socket path that does not exist.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "os/reach.h"
#include "os/unique_fd.h"

namespace brambleton::os {
namespace {

// A loopback port bound but not listening: a connection there is refused,
// and no other program can take the port while the test runs.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        socklen_t size = sizeof address;
        EXPECT_EQ(::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
        port = ntohs(address.sin_port);
    }
    int port = 0;

private:
    UniqueFd fd_;
};

TEST(PrintSystemUnreachable, NamesThePlaceAndTheCause) {
    const RefusingPort closed;
    EXPECT_EQ(printSystemUnreachable("127.0.0.1", closed.port, "Bad file descriptor"),
              "The print system (CUPS) at 127.0.0.1:" + std::to_string(closed.port) +
                  " cannot be reached: connection refused.");
    EXPECT_EQ(printSystemUnreachable("/nonexistent/brambleton/cups.sock", 631, "Bad file descriptor"),
              "The print system (CUPS) at /nonexistent/brambleton/cups.sock cannot be reached: no such file or "
              "directory.");
}

TEST(ServerPlace, HostPortSocketPathAndIpv6) {
    EXPECT_EQ(serverPlace("localhost", 631), "localhost:631");
    EXPECT_EQ(serverPlace("::1", 8631), "[::1]:8631");
    EXPECT_EQ(serverPlace("/run/cups/cups.sock", 631), "/run/cups/cups.sock");
}

}  // namespace
}  // namespace brambleton::os
