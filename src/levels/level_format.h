// level_format.h -- reading one level file: the count line, the board lines
// and the block lines, with every problem a level author should hear about.
//
// Pure: no game state, no SFML. The game's loader and the level tool both
// read levels through parseLevel, so they can never disagree.
#pragma once

#include "levels/cell_codes.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

/// One thing wrong with a level file, at a 1-based line number.
struct LevelProblem {
    int line = 0;
    std::string message;
    std::size_t more = 0; // later problems of the same kind, counted but not kept
};

/// Problems of one kind kept per file with their text; the rest are counted
/// on the last one kept, so a file of a million blank lines costs no memory.
constexpr std::size_t keptProblemsPerKind = 5;

/// The column/row alternation of the block lines. It runs on across every
/// file of one load, so it lives outside a single parse.
struct BlockAlternation {
    std::optional<int> column; // last number assigned to the column
    std::optional<int> row;    // last number assigned to the row
    bool nextIsColumn = true;  // where the next number goes
};

/// A level file as read.
struct ParsedLevel {
    LevelGrid grid;              // the board lines as read, [row][column]
    std::vector<CellPos> blocks; // one per usable block line, in file order
    std::vector<LevelProblem>
        problems;          // what is malformed, in line order (see keptProblemsPerKind)
    bool playable = false; // the count line is 10 and the board 10 by 10
};

/// The level a missing or unplayable file is replaced by: floor everywhere,
/// a ladder at row 7, column 7, no blocks.
LevelGrid defaultLevel();

/// Converts a number field like the standard string-to-integer conversion:
/// leading blanks, an optional sign, digits; the rest is ignored. Empty when
/// the field has no digits or the number does not fit a 32-bit int.
std::optional<int> parseNumberField(const std::string& field);

/// Splits a line at every comma; empty fields are kept ("" gives one field).
std::vector<std::string> splitFields(const std::string& line);

/// Reads one level file from `in` (opened in any mode: a CR before each LF is
/// dropped). Block lines feed `pending`; when the board is unplayable the
/// file's blocks are dropped and `pending` is left as it was, as for a
/// missing file.
ParsedLevel parseLevel(std::istream& in, BlockAlternation& pending);
