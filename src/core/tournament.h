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
#include <utility>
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
// A golfer's start time is minutes after midnight, 0..1439 (00:00 to 23:59);
// NoTime when none is given.
inline constexpr std::int16_t NoTime = -1;
inline constexpr std::int16_t LastMinute = 24 * 60 - 1;
inline constexpr int MaxGroup = 99;     // groups 1..99, 0 = no group
inline constexpr int MaxGroupSize = 4;  // golfers in one group at most

// The format whose Playing Handicaps the scorecards' stroke dots and the
// starting sheet show.
enum class CardStrokes { LowNet, Stableford, BestBall, NetSkins };

// Best N per hole: on each hole a team counts the sum of its N lowest scores.
// Count holds N per hole, 1..4, with 0 for a blank box, which counts
// DefaultBestN; Allowance is the format's percentage of the Course Handicap.
inline constexpr int DefaultBestN = 2;
inline constexpr int MaxBestN = 4;
inline constexpr std::int16_t DefaultBestNAllowance = 85;
struct BestNSetup {
    std::array<std::int16_t, HoleCount> Count{};
    std::int16_t Allowance = DefaultBestNAllowance;

    // The scores that count on hole h (0..17).
    [[nodiscard]] int countOn(std::size_t h) const noexcept { return Count[h] == 0 ? DefaultBestN : Count[h]; }
    // Every box blank and the allowance at its default: nothing to keep in the file.
    [[nodiscard]] bool isDefault() const noexcept {
        if (Allowance != DefaultBestNAllowance) return false;
        for (const std::int16_t n : Count) {
            if (n != 0) return false;
        }
        return true;
    }
};

// One golfer as one value: what a slot's arrays hold, field by field. The
// score sheet shows and gives back a card, import and export read and write
// cards, and core/golfer_fields.h has one row per field. A new golfer field
// is a member here, its slot array below, and its row.
struct GolferCard {
    std::string name;                              // code page 437
    std::int16_t handicap = 0;                     // 999 = Callaway; below 0 a plus handicap
    std::int16_t team = 0;                         // 0 = no team
    std::int16_t flight = 1;                       // 0..10
    std::int16_t skinsPlayer = 1;                  // 0 = plays skins
    std::array<std::int16_t, HoleCount> scores{};  // hole 1 may hold the total of all 18
    std::optional<std::int16_t> index;             // Handicap Index in tenths, below 0 a plus index
    std::int16_t tee = 0;                          // tee set 1..10 of the index, 0 = none
    std::string member;                            // member number, up to 16 characters
    std::int16_t group = 0;                        // 1..99, 0 = no group
    std::int16_t start = 0;                        // start hole 1..18, 0 = blank (hole 1)
    std::int16_t time = NoTime;                    // start time in minutes after midnight

    bool operator==(const GolferCard&) const = default;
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
    // Who plays with whom and when: group 1..99 (0 = none), start hole 1..18
    // (0 = blank, hole 1) and start time (NoTime = none). Kept in the file's
    // extension block; a deleted golfer keeps them with its slot.
    std::array<std::int16_t, MaxGolfers + 1> GolferGroup{};
    std::array<std::int16_t, MaxGolfers + 1> GolferStart{};
    std::array<std::int16_t, MaxGolfers + 1> GolferTime = noTimes();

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
    // The team game of best N scores per hole.
    BestNSetup BestN;
    CardStrokes CardStrokesFor = CardStrokes::LowNet;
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
    // values of a cleared slot (clearedSlot) before GolferCount becomes 0; hole handicaps
    // become 0, hidden holes -1, the name and the skins amount empty; par, the
    // tee sets, the competition options and best N go back to their defaults. FlightDesc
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
        BestN = BestNSetup{};
        CardStrokesFor = CardStrokes::LowNet;
        OtherExtensionRecords.clear();
    }

    // Some par is entered.
    [[nodiscard]] bool hasPar() const noexcept {
        for (std::int16_t p : Par) {
            if (p != 0) return true;
        }
        return false;
    }

    // Slot g's golfer (0..200; slots above GolferCount hold what was left there).
    [[nodiscard]] GolferCard card(std::size_t g) const {
        return {GolferName[g],  GolferHdcp[g], GolferTeam[g],   GolferFlight[g], SkinsPlayer[g], HoleScore[g],
                GolferIndex[g], GolferTee[g],  GolferMember[g], GolferGroup[g],  GolferStart[g], GolferTime[g]};
    }
    // Stores card into slot g's arrays (0..200), every field.
    void storeCard(std::size_t g, GolferCard card) noexcept {
        GolferName[g] = std::move(card.name);
        GolferHdcp[g] = card.handicap;
        GolferTeam[g] = card.team;
        GolferFlight[g] = card.flight;
        SkinsPlayer[g] = card.skinsPlayer;
        HoleScore[g] = card.scores;
        GolferIndex[g] = card.index;
        GolferTee[g] = card.tee;
        GolferMember[g] = std::move(card.member);
        GolferGroup[g] = card.group;
        GolferStart[g] = card.start;
        GolferTime[g] = card.time;
    }

    // The values of a cleared slot (Create New File, the slots above a failed
    // read): no name, handicap, team or scores, flight 1, and the skins choice
    // -1, which is neither "plays" (0) nor "does not play" (1). It differs on
    // purpose from the blank score sheet (FrmScoreSht::blankSheet: flight
    // blank, skins No) and from import's new golfer (core::newImportedGolfer:
    // skins No), which are what a user enters; a cleared slot holds no golfer.
    [[nodiscard]] static GolferCard clearedSlot() noexcept {
        GolferCard card;
        card.skinsPlayer = -1;
        return card;
    }
    // Slot g gets the values of a cleared slot.
    void blankSlot(std::size_t g) noexcept { storeCard(g, clearedSlot()); }
    // After a read that failed: only the first count golfers were read whole.
    // They stay; every slot above them gets the values of a cleared slot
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

private:
    [[nodiscard]] static constexpr std::array<std::int16_t, MaxGolfers + 1> noTimes() noexcept {
        std::array<std::int16_t, MaxGolfers + 1> times{};
        times.fill(NoTime);
        return times;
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
