#include "serve/server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace brambleton::serve {

using Clock = std::chrono::steady_clock;

// What the watchdog knows of one connection: its socket, and since when it
// has been waiting for a request's headers.
struct Connection {
    int fd = -1;
    Clock::time_point waitingSince = Clock::now();
    bool headersArrived = false;
};

// One page following /events. The response's reader hands out the pending
// event; with nothing to send the connection is suspended until the next
// snapshot or keep-alive resumes it.
struct EventStream {
    Server::Impl* impl = nullptr;
    MHD_Connection* connection = nullptr;
    std::uint64_t sentVersion = 0;
    std::shared_ptr<const Snapshot> sending;  // keeps the event text alive while it goes out
    std::string_view pending;
    Clock::time_point lastSent = Clock::now();
};

constexpr std::string_view KeepAlive = ": keep-alive\n\n";

struct Server::Impl {
    Limits limits;
    Listener listener;
    MHD_Daemon* daemon = nullptr;

    mutable std::mutex snapshotMutex;
    std::shared_ptr<const Snapshot> snapshot;

    // Streams and suspension change together under streamsMutex, so that a
    // stream that found nothing new cannot miss the resume of a new snapshot.
    std::mutex streamsMutex;
    std::unordered_set<EventStream*> suspended;
    bool stopping = false;

    std::mutex connectionsMutex;
    std::unordered_set<Connection*> connections;

    // The pump: resumes streams after a publish and for keep-alives, and
    // closes connections whose headers are late.
    std::mutex pumpMutex;
    std::condition_variable pumpWake;
    bool published = false;
    bool pumpStop = false;
    std::thread pump;

    std::shared_ptr<const Snapshot> current() const {
        const std::lock_guard lock(snapshotMutex);
        return snapshot;
    }

    void resumeStreams(bool keepAliveOnly) {
        const auto due = Clock::now() - std::chrono::seconds(limits.keepAliveSeconds);
        const std::lock_guard lock(streamsMutex);
        for (auto it = suspended.begin(); it != suspended.end();) {
            EventStream* stream = *it;
            if (keepAliveOnly && stream->lastSent > due) {
                ++it;
                continue;
            }
            it = suspended.erase(it);
            MHD_resume_connection(stream->connection);
        }
    }

    void closeLateConnections() {
        const auto late = Clock::now() - std::chrono::seconds(limits.headerSeconds);
        const std::lock_guard lock(connectionsMutex);
        for (Connection* c : connections) {
            // The server sees the end of the stream and closes the
            // connection itself; the socket stays open until then, as the
            // close notice waits for this lock.
            if (!c->headersArrived && c->waitingSince < late) ::shutdown(c->fd, SHUT_RDWR);
        }
    }

    void runPump() {
        std::unique_lock lock(pumpMutex);
        while (!pumpStop) {
            pumpWake.wait_for(lock, std::chrono::milliseconds(500), [this] { return pumpStop || published; });
            if (pumpStop) break;
            const bool fresh = std::exchange(published, false);
            lock.unlock();
            resumeStreams(!fresh);
            closeLateConnections();
            lock.lock();
        }
    }
};

namespace {

std::string describeAddress(const sockaddr_storage& address) {
    char host[INET6_ADDRSTRLEN] = {};
    unsigned port = 0;
    if (address.ss_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, &address, sizeof in6);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, host, sizeof host);
        port = ntohs(in6.sin6_port);
        return "http://[" + std::string(host) + "]:" + std::to_string(port) + "/";
    }
    sockaddr_in in4{};
    std::memcpy(&in4, &address, sizeof in4);
    ::inet_ntop(AF_INET, &in4.sin_addr, host, sizeof host);
    port = ntohs(in4.sin_port);
    return "http://" + std::string(host) + ":" + std::to_string(port) + "/";
}

MHD_Result queue(MHD_Connection* connection, unsigned status, MHD_Response* response) {
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

// A fixed answer with a short text body.
MHD_Result answerText(MHD_Connection* connection, unsigned status, std::string_view body, const char* allow = nullptr) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_PERSISTENT);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (allow != nullptr) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allow);
    return queue(connection, status, response);
}

void releaseSnapshot(void* cls) { delete static_cast<std::shared_ptr<const Snapshot>*>(cls); }

// A page body of the snapshot, sent without a copy: the response holds the
// snapshot until it has gone out.
MHD_Result answerBody(MHD_Connection* connection, std::shared_ptr<const Snapshot> snapshot,
                      const std::string Snapshot::*body, const char* contentType) {
    const std::string& text = (*snapshot).*body;
    auto holder = std::make_unique<std::shared_ptr<const Snapshot>>(std::move(snapshot));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        text.size(), const_cast<char*>(text.data()), releaseSnapshot, holder.get());
    if (response == nullptr) return MHD_NO;
    // The response owns the holder now: releaseSnapshot frees it.
    static_cast<void>(holder.release());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    return queue(connection, MHD_HTTP_OK, response);
}

ssize_t readEvents(void* cls, std::uint64_t /*pos*/, char* buffer, std::size_t max) {
    auto& stream = *static_cast<EventStream*>(cls);
    Server::Impl& impl = *stream.impl;
    if (stream.pending.empty()) {
        const std::lock_guard lock(impl.streamsMutex);
        if (impl.stopping) return MHD_CONTENT_READER_END_OF_STREAM;
        std::shared_ptr<const Snapshot> latest = impl.current();
        if (latest->version != stream.sentVersion) {
            stream.sentVersion = latest->version;
            stream.sending = std::move(latest);
            stream.pending = stream.sending->event;
        } else if (Clock::now() - stream.lastSent >= std::chrono::seconds(impl.limits.keepAliveSeconds)) {
            stream.pending = KeepAlive;
        } else {
            impl.suspended.insert(&stream);
            MHD_suspend_connection(stream.connection);
            return 0;
        }
    }
    const std::size_t n = std::min(max, stream.pending.size());
    std::memcpy(buffer, stream.pending.data(), n);
    stream.pending.remove_prefix(n);
    stream.lastSent = Clock::now();
    return static_cast<ssize_t>(n);
}

void freeEvents(void* cls) {
    auto* stream = static_cast<EventStream*>(cls);
    {
        const std::lock_guard lock(stream->impl->streamsMutex);
        stream->impl->suspended.erase(stream);
    }
    delete stream;
}

MHD_Result answerEvents(Server::Impl& impl, MHD_Connection* connection) {
    auto stream = std::make_unique<EventStream>();
    stream->impl = &impl;
    stream->connection = connection;
    // A page names the version it shows; it gets the current standings at
    // once only when they are newer.
    if (const char* v = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "v")) {
        stream->sentVersion = std::strtoull(v, nullptr, 10);
    }
    // The first bytes go out at once, so the browser knows the stream is open.
    stream->pending = ": standings\n\n";
    MHD_Response* response =
        MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 16 * 1024, readEvents, stream.get(), freeEvents);
    if (response == nullptr) return MHD_NO;
    // The response owns the stream now: freeEvents frees it.
    static_cast<void>(stream.release());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/event-stream; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    return queue(connection, MHD_HTTP_OK, response);
}

MHD_Result addHeaderSize(void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) {
    auto& total = *static_cast<std::size_t*>(cls);
    total += std::strlen(key) + 4 + (value != nullptr ? std::strlen(value) : 0);  // "key: value\r\n"
    return MHD_YES;
}

Connection* connectionOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info != nullptr ? static_cast<Connection*>(info->socket_context) : nullptr;
}

MHD_Result handleRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                         const char* /*version*/, const char* /*upload*/, std::size_t* uploadSize,
                         void** requestState) {
    auto& impl = *static_cast<Server::Impl*>(cls);
    if (*requestState == nullptr) {
        // Headers complete: the watchdog lets this request be.
        *requestState = &impl;
        if (Connection* c = connectionOf(connection)) {
            const std::lock_guard lock(impl.connectionsMutex);
            c->headersArrived = true;
        }
        // Refusals go out at once (and close the connection); a request
        // that is served waits for its end, so the connection can be kept.
        std::size_t headerBytes = 0;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, addHeaderSize, &headerBytes);
        if (headerBytes > impl.limits.headerBytes) {
            return answerText(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Request headers too large\n");
        }
        const std::string_view verb = method;
        if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD) {
            return answerText(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "Method not allowed\n", "GET, HEAD");
        }
        return MHD_YES;
    }
    if (*uploadSize != 0) {
        *uploadSize = 0;  // a body is never read; the answer does not depend on it
        return MHD_YES;
    }
    const std::string_view path = url;
    if (path == "/events") return answerEvents(impl, connection);
    struct Page {
        std::string_view path;
        const std::string Snapshot::*body;
        const char* contentType;
    };
    static constexpr Page Pages[] = {
        {"/", &Snapshot::indexPage, "text/html; charset=utf-8"},
        {"/tv", &Snapshot::tvPage, "text/html; charset=utf-8"},
        {"/standings.json", &Snapshot::json, "application/json"},
    };
    for (const Page& page : Pages) {
        if (page.path == path) return answerBody(connection, impl.current(), page.body, page.contentType);
    }
    return answerText(connection, MHD_HTTP_NOT_FOUND, "Not found\n");
}

// A request is over: the next one on the same connection has its own time
// for its headers.
void requestCompleted(void* cls, MHD_Connection* connection, void** /*requestState*/, MHD_RequestTerminationCode) {
    auto& impl = *static_cast<Server::Impl*>(cls);
    if (Connection* c = connectionOf(connection)) {
        const std::lock_guard lock(impl.connectionsMutex);
        c->headersArrived = false;
        c->waitingSince = Clock::now();
    }
}

void connectionNotice(void* cls, MHD_Connection* connection, void** socketContext,
                      MHD_ConnectionNotificationCode code) {
    auto& impl = *static_cast<Server::Impl*>(cls);
    const std::lock_guard lock(impl.connectionsMutex);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto c = std::make_unique<Connection>();
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        c->fd = info != nullptr ? info->connect_fd : -1;
        if (c->fd < 0) return;
        // Past the limit a new connection is closed at once, rather than left
        // waiting unanswered; the server's own limit lies a little above.
        if (impl.connections.size() >= impl.limits.connections) ::shutdown(c->fd, SHUT_RDWR);
        impl.connections.insert(c.get());
        *socketContext = c.release();
    } else if (code == MHD_CONNECTION_NOTIFY_CLOSED && *socketContext != nullptr) {
        auto* c = static_cast<Connection*>(*socketContext);
        impl.connections.erase(c);
        delete c;
        *socketContext = nullptr;
    }
}

}  // namespace

std::optional<ListenAddress> parseListenAddress(std::string_view text) {
    ListenAddress address;
    std::string_view port = text;
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        std::string_view host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
        const bool bracketed = text.front() == '[';
        if (host.empty() || host.find_first_of("[]") != std::string_view::npos ||
            (!bracketed && host.find(':') != std::string_view::npos)) {
            return std::nullopt;
        }
        address.host = std::string(host);
    }
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    if (std::stoul(std::string(port)) > 65535) return std::nullopt;
    address.port = std::string(port);
    return address;
}

Listener openListener(const ListenAddress& address) {
    Listener listener;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int r = ::getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found); r != 0) {
        listener.error = ::gai_strerror(r);
        return listener;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> results(found, &::freeaddrinfo);
    os::UniqueFd fd(::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol));
    const int on = 1;
    if (!fd.valid() || ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(fd.get(), found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd.get(), 1024) != 0) {
        listener.error = std::strerror(errno);
        return listener;
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        listener.error = std::strerror(errno);
        return listener;
    }
    listener.url = describeAddress(bound);
    listener.socket = std::move(fd);
    return listener;
}

unsigned raiseOpenFileLimit(unsigned wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min<rlim_t>(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<unsigned>(std::min<rlim_t>(limit.rlim_cur, 1U << 20));
}

Server::Server(Listener listener, std::shared_ptr<const Snapshot> first, Limits limits)
    : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.limits = limits;
    impl.listener = std::move(listener);
    impl.snapshot = std::move(first);
    if (!impl.listener.socket.valid()) throw std::runtime_error("no listening socket");

    // Room for the connections below the open-file limit, with a margin for
    // the program's own files.
    constexpr unsigned Margin = 256;  // connections past the limit, held only until they are closed
    const unsigned files = raiseOpenFileLimit(limits.connections + Margin + 64);
    impl.limits.connections = std::min(limits.connections, files > Margin + 64 ? files - Margin - 64 : 1);
    const unsigned connections = impl.limits.connections + Margin;
    // The server's threads take no signals: those are the program's main
    // thread's business.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    impl.daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, handleRequest, &impl,
        MHD_OPTION_LISTEN_SOCKET, impl.listener.socket.get(), MHD_OPTION_CONNECTION_LIMIT, connections,
        MHD_OPTION_CONNECTION_TIMEOUT, limits.headerSeconds,
        // Headers far past the limit are refused (431) by the server itself
        // before they fill memory; the limit itself is checked per request.
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, std::size_t{32 * 1024}, MHD_OPTION_NOTIFY_COMPLETED, requestCompleted,
        &impl, MHD_OPTION_NOTIFY_CONNECTION, connectionNotice, &impl, MHD_OPTION_END);
    if (impl.daemon != nullptr) impl.pump = std::thread([&impl] { impl.runPump(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (impl.daemon == nullptr) throw std::runtime_error("the HTTP server could not start");
}

Server::~Server() {
    Impl& impl = *impl_;
    {
        const std::lock_guard lock(impl.pumpMutex);
        impl.pumpStop = true;
    }
    impl.pumpWake.notify_all();
    impl.pump.join();
    {
        // Suspended streams end when resumed; the server then closes them.
        const std::lock_guard lock(impl.streamsMutex);
        impl.stopping = true;
        for (EventStream* stream : impl.suspended) MHD_resume_connection(stream->connection);
        impl.suspended.clear();
    }
    // The listening socket is ours: quiesce keeps the server from closing it.
    MHD_quiesce_daemon(impl.daemon);
    MHD_stop_daemon(impl.daemon);
}

void Server::publish(std::shared_ptr<const Snapshot> snapshot) {
    {
        const std::lock_guard lock(impl_->snapshotMutex);
        impl_->snapshot = std::move(snapshot);
    }
    {
        const std::lock_guard lock(impl_->pumpMutex);
        impl_->published = true;
    }
    impl_->pumpWake.notify_one();
}

std::shared_ptr<const Snapshot> Server::current() const { return impl_->current(); }

const std::string& Server::url() const { return impl_->listener.url; }

}  // namespace brambleton::serve
