/*
 * Sorts a selection's golfers into starting groups and works out the strokes marked on their
 * cards. groupsByNumber collects the groups and then has takeStart fill in hole, time and plain
 * label; groupsInStartOrder takes that result, reorders it and replaces the labels of shotgun
 * groups. cardHandicaps is independent of the grouping: it computes the Playing Handicaps once for
 * the whole selection and reads each golfer's entry from them. The remaining functions turn names,
 * handicaps and strokes into text.
 */
#include "reports/first_tee.h"

#include <algorithm>
#include <cstddef>

#include "core/handicap.h"
#include "reports/playing_handicaps.h"
#include "reports/report_steps.h"

namespace brambleton::reports {

namespace {

std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

// The group's start hole and time: those of its first golfer that has one.
void takeStart(const core::Tournament& t, StartGroup& group) {
    // Hole and time are looked for separately, so they may come from different golfers: if the
    // first has only a time and the second only hole 10, the group gets that time and hole 10.
    // Without any start hole the default 1 stands.
    bool started = false;
    for (const int g : group.golfers) {
        if (!started && t.GolferStart.at(at(g)) != 0) {
            group.start = t.GolferStart.at(at(g));
            started = true;
        }
        if (group.time == core::NoTime) group.time = t.GolferTime.at(at(g));
    }
    group.label = std::to_string(group.start);
}

bool startsBefore(const StartGroup& a, const StartGroup& b) {
    const bool aTimed = a.time != core::NoTime;
    const bool bTimed = b.time != core::NoTime;
    if (aTimed != bTimed) return aTimed;
    // Two groups without a time both hold NoTime, so they pass this test as equal and are ordered
    // by hole and number.
    if (a.time != b.time) return a.time < b.time;
    if (a.start != b.start) return a.start < b.start;
    return a.group < b.group;
}

core::NetFamily familyOf(core::CardStrokes format) {
    switch (format) {
    case core::CardStrokes::Stableford: return core::NetFamily::Stableford;
    case core::CardStrokes::BestBall: return core::NetFamily::BestBall;
    case core::CardStrokes::NetSkins: return core::NetFamily::NetSkins;
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    case core::CardStrokes::LowNet: break;
    }
    return core::NetFamily::LowNet;
}

// Every hole of the tee has a stroke index, its own or the course's.
bool strokeIndexesComplete(const core::Tournament& t, int tee) {
    for (int hole = 0; hole < core::HoleCount; ++hole) {
        if (core::teeStrokeIndex(t, tee, hole) == 0) return false;
    }
    return true;
}

}  // namespace

std::string golferName(const core::Tournament& t, int slot) { return tableName(t.GolferName.at(at(slot))); }

std::vector<StartGroup> groupsByNumber(const core::Tournament& t, Selection selection) {
    std::array<StartGroup, core::MaxGroup + 1> groups{};
    std::vector<StartGroup> alone;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g) || !inSelection(t, g, selection)) continue;
        const int group = t.GolferGroup.at(at(g));
        // A number outside 1..MaxGroup counts as no group, which also keeps the index within the
        // array.
        if (group >= 1 && group <= core::MaxGroup) {
            groups.at(static_cast<std::size_t>(group)).golfers.push_back(g);
        } else {
            // The group number stays 0 here; groupsInStartOrder tells lone golfers apart by it.
            StartGroup single;
            single.golfers.push_back(g);
            alone.push_back(std::move(single));
        }
    }
    std::vector<StartGroup> ordered;
    for (int group = 1; group <= core::MaxGroup; ++group) {
        StartGroup& each = groups.at(static_cast<std::size_t>(group));
        if (each.golfers.empty()) continue;
        each.group = group;
        ordered.push_back(std::move(each));
    }
    ordered.insert(ordered.end(), alone.begin(), alone.end());
    // Runs last because takeStart needs each group's complete list of golfers.
    for (StartGroup& group : ordered) takeStart(t, group);
    return ordered;
}

std::vector<StartGroup> groupsInStartOrder(const core::Tournament& t, Selection selection) {
    std::vector<StartGroup> groups = groupsByNumber(t, selection);
    // Both steps must be stable or bounded as they are: the partition keeps lone golfers in slot
    // order, and the sort stops at firstAlone so that their times never move them.
    const auto firstAlone =
        std::stable_partition(groups.begin(), groups.end(), [](const StartGroup& g) { return g.group != 0; });
    std::stable_sort(groups.begin(), firstAlone, startsBefore);
    // Shotgun letters: a run of timed groups with one time and one hole.
    for (auto run = groups.begin(); run != firstAlone;) {
        // The sort has put groups with equal time and hole side by side. The run's first group
        // always matches itself, so end lies beyond run and the loop advances.
        const auto end = std::find_if(
            run, firstAlone, [&](const StartGroup& g) { return g.time != run->time || g.start != run->start; });
        if (run->time != core::NoTime && end - run > 1) {
            char letter = 'A';
            // Three groups at one time on hole 1 become "1A", "1B", "1C"; a group alone at its
            // time and hole keeps the plain label from takeStart.
            for (auto g = run; g != end; ++g) g->label = std::to_string(g->start) + letter++;
        }
        run = end;
    }
    return groups;
}

CardHandicaps cardHandicaps(const core::Tournament& t, Selection selection, std::string_view reportName) {
    // The format's Playing Handicaps, mixed par over the selection, as that
    // format's own report computes them.
    const PlayingHandicaps playing(t, selection, familyOf(t.CardStrokesFor));
    CardHandicaps result;
    // A refusal does not stop the loop below, so a caller has to look at it before using bySlot.
    result.refusal = unusableTeeRefusal(t, playing, reportName);
    std::vector<CardHandicap>& handicaps = result.bySlot;
    // One extra entry lets the slot number serve as the index. Golfers skipped below keep the
    // default entry, neither marked nor reported as missing hole handicaps.
    handicaps.resize(at(t.GolferCount) + 1);
    const bool holeHandicaps =
        std::none_of(t.HoleHdcp.begin(), t.HoleHdcp.end(), [](std::int16_t h) { return h == 0; });
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g) || !inSelection(t, g, selection)) continue;
        CardHandicap& h = handicaps.at(at(g));
        h.fromIndex = playing.hasIndex(g);
        h.callaway = playing.isCallaway(g);
        h.playingHandicap = playing.handicap(g);
        // Leaves marked and holeHandicapsMissing both false: a Callaway card has no strokes to
        // mark, and that is not for want of hole handicaps.
        if (h.callaway) continue;
        // An Index golfer's strokes come from the tee's stroke indexes; anyone
        // else's from the Best Ball stroke table at the typed handicap against
        // the course's hole handicaps, which gives a plus handicap none back.
        h.tee = h.fromIndex ? t.GolferTee.at(at(g)) : 0;
        h.marked = h.fromIndex ? strokeIndexesComplete(t, h.tee) : holeHandicaps;
        h.holeHandicapsMissing = !h.marked;
        if (!h.marked) continue;
        for (int hole = 0; hole < core::HoleCount; ++hole) {
            h.strokes.at(static_cast<std::size_t>(hole)) = playing.strokes(g, hole);
        }
    }
    return result;
}

std::string playingHandicapText(const CardHandicap& handicap) {
    if (handicap.callaway) return "Callaway";
    return core::plusNumberText(handicap.playingHandicap);
}

std::string strokeMarks(int strokes, std::string_view dot) {
    std::string marks;
    if (strokes < 0) {
        for (int s = 0; s < -strokes; ++s) marks += '+';
    } else if (strokes > 3) {
        // Up to three strokes repeat the dot; five are written as "5" and one dot, while -2 gives
        // "++" and 0 an empty text.
        marks = std::to_string(strokes);
        marks += dot;
    } else {
        for (int s = 0; s < strokes; ++s) marks += dot;
    }
    return marks;
}

}  // namespace brambleton::reports
