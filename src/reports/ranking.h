#pragma once
// Places for the ranked reports under the tournament's tie-break: the card
// order as it always was, a countback over the closing holes, or shared
// places for equal scores.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"

namespace brambleton::reports {

// Holes first..last - 1 (index 0..17), counted by card number.
struct HoleSegment {
    std::size_t first = 0;
    std::size_t last = 0;
    [[nodiscard]] int holes() const { return static_cast<int>(last - first); }
};

// The last 9, 6, 3 and 1 holes, then the front nine's last 6, 3 and 1.
inline constexpr std::array<HoleSegment, 7> CountbackSegments{{
    {9, 18},
    {12, 18},
    {15, 18},
    {17, 18},
    {3, 9},
    {6, 9},
    {8, 9},
}};

// An entry's value over each countback segment, lower better, or nothing where
// the segment cannot be counted back (a hole of it without a score, or a
// total-only card). Values of one report share one scale.
using CountbackKey = std::array<std::optional<long long>, CountbackSegments.size()>;

// Holes 2 to 18 hold no score: only the total was entered, in hole 1.
[[nodiscard]] bool isTotalOnlyCard(const std::array<std::int16_t, core::HoleCount>& scores);

// A card's countback key: 18 x the gross over each segment, less n x handicap
// for n holes (exact), or less 18 x n/18 x handicap rounded to a whole stroke
// with halves away from zero (rounded). A handicap of 0 counts the gross.
[[nodiscard]] CountbackKey cardCountback(const std::array<std::int16_t, core::HoleCount>& scores, int handicap,
                                         core::HandicapFractions fractions);

// A countback on per-hole values (higher better when higherBetter): the sum
// over each segment; a segment is closed where scores has a 0 on one of its holes.
[[nodiscard]] CountbackKey holeValuesCountback(const std::array<int, core::HoleCount>& values,
                                               const std::array<std::int16_t, core::HoleCount>& scores,
                                               bool higherBetter);

// Closes the segments of key where scores has a hole without a score, and all
// of them for a total-only card.
void closeWithoutScores(CountbackKey& key, const std::array<std::int16_t, core::HoleCount>& scores);

// A team's key: the sums of its members' keys; a segment any member cannot
// count back is closed for the team.
void addCountback(CountbackKey& total, const CountbackKey& member);

// Whether a and b are told apart by countback: negative when a is better,
// positive when b is, 0 when they stay level or a segment is closed to either.
[[nodiscard]] int compareCountback(const CountbackKey& a, const CountbackKey& b);

enum class PlaceMark {
    None,       // the place is the entry's alone and needed no countback
    Tied,       // the entry shares its place
    Countback,  // countback decided the place
};

struct Placing {
    std::size_t entry = 0;  // index into the entries as given
    int place = 0;
    PlaceMark mark = PlaceMark::None;
};

// Places for entries given in card order, each with its score (lower better)
// and countback key. Card: the order as given, places 1, 2, 3 ... Countback
// and Shared: the place is 1 + the entries strictly better; in Countback an
// equal score is decided by compareCountback. The result lists the entries
// by place, in card order among equal places.
[[nodiscard]] std::vector<Placing> rankEntries(std::span<const long long> scores, std::span<const CountbackKey> keys,
                                               core::TieBreak method);

// The place as the text shows it: " 3." ; with countback or shared, "T3." for
// a shared place and " 3.*" for one countback decided. Cut to width, the
// leading blank goes first so the mark stays.
void appendPlaceText(std::string& out, const Placing& placing, std::size_t width);

// Table cells: the place number alone, and the Tie column.
[[nodiscard]] std::string placeCell(const Placing& placing);
[[nodiscard]] std::string_view tieCell(const Placing& placing);

// The Tie column is there with countback or shared, and only then.
[[nodiscard]] inline bool hasTieColumn(core::TieBreak method) { return method != core::TieBreak::Card; }

// The table's columns, with Tie last under countback or shared.
[[nodiscard]] inline std::vector<std::string> withTieColumn(std::vector<std::string> columns, core::TieBreak method) {
    if (hasTieColumn(method)) columns.emplace_back("Tie");
    return columns;
}

// Reorders entries, sorted in card order, under the tie-break: the entries
// that are listed (listed(entry)) are ranked by score(entry), lower better,
// and keyOf(entry) for a countback, and take the positions listed entries held,
// so that the others (deleted golfers) keep theirs and pages break where they
// always did. Returns one placing per listed entry, in the new order, each
// with .entry its number in the listing. Card leaves the order as it is.
template <typename Entry, typename Listed, typename Score, typename KeyOf>
std::vector<Placing> applyTieBreak(std::vector<Entry>& entries, core::TieBreak method, Listed listed, Score score,
                                   KeyOf keyOf) {
    std::vector<std::size_t> positions;
    std::vector<long long> scores;
    std::vector<CountbackKey> keys;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!listed(entries[k])) continue;
        positions.push_back(k);
        scores.push_back(score(entries[k]));
        if (method == core::TieBreak::Countback) keys.push_back(keyOf(entries[k]));
    }
    std::vector<Placing> placings = rankEntries(scores, keys, method);
    if (method == core::TieBreak::Card) return placings;
    std::vector<Entry> ranked;
    ranked.reserve(positions.size());
    for (const Placing& p : placings) ranked.push_back(entries[positions[p.entry]]);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        entries[positions[k]] = std::move(ranked[k]);
        placings[k].entry = k;
    }
    return placings;
}

// The same for team reports: entries are members sorted in card order, a
// team's members next to each other (equal .key); the teams are ranked by
// teamScore(first member) and, for a countback, teamKey(members). Returns
// one placing per team listed, in the new order.
template <typename Entry, typename Listed, typename TeamScore, typename TeamKey>
std::vector<Placing> applyTeamTieBreak(std::vector<Entry>& entries, core::TieBreak method, Listed listed,
                                       TeamScore teamScore, TeamKey teamKey) {
    std::vector<std::size_t> positions;
    std::vector<std::size_t> teamStarts;  // into positions
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!listed(entries[k])) continue;
        if (positions.empty() || entries[positions.back()].key != entries[k].key)
            teamStarts.push_back(positions.size());
        positions.push_back(k);
    }
    teamStarts.push_back(positions.size());
    const std::size_t teams = teamStarts.size() - 1;
    std::vector<long long> scores;
    std::vector<CountbackKey> keys;
    std::vector<Entry> members;
    for (std::size_t team = 0; team < teams; ++team) {
        scores.push_back(teamScore(entries[positions[teamStarts[team]]]));
        if (method != core::TieBreak::Countback) continue;
        members.clear();
        for (std::size_t m = teamStarts[team]; m < teamStarts[team + 1]; ++m) members.push_back(entries[positions[m]]);
        keys.push_back(teamKey(members));
    }
    std::vector<Placing> placings = rankEntries(scores, keys, method);
    if (method == core::TieBreak::Card) return placings;
    std::vector<Entry> ranked;
    ranked.reserve(positions.size());
    for (const Placing& p : placings) {
        for (std::size_t m = teamStarts[p.entry]; m < teamStarts[p.entry + 1]; ++m)
            ranked.push_back(entries[positions[m]]);
    }
    for (std::size_t k = 0; k < positions.size(); ++k) entries[positions[k]] = std::move(ranked[k]);
    for (std::size_t team = 0; team < teams; ++team) placings[team].entry = team;
    return placings;
}

inline constexpr std::string_view CountbackNote = "* decided by countback (last 9, 6, 3 and 1 holes)";

// A blank line and the countback note, when some place was decided by countback.
void appendCountbackNote(std::string& text, std::span<const Placing> placings);

}  // namespace brambleton::reports
