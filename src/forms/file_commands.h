#pragma once
// Stub: being written. The File menu's commands and the unsaved-changes prompt.

namespace brambleton::forms {

class Forms;

class FileCommands {
public:
    explicit FileCommands(Forms& forms) : forms_(forms) {}

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
