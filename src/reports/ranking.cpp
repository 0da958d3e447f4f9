/*
 * Gives places to scored entries and breaks ties by comparing closing stretches of holes. A card
 * or a set of hole values becomes a key with one number per segment, lower being better and empty
 * meaning closed; team keys are sums of member keys. rankEntries sorts by score, hands each run of
 * equal scores to placeGroup, reorders the result by place and only then marks ties and
 * countbacks. The last functions turn a placing into report text and table cells.
 */
#include "reports/ranking.h"

#include <algorithm>

#include "reports/report_text.h"

namespace brambleton::reports {

namespace {

constexpr int HolesPerRound = 18;

// n/18 x handicap as a whole stroke, halves away from zero.
long long roundedFraction(int holes, int handicap) {
    const long long q = static_cast<long long>(holes) * handicap;
    // Rounds the magnitude and restores the sign afterwards, because integer division truncates
    // toward zero. For 9 holes and handicap 13, q is 117 and (234 + 18) / 36 gives 7, from 6.5;
    // handicap -13 gives -7.
    const long long magnitude = (2 * (q < 0 ? -q : q) + HolesPerRound) / (2 * HolesPerRound);
    return q < 0 ? -magnitude : magnitude;
}

bool segmentHasNoScore(const std::array<std::int16_t, core::HoleCount>& scores, HoleSegment segment) {
    return std::any_of(scores.begin() + static_cast<std::ptrdiff_t>(segment.first),
                       scores.begin() + static_cast<std::ptrdiff_t>(segment.last),
                       [](std::int16_t s) { return s == 0; });
}

}  // namespace

bool isTotalOnlyCard(const std::array<std::int16_t, core::HoleCount>& scores) {
    // Hole 1 is skipped, so a card with no scores at all also counts as total-only.
    return std::all_of(scores.begin() + 1, scores.end(), [](std::int16_t s) { return s == 0; });
}

namespace {

// Running totals over the card: sums[h] of values[0..h-1], and holes without a score.
struct CardTotals {
    std::array<long long, core::HoleCount + 1> sums{};
    std::array<int, core::HoleCount + 1> missing{};

    template <typename Values>
    CardTotals(const Values& values, const std::array<std::int16_t, core::HoleCount>& scores) {
        // Element 0 stays 0, so a segment's sum is one subtraction: holes {9, 18} are sums[18] -
        // sums[9]. The missing counts work alike, and an equal count at both ends means no gap
        // between them.
        for (std::size_t h = 0; h < core::HoleCount; ++h) {
            sums[h + 1] = sums[h] + values[h];
            missing[h + 1] = missing[h] + (scores[h] == 0 ? 1 : 0);
        }
    }
    [[nodiscard]] long long sum(HoleSegment s) const { return sums[s.last] - sums[s.first]; }
    [[nodiscard]] bool complete(HoleSegment s) const { return missing[s.last] == missing[s.first]; }
};

}  // namespace

CountbackKey cardCountback(const std::array<std::int16_t, core::HoleCount>& scores, int handicap,
                           core::HandicapFractions fractions) {
    CountbackKey key{};
    if (isTotalOnlyCard(scores)) return key;
    const CardTotals totals(scores, scores);
    for (std::size_t s = 0; s < CountbackSegments.size(); ++s) {
        const HoleSegment segment = CountbackSegments[s];
        if (!totals.complete(segment)) continue;
        const long long gross = totals.sum(segment);
        const int n = segment.holes();
        // Scaling by 18 keeps the exact fraction in integers. A gross of 40 over the last 9 with
        // handicap 13 gives 720 - 117 = 603 exact, or 18 x (40 - 7) = 594 rounded.
        key[s] = fractions == core::HandicapFractions::Exact
                     ? HolesPerRound * gross - static_cast<long long>(n) * handicap
                     : HolesPerRound * (gross - roundedFraction(n, handicap));
    }
    return key;
}

CountbackKey holeValuesCountback(const std::array<int, core::HoleCount>& values,
                                 const std::array<std::int16_t, core::HoleCount>& scores, bool higherBetter) {
    CountbackKey key{};
    if (isTotalOnlyCard(scores)) return key;
    const CardTotals totals(values, scores);
    for (std::size_t s = 0; s < CountbackSegments.size(); ++s) {
        const HoleSegment segment = CountbackSegments[s];
        if (!totals.complete(segment)) continue;
        // Negated when higher is better, since compareCountback takes the lower value as the
        // better one.
        key[s] = higherBetter ? -totals.sum(segment) : totals.sum(segment);
    }
    return key;
}

void closeWithoutScores(CountbackKey& key, const std::array<std::int16_t, core::HoleCount>& scores) {
    const bool totalOnly = isTotalOnlyCard(scores);
    for (std::size_t s = 0; s < key.size(); ++s) {
        if (totalOnly || segmentHasNoScore(scores, CountbackSegments[s])) key[s].reset();
    }
}

void addCountback(CountbackKey& total, const CountbackKey& member) {
    for (std::size_t s = 0; s < total.size(); ++s) {
        // A closed segment never reopens, so total has to start from a member's key or from zeros;
        // a default key, with all segments empty, would stay closed.
        if (total[s] && member[s]) {
            *total[s] += *member[s];
        } else {
            total[s].reset();
        }
    }
}

int compareCountback(const CountbackKey& a, const CountbackKey& b) {
    for (std::size_t s = 0; s < a.size(); ++s) {
        // Stops at the first closed segment, even if later ones are open. Being level therefore
        // does not carry over: a can be level with b and b with c while a beats c, which rules out
        // sorting on this unless all keys are open.
        if (!a[s] || !b[s]) return 0;
        if (*a[s] != *b[s]) return *a[s] < *b[s] ? -1 : 1;
    }
    return 0;
}

namespace {

// Places the entries byScore[start, end), all of one score, among
// themselves: the group's first place is start + 1.
void placeGroup(std::vector<std::size_t>& byScore, std::size_t start, std::size_t end,
                std::span<const CountbackKey> keys, bool countback, std::vector<Placing>& placings) {
    const auto first = byScore.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = byScore.begin() + static_cast<std::ptrdiff_t>(end);
    // The countback test comes first because applyTieBreak passes no keys under the other methods.
    const bool open =
        countback && std::all_of(first, last, [&](std::size_t i) {
            return std::all_of(keys[i].begin(), keys[i].end(), [](const auto& v) { return v.has_value(); });
        });
    if (open) {
        // Every segment open to all: countback is a plain order, and the
        // place is where the first entry with an equal key stands in it.
        std::stable_sort(first, last,
                         [&](std::size_t a, std::size_t b) { return compareCountback(keys[a], keys[b]) < 0; });
        std::size_t equalFrom = start;
        for (std::size_t k = start; k < end; ++k) {
            // From start 2, keys x, x, y give places 3, 3 and 5: equalFrom moves only when the key
            // changes.
            if (k > start && compareCountback(keys[byScore[k - 1]], keys[byScore[k]]) != 0) equalFrom = k;
            placings[byScore[k]].place = 1 + static_cast<int>(equalFrom);
        }
        return;
    }
    for (std::size_t k = start; k < end; ++k) {
        const std::size_t i = byScore[k];
        // Counts the better entries one by one, since closed segments leave no consistent order to
        // sort by. If a beats c and b is closed from the first segment, a and b get place 1 and c
        // gets 2. Without countback the whole group shares start + 1.
        int better = static_cast<int>(start);
        if (countback) {
            for (std::size_t m = start; m < end; ++m) {
                if (m != k && compareCountback(keys[byScore[m]], keys[i]) < 0) ++better;
            }
        }
        placings[i].place = 1 + better;
    }
}

// Placings in place order get their marks: a place held by more than one is
// tied; a place that countback decided among equal scores is marked so.
void markPlacings(std::vector<Placing>& placings, const std::vector<bool>& levelWithSome, bool countback) {
    const std::size_t n = placings.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Looking at the neighbours is enough only because placings are already sorted by place.
        // levelWithSome is indexed by entry, not by position.
        const bool sharesPlace = (k > 0 && placings[k - 1].place == placings[k].place) ||
                                 (k + 1 < n && placings[k + 1].place == placings[k].place);
        if (sharesPlace) {
            placings[k].mark = PlaceMark::Tied;
        } else if (countback && levelWithSome[placings[k].entry]) {
            placings[k].mark = PlaceMark::Countback;
        }
    }
}

}  // namespace

std::vector<Placing> rankEntries(std::span<const long long> scores, std::span<const CountbackKey> keys,
                                 core::TieBreak method) {
    const std::size_t n = scores.size();
    std::vector<Placing> placings(n);
    // Until the sort by place below, placings[i] belongs to entry i, and placeGroup relies on that
    // when it writes places.
    for (std::size_t i = 0; i < n; ++i) placings[i] = {i, static_cast<int>(i) + 1, PlaceMark::None};
    if (method == core::TieBreak::Card) return placings;

    const bool countback = method == core::TieBreak::Countback;
    // Entries by score, card order among equal scores; each run of equal
    // scores is one group, and only entries of a group are compared.
    std::vector<std::size_t> byScore(n);
    for (std::size_t i = 0; i < n; ++i) byScore[i] = i;
    std::stable_sort(byScore.begin(), byScore.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] < scores[b]; });
    std::vector<bool> levelWithSome(n, false);  // another entry has the same score
    // Scores 70, 68, 70 form the groups {1} and {0, 2}: entry 1 takes place 1 and the other two
    // compete from place 2.
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && scores[byScore[end]] == scores[byScore[start]]) ++end;
        placeGroup(byScore, start, end, keys, countback, placings);
        // placeGroup may have reordered this range, but it still holds the same entries, so the
        // flags land correctly.
        for (std::size_t k = start; k < end; ++k) levelWithSome[byScore[k]] = end - start > 1;
        start = end;
    }
    // Must follow the last placeGroup call, as it ends the match between position and entry. Being
    // stable, it keeps card order among equal places.
    std::stable_sort(placings.begin(), placings.end(),
                     [](const Placing& a, const Placing& b) { return a.place < b.place; });
    markPlacings(placings, levelWithSome, countback);
    return placings;
}

void appendPlaceText(std::string& out, const Placing& placing, std::size_t width) {
    std::string text = placing.mark == PlaceMark::Tied ? "T" : " ";
    text += std::to_string(placing.place);
    text += '.';
    if (placing.mark == PlaceMark::Countback) text += '*';
    // At width 4, " 12.*" becomes "12.*" and the star survives. A leading T is not dropped.
    if (text.size() > width && text.front() == ' ') text.erase(0, 1);
    appendField(out, text, width);
}

std::string placeCell(const Placing& placing) { return std::to_string(placing.place); }

std::string_view tieCell(const Placing& placing) {
    switch (placing.mark) {
    case PlaceMark::Tied: return "tied";
    case PlaceMark::Countback: return "countback";
    case PlaceMark::None: break;
    }
    return "";
}

void appendCountbackNote(std::string& text, std::span<const Placing> placings) {
    const bool any =
        std::any_of(placings.begin(), placings.end(), [](const Placing& p) { return p.mark == PlaceMark::Countback; });
    // Text is left untouched, without even the blank line, when no place was decided by countback.
    if (!any) return;
    text.append(LineEnd);
    appendLine(text, CountbackNote);
}

}  // namespace brambleton::reports
