#pragma once
// A raw HTTP client on loopback for the server tests: whole requests as
// bytes, so that tests can also send what no browser would.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <string_view>

#include "os/unique_fd.h"

namespace brambleton::serve::testing {

// A connection to the loopback port, from another loopback address when
// `from` names one ("127.0.0.2").
inline os::UniqueFd connectTo(int port, const char* from = nullptr) {
    os::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (from != nullptr) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) return {};
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    return fd;
}

// Sends all of bytes; false when the peer has closed or refused them.
inline bool sendAll(const os::UniqueFd& fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

struct Received {
    std::string bytes;
    bool closed = false;  // the server ended the connection (end of stream or reset)
};

// Reads until `until` appears, the connection ends, or the time is up.
inline Received receive(const os::UniqueFd& fd, std::chrono::milliseconds limit, std::string_view until = {}) {
    Received got;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (until.empty() || got.bytes.find(until) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd.get(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[8192];
        const ssize_t n = ::recv(fd.get(), buffer, sizeof buffer, 0);
        if (n <= 0) {
            got.closed = true;
            break;
        }
        got.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// One request on its own connection, read to the end of the answer.
inline std::string request(int port, std::string_view request) {
    const os::UniqueFd fd = connectTo(port);
    if (!fd.valid() || !sendAll(fd, request)) return {};
    return receive(fd, std::chrono::seconds(5)).bytes;
}

inline std::string get(int port, std::string_view path, std::string_view method = "GET") {
    return request(port, std::string(method) + " " + std::string(path) +
                             " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

// The status code of an answer, 0 for none.
inline int statusOf(std::string_view answer) {
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12) return 0;
    return std::stoi(std::string(answer.substr(9, 3)));
}

// The value of a header of an answer ("ETag"), empty when it has none.
inline std::string headerOf(std::string_view answer, std::string_view name) {
    const std::string_view head = answer.substr(0, answer.find("\r\n\r\n"));
    const std::string wanted = "\r\n" + std::string(name) + ": ";
    const std::size_t at = head.find(wanted);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + wanted.size();
    return std::string(head.substr(start, head.find("\r\n", start) - start));
}

inline std::string bodyOf(std::string_view answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string() : std::string(answer.substr(end + 4));
}

}  // namespace brambleton::serve::testing
