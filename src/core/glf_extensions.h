#pragma once
// The .GLF extension block: par per hole, the competition options, the tee
// sets and the golfers' Handicap Indexes and member numbers, after the three
// hidden-hole lines, where readers that do not know it never look.
//
//   "BRAMBLETON EXTENSIONS",1
//   "PAR",4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5
//   "TIE BREAK","countback","exact"
//   "ALLOWANCE",95,100,85,95,100,"once"          the net families' percentages, the rounding
//   "TEE",1,"White",713,128,<18 pars>,<18 stroke indexes>   0 = the course's value
//   "INDEX",3,-24,1                              golfer slot, index in tenths, tee number
//   "MEMBER",3,"1234567"                         golfer slot, member number
//   "BEST N",85,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2   the allowance, the count per hole (0 = blank)
//   "GROUP",3,2,10,"08:30"          golfer slot, group, start hole, time (0 and "" blank)
//   "CARD STROKES","stableford"     the format the scorecards mark strokes for
//   "END"
//
// Records are CR LF lines with the file's item rules, each written only when
// it differs from the defaults, in the order above. A record whose keyword
// this version does not know is kept and written back as it was, after them.

#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"

namespace brambleton::core {

inline constexpr std::string_view ExtensionMarker = R"("BRAMBLETON EXTENSIONS",1)";

// "card", "countback", "shared" and "exact", "rounded": the names the file
// and the command line use.
std::string_view tieBreakName(TieBreak method);
std::string_view fractionsName(HandicapFractions fractions);
std::optional<TieBreak> tieBreakFromName(std::string_view name);
std::optional<HandicapFractions> fractionsFromName(std::string_view name);

// The block's lines with their line ends, or nothing when par, tie-break and
// fractions are all at their defaults and no other record was kept.
std::string formatExtensions(const Tournament& t);

// The longest formatExtensions(t) can be.
std::size_t maxExtensionsSize(const Tournament& t);

struct ExtensionFailure {
    int line = 0;      // line of the file at fault
    std::string what;  // what was wrong there
};

// Reads what follows the hidden holes, whose first line is line firstLine of
// the file. The block is read only when that first line is exactly the marker;
// anything else there is ignored and leaves the defaults. A damaged block
// (a bad number, a wrong count of items, an unknown method, no "END", a value
// out of range, a golfer slot beyond the golfer count, a second record for a
// tee or a slot, a tee with no TEE record, stroke indexes that are neither all
// 0 nor each of 1 to 18 once, a second BEST N record) fails. INDEX and MEMBER
// refer to golfer slots, so t.GolferCount must be the file's count.
std::optional<ExtensionFailure> parseExtensions(std::string_view rest, int firstLine, Tournament& t);

}  // namespace brambleton::core
