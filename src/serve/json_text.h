#pragma once
// The leaderboard's JSON text, written by nlohmann's JSON library and set out
// the way /standings.json has always been: ", " and ": " between items, "<"
// escaped as \u003c (so that "</script>" stays harmless should the JSON be
// embedded in a page) and DEL as \u007f, like the other control bytes.

#include <nlohmann/json.hpp>
#include <string>

namespace brambleton::serve {

using Json = nlohmann::ordered_json;  // keys in the order they are set

[[nodiscard]] std::string jsonText(const Json& value);

}  // namespace brambleton::serve
