/*
 * Runs the sheet on which golfers are typed in and edited, moving a golfer card between the
 * tournament and the boxes. showCard fills the boxes and boxCard reads them back; values without a
 * box, such as the Index and tee, wait in members between the two. EntryMode and editSlot_ decide
 * where a card goes: Next Golfer and Done add a new golfer, while Done in edit mode writes to the
 * opened slot. Refusals come before storing, and storing before clearing, because the card exists
 * only in the boxes and members until then. Key movement follows a table with one row per box.
 */
#include "forms/scoresht.h"
#include <cstdint>
#include <string>

#include "core/golfer_fields.h"
#include "core/groups.h"
#include "core/handicap.h"
#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/golfrlst.h"
#include "forms/text_entry.h"

namespace brambleton::forms {
namespace {

// Taken from the field table, so the box accepts no more than the range the table gives for a
// name.
const int NameLength = static_cast<int>(core::golferField(core::GolferFieldId::Name).range.high);

// Entry rules of the number boxes: characters held, selection exemption,
// width of the right-justified text.
constexpr NumericEntrySettings HdcpEntry{.maxLength = 3, .selectionExempt = true, .justifyWidth = 3};
constexpr NumericEntrySettings TeamEntry{.maxLength = 3, .selectionExempt = true, .justifyWidth = 3};
constexpr NumericEntrySettings FlightEntry{.maxLength = 2, .selectionExempt = true, .justifyWidth = 3};
// Box 1 takes a hole score or the golfer's total for all 18 holes.
constexpr NumericEntrySettings FirstScoreEntry{.maxLength = 3, .selectionExempt = false, .justifyWidth = 3};
constexpr NumericEntrySettings ScoreEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};

constexpr int ScoreRow0 = 6;  // navigation table row of txtScore(0)

// The cast does not check its range. The number boxes take at most three typed characters, and
// numbers loaded from a card were 16-bit already.
std::int16_t toSlot(int value) { return static_cast<std::int16_t>(value); }

// A number box's value as the card holds it.
std::int16_t boxNumber(const tui::TextBox& box) { return toSlot(wholeNumberValue(box.text())); }

}  // namespace

// ---- Keyboard navigation ----

// One row per box in focus order: txtGlfName, txtGlfHdcp, txtTeamNo,
// txtFlight, OptSkin(0), OptSkin(1), txtScore(0..17).
const std::array<FrmScoreSht::SheetRow, 24>& FrmScoreSht::navigationTable() {
    using D = Dest;
    constexpr auto score = [](int k) { return Step{D::Score, k}; };
    constexpr Step pass{};
    constexpr Step beep{D::Beep};
    // Holes 1 to 9 (k = 0..8) and holes 10 to 18 (k = 9..17).
    constexpr auto frontNine = [=](int k) {
        //          Enter        Left                       Right         Up              Down
        return SheetRow{score(k + 1), k == 0 ? beep : score(k - 1), score(k + 1), Step{D::NameOrHdcp}, score(k + 9)};
    };
    // For hole 12, k is 11: Enter and Right lead to hole 13, Left to hole 11, Up to hole 3, and
    // Down beeps. Left from hole 10 goes back to hole 9, and Enter on hole 18 leaves the scores
    // for a button.
    constexpr auto backNine = [=](int k) {
        return SheetRow{k == 17 ? Step{D::NextOrDone} : score(k + 1), score(k - 1), k == 17 ? beep : score(k + 1),
                        score(k - 9), beep};
    };
    // The table keeps its columns.
    // clang-format off
    static const std::array<SheetRow, 24> table{{
        //  Enter            Left                Right            Up     Down
        {Step{D::Hdcp},   pass,               pass,            pass,  score(0)},       // txtGlfName
        {Step{D::Team},   Step{D::NameOrPass}, Step{D::Team},  pass,  score(6)},       // txtGlfHdcp
        {Step{D::Flight}, Step{D::Hdcp},      Step{D::Flight}, pass,  score(8)},       // txtTeamNo
        {Step{D::Skin},   Step{D::Team},      Step{D::Skin},   pass,  Step{D::Skin}},  // txtFlight
        {score(0),        pass,               pass,            pass,  pass},           // OptSkin(0)
        {score(0),        pass,               pass,            pass,  pass},           // OptSkin(1)
        frontNine(0), frontNine(1), frontNine(2), frontNine(3), frontNine(4),
        frontNine(5), frontNine(6), frontNine(7), frontNine(8),
        backNine(9), backNine(10), backNine(11), backNine(12), backNine(13),
        backNine(14), backNine(15), backNine(16), backNine(17),
    }};
    // clang-format on
    return table;
}

bool FrmScoreSht::editMode() const { return forms_.state.EntryMode == "EDIT"; }

// Falls back to "No" whenever "Yes" is not set, so there is a button to focus in either case.
tui::OptionButton& FrmScoreSht::selectedSkin() { return OptSkin[0].value() ? OptSkin[0] : OptSkin[1]; }

NavMove FrmScoreSht::move(int row, NavKey key) {
    // row must be the number wireBoxes gave the box, since the table knows its boxes only by
    // position; at() throws for a row outside 0 to 23.
    const Step& step = navStep(navigationTable().at(static_cast<std::size_t>(row)), key);
    switch (step.dest) {
    case Dest::Pass: return NavMove::pass();
    case Dest::Beep: return NavMove::beep();
    case Dest::Hdcp: return NavMove::to(txtGlfHdcp);
    case Dest::Team: return NavMove::to(txtTeamNo);
    case Dest::Flight: return NavMove::to(txtFlight);
    case Dest::Skin: return NavMove::to(selectedSkin());
    case Dest::Score: return NavMove::to(txtScore.at(static_cast<std::size_t>(step.index)));
    // Editing hides Next Golfer, so Enter on hole 18 then leads to Done.
    case Dest::NextOrDone: return NavMove::to(cmdNext.isShown() ? cmdNext : cmdDone);
    // The name box is disabled while editing and must not be a target then; this case and the next
    // each give edit mode another outcome.
    case Dest::NameOrPass: return editMode() ? NavMove::pass() : NavMove::to(txtGlfName);
    case Dest::NameOrHdcp: return NavMove::to(editMode() ? txtGlfHdcp : txtGlfName);
    }
    return NavMove::pass();
}

// ---- Building the window ----

FrmScoreSht::FrmScoreSht(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = "Golfer Score Sheet";
    rect = {0, 0, tui::ScreenRows, tui::ScreenCols};
    layOut();
    wireBoxes();
}

// The controls in the order of the window's table; the focusable ones in
// focus order. Rects are {row, column, height, width}.
void FrmScoreSht::layOut() {
    place(Label8, "Label8", {1, 1, 1, 19}, "Press [F1] for HELP");
    place(Label2, "Label2", {3, 38, 2, 9}, "Golfer's Handicap");
    place(Label9, "Label9", {3, 48, 2, 6}, "Team Number");
    place(Label7, "Label7", {3, 57, 2, 7}, "Flight (1-10)");
    place(Label12, "Label12", {3, 68, 1, 6}, "Skins");
    place(Label1, "Label1", {4, 4, 1, 16}, "Golfer's Name");
    for (tui::Label* l : {&Label8, &Label2, &Label9, &Label7, &Label12, &Label1}) add(*l);

    place(txtGlfName, "txtGlfName", {5, 4, 3, 33});
    place(txtGlfHdcp, "txtGlfHdcp", {5, 39, 3, 6});
    place(txtTeamNo, "txtTeamNo", {5, 48, 3, 6});
    place(txtFlight, "txtFlight", {5, 57, 3, 6});
    for (tui::TextBox* box : {&txtGlfName, &txtGlfHdcp, &txtTeamNo, &txtFlight}) add(*box);

    place(Frame1, "Frame1", {4, 66, 4, 10});
    add(Frame1);
    // The option buttons sit inside the frame's border, which leaves them
    // 8 columns.
    place(OptSkin[0], "OptSkin(0)", {0, 0, 1, 8}, "Yes");
    place(OptSkin[1], "OptSkin(1)", {1, 0, 1, 8}, "No");
    addAll(OptSkin, Frame1);
    // Matches blankSheet(), so a newly built sheet that nobody has typed in does not count as an
    // unstored card.
    OptSkin[1].setValue(true);

    place(Label10, "Label10", {9, 5, 2, 11}, "Hole #1 or Total \\/");
    place(Label4, "Label4", {10, 15, 1, 48}, "  2     3     4     5     6     7     8     9");
    add(Label10);
    add(Label4);
    for (std::size_t k = 0; k < txtScore.size(); ++k) {
        const int hole = static_cast<int>(k);
        const int row = hole < 9 ? 11 : 14;
        // The boxes stand in two rows of nine, six columns apart. Index 12, which is hole 13,
        // lands in row 14 at column 9 + 6 * 3 = 27.
        place(txtScore[k], "txtScore(" + std::to_string(hole) + ")", {row, 9 + 6 * (hole % 9), 3, 6});
        // The total and its labels are added between the boxes of holes 9 and 10 to keep their
        // place in the control order.
        if (hole == 9) {
            place(Label6, "Label6", {12, 67, 1, 6}, "TOTAL");
            place(Label3, "Label3", {13, 1, 2, 8}, "Hole Scores");
            place(lblTotal, "lblTotal", {13, 66, 3, 7});
            lblTotal.border = true;
            lblTotal.alignment = tui::Alignment::Center;
            lblTotal.useMnemonic = false;
            add(Label6);
            add(Label3);
            add(lblTotal);
        }
        add(txtScore[k]);
    }
    place(Label5, "Label5", {17, 10, 1, 53}, " 10    11    12    13    14    15    16    17    18");
    add(Label5);

    place(cmdNext, "cmdNext", {19, 22, 3, 13}, "&Next Golfer");
    place(cmdDone, "cmdDone", {19, 42, 3, 12}, "&Done");
    place(cmdDetails, "cmdDetails", {19, 60, 3, 14}, "De&tails...");
    add(cmdNext);
    add(cmdDone);
    add(cmdDetails);
    // Esc therefore stores the card as Done does; it does not discard it.
    cancelButton = &cmdDone;
    cmdNext.onClick = [this] { cmdNext_Click(); };
    cmdDone.onClick = [this] { cmdDone_Click(); };
    cmdDetails.onClick = [this] { cmdDetails_Click(); };

    place(Label11, "Label11", {22, 11, 1, 52}, "Press Alt + Highlighted letter to select a command");
    add(Label11);

    // The captions are plain text: none of them marks an access letter.
    for (tui::Label* l : {&Label8, &Label2, &Label9, &Label7, &Label12, &Label1, &Label10, &Label4, &Label6, &Label3,
                          &Label5, &Label11}) {
        l->useMnemonic = false;
    }
}

void FrmScoreSht::wireBoxes() {
    // The inner lambda copies the row number, because the parameter is gone by the time a key is
    // pressed.
    auto navigator = [this](int row) { return [this, row](NavKey key) { return move(row, key); }; };

    attachNavigation(txtGlfName, navigator(0));
    attachTextEntry(txtGlfName,
                    {.maxLength = NameLength, .selectLength = NameLength, .refuseQuote = true, .filter = {}});
    wireF1Help(txtGlfName, forms_, [this] { txtGlfName_Help(); });

    hdcpGroup.attach(txtGlfHdcp, HdcpEntry, {.navigate = navigator(1), .onLeave = {}});
    teamGroup.attach(txtTeamNo, TeamEntry, {.navigate = navigator(2), .onLeave = {}});
    // This is the one box wired here whose leave handler can hold the focus; the score boxes'
    // handler updates the total and lets the focus go.
    flightGroup.attach(txtFlight, FlightEntry,
                       {.navigate = navigator(3), .onLeave = [this] { return txtFlight_LostFocus(); }});
    wireF1Help(txtGlfHdcp, forms_, std::string(scoreSheetText::HdcpHelpCaption), std::string(scoreSheetText::HdcpHelp));
    wireF1Help(txtTeamNo, forms_, std::string(scoreSheetText::TeamHelpCaption), std::string(scoreSheetText::TeamHelp));
    wireF1Help(txtFlight, forms_, std::string(scoreSheetText::FlightHelpCaption),
               std::string(scoreSheetText::FlightHelp));

    // The option group keeps the toolkit's arrow keys; Enter leads to box 1.
    attachNavigation(OptSkin[0], navigator(4));
    attachNavigation(OptSkin[1], navigator(5));

    for (std::size_t k = 0; k < txtScore.size(); ++k) {
        const int row = ScoreRow0 + static_cast<int>(k);
        scoreGroup.attach(txtScore[k], k == 0 ? FirstScoreEntry : ScoreEntry,
                          {.navigate = navigator(row), .onLeave = [this] {
                               txtScore_LostFocus();
                               return Leave::Go;
                           }});
        wireF1Help(txtScore[k], forms_, std::string(scoreSheetText::ScoreHelpCaption),
                   std::string(scoreSheetText::ScoreHelp));
    }
}

// ---- Handlers ----

// F1 in the name box shows a message box rather than the help window.
void FrmScoreSht::txtGlfName_Help() { forms_.app.messageBox(scoreSheetText::NameHelp, tui::MsgButtons::OK, ""); }

Leave FrmScoreSht::txtFlight_LostFocus() {
    // A blank box counts as 0 and passes. With a limit of 10, typing 11 beeps, empties the box and
    // keeps the focus in it.
    if (wholeNumberValue(txtFlight.text()) <= core::golferField(core::GolferFieldId::Flight).range.high)
        return Leave::Go;
    forms_.app.beep();
    txtFlight.setText("");
    return Leave::Stay;
}

// The total is shown before the box is right-justified.
void FrmScoreSht::txtScore_LostFocus() { showTotal(boxTotal()); }

void FrmScoreSht::showTotal(int total) { lblTotal.caption = numberBoxText(total); }

int FrmScoreSht::boxTotal() const {
    int total = 0;
    // A total typed in box 1 needs no special case: 85 there and seventeen blank boxes give 85,
    // just as eighteen 4s give 72.
    for (const tui::TextBox& box : txtScore) total += wholeNumberValue(box.text());
    return total;
}

void FrmScoreSht::cmdNext_Click() {
    if (txtGlfName.text().empty()) {
        forms_.app.beep();
        txtGlfName.setFocus();
        return;
    }
    // Storing reads the boxes, so it has to come before clearSheet. After a refusal the sheet
    // stays as typed, ready to be corrected.
    if (!storeNewGolfer(false)) return;
    txtGlfName.setFocus();
    clearSheet();
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
}

void FrmScoreSht::cmdDone_Click() { done(true); }

bool FrmScoreSht::done(bool backToList) {
    // Esc presses Done without moving the focus: the box being left gets its
    // checks first, and one that keeps the focus (a flight above 10) stops Done.
    if (!leaveBoxFor(*this, cmdDone)) return false;
    const bool editing = editMode();
    if (editing) {
        // Slot 0 means that no golfer is open, so there is nothing to write back.
        if (editSlot_ > 0) {
            // Both checks run before storeCard, so a refused card leaves the slot unchanged and
            // the sheet open.
            if (refusedForTee() || refusedForGroup(editSlot_)) return false;
            forms_.tournament.storeCard(static_cast<std::size_t>(editSlot_), editedCard());
        }
    } else if (!txtGlfName.text().empty()) {
        // Reached only with a name in the box. With an empty name Done stores nothing and closes
        // the sheet, which is the way out that FullOnDoneMessage describes.
        if (!storeNewGolfer(true)) return false;
    }
    // Must follow the storing, since it empties the boxes and sets editSlot_ to 0.
    closeEmpty();
    forms_.state.DataChanged = true;
    forms_.state.NewTournament = "no";
    if (editing && backToList) forms_.frmGolferLIst.show();
    forms_.tournamentChanged();
    return true;
}

// Leaves EntryMode alone; openForAdding and openForEditing set it when the sheet is next used.
void FrmScoreSht::closeEmpty() {
    clearSheet();
    cmdNext.visible = true;
    txtGlfName.enabled = true;
    editSlot_ = 0;
    hide();
}

bool FrmScoreSht::settleEditedGolfer() {
    if (!isVisible() || !editMode()) return true;
    if (!settleCard()) return false;
    // After a Yes, done(false) has already closed the sheet and this repeats it without effect on
    // the stored card. It is needed when the answer was No or nothing had changed, since
    // settleCard then leaves the sheet open.
    closeEmpty();
    forms_.frmGolferLIst.show();
    return true;
}

bool FrmScoreSht::openForAdding() {
    // A sheet already open in add mode skips this block, so a card half typed there is kept.
    if (isVisible() && editMode()) {
        if (!settleCard()) {
            show();
            return false;
        }
        // The edited golfer is stored or dropped: the sheet starts empty.
        clearSheet();
        editSlot_ = 0;
    }
    // Set only after settling, because settleCard and done read the mode to tell whether the card
    // belongs to an existing slot or to a new golfer.
    forms_.state.EntryMode = "INPUT";
    caption = "Add New Golfers";
    cmdNext.caption = "&Next Golfer";
    cmdDone.caption = "&Done";
    cmdNext.visible = true;
    txtGlfName.enabled = true;
    show();
    txtGlfName.setFocus();
    return true;
}

void FrmScoreSht::openForEditing(int slot) {
    forms_.state.EntryMode = "EDIT";
    // Has to be set before editedCard() is called below, which takes the name from this slot.
    editSlot_ = slot;
    showCard(forms_.tournament.card(static_cast<std::size_t>(slot)));
    // Read back from the boxes instead of copied from the slot, so that what the sheet itself
    // alters does not pass for an edit. A stored flight of 0 comes back as 1 and a skins value of
    // 5 as 1, and both sides of the later comparison carry the same change.
    openedCard_ = editedCard();
    txtGlfName.enabled = false;
    cmdNext.visible = false;
    cmdDone.caption = "&Done";
    caption = "Edit Existing Golfers";
    show();
    txtScore[0].setFocus();
}

bool FrmScoreSht::holdsUnstoredCard() const {
    if (!isVisible()) return false;
    if (editMode()) return editSlot_ > 0 && editedCard() != openedCard_;
    // In add mode the measure is the empty sheet, so a choice of skins "Yes" or a value from the
    // Details window counts even without a name.
    return boxCard() != blankSheet();
}

bool FrmScoreSht::settleCard() {
    // With nothing to lose, the command goes on without a question.
    if (!holdsUnstoredCard()) return true;
    switch (forms_.app.messageBox(UnstoredCardQuestion, tui::MsgButtons::YesNoCancel, "")) {
    case tui::MsgResult::Yes:
        if (!editMode() && txtGlfName.text().empty()) {
            // A card without a name cannot be stored: the name is asked for.
            forms_.app.beep();
            show();
            txtGlfName.setFocus();
            return false;
        }
        // The command that asked goes on: an edit does not return to the
        // golfer list first.
        return done(false);
    case tui::MsgResult::No: return true;
    // Cancel, like any result other than Yes or No, stops the command and leaves the card on the
    // sheet.
    default: return false;
    }
}

// ---- Storing ----

bool FrmScoreSht::storeNewGolfer(bool onDone) {
    // Slot 0 tells the group check that this golfer has no slot yet. All refusals, including the
    // one for a full tournament, come before the count is raised, so a false return changes no
    // golfer.
    if (refusedForTee() || refusedForGroup(0)) return false;
    core::Tournament& T = forms_.tournament;
    if (!T.hasFreeSlot()) {
        std::string message(FullMessage);
        if (onDone) message += FullOnDoneMessage;
        forms_.app.messageBox(message, tui::MsgButtons::OK, "");
        return false;
    }
    // The raised count is also the new slot's number: with 12 golfers stored, the card goes into
    // slot 13 and the list entry carries 13.
    ++T.GolferCount;
    T.storeCard(static_cast<std::size_t>(T.GolferCount), boxCard());
    forms_.frmGolferLIst.NameList.addItemWithData(txtGlfName.text(), T.GolferCount);
    return true;
}

core::GolferCard FrmScoreSht::blankSheet() {
    core::GolferCard card;
    // These two values are what boxCard() reads from a blank flight box and the "No" button. If
    // they differed, an untouched sheet would be taken for an unstored golfer.
    card.flight = 0;
    card.skinsPlayer = 1;
    return card;
}

bool FrmScoreSht::refusedForGroup(int slot) {
    const std::optional<std::string> refusal = core::fullGroupRefusal(forms_.tournament, slot, group_);
    if (!refusal) return false;
    forms_.app.messageBox(*refusal + std::string(FullGroupAdvice), tui::MsgButtons::OK, "");
    return true;
}

void FrmScoreSht::showCard(const core::GolferCard& card) {
    txtGlfName.setText(card.name);
    // These six values have no box on the sheet. They are replaced with each card, or one golfer's
    // tee or group would be stored with the next.
    index_ = card.index;
    tee_ = card.tee;
    member_ = card.member;
    group_ = card.group;
    start_ = card.start;
    time_ = card.time;
    // The field table names the card member behind each box, and boxCard() uses the same pairs, so
    // a number returns to the field it came from.
    for (const auto& [box, field] : numberBoxes_) box->setText(numberBoxText(card.*core::golferField(field).number));
    // 0 plays skins; any other value (a file may hold one) is shown as "No",
    // which is also how the sheet gives it back.
    OptSkin[card.skinsPlayer == 0 ? 0 : 1].setValue(true);
    for (std::size_t k = 0; k < txtScore.size(); ++k) txtScore[k].setText(numberBoxText(card.scores[k]));
    int total = 0;
    for (const std::int16_t score : card.scores) total += score;
    showTotal(total);
    // Comes after the number boxes are filled, because with an Index it replaces the stored
    // handicap by the one worked out for the tee.
    showIndexHandicap();
}

void FrmScoreSht::showIndexHandicap() {
    txtGlfHdcp.locked = index_.has_value();
    // Without an Index the box is unlocked but its text stays, so a figure shown for a removed
    // Index remains as if typed.
    if (!index_) return;
    const std::optional<core::CourseHandicap> ch = core::courseHandicapOn(forms_.tournament, index_, tee_);
    txtGlfHdcp.setText(ch ? numberBoxText(core::roundedCourseHandicap(*ch)) : std::string());
}

bool FrmScoreSht::refusedForTee() {
    // The tee matters only with an Index; a golfer with a typed handicap passes whatever the tee.
    if (!index_ || core::teeUsable(forms_.tournament, tee_)) return false;
    forms_.app.messageBox(UnusableTeeMessage, tui::MsgButtons::OK, "");
    return true;
}

void FrmScoreSht::cmdDetails_Click() {
    // The callback changes the sheet's members only; the tournament gets the values when the card
    // is stored by Done or Next Golfer.
    forms_.frmGolferDetails.open({index_, tee_, member_, group_, start_, time_}, [this](const GolferDetails& details) {
        index_ = details.index;
        tee_ = details.tee;
        member_ = details.member;
        group_ = details.group;
        start_ = details.start;
        time_ = details.time;
        // A new Index or tee changes the handicap, and adding or removing the Index also switches
        // the lock on its box.
        showIndexHandicap();
    });
}

core::GolferCard FrmScoreSht::boxCard() const {
    core::GolferCard card;
    card.name = txtGlfName.text();
    card.index = index_;
    card.tee = tee_;
    card.member = member_;
    card.group = group_;
    card.start = start_;
    card.time = time_;
    // For a golfer with an Index this stores the course handicap on display, or 0 while the tee
    // leaves the box blank.
    for (const auto& [box, field] : numberBoxes_) card.*core::golferField(field).number = boxNumber(*box);
    card.skinsPlayer = OptSkin[0].value() ? 0 : 1;
    for (std::size_t k = 0; k < txtScore.size(); ++k) card.scores[k] = boxNumber(txtScore[k]);
    return card;
}

core::GolferCard FrmScoreSht::editedCard() const {
    core::GolferCard card = boxCard();
    // editSlot_ must name the open golfer here; at() throws if it lies outside the name table.
    card.name = forms_.tournament.GolferName.at(static_cast<std::size_t>(editSlot_));
    if (card.flight == 0) card.flight = 1;
    return card;
}

// Going through showCard also resets the values kept outside the boxes. An Index left behind would
// keep the handicap box locked for the next golfer.
void FrmScoreSht::clearSheet() { showCard(blankSheet()); }

}  // namespace brambleton::forms
