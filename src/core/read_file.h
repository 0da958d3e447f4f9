#pragma once
// Reading the start of a file, bounded, so that a huge file or an endless
// device cannot exhaust memory.

#include <cstddef>
#include <string>

namespace brambleton::core {

// At most limit bytes of the file into content, cut set when the file goes on
// past them; returns 0 or the errno of the failure.
int readFileStart(const std::string& path, std::size_t limit, std::string& content, bool& cut);

}  // namespace brambleton::core
