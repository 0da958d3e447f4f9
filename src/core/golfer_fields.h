#pragma once
// The golfer card's fields, one row each: what import, export and the score
// sheet know of a field. A new golfer field is a member of GolferCard (with
// its slot array in the tournament), one row here, and the code of its own
// that the rows point to (a cell reader or writer where the common rules for
// a number do not fit), plus its box on the score sheet and its record in the
// file.
//
// The rows' ranges are what import and the score sheet take. The file reader
// keeps its own, wider acceptance: a file that opened before still opens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tournament.h"

namespace brambleton::core {

// A field's id is its row's index in golferFields().
enum class GolferFieldId : unsigned char {
    Name,
    Handicap,
    Team,
    Flight,
    Skins,
    Scores,
    Index,
    Tee,
    Member,
    Group,
    Start,
    Time
};
inline constexpr std::size_t GolferFieldCount = 12;

struct FieldRange {
    long low;
    long high;
};

// What an import cell holds, read by a field's own reader.
struct CellReading {
    std::int16_t value = 0;
    std::string problem;   // why the cell is refused, without the line; empty when it is not
    bool rounded = false;  // a decimal with a fraction other than 0 was rounded
};

struct CellContext {
    char separator = ',';  // the file's cell separator: a decimal comma only where it is not ','
};

struct GolferField {
    GolferFieldId id;
    // The export's column header, the name messages give the field, and the
    // first of the headers import takes.
    std::string_view name;
    // The other headers import takes, compared without regard to case; empty
    // views end the list.
    std::array<std::string_view, 2> aliases;
    // Numbers: the values import and the score sheet take. The name and the
    // member number: their length. The scores: a hole's score (hole 1, which
    // may hold the total, takes up to TotalHigh). The Index: in tenths. The
    // tee: its number.
    FieldRange range;
    // A number field's member of the card; nullptr for the name, the scores
    // and the Handicap Index with its tee and the member number, which import
    // and export read and write by rules of their own (core/roster.cpp).
    std::int16_t GolferCard::*number;
    // The field's own code for a number, where the common rules (a whole number
    // in range, written in decimal digits) do not fit; nullptr for the common rules.
    CellReading (*readCell)(std::string_view cell, const CellContext& context);
    std::string (*writeCell)(std::int16_t value);
    // 0: the export always writes the column. Fields that most tournaments
    // leave unused share a number instead: their columns are written together,
    // only when some golfer's value in one of them differs from a new golfer's
    // (newImportedGolfer).
    int exportedWith = 0;
};

inline constexpr long TotalHigh = 999;  // hole 1's box or the Total column: a whole round

// Every field, in the order of the card, the export's columns and the score sheet's boxes.
[[nodiscard]] std::span<const GolferField> golferFields() noexcept;
[[nodiscard]] const GolferField& golferField(GolferFieldId id) noexcept;

// A golfer that import adds, where the file has no column for a field; a blank
// cell stands for its value too: every field blank (no handicap or team, flight 1,
// not playing skins, no scores). It differs on purpose from a cleared slot
// (Tournament::clearedSlot) and from the blank score sheet
// (FrmScoreSht::blankSheet).
[[nodiscard]] GolferCard newImportedGolfer();

// A start time as the card, the file and the reports write it: "HH:MM" in
// 24 hours, "" for NoTime.
[[nodiscard]] std::string timeText(std::int16_t minutes);
// "HH:MM" or "H:MM" in 24 hours: minutes after midnight; nothing otherwise.
[[nodiscard]] std::optional<std::int16_t> parseTime(std::string_view text);

// The field's value of from copied into to.
void copyField(const GolferField& field, const GolferCard& from, GolferCard& to);

// A number cell by the field's rules: its own reader, or a whole number in
// range ("Team \"x\" is not a whole number from -32768 to 32767"). A blank
// cell is the caller's to handle.
[[nodiscard]] CellReading readNumberCell(const GolferField& field, std::string_view cell, const CellContext& context);
// A number as the export writes it.
[[nodiscard]] std::string numberCellText(const GolferField& field, std::int16_t value);

// A UTF-8 cell as a code page 437 message shows it: characters that code
// page 437 cannot hold and control characters become "?", and after length
// characters "..." ends it. quotedCell: the first 24, in double quotes.
[[nodiscard]] std::string shownCell(std::string_view utf8, std::size_t length);
[[nodiscard]] std::string quotedCell(std::string_view utf8);

// A whole number of decimal digits, with a leading minus where range.low < 0,
// inside range.
[[nodiscard]] std::optional<long> wholeNumber(std::string_view s, FieldRange range);

}  // namespace brambleton::core
