#include "serve/server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <signal.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "serve/http_caching.h"
#include "serve/microhttpd_functions.h"

namespace brambleton::serve {

using Clock = std::chrono::steady_clock;

namespace {

// Stops the daemon it owns. The listening socket is ours: quiesce keeps the
// daemon from closing it.
struct StopDaemon {
    const MicrohttpdFunctions* mhd = nullptr;
    void operator()(MHD_Daemon* daemon) const noexcept {
        mhd->MHD_quiesce_daemon(daemon);
        mhd->MHD_stop_daemon(daemon);
    }
};
using DaemonPtr = std::unique_ptr<MHD_Daemon, StopDaemon>;

// Every signal blocked on this thread while it lives, the mask before it
// restored when it ends, on every way out: the server's threads inherit the
// blocked mask and take no signals, which are the main thread's business.
class SignalsBlocked {
public:
    SignalsBlocked() noexcept {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace

// What the watchdog knows of one connection: its socket, and since when it
// has been waiting for a request's headers.
struct Connection {
    int fd = -1;
    Clock::time_point waitingSince = Clock::now();
    bool headersArrived = false;
};

// One route's body of one snapshot, with its tags and its gzip form, each
// made once: by the first request that wants it, or by the pump ahead of it.
struct PreparedBody {
    const Snapshot* snapshot = nullptr;
    const std::string& (Snapshot::*render)() const = nullptr;

    struct Tagged {
        std::string_view identity;
        std::string tag;
        std::string gzipTag;
    };
    const Tagged& tagged() const {
        return tagged_.get([this] {
            Tagged t;
            t.identity = (snapshot->*render)();
            t.tag = entityTag(t.identity);
            t.gzipTag = t.tag.substr(0, t.tag.size() - 1) + "-gz\"";
            return t;
        });
    }

    // The gzip form, or empty when it would be no smaller.
    std::string_view compressed() const {
        const std::optional<std::string>& packed = gzip_.get([this] {
            const std::string_view identity = tagged().identity;
            std::optional<std::string> p = gzipped(identity);
            return p && p->size() < identity.size() ? p : std::nullopt;
        });
        return packed ? std::string_view(*packed) : std::string_view();
    }

private:
    MadeOnce<Tagged> tagged_;
    MadeOnce<std::optional<std::string>> gzip_;
};

// A snapshot as the server hands it out: its bodies, one per route (unused
// for an event route).
struct Published {
    std::shared_ptr<const Snapshot> snapshot;
    std::vector<PreparedBody> bodies;

    Published(std::shared_ptr<const Snapshot> s, std::span<const Route> routes)
        : snapshot(std::move(s)), bodies(routes.size()) {
        for (std::size_t i = 0; i < routes.size(); ++i) {
            if (routes[i].kind != Route::Kind::Body) continue;
            bodies[i].snapshot = snapshot.get();
            bodies[i].render = routes[i].body;
        }
    }

    // Makes every body, its tags and its gzip form that no request has yet.
    void prepareAll() const {
        for (const PreparedBody& body : bodies) {
            if (body.render != nullptr) static_cast<void>(body.compressed());
        }
    }
};

// One client following an event route. The response's reader hands out the
// pending event; with nothing to send the connection is suspended until the
// next snapshot or keep-alive resumes it.
struct EventStream {
    Server::Impl* impl = nullptr;
    MHD_Connection* connection = nullptr;
    const std::string& (Snapshot::*event)() const = nullptr;
    std::uint64_t sentVersion = 0;
    std::shared_ptr<const Snapshot> sending;  // keeps the event text alive while it goes out
    std::string_view pending;
    Clock::time_point lastSent = Clock::now();
};

constexpr std::string_view KeepAlive = ": keep-alive\n\n";

struct Server::Impl {
    explicit Impl(os::LoadedLibrary<MicrohttpdFunctions> library) : microhttpd(std::move(library)) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    Impl(Impl&&) = delete;
    Impl& operator=(Impl&&) = delete;
    ~Impl() = default;

    // First, so that it is unloaded last, after the daemon has stopped.
    os::LoadedLibrary<MicrohttpdFunctions> microhttpd;
    const MicrohttpdFunctions& mhd = microhttpd.fn;

    Limits limits;
    Listener listener;
    std::vector<Route> routes;

    mutable std::mutex publishedMutex;
    std::shared_ptr<Published> published;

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
    bool fresh = false;
    bool pumpStop = false;
    std::thread pump;

    // Last, so that it is stopped first, while all the above still stands.
    DaemonPtr daemon{nullptr, StopDaemon{&mhd}};

    std::shared_ptr<Published> current() const {
        const std::lock_guard lock(publishedMutex);
        return published;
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
            mhd.MHD_resume_connection(stream->connection);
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
            pumpWake.wait_for(lock, std::chrono::milliseconds(500), [this] { return pumpStop || fresh; });
            if (pumpStop) break;
            const bool wasPublished = std::exchange(fresh, false);
            lock.unlock();
            resumeStreams(!wasPublished);
            // The new snapshot's event is on its way to every stream; its
            // bodies are made meanwhile, ready for the fetches it prompts.
            if (wasPublished) current()->prepareAll();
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

// What the first look at a request's headers decided.
enum class Framing {
    KeepConnection,
    CloseAfter,  // answered, then the connection closed: its framing was ambiguous
};

// The headers of a request, as far as the server judges them.
struct HeaderScan {
    std::size_t bytes = 0;
    std::optional<std::string_view> contentLength;
    bool lengthsDiffer = false;
    bool transferEncoding = false;
};

MHD_Result scanHeader(void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) noexcept {
    auto& scan = *static_cast<HeaderScan*>(cls);
    const std::string_view name = key != nullptr ? key : "";
    const std::string_view text = value != nullptr ? value : "";
    scan.bytes += name.size() + 4 + text.size();  // "key: value\r\n"
    if (strcasecmp(name.data(), MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        if (scan.contentLength && *scan.contentLength != text) scan.lengthsDiffer = true;
        scan.contentLength = text;
    } else if (strcasecmp(name.data(), MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        scan.transferEncoding = true;
    }
    return MHD_YES;
}

MHD_Result queue(const MicrohttpdFunctions& mhd, MHD_Connection* connection, unsigned status, MHD_Response* response,
                 Framing framing) {
    if (framing == Framing::CloseAfter) mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result result = mhd.MHD_queue_response(connection, status, response);
    mhd.MHD_destroy_response(response);
    return result;
}

// A fixed answer with a short text body.
MHD_Result answerText(const MicrohttpdFunctions& mhd, MHD_Connection* connection, unsigned status,
                      std::string_view body, Framing framing = Framing::KeepConnection, const char* allow = nullptr) {
    MHD_Response* response =
        mhd.MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_PERSISTENT);
    if (response == nullptr) return MHD_NO;
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (allow != nullptr) mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allow);
    return queue(mhd, connection, status, response, framing);
}

void releasePublished(void* cls) noexcept { delete static_cast<std::shared_ptr<Published>*>(cls); }

std::string_view headerOf(const MicrohttpdFunctions& mhd, MHD_Connection* connection, const char* name) {
    const char* value = mhd.MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value != nullptr ? value : "";
}

// A route's body of the published snapshot, sent without a copy (the
// response holds the snapshot until it has gone out), compressed when the
// client takes gzip; or 304 when the client holds it already.
MHD_Result answerBody(const MicrohttpdFunctions& mhd, MHD_Connection* connection, std::shared_ptr<Published> published,
                      std::size_t index, const Route& route, Framing framing) {
    const PreparedBody& body = published->bodies.at(index);
    const PreparedBody::Tagged& prepared = body.tagged();
    std::string_view bytes = prepared.identity;
    const std::string* tag = &prepared.tag;
    bool compressed = false;
    if (acceptsGzip(headerOf(mhd, connection, MHD_HTTP_HEADER_ACCEPT_ENCODING))) {
        if (const std::string_view gzip = body.compressed(); !gzip.empty()) {
            bytes = gzip;
            tag = &prepared.gzipTag;
            compressed = true;
        }
    }
    const std::string_view ifNoneMatch = headerOf(mhd, connection, MHD_HTTP_HEADER_IF_NONE_MATCH);
    const bool unchanged = !ifNoneMatch.empty() &&
                           (noneMatchHolds(ifNoneMatch, prepared.tag) || noneMatchHolds(ifNoneMatch, prepared.gzipTag));
    MHD_Response* response = nullptr;
    if (unchanged) {
        response = mhd.MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (response == nullptr) return MHD_NO;
    } else {
        auto holder = std::make_unique<std::shared_ptr<Published>>(std::move(published));
        response = mhd.MHD_create_response_from_buffer_with_free_callback_cls(
            bytes.size(), const_cast<char*>(bytes.data()), releasePublished, holder.get());
        if (response == nullptr) return MHD_NO;
        // The response owns the holder now: releasePublished frees it.
        static_cast<void>(holder.release());
        mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, route.contentType);
        if (compressed) mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    }
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, tag->c_str());
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_VARY, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    return queue(mhd, connection, unchanged ? MHD_HTTP_NOT_MODIFIED : MHD_HTTP_OK, response, framing);
}

ssize_t readEvents(void* cls, std::uint64_t /*pos*/, char* buffer, std::size_t max) noexcept {
    try {
        auto& stream = *static_cast<EventStream*>(cls);
        Server::Impl& impl = *stream.impl;
        if (stream.pending.empty()) {
            const std::lock_guard lock(impl.streamsMutex);
            if (impl.stopping) return MHD_CONTENT_READER_END_OF_STREAM;
            std::shared_ptr<const Snapshot> latest = impl.current()->snapshot;
            if (latest->version != stream.sentVersion) {
                stream.sentVersion = latest->version;
                stream.sending = std::move(latest);
                stream.pending = ((*stream.sending).*stream.event)();
            } else if (Clock::now() - stream.lastSent >= std::chrono::seconds(impl.limits.keepAliveSeconds)) {
                stream.pending = KeepAlive;
            } else {
                impl.suspended.insert(&stream);
                impl.mhd.MHD_suspend_connection(stream.connection);
                return 0;
            }
        }
        const std::size_t n = std::min(max, stream.pending.size());
        std::memcpy(buffer, stream.pending.data(), n);
        stream.pending.remove_prefix(n);
        stream.lastSent = Clock::now();
        return static_cast<ssize_t>(n);
    } catch (...) {
        return MHD_CONTENT_READER_END_WITH_ERROR;
    }
}

void freeEvents(void* cls) noexcept {
    auto* stream = static_cast<EventStream*>(cls);
    try {
        const std::lock_guard lock(stream->impl->streamsMutex);
        stream->impl->suspended.erase(stream);
    } catch (...) {  // a lock that cannot be taken: the stream is freed all the same
    }
    delete stream;
}

MHD_Result answerEvents(Server::Impl& impl, MHD_Connection* connection, const Route& route, Framing framing) {
    auto stream = std::make_unique<EventStream>();
    stream->impl = &impl;
    stream->connection = connection;
    stream->event = route.body;
    // A page names the version it shows, in the address or, when the browser
    // reconnects, as the last event's id; it gets an event at once only when
    // the standings are newer.
    const MicrohttpdFunctions& mhd = impl.mhd;
    const char* v = mhd.MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Last-Event-ID");
    if (v == nullptr) v = mhd.MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "v");
    if (v != nullptr) stream->sentVersion = std::strtoull(v, nullptr, 10);
    // The first bytes go out at once, so the browser knows the stream is open.
    stream->pending = ": standings\n\n";
    MHD_Response* response =
        mhd.MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 16 * 1024, readEvents, stream.get(), freeEvents);
    if (response == nullptr) return MHD_NO;
    // The response owns the stream now: freeEvents frees it.
    static_cast<void>(stream.release());
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, route.contentType);
    mhd.MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    return queue(mhd, connection, MHD_HTTP_OK, response, framing);
}

Connection* connectionOf(const MicrohttpdFunctions& mhd, MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = mhd.MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info != nullptr ? static_cast<Connection*>(info->socket_context) : nullptr;
}

bool holdsControlByte(std::string_view path) {
    return std::any_of(path.begin(), path.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The request state a served request carries from its first call to its last.
constexpr Framing Keep = Framing::KeepConnection;
constexpr Framing Close = Framing::CloseAfter;

MHD_Result firstLook(Server::Impl& impl, MHD_Connection* connection, const char* url, std::string_view method,
                     void** requestState) {
    // Headers complete: the watchdog lets this request be.
    if (Connection* c = connectionOf(impl.mhd, connection)) {
        const std::lock_guard lock(impl.connectionsMutex);
        c->headersArrived = true;
    }
    // Refusals go out at once (and close the connection); a request that is
    // served waits for its end, so the connection can be kept.
    HeaderScan scan;
    const MicrohttpdFunctions& mhd = impl.mhd;
    mhd.MHD_get_connection_values(connection, MHD_HEADER_KIND, scanHeader, &scan);
    if (scan.bytes > impl.limits.headerBytes) {
        return answerText(mhd, connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Request headers too large\n",
                          Close);
    }
    if (scan.lengthsDiffer)
        return answerText(mhd, connection, MHD_HTTP_BAD_REQUEST, "Conflicting Content-Length\n", Close);
    if (holdsControlByte(url)) return answerText(mhd, connection, MHD_HTTP_BAD_REQUEST, "Bad request path\n", Close);
    if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
        return answerText(mhd, connection, MHD_HTTP_METHOD_NOT_ALLOWED, "Method not allowed\n", Close, "GET, HEAD");
    }
    *requestState = const_cast<Framing*>(scan.contentLength && scan.transferEncoding ? &Close : &Keep);
    return MHD_YES;
}

MHD_Result handleRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                         const char* /*version*/, const char* /*upload*/, std::size_t* uploadSize,
                         void** requestState) noexcept {
    try {
        auto& impl = *static_cast<Server::Impl*>(cls);
        if (*requestState == nullptr) return firstLook(impl, connection, url, method, requestState);
        if (*uploadSize != 0) {
            *uploadSize = 0;  // a body is never read; the answer does not depend on it
            return MHD_YES;
        }
        const Framing framing = *static_cast<const Framing*>(*requestState);
        const std::string_view path = url;
        for (std::size_t i = 0; i < impl.routes.size(); ++i) {
            const Route& route = impl.routes[i];
            if (route.path != path) continue;
            if (route.kind == Route::Kind::Events) return answerEvents(impl, connection, route, framing);
            return answerBody(impl.mhd, connection, impl.current(), i, route, framing);
        }
        return answerText(impl.mhd, connection, MHD_HTTP_NOT_FOUND, "Not found\n", framing);
    } catch (...) {
        return MHD_NO;  // the server closes the connection
    }
}

// A request is over: the next one on the same connection has its own time
// for its headers.
void requestCompleted(void* cls, MHD_Connection* connection, void** /*requestState*/,
                      MHD_RequestTerminationCode /*code*/) noexcept {
    try {
        auto& impl = *static_cast<Server::Impl*>(cls);
        if (Connection* c = connectionOf(impl.mhd, connection)) {
            const std::lock_guard lock(impl.connectionsMutex);
            c->headersArrived = false;
            c->waitingSince = Clock::now();
        }
    } catch (...) {  // the watchdog's clock for this connection stays as it was
    }
}

void connectionNotice(void* cls, MHD_Connection* connection, void** socketContext,
                      MHD_ConnectionNotificationCode code) noexcept {
    try {
        auto& impl = *static_cast<Server::Impl*>(cls);
        const std::lock_guard lock(impl.connectionsMutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto c = std::make_unique<Connection>();
            const MHD_ConnectionInfo* info =
                impl.mhd.MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            c->fd = info != nullptr ? info->connect_fd : -1;
            if (c->fd < 0) return;
            // Past the limit a new connection is closed at once, rather than
            // left waiting unanswered; the server's own limit lies a little above.
            if (impl.connections.size() >= impl.limits.connections) ::shutdown(c->fd, SHUT_RDWR);
            impl.connections.insert(c.get());
            *socketContext = c.release();
        } else if (code == MHD_CONNECTION_NOTIFY_CLOSED && *socketContext != nullptr) {
            auto* c = static_cast<Connection*>(*socketContext);
            impl.connections.erase(c);
            delete c;
            *socketContext = nullptr;
        }
    } catch (...) {  // memory for the watchdog's record ran out: the connection goes unwatched
    }
}

// Decodes the path and the query in place as the server would, except that a
// NUL becomes DEL: the path must not end early at an encoded NUL, so that
// the handler sees the control byte and refuses the request.
std::size_t unescapeKeepingControls(void* cls, MHD_Connection* /*connection*/, char* text) noexcept {
    const std::size_t length = static_cast<const Server::Impl*>(cls)->mhd.MHD_http_unescape(text);
    std::replace(text, text + length, '\0', '\x7f');
    return length;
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
        ::bind(fd.get(), found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd.get(), 4096) != 0) {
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

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

os::Result<std::unique_ptr<Server>> Server::start(Listener listener, std::span<const Route> routes,
                                                  std::shared_ptr<const Snapshot> first, Limits limits,
                                                  const StartThread& startThread) {
    os::Result<os::LoadedLibrary<MicrohttpdFunctions>> loaded = os::loadLibrary<MicrohttpdFunctions>(MicrohttpdLibrary);
    if (!loaded) return loaded.failure();
    auto owned = std::make_unique<Impl>(std::move(*loaded));
    Impl& impl = *owned;
    impl.limits = limits;
    impl.listener = std::move(listener);
    impl.routes.assign(routes.begin(), routes.end());
    impl.published = std::make_shared<Published>(std::move(first), routes);
    if (!impl.listener.socket.valid()) return os::Failure{"no listening socket"};

    // Room for the connections below the open-file limit, with a margin for
    // the program's own files.
    constexpr unsigned Margin = 256;  // connections past the limit, held only until they are closed
    const unsigned files = raiseOpenFileLimit(limits.connections + Margin + 64);
    impl.limits.connections = std::min(limits.connections, files > Margin + 64 ? files - Margin - 64 : 1);
    const unsigned connections = impl.limits.connections + Margin;
    const unsigned perAddress = std::max(1U, std::min(limits.perAddress, impl.limits.connections));
    // A pool of threads, each with its own epoll, as the library recommends
    // for many connections: one slow client holds up only its own. Four
    // serve a thousand phones (bench/leaderboard_nginx.py) in less memory than eight.
    const unsigned threads =
        limits.threads != 0 ? limits.threads : std::clamp(std::thread::hardware_concurrency(), 2U, 4U);

    // Every option in one typed array (microhttpd_functions.h); a pair of
    // pointers is the function as an integer and its argument.
    const auto callback = [](auto* function) { return reinterpret_cast<std::intptr_t>(function); };
    const MHD_OptionItem options[] = {
        {MHD_OPTION_LISTEN_SOCKET, impl.listener.socket.get(), nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, threads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, connections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, limits.headerSeconds, nullptr},
        // Requests that break the protocol's rules are refused, not guessed at.
        {MHD_OPTION_STRICT_FOR_CLIENT, 1, nullptr},
        // Headers far past the limit are refused (431) by the server itself
        // before they fill memory; the limit itself is checked per request.
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, 16 * 1024, nullptr},
        {MHD_OPTION_UNESCAPE_CALLBACK, callback(unescapeKeepingControls), &impl},
        {MHD_OPTION_NOTIFY_COMPLETED, callback(requestCompleted), &impl},
        {MHD_OPTION_NOTIFY_CONNECTION, callback(connectionNotice), &impl},
        {MHD_OPTION_END, 0, nullptr},
    };
    const SignalsBlocked blocked;
    impl.daemon.reset(impl.mhd.MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr,
                                                nullptr, handleRequest, &impl, MHD_OPTION_ARRAY, options,
                                                MHD_OPTION_END));
    if (!impl.daemon) return os::Failure{"the HTTP server could not start"};
    try {
        const auto pump = [&impl] { impl.runPump(); };
        impl.pump = startThread ? startThread(pump) : std::thread(pump);
    } catch (const std::exception& e) {
        // owned's end stops the daemon.
        return os::Failure{std::string("the HTTP server's helper thread could not start: ") + e.what()};
    }
    return std::unique_ptr<Server>(new Server(std::move(owned)));  // the constructor is private
}

Server::~Server() {
    Impl& impl = *impl_;
    {
        const std::lock_guard lock(impl.pumpMutex);
        impl.pumpStop = true;
    }
    impl.pumpWake.notify_all();
    if (impl.pump.joinable()) impl.pump.join();
    {
        // Suspended streams end when resumed; the server then closes them.
        const std::lock_guard lock(impl.streamsMutex);
        impl.stopping = true;
        for (EventStream* stream : impl.suspended) impl.mhd.MHD_resume_connection(stream->connection);
        impl.suspended.clear();
    }
    impl.daemon.reset();
}

void Server::publish(std::shared_ptr<const Snapshot> snapshot) {
    auto published = std::make_shared<Published>(std::move(snapshot), impl_->routes);
    {
        const std::lock_guard lock(impl_->publishedMutex);
        impl_->published = std::move(published);
    }
    {
        const std::lock_guard lock(impl_->pumpMutex);
        impl_->fresh = true;
    }
    impl_->pumpWake.notify_one();
}

std::shared_ptr<const Snapshot> Server::current() const { return impl_->current()->snapshot; }

const std::string& Server::url() const { return impl_->listener.url; }

}  // namespace brambleton::serve
