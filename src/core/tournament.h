#pragma once
// The one tournament held in memory, and the program's running state.
//
// The windows read and write these variables directly; the file reader and
// writer and the report builders take them by reference so that they can be
// exercised without any window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::core {

inline constexpr int MaxGolfers = 200;  // slots 1..200; slot 0 is never used
inline constexpr int HoleCount = 18;    // holes 0..17 stand for holes 1..18
inline constexpr int FlightCount = 10;  // flights 0..9 stand for flights 1..10
inline constexpr int HiddenHoleCount = 3;
inline constexpr std::int16_t CallawayHandicap = 999;  // handicap computed from the card
inline constexpr std::int16_t DeletedTeam = 199;       // team given to a deleted golfer
inline constexpr std::int16_t NoHiddenHole = -1;
inline constexpr std::string_view DeletedName = "deleted";

// How golfers (or teams) equal on a report's score are ordered and placed.
enum class TieBreak {
    Card,       // the order the report has always had: one place per entry
    Countback,  // the last 9, 6, 3 and 1 holes, then the front nine's last 6, 3 and 1
    Shared,     // equal scores share the place
};

// How a net countback takes n/18 of a handicap over n holes.
enum class HandicapFractions {
    Exact,    // compared exactly
    Rounded,  // rounded to a whole stroke first, halves away from zero
};

// The tee sets a golfer with a Handicap Index plays from, numbered 1..10
// (index 0..9). A value of 0 means "not entered"; a hole's par or stroke index
// of 0 takes the course's value of that hole.
inline constexpr int TeeSetCount = 10;
inline constexpr std::size_t TeeNameLength = 16;
inline constexpr std::size_t MemberLength = 16;
struct TeeSet {
    std::string Name;                                   // up to 16 characters
    std::int16_t Rating = 0;                            // Course Rating in tenths, 500..900
    std::int16_t Slope = 0;                             // 55..155
    std::array<std::int16_t, HoleCount> Par{};          // 3..6
    std::array<std::int16_t, HoleCount> StrokeIndex{};  // 1..18

    // Anything is entered: a name, a rating, a slope, a par or a stroke index.
    [[nodiscard]] bool isEntered() const noexcept {
        if (!Name.empty() || Rating != 0 || Slope != 0) return true;
        for (std::size_t h = 0; h < static_cast<std::size_t>(HoleCount); ++h) {
            if (Par[h] != 0 || StrokeIndex[h] != 0) return true;
        }
        return false;
    }
};

// The net report families that take an allowance of the Course Handicap, in
// the order of the file's ALLOWANCE record.
enum class NetFamily { LowNet, TeamLowNet, BestBall, Stableford, NetSkins };
inline constexpr int NetFamilyCount = 5;
inline constexpr std::array<std::int16_t, NetFamilyCount> DefaultAllowances{95, 100, 85, 95, 100};

// Where the Course Handicap is rounded on the way to the Playing Handicap.
enum class CourseHandicapRounding {
    Once,         // only the Playing Handicap is rounded
    CourseFirst,  // the Course Handicap is rounded first, then the Playing Handicap
};

// Texts are single bytes in code page 437, exactly as in the .GLF file.
struct Tournament {
    std::string TournamentName;
    std::string SkinAmount;
    std::array<std::string, FlightCount> FlightDesc;
    std::array<std::int16_t, HoleCount> HoleHdcp{};          // 0 = not entered
    std::array<std::int16_t, HiddenHoleCount> HiddenHole{};  // hole - 1, or -1 = not set
    std::int16_t GolferCount = 0;                            // 0..200, deleted golfers included

    // Golfer slot arrays, index 1..200 (index 0 unused).
    std::array<std::string, MaxGolfers + 1> GolferName;
    std::array<std::int16_t, MaxGolfers + 1> GolferHdcp{};
    std::array<std::int16_t, MaxGolfers + 1> GolferTeam{};
    std::array<std::int16_t, MaxGolfers + 1> GolferFlight{};
    std::array<std::int16_t, MaxGolfers + 1> SkinsPlayer{};  // 0 = plays skins
    std::array<std::array<std::int16_t, HoleCount>, MaxGolfers + 1> HoleScore{};

    // Kept in the file's extension block after the hidden holes; a tournament
    // with all of these at their defaults is written without the block.
    std::array<std::int16_t, HoleCount> Par{};  // 3..6, 0 = not entered
    TieBreak TieBreakMethod = TieBreak::Card;
    HandicapFractions Fractions = HandicapFractions::Exact;
    // Handicap Indexes: the tee sets, the allowances in percent per net
    // family, and per golfer slot (1..200) the index in tenths (a plus index
    // is negative; nothing = no index), the tee number (1..10, 0 = none) and
    // the member number. A deleted golfer keeps them with its slot.
    std::array<TeeSet, TeeSetCount> TeeSets;
    std::array<std::int16_t, NetFamilyCount> Allowance = DefaultAllowances;
    CourseHandicapRounding Rounding = CourseHandicapRounding::Once;
    std::array<std::optional<std::int16_t>, MaxGolfers + 1> GolferIndex{};
    std::array<std::int16_t, MaxGolfers + 1> GolferTee{};
    std::array<std::string, MaxGolfers + 1> GolferMember;
    // Records of the block this version does not know, each line as read
    // (without its line end), written back unchanged.
    std::vector<std::string> OtherExtensionRecords;

    // True while another golfer can be added (GolferCount < 200).
    [[nodiscard]] bool hasFreeSlot() const noexcept { return GolferCount < MaxGolfers; }

    // Slot g (1..GolferCount) holds a deleted golfer.
    [[nodiscard]] bool isDeleted(int g) const noexcept {
        return isDeletedName(GolferName.at(static_cast<std::size_t>(g)));
    }

    // Sum of the 18 hole scores, exact at any size (no 16-bit overflow).
    [[nodiscard]] int gross(int g) const noexcept {
        int sum = 0;
        for (std::int16_t s : HoleScore.at(static_cast<std::size_t>(g))) sum += s;
        return sum;
    }

    // Create New File: the tournament starts over. Slots 1..GolferCount get the
    // values of a blank score sheet (name empty, handicap 0, team 0, flight 1,
    // skins choice -1, scores 0) before GolferCount becomes 0; hole handicaps
    // become 0, hidden holes -1, the name and the skins amount empty; par, the
    // tee sets and the competition options go back to their defaults. FlightDesc
    // keeps its texts: the setup window's description boxes are the copy that
    // counts, and the writer refills FlightDesc from them before every save.
    void reset() noexcept {
        const int used = GolferCount < 0 ? 0 : (GolferCount > MaxGolfers ? MaxGolfers : GolferCount);
        for (std::size_t g = 1; g <= static_cast<std::size_t>(used); ++g) blankSlot(g);
        GolferCount = 0;
        TournamentName.clear();
        SkinAmount.clear();
        HoleHdcp.fill(0);
        HiddenHole.fill(NoHiddenHole);
        Par.fill(0);
        TieBreakMethod = TieBreak::Card;
        Fractions = HandicapFractions::Exact;
        TeeSets.fill(TeeSet{});
        Allowance = DefaultAllowances;
        Rounding = CourseHandicapRounding::Once;
        OtherExtensionRecords.clear();
    }

    // Some par is entered.
    [[nodiscard]] bool hasPar() const noexcept {
        for (std::int16_t p : Par) {
            if (p != 0) return true;
        }
        return false;
    }

    // Slot g gets the values of a blank score sheet.
    void blankSlot(std::size_t g) noexcept {
        GolferName[g].clear();
        GolferHdcp[g] = 0;
        GolferTeam[g] = 0;
        GolferFlight[g] = 1;
        SkinsPlayer[g] = -1;
        HoleScore[g].fill(0);
        GolferIndex[g].reset();
        GolferTee[g] = 0;
        GolferMember[g].clear();
    }
    // After a read that failed: only the first count golfers were read whole.
    // They stay; every slot above them gets the values of a blank score sheet
    // (as reset gives), so nothing of an earlier tournament or of a golfer
    // read in part is left, and GolferCount becomes count.
    void keepGolfers(int count) noexcept {
        count = count < 0 ? 0 : (count > MaxGolfers ? MaxGolfers : count);
        for (auto g = static_cast<std::size_t>(count) + 1; g <= static_cast<std::size_t>(MaxGolfers); ++g) blankSlot(g);
        GolferCount = static_cast<std::int16_t>(count);
    }
    // A name whose first seven characters are "deleted" marks a deleted golfer.
    [[nodiscard]] static bool isDeletedName(std::string_view name) noexcept {
        return name.substr(0, DeletedName.size()) == DeletedName;
    }
};

struct RunningState {
    bool DataChanged = false;           // memory differs from the file
    std::string FileName = "Untitled";  // file name with extension
    std::string FilePath;               // directory of the file, empty when there is none
    std::string EntryMode;              // "INPUT" or "EDIT"
    std::string NewTournament = "no";   // "yes" from Create New File until the score sheet's Done
    std::string HelpKeyDown;            // "YES" / "NO" between F1 key down and key up; empty at start
};

}  // namespace brambleton::core
