// Reading Accept-Encoding and If-None-Match, and the entity tag of a body.

#include <gtest/gtest.h>

#include "serve/http_caching.h"

namespace brambleton::serve {
namespace {

// Checks two readers of HTTP headers against tables: whether an Accept-Encoding value admits gzip,
// and whether an If-None-Match value covers an entity tag. Each row pairs a header with the answer
// expected, and a failed row prints its header.
TEST(AcceptsGzip, NamedOrStarWithAQualityAboveZero) {
    struct Case {
        std::string_view header;
        bool accepted;
    };
    // A gzip entry outweighs the star: "*, gzip;q=0" is refused although "*" alone is accepted.
    for (const Case c : {Case{"gzip", true},
                         {"gzip, deflate, br", true},
                         {"br;q=1.0, GZIP;q=0.5", true},
                         {"*", true},
                         {"x-gzip", true},
                         {"", false},
                         {"identity", false},
                         {"deflate, br", false},
                         {"gzip;q=0", false},
                         {"gzip; q=0.000, identity", false},
                         {"*, gzip;q=0", false},
                         {"gzipped", false}}) {
        EXPECT_EQ(acceptsGzip(c.header), c.accepted) << c.header;
    }
}

TEST(NoneMatchHolds, ForTheTagInAListWeakOrStrongOrStar) {
    const std::string tag = entityTag("body");
    // Equal bodies give equal tags; a change in one letter's case gives another.
    EXPECT_EQ(tag, entityTag("body"));
    EXPECT_NE(tag, entityTag("Body"));
    struct Case {
        std::string header;
        bool holds;
    };
    // The last row lacks the tag's first character, so a partial match must not count.
    for (const Case& c : {Case{tag, true},
                          {"W/" + tag, true},
                          {"\"a\", " + tag + ", \"b\"", true},
                          {"*", true},
                          {"\"a\"", false},
                          {"", false},
                          {tag.substr(1), false}}) {
        EXPECT_EQ(noneMatchHolds(c.header, tag), c.holds) << c.header;
    }
}

}  // namespace
}  // namespace brambleton::serve
