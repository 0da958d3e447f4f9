#pragma once
// Reading and writing a whole file in the tests, byte for byte; shared by the
// test folders.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace brambleton::test {

// The file's bytes; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's content with bytes.
inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brambleton::test
