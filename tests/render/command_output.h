#pragma once
// The render tests read their files back with outside tools (poppler, Python).

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace brambleton::render::testing {

// What a shell command writes to standard output; empty when it cannot run.
inline std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    return out;
}

}  // namespace brambleton::render::testing
