/*
 * Walks once through the text and queues keys on the terminal in the order written. Text up to the
 * next "<" is typed in one piece; a token is decoded as an Alt key, then as a function key, then
 * by name. A bad token throws after the keys before it have already been queued.
 */
#include "support/key_script.h"

#include <map>
#include <stdexcept>
#include <string>

namespace brambleton::tui::testing {

void script(MemoryTerminal& term, std::string_view keys) {
    // The transparent std::less<> lets find() take a string_view without building a string.
    static const std::map<std::string, int, std::less<>> names{
        {"Left", key::Left},    {"Right", key::Right}, {"Up", key::Up},       {"Down", key::Down},
        {"Home", key::Home},    {"End", key::End},     {"PgUp", key::PageUp}, {"PgDn", key::PageDown},
        {"BS", key::Backspace}, {"Del", key::Delete},  {"Enter", key::Enter}, {"Esc", key::Escape},
        {"Tab", key::Tab},      {"Space", key::Space},
    };
    std::size_t i = 0;
    while (i < keys.size()) {
        if (keys[i] != '<') {
            std::size_t j = keys.find('<', i);
            if (j == std::string_view::npos) j = keys.size();
            term.type(keys.substr(i, j - i));
            i = j;
            continue;
        }
        const std::size_t close = keys.find('>', i);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed key token");
        std::string_view token = keys.substr(i + 1, close - i - 1);
        // Moves past the token before it is decoded, because the Alt and function key branches
        // continue the loop early.
        i = close + 1;
        if (token.starts_with("A-") && token.size() == 3) {
            term.alt(token[2]);
            continue;
        }
        const bool shift = token.starts_with("S-");
        if (shift) token.remove_prefix(2);
        // The digit check keeps stoi from being called on a token with no number; "F12" passes
        // "12" on.
        if (token.size() >= 2 && token[0] == 'F' && token[1] >= '1' && token[1] <= '9') {
            term.f(std::stoi(std::string(token.substr(1))));
            continue;
        }
        const auto it = names.find(token);
        if (it == names.end()) throw std::invalid_argument("unknown key token " + std::string(token));
        term.press(it->second, shift);
    }
}

}  // namespace brambleton::tui::testing
