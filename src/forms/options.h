#pragma once
// The Tournament Setup window: the tournament name, the ten flight
// descriptions and the skins amount. Done applies them: the name and the
// skins amount go into the tournament, the flight items of the Reports menu
// follow the descriptions, and right after Create New File the score sheet
// opens for the first golfers.
//
// The description boxes and the skins box are themselves the working copy
// that the reports and the file writer read.

#include <array>
#include <string>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace optionsText {

inline constexpr std::string_view Caption = "Tournament Setup";

inline constexpr std::string_view NameHelpCaption = "HELP-TOURNAMENT NAME";
inline constexpr std::string_view NameHelp =
    "The tournament name is used for reference only and will appear on Leader Board printouts.\r\n"
    "\r\n";

inline constexpr std::string_view FlightHelpCaption = "HELP-FLIGHTS (PgDn for more)";
inline constexpr std::string_view FlightHelp =
    "Flights are used to separate golfers into competetive groups. \r\n"
    "\r\n"
    "Enter a flight description for the number of flights that your tournament requires."
    " (Examples: Mens, Ladies)\r\n"
    "\r\n"
    "A flight description is not required if your tournament has only one flight.\r\n"
    "\r\n"
    "Flight descriptions that are entered will be added to the Report menu.\r\n"
    "\r\n";

inline constexpr std::string_view SkinsHelpCaption = "HELP-SKINS (PgDn for more)";
inline constexpr std::string_view SkinsHelp =
    "Enter the amount that the Skins will be played for.\r\n"
    "\r\n"
    "If you play Fixed Pot Skins, enter the total amount to be contributed by each golfer.\r\n"
    "\r\n"
    "If you play Carryover Skins, enter the amount per hole to be contributed by each golfer.\r\n"
    "\r\n"
    "This field is optional and may be left blank if your tournament does not involve skins.";

}  // namespace optionsText

// The skins box's text once it is left: the numeric value in "####0.00"
// behind five blanks, cut to the last nine characters ("12.5" gives
// "    12.50", an empty box "     0.00").
std::string formatSkinAmount(std::string_view text);

class FrmOptions final : public tui::Window {
public:
    explicit FrmOptions(Forms& forms);

    // Shows the window modally (Edit menu, Create New File) or as an ordinary
    // window beside the main window (Open Existing File). Already open beside
    // the main window, it becomes modal when asked to.
    void open(bool modal);

    tui::Label Label5, Label1, Label4, Label10, Label3, Label2;
    tui::TextBox txtCourseName;
    std::array<tui::Label, 10> lblHdcp;  // lblHdcpA .. lblHdcpJ: the flight numbers
    std::array<tui::TextBox, 10> txtDescFlt;
    tui::TextBox txtSkinAmount;
    tui::CommandButton cmdExit;

private:
    // The controls by focus-order number: 1 the name, 2..11 the flights,
    // 12 the skins box, 13 Done.
    [[nodiscard]] tui::Control& boxAt(int number);
    [[nodiscard]] NavMove box_Move(int number, NavKey key);
    void txtSkinAmount_LostFocus();
    void cmdExit_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
