#pragma once
// Reading the start of a file, bounded, so that a huge file or an endless
// device cannot exhaust memory.

#include <cstddef>
#include <string>

namespace brambleton::core {

// At most limit bytes of the file into content, cut set when the file goes on
// past them; returns the failure's text, empty on success. The file is opened
// without blocking and must be a regular file: a FIFO or a device named as a
// tournament would otherwise hold the program in open() or read() for good.
std::string readFileStart(const std::string& path, std::size_t limit, std::string& content, bool& cut);

}  // namespace brambleton::core
