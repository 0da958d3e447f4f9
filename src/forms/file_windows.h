#pragma once
// What reading and writing a tournament file does to the windows: the setup,
// course and hidden-holes boxes, the golfer list, the flight menu items and
// the busy state.

#include <string>
#include <string_view>

#include "core/glf_file.h"

namespace brambleton::forms {

class Forms;

class FormsFileWindows final : public core::FileWindows {
public:
    explicit FormsFileWindows(Forms& forms) : forms_(forms) {}

    void clearGolferList() override;
    void setBusy(bool busy) override;
    void setTournamentNameBox(std::string_view name) override;
    void setSkinAmountBox(std::string_view amount) override;
    void setFlightDescBox(int flight, std::string_view desc) override;
    void setHoleHdcpBox(int hole, std::string_view text) override;
    void addGolferToList(std::string_view name) override;
    void setHiddenHoleBox(int index, std::string_view text) override;

    [[nodiscard]] std::string skinAmountBox() const override;
    [[nodiscard]] std::string flightDescBox(int flight) const override;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
