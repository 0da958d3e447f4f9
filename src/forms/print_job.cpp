/*
 * Turns one report into what a print queue takes, either a line printer's bytes or a PDF, and
 * supplies the texts and the first selection for choosing a queue. spoolerJob decides between the
 * two forms; for bytes it calls buildPrintJob, which writes the copies into the data, while the
 * PDF holds one copy and leaves the count to the job. No state is kept between calls.
 */
#include "forms/print_job.h"

#include <algorithm>

#include "render/pdf.h"
#include "reports/reports.h"
#include "text/cp437.h"

namespace brambleton::forms {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view MarginFour{"\x1bl\x04", 3};
// The explicit length keeps the final NUL byte; built from the literal alone, the view would stop
// before it and hold two bytes.
constexpr std::string_view MarginZero{"\x1bl\x00", 3};
constexpr std::string_view Rule = "----------------------------------";  // 34 hyphens
constexpr char FormFeed = '\f';

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += LineEnd;
}

constexpr std::size_t NameColumn = 24;  // a queue name longer than this pushes its location right

}  // namespace

std::string buildPrintJob(std::string_view tournamentName, std::string_view title, std::string_view text, int copies) {
    copies = std::max(copies, 1);
    std::string copy;
    // Matches the appends below: two line ends after the margin, four from appendLine and one form
    // feed.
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

os::Result<os::SpoolerJob> spoolerJob(std::string_view tournamentName, std::string_view title, std::string_view text,
                                      int copies, const os::PrintQueue& queue, bool lineBytes) {
    os::SpoolerJob job;
    job.queue = queue.name;
    job.title = render::documentTitle(tournamentName, title);
    job.lineBytes = lineBytes || queue.raw();
    if (job.lineBytes) {
        // The document already repeats the report: with 3 copies, a job count of 3 as well would
        // print nine.
        job.copies = 1;
        job.document = buildPrintJob(tournamentName, title, text, copies);
    } else {
        job.copies = std::max(copies, 1);
        os::Result<std::string> pdf =
            render::printedCopyPdf(tournamentName, reports::Report{std::string(title), std::string(text), {}});
        if (!pdf) return pdf.failure();
        job.document = std::move(*pdf);
    }
    return job;
}

std::vector<std::string> queueEntries(const std::vector<os::PrintQueue>& queues) {
    std::vector<std::string> entries;
    entries.reserve(queues.size());
    for (const os::PrintQueue& q : queues) {
        std::string entry = text::utf8ToCp437Replacing(q.name);
        if (!q.location.empty()) {
            // Code page 437 has one byte per character, so size() counts columns here. A
            // 10-character name is padded to 25, where the location starts; a 30-character name
            // gets one blank and its location starts at 31.
            entry.resize(std::max(entry.size() + 1, NameColumn + 1), ' ');
            entry += text::utf8ToCp437Replacing(q.location);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

int defaultQueue(const std::vector<os::PrintQueue>& queues) {
    const auto found = std::find_if(queues.begin(), queues.end(), [](const os::PrintQueue& q) { return q.isDefault; });
    // An empty list gives 0 as well, so the result is a valid index only when there are queues.
    return found == queues.end() ? 0 : static_cast<int>(found - queues.begin());
}

std::string sentMessage(std::string_view queueName) {
    return "Standings sent to " + std::string(queueName) + ". The printer has not printed them yet.";
}

}  // namespace brambleton::forms
