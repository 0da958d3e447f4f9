#include "forms/golfer_details.h"

#include <cstddef>
#include <utility>

#include "core/handicap.h"
#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/text_entry.h"
#include "tui/place.h"

namespace brambleton::forms {
namespace {

constexpr int IndexLength = 5;  // "+10.0"
constexpr NumericEntrySettings teeEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};

bool isIndexCharacter(int keyAscii) { return isDecimalCharacter(keyAscii) || keyAscii == '+'; }

}  // namespace

FrmGolferDetails::FrmGolferDetails(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(golferDetailsText::Caption);
    rect = {5, 15, 16, 50};

    tui::place(Label1, "Label1", {0, 0, 1, 19}, "Press [F1] for HELP");
    tui::place(lblIndex, "lblIndex", {3, 2, 1, 10}, "&Index");
    tui::place(txtIndex, "txtIndex", {2, 12, 3, 9});
    tui::place(lblTee, "lblTee", {6, 2, 1, 10}, "&Tee");
    tui::place(txtTee, "txtTee", {5, 12, 3, 6});
    tui::place(lblTeeName, "lblTeeName", {6, 20, 1, 18});
    tui::place(lblMember, "lblMember", {9, 2, 1, 10}, "&Member");
    tui::place(txtMember, "txtMember", {8, 12, 3, 20});
    tui::place(cmdDone, "cmdDone", {11, 18, 3, 12}, "&Done");
    lblTeeName.useMnemonic = false;
    cancelButton = &cmdDone;

    add(Label1);
    add(lblIndex);
    add(txtIndex);
    add(lblTee);
    add(txtTee);
    add(lblTeeName);
    add(lblMember);
    add(txtMember);
    add(cmdDone);

    attachTextEntry(
        txtIndex,
        {.maxLength = IndexLength, .selectLength = IndexLength, .refuseQuote = true, .filter = isIndexCharacter});
    attachNavigation(txtIndex, [this](NavKey key) {
        if (key != NavKey::Enter && key != NavKey::Down) return NavMove::pass();
        // The box is not left yet: whether the Tee will take a number is what it holds now.
        const bool index = core::parseIndex(txtIndex.text()).tenths.has_value();
        txtTee.enabled = index;
        return NavMove::to(index ? static_cast<tui::Control&>(txtTee) : txtMember);
    });
    txtIndex.onLostFocus = [this] { txtIndex_LostFocus(); };
    teeGroup.attach(txtTee, teeEntry,
                    {.navigate =
                         [this](NavKey key) {
                             if (key == NavKey::Up) return NavMove::to(txtIndex);
                             if (key == NavKey::Enter || key == NavKey::Down) return NavMove::to(txtMember);
                             return NavMove::pass();
                         },
                     .onLeave = [this] { return txtTee_LostFocus(); }});
    attachTextEntry(txtMember, {.maxLength = static_cast<int>(core::MemberLength),
                                .selectLength = static_cast<int>(core::MemberLength),
                                .refuseQuote = true,
                                .filter = {}});
    attachNavigation(txtMember, [this](NavKey key) {
        if (key == NavKey::Up) return NavMove::to(txtTee.enabled ? static_cast<tui::Control&>(txtTee) : txtIndex);
        return key == NavKey::Enter ? NavMove::to(cmdDone) : NavMove::pass();
    });
    cmdDone.onClick = [this] { cmdDone_Click(); };

    using namespace golferDetailsText;
    wireF1Help(txtIndex, forms_, std::string(IndexHelpCaption), std::string(IndexHelp));
    wireF1Help(txtTee, forms_, std::string(TeeHelpCaption), std::string(TeeHelp));
    wireF1Help(txtMember, forms_, std::string(MemberHelpCaption), std::string(MemberHelp));
}

void FrmGolferDetails::open(const GolferDetails& details, std::function<void(const GolferDetails&)> done) {
    done_ = std::move(done);
    txtIndex.setText(details.index ? core::plusTenthsText(*details.index) : std::string());
    txtTee.setText(numberBoxText(details.tee));
    txtTee.enabled = details.index.has_value();
    txtMember.setText(details.member);
    showTeeName();
    txtIndex.setFocus();
    showModal();
}

// "12.4", "54", "+2.4" or blank; anything else is refused. Clearing the
// Index clears the Tee, which then takes nothing.
void FrmGolferDetails::txtIndex_LostFocus() {
    const core::IndexParse parsed = core::parseIndex(txtIndex.text());
    if (!parsed.problem.empty()) {
        txtIndex.setText("");
        txtTee.setText("");
        txtTee.enabled = false;
        forms_.app.beep();
        txtIndex.setFocus();
        return;
    }
    txtIndex.setText(parsed.tenths ? core::plusTenthsText(*parsed.tenths) : std::string());
    txtTee.enabled = parsed.tenths.has_value();
    if (!parsed.tenths) txtTee.setText("");
    showTeeName();
}

Leave FrmGolferDetails::txtTee_LostFocus() {
    const Leave leave = blankOrInRange(txtTee, 1, core::TeeSetCount);
    showTeeName();
    return leave;
}

void FrmGolferDetails::showTeeName() {
    const core::TeeSet* set = core::teeSet(forms_.tournament, wholeNumberValue(txtTee.text()));
    lblTeeName.caption = set != nullptr ? set->Name : std::string();
}

void FrmGolferDetails::cmdDone_Click() {
    if (!leaveBoxFor(*this, cmdDone)) return;
    GolferDetails details;
    details.index = core::parseIndex(txtIndex.text()).tenths;
    details.tee = details.index ? static_cast<std::int16_t>(wholeNumberValue(txtTee.text())) : std::int16_t{0};
    details.member = txtMember.text();
    hide();
    if (done_) done_(details);
}

}  // namespace brambleton::forms
