#pragma once
// The Reports menu items: build one report and hand it to the report window.

#include "reports/reports.h"

namespace brambleton::forms {

class Forms;

class ReportCommands {
public:
    explicit ReportCommands(Forms& forms) : forms_(forms) {}

    // index 0..9: flight index + 1; 10: all golfers.
    void run(reports::Kind kind, int index);
    // The report as the tournament and the windows' boxes stand now, without
    // the status line or any message.
    [[nodiscard]] reports::Outcome build(reports::Kind kind, int index) const;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
