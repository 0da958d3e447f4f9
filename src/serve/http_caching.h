#pragma once
// What the server needs to send a body once and cheaply: its gzip form, its
// entity tag, and reading the request headers that choose between them
// (Accept-Encoding, If-None-Match). Pure functions of their inputs.

#include <optional>
#include <string>
#include <string_view>

namespace brambleton::serve {

// The body as a gzip stream (zlib), or nothing when zlib fails.
[[nodiscard]] std::optional<std::string> gzipped(std::string_view body);

// A strong entity tag for the bytes of a body, quotes included: its length
// and CRC-32, so equal bodies have equal tags across runs of the server.
[[nodiscard]] std::string entityTag(std::string_view body);

// Whether an Accept-Encoding header takes gzip (named, or "*", with a
// quality above 0).
[[nodiscard]] bool acceptsGzip(std::string_view acceptEncoding);

// Whether an If-None-Match header names the tag (or is "*"); weak tags
// compare by their opaque part, as a GET's If-None-Match does.
[[nodiscard]] bool noneMatchHolds(std::string_view ifNoneMatch, std::string_view tag);

}  // namespace brambleton::serve
