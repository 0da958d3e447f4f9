#pragma once
// File > Import Golfers... and File > Export Golfers...: the field in from a
// spreadsheet's CSV file, every golfer out to one.

#include <string>
#include <string_view>

namespace brambleton::forms {

class Forms;

// The name the export's Save dialog returns becomes: without a period ".csv"
// is appended; a name with an extension keeps it.
std::string applyCsvExtension(std::string_view typed);

class RosterCommands {
public:
    explicit RosterCommands(Forms& forms) : forms_(forms) {}

    // The Open dialog for a CSV file, then the import, all or nothing; the
    // summary or the refusal in a message box.
    void importGolfers();
    // The Save dialog, then every non-deleted golfer written as CSV.
    void exportGolfers();

    // The import of a CSV file's bytes, as after the dialog. For tests.
    void importBytes(std::string_view bytes);

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
