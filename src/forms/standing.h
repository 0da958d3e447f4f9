#pragma once
// The report window: shows the text of the latest report in a box that cannot
// be typed into, and prints it.

#include <string_view>

#include "tui/tui.h"

namespace brambleton::os {
class Spooler;
}

namespace brambleton::forms {

class Forms;

class FrmStanding final : public tui::Window {
public:
    explicit FrmStanding(Forms& forms);

    tui::TextBox txtGrossScore;
    tui::CommandButton cmdPrint;
    tui::CommandButton cmdExit;

    // A report arrives: its title becomes the caption, its text the box's
    // text; the window is shown beside the main window (or raised, when it is
    // already open) with the focus in the text so the keys scroll it at once.
    void showReport(std::string_view title, std::string_view text);

private:
    void txtGrossScore_KeyPress(int& keyAscii);
    void cmdPrint_Click();
    void cmdExit_Click();
    void printThroughSpooler(os::Spooler& spooler);
    void showPrintFailure(std::string_view reason);

    Forms& forms_;
};

}  // namespace brambleton::forms
