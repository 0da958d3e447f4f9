#include "forms/file_windows.h"

#include "forms/forms.h"

namespace brambleton::forms {

void FormsFileWindows::clearGolferList() {}
void FormsFileWindows::setBusy(bool /*busy*/) {}
void FormsFileWindows::setTournamentNameBox(std::string_view /*name*/) {}
void FormsFileWindows::setSkinAmountBox(std::string_view /*amount*/) {}
void FormsFileWindows::setFlightDescBox(int /*flight*/, std::string_view /*desc*/) {}
void FormsFileWindows::setHoleHdcpBox(int /*hole*/, std::string_view /*text*/) {}
void FormsFileWindows::addGolferToList(std::string_view /*name*/) {}
void FormsFileWindows::setHiddenHoleBox(int /*index*/, std::string_view /*text*/) {}
std::string FormsFileWindows::skinAmountBox() const { return {}; }
std::string FormsFileWindows::flightDescBox(int /*flight*/) const { return {}; }

}  // namespace brambleton::forms
