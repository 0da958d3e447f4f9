#pragma once
// The Reports menu items: build one report and hand it to the report window.

#include "reports/kinds.h"

namespace brambleton::forms {

class Forms;

class ReportCommands {
public:
    explicit ReportCommands(Forms& forms) : forms_(forms) {}

    void run(reports::Kind kind, reports::Selection selection);
    // The report as the tournament and the windows' boxes stand now, without
    // the status line or any message.
    [[nodiscard]] reports::Outcome build(reports::Kind kind, reports::Selection selection) const;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
