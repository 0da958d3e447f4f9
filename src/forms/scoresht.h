#pragma once
// The score sheet: the one window in which golfers are entered and changed.
//
// The sheet shows a golfer card (core::GolferCard) and gives one back; only
// the sheet itself writes into its boxes.
// Add mode (EntryMode "INPUT"): every completed sheet becomes a new golfer in
// slot GolferCount + 1, and the sheet stays open for the next one until Done.
// Edit mode (EntryMode "EDIT"): the golfer list opens the sheet on one slot's
// card; Done stores the card back into that slot and shows the golfer list
// again.
//
// openForAdding and openForEditing set the mode, the captions, the name
// box's enabled state and the focus; Done puts back the add-mode state of the
// controls (name box enabled, Next Golfer visible) before it hides the sheet.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/golfer_fields.h"
#include "core/tournament.h"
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
    "  this golfer based on their     gross score using the          Callaway system.\r\n"
    "   OR\r\n"
    "4.For a team entered as one        golfer (a scramble, foursomes    or Chapman), type the team's     figure from "
    "Reports - Team       Handicaps.\r\n";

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
    tui::CommandButton cmdNext, cmdDone, cmdDetails;

    // lblTotal shows a total score: one blank and the digits, nothing for 0.
    void showTotal(int total);
    // Empties the boxes and the total, with the skins option back on "No":
    // the sheet shows blankSheet().
    void clearSheet();

    // The card of an empty sheet: no name, handicap, team or scores, the
    // flight box blank (0) and skins "No". It differs on purpose from a
    // cleared slot (core::Tournament::clearedSlot) and from import's new
    // golfer (core::newImportedGolfer, flight 1): an added golfer whose flight
    // box is left blank is stored with flight 0, as the sheet always has.
    [[nodiscard]] static core::GolferCard blankSheet();
    // The boxes show card: each number as a loaded number box shows it
    // (" 12", empty for 0), skins "Yes" for 0 and "No" for any other value,
    // and the total of the scores.
    void showCard(const core::GolferCard& card);
    // The card the boxes hold, as typed (a blank box is 0).
    [[nodiscard]] core::GolferCard boxCard() const;

    // Every opener of add mode: EntryMode "INPUT", the add-mode captions,
    // the name box enabled and focused, Next Golfer shown. A golfer being
    // edited is settled first (settleCard); when that is cancelled the sheet
    // stays in edit mode and false is returned.
    bool openForAdding();
    // The golfer list's Edit: the sheet shows slot's card; Done stores the
    // card back into that very slot, whatever its name.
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
    static constexpr std::string_view UnusableTeeMessage =
        "A golfer with a Handicap Index needs a tee set with a name, a Course Rating, a Slope Rating and a par on"
        " every hole. Choose Details to give the golfer's tee, or Edit - Tee Sets to complete it.";
    static constexpr std::string_view FullGroupAdvice = " Choose another group for this golfer.";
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
    // The Golfer Details window for the card's Index, Tee and Member.
    void cmdDetails_Click();
    // With an Index, the handicap box shows the rounded Course Handicap (blank
    // while the tee is not usable) and takes no typing; without, it is as typed.
    void showIndexHandicap();
    // An Index whose tee is not usable keeps the card as typed: true after
    // saying so.
    [[nodiscard]] bool refusedForTee();
    // A fifth golfer for the card's group keeps the card as typed: true after
    // saying so, naming the group's four. slot: the card's own, 0 for a new golfer.
    [[nodiscard]] bool refusedForGroup(int slot);
    // Done's work; false when the sheet stays open (a refused box or no free
    // slot). backToList: an edit ends on the golfer list.
    bool done(bool backToList);

    // Stores the boxes as a new golfer in slot GolferCount + 1 and lists its
    // name; false (after telling the user) when the card's tee or group is
    // refused or no slot is free. onDone: the message also says how to close
    // the sheet without adding the golfer.
    bool storeNewGolfer(bool onDone);
    // The card an edit stores: the boxes' card with the slot's own name (the
    // name box cannot change it) and flight 1 for a blank flight box, since an
    // edited golfer always belongs to a flight.
    [[nodiscard]] core::GolferCard editedCard() const;
    [[nodiscard]] int boxTotal() const;
    [[nodiscard]] tui::OptionButton& selectedSkin();

    Forms& forms_;
    // The number boxes and the card's fields they show.
    const std::array<std::pair<tui::TextBox*, core::GolferFieldId>, 3> numberBoxes_{{
        {&txtGlfHdcp, core::GolferFieldId::Handicap},
        {&txtTeamNo, core::GolferFieldId::Team},
        {&txtFlight, core::GolferFieldId::Flight},
    }};
    // The card's Handicap Index, tee and member number, which the Golfer
    // Details window shows; the sheet keeps them with the card it shows.
    std::optional<std::int16_t> index_;
    std::int16_t tee_ = 0;
    std::string member_;
    // The card's group, start hole and start time; the sheet keeps them with
    // the card it shows.
    std::int16_t group_ = 0;
    std::int16_t start_ = 0;
    std::int16_t time_ = core::NoTime;
    int editSlot_ = 0;             // edit mode: the golfer's slot
    core::GolferCard openedCard_;  // edit mode: editedCard() as the sheet was opened
    NumericEntryGroup scoreGroup, hdcpGroup, teamGroup, flightGroup;
};

}  // namespace brambleton::forms
