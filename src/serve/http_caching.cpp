/*
 * Compresses response bodies, derives tags from their bytes and answers yes-or-no questions about
 * two request headers. Both header readers go through forEachItem, whose callback returns true to
 * stop the walk, and keep their answer in a captured local that starts as false, so an empty
 * header gives false. No state outlives a call.
 */
#include "serve/http_caching.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "text/lines.h"

namespace brambleton::serve {
namespace {

std::string_view trimmed(std::string_view s) { return text::trimmed(s, text::TrimEnds::Both, text::SpacesAndTabs); }

bool sameLetters(std::string_view a, std::string_view b) {
    // The sizes are compared first so that std::equal cannot run past b. The casts matter because
    // std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Calls each(item) for the comma-separated items of a header, trimmed.
template <typename Each>
void forEachItem(std::string_view header, Each each) {
    // Without a comma, substr(0, npos) takes the whole rest as the last item. Empty items, as in
    // "gzip, , br", are passed over.
    while (true) {
        const std::size_t comma = header.find(',');
        const std::string_view item = trimmed(header.substr(0, comma));
        if (!item.empty() && each(item)) return;
        if (comma == std::string_view::npos) return;
        header.remove_prefix(comma + 1);
    }
}

// "q=0", "q=0.0", "q=0.000": the coding is refused.
bool refusedByQuality(std::string_view parameters) {
    bool refused = false;
    std::size_t at = 0;
    // For ";q=0" the search stops at 0, the parameter is "q=0", and the "0" left after the prefix
    // refuses. "q=0.5" holds a 5 and does not; neither does a bare "q=". If q comes twice, the
    // last one counts.
    while ((at = parameters.find(';', at)) != std::string_view::npos) {
        ++at;
        std::string_view p = trimmed(parameters.substr(at, parameters.find(';', at) - at));
        if (p.size() >= 2 && (p[0] == 'q' || p[0] == 'Q') && p[1] == '=') {
            p.remove_prefix(2);
            refused = !p.empty() && std::all_of(p.begin(), p.end(), [](char c) { return c == '0' || c == '.'; });
        }
    }
    return refused;
}

}  // namespace

std::optional<std::string> gzipped(std::string_view body) {
    z_stream stream{};
    // 15 + 16: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound covers the worst case for this stream, wrapper included, so one deflate call
    // with Z_FINISH can do the whole job.
    std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
    // zlib's next_in is not const, but deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t size = stream.total_out;
    deflateEnd(&stream);
    // Any other result means the stream was not finished, and a cut-off gzip body must not be
    // used.
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(size);
    return out;
}

std::string entityTag(std::string_view body) {
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), body.size());
    char tag[48];
    // The five bytes "hello" give "5-3610a686" within the quotes. The longest tag has 16 digits, a
    // dash, 8 digits, two quotes and the NUL: 28 of the 48 bytes.
    std::snprintf(tag, sizeof tag, "\"%zx-%08lx\"", body.size(), static_cast<unsigned long>(crc));
    return tag;
}

bool acceptsGzip(std::string_view acceptEncoding) {
    bool accepted = false;
    forEachItem(acceptEncoding, [&](std::string_view item) {
        const std::size_t semicolon = item.find(';');
        const std::string_view coding = trimmed(item.substr(0, semicolon));
        if (sameLetters(coding, "gzip") || sameLetters(coding, "x-gzip") || coding == "*") {
            // "*" sets an answer but the walk goes on, so a later named coding overrules it:
            // "*;q=0, gzip" is accepted, while "gzip;q=0, *" stops at its first item, refused.
            accepted = semicolon == std::string_view::npos || !refusedByQuality(item.substr(semicolon));
            return sameLetters(coding, "gzip") || sameLetters(coding, "x-gzip");  // a named coding settles it
        }
        return false;
    });
    return accepted;
}

bool noneMatchHolds(std::string_view ifNoneMatch, std::string_view tag) {
    const auto opaque = [](std::string_view t) { return t.starts_with("W/") ? t.substr(2) : t; };
    bool holds = false;
    forEachItem(ifNoneMatch, [&](std::string_view item) {
        // W/"5-3610a686" matches "5-3610a686", as the prefix is taken off both sides. Tags from
        // entityTag hold no comma, so splitting the header at commas leaves them whole.
        holds = item == "*" || opaque(item) == opaque(tag);
        return holds;
    });
    return holds;
}

}  // namespace brambleton::serve
