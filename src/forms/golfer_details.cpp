/*
 * Lets the user fill in a golfer's index, tee, member number, group, start hole and time, and
 * passes them back through a callback. Open stores the callback and fills the boxes before the
 * modal window shows. While typing, filters hold back wrong characters; when a box is left, its
 * whole value is checked and, for the index and time, rewritten in standard form. The index rules
 * the tee: the Tee box is enabled only with a valid index, and both the lost-focus rule and Done
 * keep a tee from standing without one. Done reads the boxes afresh, since no other copy of the
 * values is kept.
 */
#include "forms/golfer_details.h"

#include <cstddef>
#include <utility>

#include "core/golfer_fields.h"
#include "core/handicap.h"
#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/text_entry.h"
#include "tui/place.h"

namespace brambleton::forms {
namespace {

constexpr int IndexLength = 5;  // "+10.0"
// Shared by the Tee, Group and Start boxes. Two characters are enough for their highest values,
// 10, 99 and 18; the ranges themselves are checked on leaving.
constexpr NumericEntrySettings teeEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};
constexpr int TimeLength = 5;  // "08:30"

// Digits and the colon, and the keys that take a character out again.
bool isTimeCharacter(int keyAscii) { return keyAscii == ':' || (isDecimalCharacter(keyAscii) && keyAscii != '.'); }

// Looks at one key at a time, so a plus passes at any place in the text. Whether the whole makes
// an index is left to parseIndex.
bool isIndexCharacter(int keyAscii) { return isDecimalCharacter(keyAscii) || keyAscii == '+'; }

}  // namespace

FrmGolferDetails::FrmGolferDetails(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(golferDetailsText::Caption);
    rect = {5, 15, 19, 50};

    tui::place(Label1, "Label1", {0, 0, 1, 19}, "Press [F1] for HELP");
    tui::place(lblIndex, "lblIndex", {3, 2, 1, 10}, "&Index");
    tui::place(txtIndex, "txtIndex", {2, 12, 3, 9});
    tui::place(lblTee, "lblTee", {6, 2, 1, 10}, "&Tee");
    tui::place(txtTee, "txtTee", {5, 12, 3, 6});
    tui::place(lblTeeName, "lblTeeName", {6, 20, 1, 18});
    tui::place(lblMember, "lblMember", {9, 2, 1, 10}, "&Member");
    tui::place(txtMember, "txtMember", {8, 12, 3, 20});
    tui::place(lblGroup, "lblGroup", {12, 2, 1, 8}, "&Group");
    tui::place(txtGroup, "txtGroup", {11, 12, 3, 5});
    tui::place(lblStart, "lblStart", {12, 19, 1, 6}, "&Start");
    tui::place(txtStart, "txtStart", {11, 26, 3, 5});
    tui::place(lblTime, "lblTime", {12, 33, 1, 5}, "Tim&e");
    tui::place(txtTime, "txtTime", {11, 39, 3, 8});
    tui::place(cmdDone, "cmdDone", {14, 18, 3, 12}, "&Done");
    // The name comes from the tournament's tee sets, so an "&" in it has to show as itself.
    lblTeeName.useMnemonic = false;
    // Esc takes the same path as Done, so it keeps what was typed instead of dropping it.
    cancelButton = &cmdDone;

    add(Label1);
    add(lblIndex);
    add(txtIndex);
    add(lblTee);
    add(txtTee);
    add(lblTeeName);
    add(lblMember);
    add(txtMember);
    add(lblGroup);
    add(txtGroup);
    add(lblStart);
    add(txtStart);
    add(lblTime);
    add(txtTime);
    add(cmdDone);

    attachTextEntry(
        txtIndex,
        {.maxLength = IndexLength, .selectLength = IndexLength, .refuseQuote = true, .filter = isIndexCharacter});
    attachNavigation(txtIndex, [this](NavKey key) {
        if (key != NavKey::Enter && key != NavKey::Down) return NavMove::pass();
        // The box is not left yet: whether the Tee will take a number is what it holds now.
        const bool index = core::parseIndex(txtIndex.text()).tenths.has_value();
        // The Tee is switched on before the move, so that it can take the focus. With "12.4" the
        // focus goes to the Tee; with a blank index the Tee is switched off and the focus goes on
        // to Member.
        txtTee.enabled = index;
        return NavMove::to(index ? static_cast<tui::Control&>(txtTee) : txtMember);
    });
    txtIndex.onLostFocus = [this] { txtIndex_LostFocus(); };
    // The navigation only chooses the next box; onLeave then gives the verdict on the number. Keys
    // not named here are passed on.
    teeGroup.attach(txtTee, teeEntry,
                    {.navigate =
                         [this](NavKey key) {
                             if (key == NavKey::Up) return NavMove::to(txtIndex);
                             if (key == NavKey::Enter || key == NavKey::Down) return NavMove::to(txtMember);
                             return NavMove::pass();
                         },
                     .onLeave = [this] { return txtTee_LostFocus(); }});
    // The empty filter sets no limit on the kind of character, since a member number may hold
    // letters; only the length and the quote are restricted.
    attachTextEntry(txtMember, {.maxLength = static_cast<int>(core::MemberLength),
                                .selectLength = static_cast<int>(core::MemberLength),
                                .refuseQuote = true,
                                .filter = {}});
    attachNavigation(txtMember, [this](NavKey key) {
        // Going up skips the Tee while it is disabled and lands on the Index.
        if (key == NavKey::Up) return NavMove::to(txtTee.enabled ? static_cast<tui::Control&>(txtTee) : txtIndex);
        return key == NavKey::Enter || key == NavKey::Down ? NavMove::to(txtGroup) : NavMove::pass();
    });
    attachStartBoxes();
    cmdDone.onClick = [this] { cmdDone_Click(); };

    using namespace golferDetailsText;
    wireF1Help(txtIndex, forms_, std::string(IndexHelpCaption), std::string(IndexHelp));
    wireF1Help(txtTee, forms_, std::string(TeeHelpCaption), std::string(TeeHelp));
    wireF1Help(txtMember, forms_, std::string(MemberHelpCaption), std::string(MemberHelp));
    wireF1Help(txtGroup, forms_, std::string(GroupHelpCaption), std::string(GroupHelp));
    wireF1Help(txtStart, forms_, std::string(StartHelpCaption), std::string(StartHelp));
    wireF1Help(txtTime, forms_, std::string(TimeHelpCaption), std::string(TimeHelp));
}

// Group, Start and Time side by side: Enter and Right go on, Up and Left go back.
void FrmGolferDetails::attachStartBoxes() {
    // These boxes stand in one row, so Left and Right move between them and Down is passed on.
    // Blank is allowed in both Group and Start and comes back as 0 from Done.
    groupGroup.attach(txtGroup, teeEntry,
                      {.navigate =
                           [this](NavKey key) {
                               if (key == NavKey::Up || key == NavKey::Left) return NavMove::to(txtMember);
                               if (key == NavKey::Enter || key == NavKey::Right) return NavMove::to(txtStart);
                               return NavMove::pass();
                           },
                       .onLeave = [this] { return blankOrInRange(txtGroup, 1, core::MaxGroup); }});
    startGroup.attach(txtStart, teeEntry,
                      {.navigate =
                           [this](NavKey key) {
                               if (key == NavKey::Up || key == NavKey::Left) return NavMove::to(txtGroup);
                               if (key == NavKey::Enter || key == NavKey::Right) return NavMove::to(txtTime);
                               return NavMove::pass();
                           },
                       .onLeave = [this] { return blankOrInRange(txtStart, 1, core::HoleCount); }});
    attachTextEntry(
        txtTime, {.maxLength = TimeLength, .selectLength = TimeLength, .refuseQuote = true, .filter = isTimeCharacter});
    // Time is the last box of the row: Right is passed on, and only Enter goes to Done.
    attachNavigation(txtTime, [this](NavKey key) {
        if (key == NavKey::Up || key == NavKey::Left) return NavMove::to(txtStart);
        return key == NavKey::Enter ? NavMove::to(cmdDone) : NavMove::pass();
    });
    txtTime.onLostFocus = [this] { txtTime_LostFocus(); };
}

// Takes over the callback, which stays stored until the next call replaces it. The boxes are
// filled before showTeeName, which reads the Tee box and not details.
void FrmGolferDetails::open(const GolferDetails& details, std::function<void(const GolferDetails&)> done) {
    done_ = std::move(done);
    // Tests whether there is an index, not its value, so an index of 0 is shown and not taken for
    // blank. Values are tenths with plus indexes below 0: 124 stands for 12.4 and -24 for +2.4.
    txtIndex.setText(details.index ? core::plusTenthsText(*details.index) : std::string());
    txtTee.setText(numberBoxText(details.tee));
    // Sets the rule between Index and Tee by hand, as no box has been left yet.
    txtTee.enabled = details.index.has_value();
    txtMember.setText(details.member);
    txtGroup.setText(numberBoxText(details.group));
    txtStart.setText(numberBoxText(details.start));
    txtTime.setText(core::timeText(details.time));
    showTeeName();
    txtIndex.setFocus();
    showModal();
}

// "08:30", "8:30" or blank; anything else is refused.
void FrmGolferDetails::txtTime_LostFocus() {
    // Blank means no start time and must not reach the refusal below.
    if (txtTime.text().empty()) return;
    const std::optional<std::int16_t> minutes = core::parseTime(txtTime.text());
    if (minutes) {
        // Writes the time back in one form: "8:30" is read as 510 minutes after midnight and shown
        // as "08:30".
        txtTime.setText(core::timeText(*minutes));
        return;
    }
    txtTime.setText("");
    forms_.app.beep();
    txtTime.setFocus();
}

// "12.4", "54", "+2.4" or blank; anything else is refused. Clearing the
// Index clears the Tee, which then takes nothing.
void FrmGolferDetails::txtIndex_LostFocus() {
    const core::IndexParse parsed = core::parseIndex(txtIndex.text());
    // There are three outcomes: a problem, no problem and no value (blank), or a value in tenths.
    // The refused text is cleared before the focus returns, so the user can leave the then blank
    // box without being held there.
    if (!parsed.problem.empty()) {
        txtIndex.setText("");
        txtTee.setText("");
        txtTee.enabled = false;
        forms_.app.beep();
        txtIndex.setFocus();
        return;
    }
    txtIndex.setText(parsed.tenths ? core::plusTenthsText(*parsed.tenths) : std::string());
    // Repeats the switch made on Enter and Down, because the box can also be left in other ways,
    // such as with the mouse.
    txtTee.enabled = parsed.tenths.has_value();
    if (!parsed.tenths) txtTee.setText("");
    showTeeName();
}

Leave FrmGolferDetails::txtTee_LostFocus() {
    const Leave leave = blankOrInRange(txtTee, 1, core::TeeSetCount);
    // Comes after the check, so that the name matches what the box holds by then.
    showTeeName();
    return leave;
}

// A blank or unknown number finds no tee set; the label is then emptied, so the name of an earlier
// choice does not stay beside the box.
void FrmGolferDetails::showTeeName() {
    const core::TeeSet* set = core::teeSet(forms_.tournament, wholeNumberValue(txtTee.text()));
    lblTeeName.caption = set != nullptr ? set->Name : std::string();
}

void FrmGolferDetails::cmdDone_Click() {
    // The box still in use gets its check first. If it refuses, nothing is handed back and the
    // window stays open.
    if (!leaveBoxFor(*this, cmdDone)) return;
    GolferDetails details;
    details.index = core::parseIndex(txtIndex.text()).tenths;
    // Without an index the tee is stored as 0, whatever the box holds, so a golfer never comes
    // back with a tee alone.
    details.tee = details.index ? static_cast<std::int16_t>(wholeNumberValue(txtTee.text())) : std::int16_t{0};
    details.member = txtMember.text();
    details.group = static_cast<std::int16_t>(wholeNumberValue(txtGroup.text()));
    details.start = static_cast<std::int16_t>(wholeNumberValue(txtStart.text()));
    const std::optional<std::int16_t> time = core::parseTime(txtTime.text());
    details.time = time ? *time : core::NoTime;
    // The window is hidden before the callback runs. The callback gets a reference to a local
    // value, so it must copy what it wants to keep.
    hide();
    if (done_) done_(details);
}

}  // namespace brambleton::forms
