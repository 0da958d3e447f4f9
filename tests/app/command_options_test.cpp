// The commands' one way of writing options: operands among options, values
// joined or apart, repeatable and stopping options, and each usage problem.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/command_options.h"

namespace brambleton::app {
namespace {

// The second field is the noun used in "--size needs a size". Left empty, the option takes no
// value, so "--quiet=1" is reported as unknown. The third field lets --name come twice where a
// second --size is a problem, and the fourth makes --help end the parse, so a later --bogus is not
// reported.
constexpr std::array<OptionSpec, 4> Options{
    {{"--size", "a size"}, {"--quiet", ""}, {"--name", "a name", true}, {"--help", "", false, true}}};

struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string_view> operands;
    std::string seen;  // each option handed on, as "name=value;"
    std::string problem;
    std::string_view stoppedBy;
};

TEST(ParseOptions, OperandsOptionsAndProblems) {
    // A value written apart is taken whatever it looks like, so "--size --help" hands on --help as
    // the size and does not stop.
    const Case cases[] = {
        {{"a", "--size", "3", "b", "--quiet"}, {"a", "b"}, "--size=3;--quiet=;", "", ""},
        {{"--size=4", "-", "--", "--quiet"}, {"-", "--quiet"}, "--size=4;", "", ""},
        {{"--name", "x", "--name=y"}, {}, "--name=x;--name=y;", "", ""},
        {{"a", "--help", "--bogus"}, {"a"}, "", "", "--help"},
        {{"--size", "1", "--size", "2"}, {}, "--size=1;", "--size given twice", ""},
        {{"--quiet=1"}, {}, "", "unknown option --quiet=1", ""},
        {{"--bogus", "--help"}, {}, "", "unknown option --bogus", ""},
        {{"-x"}, {}, "", "unknown option -x", ""},
        {{"a", "--size"}, {}, "", "--size needs a size", ""},
        {{"--size", "--help", "b"}, {"b"}, "--size=--help;", "", ""},
        {{"--size", "0", "b"}, {}, "", "no zero", ""},
    };
    for (const Case& c : cases) {
        std::string seen;
        const ParsedOptions parsed = parseOptions(
            c.args, Options, [&](std::string_view name, std::string_view value) -> std::optional<std::string> {
                // A returned text becomes the parse's problem: "--size 0" gives "no zero".
                if (name == "--size" && value == "0") return "no zero";
                seen += std::string(name) + "=" + std::string(value) + ";";
                return std::nullopt;
            });
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(parsed.problem, c.problem) << what;
        EXPECT_EQ(parsed.stoppedBy, c.stoppedBy) << what;
        EXPECT_EQ(seen, c.seen) << what;
        // Rows with a problem leave operands empty even where "a" came first, so what the parser
        // returns there is left open.
        if (c.problem.empty()) {
            EXPECT_EQ(parsed.operands, c.operands) << what;
        }
    }
}

}  // namespace
}  // namespace brambleton::app
