/*
 * Carries one report from the user's choice to a printer and turns each way it can end into a
 * Result. With a spooler, the queues are listed, offered to the chooser, and the chosen one gets a
 * job from spoolerJob(); without one, the line printer's bytes go straight to send(). Choices is
 * the state that lasts between calls: it shapes the next offer and is updated once a queue has
 * been chosen.
 */
#include "print/print_service.h"

#include <algorithm>

#include "print/line_printer.h"
#include "render/card_pdf.h"
#include "render/pdf.h"

namespace brambleton::print {
namespace {

Result failed(std::string reason) { return {Result::Status::Failed, std::move(reason)}; }
Result failed(os::Failure failure) {
    return {Result::Status::Failed, std::move(failure.message), failure.libraryNotLoaded};
}

// The result of an answer without a choice: cancelled, or refused.
Result withoutChoice(const Answer& answer) {
    // An empty refusal is the sign of a cancel, so a chooser that refuses must give a reason or it
    // will pass for one.
    if (answer.refusal.empty()) return {Result::Status::Cancelled, {}};
    return failed(answer.refusal);
}

// What the user is told of a job CUPS took but had not printed when it was no
// longer followed.
std::string sentMessage(std::string_view queueName) {
    return "Standings sent to " + std::string(queueName) + ". The printer has not printed them yet.";
}

Result printOnSpooler(os::Spooler& spooler, std::string_view tournamentName, const reports::Report& report,
                      Chooser& chooser, Choices& choices) {
    const os::QueueList list = spooler.queues();
    // Tested before the empty list, so that a failed query is reported with its own reason and not
    // as a lack of printers.
    if (!list.error.empty()) return failed(os::Failure{list.error, list.libraryNotLoaded});
    if (list.queues.empty()) return failed("No printers are set up.");
    const Offer offer = choices.offer(list.queues);
    const Answer answer = chooser.choose(offer);
    if (!answer.choice) return withoutChoice(answer);
    const Choice& choice = *answer.choice;
    // A reference into offer, which must therefore outlive the job. at() throws if the chooser
    // returns an index outside the offered queues.
    const os::PrintQueue& queue = offer.queues.at(choice.queue);
    // Remembered before the job is built or sent, so the next offer starts from this choice even
    // if printing fails.
    choices.used(queue, choice.document);
    // From here each return must be preceded by working(false), or the chooser would go on showing
    // a job in progress.
    chooser.working(true);
    const os::Result<os::SpoolerJob> job = spoolerJob(tournamentName, report, choice.copies, queue, choice.document);
    if (!job) {
        // Nothing was sent.
        chooser.working(false);
        return failed(job.failure());
    }
    const os::JobOutcome outcome = spooler.print(*job);
    chooser.working(false);
    switch (outcome.status) {
    case os::JobOutcome::Status::Printed: return {Result::Status::Printed, {}};
    case os::JobOutcome::Status::Sent: return {Result::Status::Sent, sentMessage(queue.name)};
    case os::JobOutcome::Status::Failed: break;
    }
    return failed(outcome.message);
}

}  // namespace

Chooser::~Chooser() = default;

Document defaultDocument(const os::PrintQueue& queue) { return queue.raw() ? Document::LineBytes : Document::Pdf; }

Offer Choices::offer(std::vector<os::PrintQueue> queues) const {
    Offer offer;
    const auto named = [&](std::string_view name) {
        return std::find_if(queues.begin(), queues.end(), [&](const os::PrintQueue& q) { return q.name == name; });
    };
    // A remembered queue that is no longer listed gives end(), just like having none, and the
    // search moves on to the default queue.
    auto selected = lastQueue_ ? named(*lastQueue_) : queues.end();
    if (selected == queues.end()) {
        selected = std::find_if(queues.begin(), queues.end(), [](const os::PrintQueue& q) { return q.isDefault; });
    }
    // With neither a remembered nor a default queue the index is 0, also for an empty list.
    offer.selected = selected == queues.end() ? 0 : static_cast<std::size_t>(selected - queues.begin());
    offer.documents.reserve(queues.size());
    for (const os::PrintQueue& q : queues) {
        const auto used = documents_.find(q.name);
        offer.documents.push_back(used == documents_.end() ? defaultDocument(q) : used->second);
    }
    // Moved last, because the iterators and the loop above still read queues. documents keeps the
    // same order, so one index serves both.
    offer.queues = std::move(queues);
    return offer;
}

void Choices::used(const os::PrintQueue& queue, Document document) {
    lastQueue_ = queue.name;
    documents_.insert_or_assign(queue.name, document);
}

os::Result<os::SpoolerJob> spoolerJob(std::string_view tournamentName, const reports::Report& report, int copies,
                                      const os::PrintQueue& queue, Document document) {
    os::SpoolerJob job;
    job.queue = queue.name;
    job.title = render::documentTitle(tournamentName, report.title);
    // The copies are counted in one place only. For three copies, line bytes hold all three and
    // the job says 1, while a PDF holds one and the job says 3; using both would print nine.
    job.lineBytes = document == Document::LineBytes;
    if (job.lineBytes) {
        job.copies = 1;
        job.document = linePrinterJob(tournamentName, report, copies);
    } else {
        job.copies = std::max(copies, 1);
        os::Result<std::string> pdf = render::reportPdf(tournamentName, report);
        if (!pdf) return pdf.failure();
        job.document = std::move(*pdf);
    }
    return job;
}

Result printReport(os::Printer& printer, std::string_view tournamentName, const reports::Report& report,
                   Chooser& chooser, Choices& choices) {
    if (os::Spooler* spooler = printer.spooler()) {
        return printOnSpooler(*spooler, tournamentName, report, chooser, choices);
    }
    // The empty offer tells the chooser that there are no queues, so only the copies of its answer
    // are used below.
    const Answer answer = chooser.choose({});
    if (!answer.choice) return withoutChoice(answer);
    // All copies and the closing margin reset go out as one job, so a failed
    // job sends nothing at all.
    if (const auto failure = printer.send(linePrinterJob(tournamentName, report, answer.choice->copies))) {
        // send() returns text only when it fails, so a value here is the reason.
        return failed(*failure);
    }
    return {Result::Status::Printed, {}};
}

}  // namespace brambleton::print
