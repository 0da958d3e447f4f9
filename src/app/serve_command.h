#pragma once
// `brambleton serve FILE [--listen ADDR:PORT]`: the live leaderboard of a
// tournament file, for a second machine or a display computer. It follows the
// file on disk until SIGINT, SIGTERM or SIGHUP.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "os/result.h"

namespace brambleton::app {

// args are the words after "serve". Returns the exit status: 0 when told to
// stop, 2 for a usage error, a file that cannot be read at start, or an
// address it cannot listen on, 4 when the microhttpd library cannot be loaded.
int runServeCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The one line that names an address it cannot listen on.
std::string listenFailure(std::string_view address, std::string_view reason);

// Why the leaderboard's server did not start on address, as the user is told
// it, and the exit status: LibraryStatus with the loader's text when the
// microhttpd library cannot be loaded, else UsageStatus with listenFailure.
struct StartFailure {
    std::string message;
    int status = 0;
};
[[nodiscard]] StartFailure startFailure(std::string_view address, const os::Failure& failure);

}  // namespace brambleton::app
