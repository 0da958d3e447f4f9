#pragma once
// The score sheet: the one window in which golfers are entered and changed.
//
// Add mode (EntryMode "INPUT"): every completed sheet becomes a new golfer in
// slot GolferCount + 1, and the sheet stays open for the next one until Done.
// Edit mode (EntryMode "EDIT"): the golfer list fills the boxes from one slot;
// Done writes them back into that slot and shows the golfer list again.
//
// openForAdding and openForEditing set the mode, the captions, the name
// box's enabled state and the focus; Done puts back the add-mode state of the
// controls (name box enabled, Next Golfer visible) before it hides the sheet.

#include <array>
#include <string>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

// The F1 help of the boxes: a message box for the name, the help window for
// the others (caption and text).
namespace scoreSheetText {

inline constexpr std::string_view NameHelp = "Enter the golfers name in this box";

inline constexpr std::string_view HdcpHelpCaption = "Golfer's Handicap";
inline constexpr std::string_view HdcpHelp =
    "1.Enter the golfer's handicap.    OR\r\n"
    "2.Leave it blank for no          handicap.\r\n"
    "   OR\r\n"
    "3.Type in 999 and the computer   will generate a handicap for\r\n"
    "  this golfer based on their     gross score using the          Callaway system.\r\n";

inline constexpr std::string_view TeamHelpCaption = "Team Number";
inline constexpr std::string_view TeamHelp =
    "1.The scores of all golfers      with the same team number      will be added together or      "
    "used in a 'Best Ball'          calculation.\r\n"
    "\r\n"
    "            OR\r\n"
    "\r\n"
    "2.Leave it blank if no team      play is involved.";

inline constexpr std::string_view FlightHelpCaption = "Flight (PgDn for more)";
inline constexpr std::string_view FlightHelp =
    "Enter a number corresponding to a flight description that you provided in the "
    "'Tournament - Setup' screen.\r\n"
    "\r\n"
    "The flight box can be left blank if your tournament has only one flight.\r\n"
    "\r\n"
    "Flights 1 - 10 are only available in the reports menu if a description is entered in the "
    "'Tournament - Setup' screen.\r\n"
    "\r\n";

inline constexpr std::string_view ScoreHelpCaption = "Score (PgDn for more)";
inline constexpr std::string_view ScoreHelp =
    "For simplicity, you may enter the total score in box #1 unless:\r\n"
    "1.You have entered a handicap    of 999 for this golfer         requesting a computer          "
    "generated handicap.\r\n"
    "2.'Teams-Best Ball' scoring is    being used.\r\n"
    "   OR\r\n"
    "3. You wish to generate a         skins report.\r\n"
    "In which case each individual hole score must be entered.\r\n";

}  // namespace scoreSheetText

class Forms;

class FrmScoreSht final : public tui::Window {
public:
    explicit FrmScoreSht(Forms& forms);

    tui::Label Label8, Label2, Label9, Label7, Label12, Label1;
    tui::TextBox txtGlfName, txtGlfHdcp, txtTeamNo, txtFlight;
    tui::Frame Frame1;
    std::array<tui::OptionButton, 2> OptSkin;
    tui::Label Label10, Label4;
    std::array<tui::TextBox, 18> txtScore;
    tui::Label Label6, Label3, lblTotal, Label5, Label11;
    tui::CommandButton cmdNext, cmdDone;

    // lblTotal shows a total score: one blank and the digits, nothing for 0.
    void showTotal(int total);
    // Empties the boxes and the total, with the skins option back on "No".
    void clearSheet();

    // Every opener of add mode: EntryMode "INPUT", the add-mode captions,
    // the name box enabled and focused, Next Golfer shown. A golfer being
    // edited is settled first (settleCard); when that is cancelled the sheet
    // stays in edit mode and false is returned.
    bool openForAdding();
    // The golfer list's Edit: the boxes have been filled from slot; Done
    // writes them back into that very slot, whatever its name.
    void openForEditing(int slot);
    // A card that Done would store and that is not stored yet: in add mode
    // any typed name, number or skins choice; in edit mode any change from
    // the values the sheet was opened with. A hidden sheet holds none.
    [[nodiscard]] bool holdsUnstoredCard() const;
    // Before a command that would drop the card: asks whether to store it.
    // Yes stores it as Done does, No leaves it, Cancel (or a card that cannot
    // be stored) stops the command: false.
    bool settleCard();
    // Hides the sheet empty, with the add-mode controls back, so that no card
    // of one tournament can be stored into the next.
    void closeEmpty();
    // Before a command that changes stored golfers under the sheet (an
    // import): a golfer open for editing is settled, then the sheet closes
    // back to the golfer list, so that its Done cannot write the values it was
    // opened with over the new ones. False when the command is to stop.
    bool settleEditedGolfer();

    static constexpr std::string_view UnstoredCardQuestion =
        "The score sheet holds a golfer that is not stored. Store it?";

    // The message shown when the tournament's 200 golfer slots are all in use.
    static constexpr std::string_view FullMessage =
        "This tournament already holds 200 golfers, the most it can hold. This golfer was not added.";
    static constexpr std::string_view FullOnDoneMessage =
        "\r\n\r\nTo close the score sheet without adding this golfer, empty the golfer's name box and choose Done.";

private:
    // The keys of one box's navigation table lead to these places.
    enum class Dest : unsigned char {
        Pass,        // the program does nothing; the box handles the key itself
        Beep,        // refused with a beep
        Hdcp,        // txtGlfHdcp
        Team,        // txtTeamNo
        Flight,      // txtFlight
        Skin,        // the selected skins option
        Score,       // txtScore(index)
        NextOrDone,  // cmdNext when it is visible, else cmdDone
        NameOrPass,  // add mode: txtGlfName; edit mode: nothing
        NameOrHdcp,  // add mode: txtGlfName; edit mode: txtGlfHdcp
    };
    struct Step {
        Dest dest = Dest::Pass;
        int index = 0;  // Dest::Score: the box, 0..17
    };
    using SheetRow = NavRowOf<Step>;  // one box's row of the table
    static const std::array<SheetRow, 24>& navigationTable();
    NavMove move(int row, NavKey key);
    [[nodiscard]] bool editMode() const;

    void layOut();
    void wireBoxes();

    void txtGlfName_Help();
    Leave txtFlight_LostFocus();
    void txtScore_LostFocus();
    void cmdNext_Click();
    void cmdDone_Click();
    // Done's work; false when the sheet stays open (a refused box or no free
    // slot). backToList: an edit ends on the golfer list.
    bool done(bool backToList);

    // Stores the boxes as a new golfer in slot GolferCount + 1 and lists its
    // name; false (after telling the user) when no slot is free. onDone: the
    // message also says how to close the sheet without adding the golfer.
    bool storeNewGolfer(bool onDone);
    // What storing the boxes into a slot writes (edit mode: all but the name).
    struct Card {
        std::string name;
        int hdcp = 0, team = 0, flight = 0, skins = 1;
        std::array<int, 18> scores{};
        bool operator==(const Card&) const = default;
    };
    [[nodiscard]] Card boxCard(bool withName) const;
    // Stores the boxes into slot n (edit mode: all but the name).
    void storeBoxes(int n, bool withName);
    [[nodiscard]] int boxTotal() const;
    [[nodiscard]] tui::OptionButton& selectedSkin();

    Forms& forms_;
    int editSlot_ = 0;  // edit mode: the golfer's slot
    Card openedCard_;   // edit mode: the card as it was opened
    NumericEntryGroup scoreGroup, hdcpGroup, teamGroup, flightGroup;
};

}  // namespace brambleton::forms
