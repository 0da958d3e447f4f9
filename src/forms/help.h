#pragma once
// The shared help window: a caption and a read-only text, shown modally by
// the Help menu, the start-up tips and the F1 help of the entry boxes.

#include <string_view>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

// The texts of the Help menu and of the about box.
namespace helpText {

inline constexpr std::string_view FileCaption = "FILE - HELP";
inline constexpr std::string_view File =
    "A new file must be created for each tournament using 'Create New File'.\r\n"
    "\r\n"
    "You can give this file a name and save it to a disk using 'Save'.\r\n"
    "\r\n"
    "You can reload any saved file using 'Open Existing File'.";

inline constexpr std::string_view EditCaption = "EDIT - HELP";
inline constexpr std::string_view Edit =
    "Use the EDIT menu to input, browse or update the tournament setup, course handicap, "
    "Callaway hidden holes, or individual golfer information.\r\n"
    "\r\n"
    "The tournament setup screen allows you set up flight names that will appear in the REPORTS menu.";

inline constexpr std::string_view ReportsCaption = "REPORTS-HELP (PgDn for more)";
inline constexpr std::string_view Reports =
    "The following reports are available:\r\n"
    "\r\n"
    "     Low Net \r\n"
    "     Low Gross\r\n"
    "     Skins - Fixed Pot\r\n"
    "     Skins - Carryover\r\n"
    "     Teams - Low Gross\r\n"
    "     Teams - Low Net\r\n"
    "     Teams - Best Ball\r\n"
    "\r\n"
    "These reports are subdivided into separate flights based on the flight descriptions "
    "entered on the Tournament Setup screen.";

inline constexpr std::string_view TipsCaption = "A Few Helpful Tips";
inline constexpr std::string_view Tips =
    "Press [F1] at any time to obtain help on what is expected at your current location.\r\n"
    "Hold down the [Alt] key and press the highlighted letter to select a menu item, option or command.\r\n"
    "Press the [ESC] key to exit from any selected windows.";

inline constexpr std::string_view HelpCaption = "Help";

// The product lines, shared by the about box and the main window's banner.
inline constexpr std::string_view ProductName = "Brambleton";
inline constexpr std::string_view VersionLine = "Version 2.0";
inline constexpr std::string_view MakerLine1 = "Golf tournament scoring";
inline constexpr std::string_view MakerLine2 = "Brambleton developers";

}  // namespace helpText

class FrmHelp final : public tui::Window {
public:
    explicit FrmHelp(Forms& forms);

    // Puts caption and text into the window and shows it modally; returns
    // when the user has closed it.
    void showHelp(std::string_view helpCaption, std::string_view text);

    tui::TextBox Text1;
    tui::CommandButton cmdOK;

private:
    void Text1_KeyPress(int& keyAscii);
    void cmdOK_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
