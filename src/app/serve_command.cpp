/*
 * Serves one tournament file as a live leaderboard until a signal ends the run. It reads the file
 * once, opens the listening address, blocks the stop signals and starts the server with the first
 * snapshot. The main thread then waits on the file watch and a signal descriptor together and
 * publishes a new snapshot whenever the follower returns one. The signal mask is restored at the
 * end, after the server and the descriptor are gone. The functions that word a start failure are
 * shared with the windowed program.
 */
#include "app/serve_command.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_options.h"
#include "os/unique_fd.h"
#include "render/formats.h"
#include "serve/file_follower.h"
#include "serve/file_watch.h"
#include "serve/server.h"
#include "text/cp437.h"

namespace brambleton::app {
namespace {

constexpr std::string_view ServeUsage =
    "Usage: brambleton serve FILE [--listen ADDR:PORT]\n"
    "       brambleton [--printer DEST] --serve [ADDR:]PORT [FILE]\n"
    "The standings as a live web page (the leaderboard) at http://ADDR:PORT/, with\n"
    "/tv for the clubhouse screen and /standings.json for other programs. serve\n"
    "follows FILE as it is saved; --serve shows the tournament in the windows,\n"
    "unsaved changes included.\n"
    "  ADDR:PORT  where it listens; the default 127.0.0.1:8080 is this computer\n"
    "             only; --listen 0.0.0.0:8080 shares it with the club's network\n";

struct Request {
    bool help = false;
    std::string file;
    std::string listen = std::string(serve::DefaultListen);
};

// The parser stops at either help word and reports it in stoppedBy. The handler below stores the
// value it gets as the listen address without looking at the name, so another option that takes a
// value needs a branch there.
constexpr std::array<OptionSpec, 3> Options{
    {{"--help", "", false, true}, {"-h", "", false, true}, {"--listen", "ADDR:PORT", true}}};

std::optional<Request> parseRequest(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const auto fail = [&err](std::string_view problem) {
        usageError(err, "serve", problem, ServeUsage);
        return std::nullopt;
    };
    Request request;
    const ParsedOptions words = parseOptions(args, Options, [&](std::string_view, std::string_view value) {
        request.listen = std::string(value);
        return std::optional<std::string>();
    });
    if (!words.problem.empty()) return fail(words.problem);
    // Tested before the operands are counted, so that help works without a FILE. The help goes to
    // out, and the caller ends with status 0.
    if (!words.stoppedBy.empty()) {
        out << ServeUsage;
        Request help;
        help.help = true;
        return help;
    }
    if (words.operands.empty()) return fail("no tournament file given");
    if (words.operands.size() > 1) return fail("unexpected argument \"" + std::string(words.operands[1]) + "\"");
    request.file = words.operands[0];
    // Checked here so that runServeCommand can dereference the result of parsing the same text
    // again.
    if (!serve::parseListenAddress(request.listen))
        return fail("--listen needs ADDR:PORT, not \"" + request.listen + "\"");
    return request;
}

// A message for the terminal: CR LF and lone CR become line ends.
std::string forTerminal(std::string_view text) { return render::terminalText(text, text::LineEnds::Any); }

}  // namespace

std::string listenFailure(std::string_view address, std::string_view reason) {
    return "brambleton: cannot serve the leaderboard on " + std::string(address) + ": " + std::string(reason);
}

StartFailure startFailure(std::string_view address, const os::Failure& failure) {
    // A missing library has nothing to do with the address, so the message leaves the address out
    // and the status differs.
    if (failure.libraryNotLoaded) return {"brambleton: " + failure.message, LibraryStatus};
    return {listenFailure(address, failure.message), UsageStatus};
}

int runServeCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const std::optional<Request> request = parseRequest(args, out, err);
    if (!request) return UsageStatus;
    if (request->help) return 0;

    // A save is seen as the rename happens (inotify), or where that is
    // missing within a fifth of a second. The watch starts before the first
    // read, so that no save falls between them.
    serve::FileWatch watch(request->file);
    serve::FileFollower follower(request->file);
    std::shared_ptr<const serve::Snapshot> first = follower.look();
    // A file that could not be read at all ends the run here. Once the server is up, a look that
    // returns nothing just skips the publish and the loop goes on.
    if (!follower.readOnce()) {
        err << forTerminal(follower.failure()) << '\n';
        return UsageStatus;
    }
    // The socket is opened before the server starts, so an address that cannot be used is reported
    // without starting any server threads. The open listener is then moved into the server.
    serve::Listener listener = serve::openListener(*serve::parseListenAddress(request->listen));
    if (!listener.error.empty()) {
        err << listenFailure(request->listen, listener.error) << '\n';
        return UsageStatus;
    }

    // The signals that end the run are taken synchronously, here, before the
    // server's threads start (they inherit the mask and never see them).
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stop, &previous);
    int status = 0;
    try {
        // The signals must already be blocked, or their default action would end the program
        // instead of making this descriptor readable. It is closed when the try block is left.
        const os::UniqueFd stopped(signalfd(-1, &stop, SFD_CLOEXEC));
        if (!stopped.valid()) throw std::runtime_error(std::string("cannot wait for signals: ") + std::strerror(errno));
        const os::Result<std::unique_ptr<serve::Server>> started =
            serve::Server::start(std::move(listener), serve::leaderboardRoutes(), std::move(first));
        if (!started) {
            const StartFailure failure = startFailure(request->listen, started.failure());
            err << failure.message << '\n';
            status = failure.status;
        } else {
            serve::Server& server = **started;
            out << "Leaderboard: " << server.url() << '\n' << std::flush;
            // Each true return is a prompt to look at the file. A false return ends the loop, and
            // the read below then expects a stop signal waiting in the descriptor.
            while (watch.wait(stopped.get())) {
                if (std::shared_ptr<const serve::Snapshot> changed = follower.look())
                    server.publish(std::move(changed));
            }
            // The signal is taken, so that it does not end the program once unblocked.
            signalfd_siginfo taken{};
            static_cast<void>(::read(stopped.get(), &taken, sizeof taken));
        }
    } catch (const std::runtime_error& e) {
        err << listenFailure(request->listen, e.what()) << '\n';
        status = UsageStatus;
    }
    // Reached after a normal stop, a failed start and a caught error alike. By now the try block
    // has destroyed the server and closed the descriptor, so the old mask returns last.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return status;
}

}  // namespace brambleton::app
