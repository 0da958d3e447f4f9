// The tournament file reader against any bytes at all. Besides not crashing
// or reading out of bounds, it must keep the golfer count within 0..200, name
// every failure, and whatever it accepts must write out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file_boxes.h"
#include "core/glf_file.h"

using brambleton::core::FileBoxes;
using brambleton::core::FileResult;
using brambleton::core::MaxGolfers;
using brambleton::core::Tournament;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    Tournament t;
    FileBoxes boxes;
    const FileResult r = parseTournament(content, t, boxes);
    if (t.GolferCount < 0 || t.GolferCount > MaxGolfers) std::abort();
    if (!r.ok) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const std::string written = formatTournament(t);
    Tournament back;
    FileBoxes backBoxes;
    if (!parseTournament(written, back, backBoxes).ok || formatTournament(back) != written) std::abort();
    return 0;
}
