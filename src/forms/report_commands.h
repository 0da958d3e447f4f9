#pragma once
// Stub: being written. The Reports menu items.

namespace brambleton::forms {

class Forms;

class ReportCommands {
public:
    explicit ReportCommands(Forms& forms) : forms_(forms) {}

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
