#pragma once
// FileWindows without windows: the boxes and the golfer list held as plain
// values, for reading and writing a tournament where no window exists (the
// report command, benchmarks, tests). The writer takes the skins amount and the
// flight descriptions from here, as it would from the setup window.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/glf_file.h"
#include "core/tournament.h"

namespace brambleton::core {

class FileBoxes : public FileWindows {
public:
    std::string tournamentName;
    std::string skinAmount;
    std::array<std::string, FlightCount> flightDesc;
    std::array<std::string, HoleCount> holeHdcp;
    std::array<std::string, HiddenHoleCount> hiddenHole;
    std::vector<std::string> golferList;  // in the order the reader adds them
    bool busy = false;

    FileBoxes() = default;
    // Boxes that show t's own skins amount and descriptions, so that writing t
    // writes exactly what t holds.
    explicit FileBoxes(const Tournament& t)
        : tournamentName(t.TournamentName), skinAmount(t.SkinAmount), flightDesc(t.FlightDesc) {}

    void clearGolferList() override { golferList.clear(); }
    void setBusy(bool on) override { busy = on; }
    void setTournamentNameBox(std::string_view name) override { tournamentName = name; }
    void setSkinAmountBox(std::string_view amount) override { skinAmount = amount; }
    void setFlightDescBox(int flight, std::string_view desc) override { flightDesc.at(index(flight)) = desc; }
    void setHoleHdcpBox(int hole, std::string_view text) override { holeHdcp.at(index(hole)) = text; }
    void addGolferToList(std::string_view name) override { golferList.emplace_back(name); }
    void setHiddenHoleBox(int i, std::string_view text) override { hiddenHole.at(index(i)) = text; }

    [[nodiscard]] std::string skinAmountBox() const override { return skinAmount; }
    [[nodiscard]] std::string flightDescBox(int flight) const override { return flightDesc.at(index(flight)); }

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
};

}  // namespace brambleton::core
