#include "forms/options.h"

#include <cstddef>
#include <string>
#include <utility>

#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/text_entry.h"
#include "reports/money.h"

namespace brambleton::forms {
namespace {

// Focus-order numbers: 1 the name, 2..11 the flights, 12 the skins box, 13 Done.
constexpr int NameBox = 1;         // txtCourseName
constexpr int FirstFlightBox = 2;  // txtDescFlt(0); txtDescFlt(i) is 2 + i
constexpr int SkinsBox = 12;       // txtSkinAmount
constexpr int DoneButton = 13;     // cmdExit

// Where Enter and the Up and Down arrows lead; Left and Right stay with the box.
constexpr std::array<NavRow, 12> moves = {{
    /* txtCourseName */ {.enter = 2, .up = NavPass, .down = 2},
    /* txtDescFlt(0) */ {.enter = 3, .up = NameBox, .down = 3},
    /* txtDescFlt(1) */ {.enter = 4, .up = 2, .down = 4},
    /* txtDescFlt(2) */ {.enter = 5, .up = 3, .down = 5},
    /* txtDescFlt(3) */ {.enter = 6, .up = 4, .down = 6},
    /* txtDescFlt(4) */ {.enter = 7, .up = 5, .down = 7},
    /* txtDescFlt(5) */ {.enter = 8, .up = 6, .down = 8},
    /* txtDescFlt(6) */ {.enter = 9, .up = 7, .down = 9},
    /* txtDescFlt(7) */ {.enter = 10, .up = 8, .down = 10},
    /* txtDescFlt(8) */ {.enter = 11, .up = 9, .down = 11},
    /* txtDescFlt(9) */ {.enter = SkinsBox, .up = 10, .down = SkinsBox},
    /* txtSkinAmount */ {.enter = DoneButton, .up = 11, .down = DoneButton},
}};

constexpr int SkinsShownLength = 9;  // what the skins box holds once it was left

constexpr std::array<const char*, 10> flightNumberLabels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
constexpr std::array<const char*, 10> flightNumberNames = {"lblHdcpA", "lblHdcpB", "lblHdcpC", "lblHdcpD", "lblHdcpE",
                                                           "lblHdcpF", "lblHdcpG", "lblHdcpH", "lblHdcpI", "lblHdcpJ"};

}  // namespace

std::string formatSkinAmount(std::string_view text) {
    // "#,##0.00" without its thousands separators is "####0.00".
    std::string amount = reports::formatMoney(reports::moneyFromReal(reports::amountValue(text)));
    std::erase(amount, ',');
    const std::string padded = "     " + amount;
    return padded.substr(padded.size() - static_cast<std::size_t>(SkinsShownLength));
}

FrmOptions::FrmOptions(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(optionsText::Caption);
    rect = {1, 13, 23, 51};

    place(Label5, "Label5", {0, 1, 1, 19}, "Press [F1] for HELP");
    place(Label1, "Label1", {2, 18, 1, 15}, "Tournament Name");
    place(Label4, "Label4", {5, 2, 1, 7}, "Flight");
    place(Label10, "Label10", {5, 17, 1, 18}, "Flight Description");
    for (std::size_t i = 0; i < lblHdcp.size(); ++i) {
        const int row = 7 + static_cast<int>(i);
        place(lblHdcp[i], flightNumberNames[i], i < 9 ? tui::Rect{row, 4, 1, 1} : tui::Rect{row, 3, 1, 2},
              flightNumberLabels[i]);
    }
    place(Label3, "Label3", {18, 3, 1, 13}, "Skin Amount:$");
    place(Label2, "Label2", {20, 2, 1, 46}, "Use Alt + Highlighted letter to choose command");

    place(txtCourseName, "txtCourseName", {3, 11, 1, 33}).border = false;
    for (std::size_t i = 0; i < txtDescFlt.size(); ++i) {
        place(txtDescFlt[i], "txtDescFlt(" + std::to_string(i) + ")", {7 + static_cast<int>(i), 11, 1, 33}).border =
            false;
    }
    place(txtSkinAmount, "txtSkinAmount", {18, 16, 1, 12}).border = false;
    place(cmdExit, "cmdExit", {17, 33, 3, 10}, "&Done");
    cancelButton = &cmdExit;

    add(Label5);
    add(Label1);
    add(Label4);
    add(Label10);
    addAll(lblHdcp);
    add(Label3);
    add(Label2);
    // Focus order: the name, the ten flights, the skins amount, Done.
    add(txtCourseName);
    addAll(txtDescFlt);
    add(txtSkinAmount);
    add(cmdExit);

    // The name and the descriptions: 30 characters, all selected when the focus arrives.
    const TextEntrySettings nameEntry{.maxLength = 30, .selectLength = 30, .refuseQuote = true, .filter = {}};
    // The skins amount: five characters typed (digits and "."), all nine selected
    // when the focus arrives, so that typing replaces the formatted amount.
    const TextEntrySettings skinsEntry{
        .maxLength = 5, .selectLength = SkinsShownLength, .refuseQuote = true, .filter = isDecimalCharacter};
    attachTextEntry(txtCourseName, nameEntry);
    for (tui::TextBox& box : txtDescFlt) attachTextEntry(box, nameEntry);
    attachTextEntry(txtSkinAmount, skinsEntry);
    txtSkinAmount.onLostFocus = [this] { txtSkinAmount_LostFocus(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };

    for (int number = NameBox; number <= SkinsBox; ++number) {
        attachNavigation(boxAt(number), [this, number](NavKey key) { return box_Move(number, key); });
    }
    // F1 last: it wraps the key handlers set above.
    wireF1Help(txtCourseName, forms_, std::string(optionsText::NameHelpCaption), std::string(optionsText::NameHelp));
    for (tui::TextBox& box : txtDescFlt) {
        wireF1Help(box, forms_, std::string(optionsText::FlightHelpCaption), std::string(optionsText::FlightHelp));
    }
    wireF1Help(txtSkinAmount, forms_, std::string(optionsText::SkinsHelpCaption), std::string(optionsText::SkinsHelp));
}

void FrmOptions::open(bool modal) {
    if (!modal) {
        show();
        return;
    }
    // Open beside the main window (after Open of a tournament without
    // golfers), it still becomes modal: the menus must wait for its Done.
    if (isVisible() && !isModal()) hide();
    if (!isVisible()) showModal();
}

tui::Control& FrmOptions::boxAt(int number) {
    if (number == NameBox) return txtCourseName;
    if (number == SkinsBox) return txtSkinAmount;
    if (number == DoneButton) return cmdExit;
    return txtDescFlt.at(static_cast<std::size_t>(number - FirstFlightBox));
}

NavMove FrmOptions::box_Move(int number, NavKey key) {
    return navRowMove(moves[static_cast<std::size_t>(number - 1)], key,
                      [this](int n) -> tui::Control& { return boxAt(n); });
}

void FrmOptions::txtSkinAmount_LostFocus() { txtSkinAmount.setText(formatSkinAmount(txtSkinAmount.text())); }

void FrmOptions::cmdExit_Click() {
    // Esc presses Done without moving the focus: the skins box being left is
    // formatted first, as when Alt+D takes the focus to Done.
    if (!leaveBoxFor(*this, cmdExit)) return;
    forms_.tournament.TournamentName = txtCourseName.text();
    for (std::size_t i = 0; i < txtDescFlt.size(); ++i) {
        forms_.FRMGOLF.applyFlightItemRule(static_cast<int>(i), txtDescFlt[i].text());
    }
    forms_.tournament.SkinAmount = txtSkinAmount.text();
    forms_.state.DataChanged = true;
    // The window opens at the name box next time.
    txtCourseName.setFocus();
    hide();
    forms_.tournamentChanged();
    if (forms_.state.NewTournament == "yes") forms_.frmScoreSht.openForAdding();
}

}  // namespace brambleton::forms
