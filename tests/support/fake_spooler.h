#pragma once
// A print system for tests: it keeps the jobs it is given and answers as
// told. Header-only, for the test folders that link the os layer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/cups_printer.h"
#include "os/printer.h"

namespace brambleton::test {

class FakeSpooler final : public os::Printer, public os::Spooler {
public:
    std::optional<std::string> send(std::string_view) override { return "not used"; }
    os::Spooler* spooler() override { return this; }
    os::QueueList queues() override { return list; }
    os::JobOutcome print(const os::SpoolerJob& job) override {
        jobs.push_back(job);
        return outcome;
    }
    // A labels printer, the default office printer and a raw queue.
    os::QueueList list{{{"label", "Pro shop", "Zebra", false},
                        {"office", "Club house", "IPP Everywhere", true},
                        {"lp", "", "Local Raw Printer", false}},
                       ""};
    os::JobOutcome outcome{os::JobOutcome::Status::Printed, ""};
    std::vector<os::SpoolerJob> jobs;
};

}  // namespace brambleton::test
