/*
 * Passes what the tournament-file code does on to the controls of the windows that Forms owns. It
 * keeps no copy: a setter writes straight into a box or list, and a getter returns the text that
 * box holds at that moment, typed or loaded. Flight and hole numbers are zero-based element
 * indexes here.
 */
#include "forms/file_windows.h"

#include <cstddef>

#include "forms/forms.h"

namespace brambleton::forms {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void FormsFileWindows::clearGolferList() { forms_.frmGolferLIst.NameList.clear(); }

void FormsFileWindows::setBusy(bool busy) { forms_.app.setBusy(busy); }

void FormsFileWindows::setTournamentNameBox(std::string_view name) { forms_.frmOptions.txtCourseName.setText(name); }

void FormsFileWindows::setSkinAmountBox(std::string_view amount) { forms_.frmOptions.txtSkinAmount.setText(amount); }

void FormsFileWindows::setFlightDescBox(int flight, std::string_view desc) {
    forms_.frmOptions.txtDescFlt.at(at(flight)).setText(desc);
    // The flight's menu items must follow its box: flight 0 with "Low" shows as " 1. Low" under
    // every report, and an empty description hides them.
    forms_.FRMGOLF.applyFlightItemRule(flight, desc);
}

void FormsFileWindows::setHoleHdcpBox(int hole, std::string_view text) {
    forms_.frmCourseInfo.txtHdcp.at(at(hole)).setText(text);
}

void FormsFileWindows::addGolferToList(std::string_view name) { forms_.frmGolferLIst.NameList.addItem(name); }

void FormsFileWindows::setHiddenHoleBox(int index, std::string_view text) {
    forms_.frmCallaway.txtHHole.at(at(index)).setText(text);
}

std::string FormsFileWindows::skinAmountBox() const { return forms_.frmOptions.txtSkinAmount.text(); }

std::string FormsFileWindows::flightDescBox(int flight) const {
    return forms_.frmOptions.txtDescFlt.at(at(flight)).text();
}

}  // namespace brambleton::forms
