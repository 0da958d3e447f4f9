#include "forms/print_job.h"

#include <algorithm>

namespace brambleton::forms {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view MarginFour{"\x1bl\x04", 3};
constexpr std::string_view MarginZero{"\x1bl\x00", 3};
constexpr std::string_view Rule = "----------------------------------";  // 34 hyphens
constexpr char FormFeed = '\f';

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += LineEnd;
}

}  // namespace

std::string buildPrintJob(std::string_view tournamentName, std::string_view title, std::string_view text, int copies) {
    copies = std::max(copies, 1);
    std::string copy;
    copy.reserve(MarginFour.size() + 2 * LineEnd.size() + tournamentName.size() + title.size() + Rule.size() +
                 text.size() + 4 * LineEnd.size() + 1);
    copy += MarginFour;
    copy += LineEnd;
    copy += LineEnd;
    appendLine(copy, tournamentName);
    appendLine(copy, title);
    appendLine(copy, Rule);
    appendLine(copy, text);
    copy += FormFeed;

    std::string job;
    job.reserve(copy.size() * static_cast<std::size_t>(copies) + MarginZero.size());
    for (int i = 0; i < copies; ++i) job += copy;
    job += MarginZero;
    return job;
}

}  // namespace brambleton::forms
