#pragma once
// The .GLF tournament file: 32 + 19 x GolferCount lines of comma-separated
// records with quoted texts, CR LF line ends.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/file_result.h"
#include "core/tournament.h"

namespace brambleton::core {

// What reading and writing a file does to the windows. The window code
// implements it; tests implement it with a recorder.
class FileWindows {
public:
    virtual ~FileWindows() = default;

    // Reader effects, in the order the reader makes them.
    virtual void clearGolferList() = 0;                            // golfer list emptied
    virtual void setBusy(bool busy) = 0;                           // hourglass on / back to normal
    virtual void setTournamentNameBox(std::string_view name) = 0;  // setup window's name box
    virtual void setSkinAmountBox(std::string_view amount) = 0;    // setup window's skins box
    // Setup window's description box of flight 0..9; the window also applies
    // the flight-item rule to that flight's report menu items.
    virtual void setFlightDescBox(int flight, std::string_view desc) = 0;
    virtual void setHoleHdcpBox(int hole, std::string_view text) = 0;     // course window, hole 0..17
    virtual void addGolferToList(std::string_view name) = 0;              // golfer list, sorted insert
    virtual void setHiddenHoleBox(int index, std::string_view text) = 0;  // hidden-holes window, 0..2

    // Writer: the file carries what the setup window shows.
    [[nodiscard]] virtual std::string skinAmountBox() const = 0;
    [[nodiscard]] virtual std::string flightDescBox(int flight) const = 0;
};

// Directory, then "/" unless it already ends with "/", then the file name.
std::string fullPath(std::string_view directory, std::string_view fileName);

// Parses a whole file's content into t, making the reader's window effects on
// the way, from the header on (readTournamentFile empties the golfer list and
// sets busy before it). On failure t and the windows keep everything read
// before it; the error names the line and what was wrong there.
FileResult parseTournament(std::string_view content, Tournament& t, FileWindows& windows);

// Reads the file at path: empties the golfer list, sets busy, opens and reads
// the file, then parseTournament; busy is cleared on every way out. A file that
// cannot be opened or read fails with the operating system's text. Only the
// first detail::MaxFileBytes are read.
FileResult readTournamentFile(const std::string& path, Tournament& t, FileWindows& windows);

namespace detail {

// The most of a file that is read: far more than the largest tournament, small
// enough that a huge file or an endless device cannot exhaust memory.
inline constexpr std::size_t MaxFileBytes = std::size_t{16} * 1024 * 1024;

// readTournamentFile reading at most maxBytes of the file; a tournament that
// goes on past them fails there. For tests.
FileResult readTournamentFile(const std::string& path, Tournament& t, FileWindows& windows, std::size_t maxBytes);

}  // namespace detail

// The file's content for t, exactly as it is written.
std::string formatTournament(const Tournament& t);

// Takes SkinAmount and FlightDesc from the setup window's boxes, then saves the
// file safely (the old file stays whole on any failure; see safe_file.h).
// DataChanged is the caller's business: clear it only when the result is ok.
FileResult writeTournamentFile(const std::string& path, Tournament& t, const FileWindows& windows);

// The same, for a new file that never replaces another: an existing path
// fails with "File exists" (see createFile in safe_file.h).
FileResult writeNewTournamentFile(const std::string& path, Tournament& t, const FileWindows& windows);

// Message-box texts for a failed read and a failed write.
std::string readFailureMessage(std::string_view failure);   // "Can't open specified file.\r\r" + failure
std::string writeFailureMessage(std::string_view failure);  // failure + " Can't save current file."

}  // namespace brambleton::core
