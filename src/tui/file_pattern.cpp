/*
 * Matches file names against patterns and adjusts their case for the file dialogs. Case is folded
 * for ASCII letters only, byte by byte, so the bytes of other UTF-8 letters have to be equal. For
 * the same reason "?" stands for one byte.
 */
#include "tui/file_pattern.h"

#include <filesystem>
#include <system_error>

namespace brambleton::tui {
namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool matchOne(std::string_view pattern, std::string_view name) {
    // Iterative glob match with backtracking to the last "*".
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // After a mismatch the last "*" takes one more character and matching resumes behind
            // it. "*ab" against "aab" fails at the second "a", lets "*" take the first one, and
            // then succeeds.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool matchesPattern(std::string_view patterns, std::string_view name) {
    while (true) {
        const std::size_t semi = patterns.find(';');
        // Without a ";" left, npos makes substr take the whole rest. An empty pattern, as after a
        // final ";", matches only an empty name.
        std::string_view one = patterns.substr(0, semi);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        // "*.*" stands for every file, with or without an extension.
        if (one == "*.*" || matchOne(one, name)) return true;
        if (semi == std::string_view::npos) return false;
        patterns.remove_prefix(semi + 1);
    }
}

std::string existingNameIgnoringCase(const std::string& directory, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path dir = directory.empty() ? fs::path(".") : fs::path(directory);
    // An exact match wins over other spellings, and a failed lookup also leaves the name as it is.
    if (fs::exists(dir / name, error) || error) return name;
    std::string found;
    int matches = 0;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) {
            found = std::move(entry);
            ++matches;
        }
    }
    // An error while reading may have hidden a second match, so a single hit counts only after a
    // complete pass.
    return matches == 1 && !error ? found : name;
}

std::string offeredSaveName(std::string_view name) {
    std::string offered(name);
    for (char& c : offered) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return offered;
}

}  // namespace brambleton::tui
