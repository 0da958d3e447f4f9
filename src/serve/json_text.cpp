#include "serve/json_text.h"

namespace brambleton::serve {

std::string jsonText(const Json& value) {
    // The library's compact form has no white space; strings carry every
    // other escape already. Text that is not UTF-8 becomes U+FFFD rather
    // than an error.
    const std::string compact = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(compact.size() + compact.size() / 8);
    bool inString = false;
    bool escaped = false;
    for (const char c : compact) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (c == '<') {
                out += "\\u003c";
                continue;
            } else if (c == '\x7f') {
                out += "\\u007f";
                continue;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ',' || c == ':') {
            out += c;
            out += ' ';
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace brambleton::serve
