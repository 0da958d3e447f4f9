#pragma once
// `brambleton serve FILE [--listen ADDR:PORT]`: the live leaderboard of a
// tournament file, for a second machine or a display computer. It follows the
// file on disk until SIGINT, SIGTERM or SIGHUP.

#include <ostream>
#include <span>
#include <string_view>

namespace brambleton::app {

// args are the words after "serve". Returns the exit status: 0 when told to
// stop, 2 for a usage error, a file that cannot be read at start, or an
// address it cannot listen on.
int runServeCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The one line that names an address it cannot listen on.
std::string listenFailure(std::string_view address, std::string_view reason);

}  // namespace brambleton::app
