// cell_codes.h -- the cell codes of the level files and the grid types that hold them.
//
// The codes are compile-time constants, so the pure rules and the level tool
// can use them without the game state (and without opening a window).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

using LevelRow = std::vector<std::string>; // the cells of one row, left cell first
using LevelGrid = std::vector<LevelRow>;   // one level, indexed [row][column]

/// A cell of the board: column and row, 0 to 9 on a well-formed level.
struct CellPos {
    int column = 0;
    int row = 0;
    bool operator==(const CellPos& other) const {
        return column == other.column && row == other.row;
    }
};

constexpr int boardCells = 10; // a playable level is 10 rows of 10 cells

// Every code the player may step or jump onto; the wall "O" and any unknown
// string are missing on purpose. The "," can never reach a cell (commas split
// the fields of a line); it stays in the list the game has always used.
inline constexpr std::array<std::string_view, 7> walkableCodes = {"P", "W", ".", "H",
                                                                  "S", ",", "T"};
inline constexpr std::string_view floorCode = ".";
inline constexpr std::string_view wallCode = "O";
inline constexpr std::string_view ladderCode = "W";
inline constexpr std::string_view holeCode = "H";
inline constexpr std::string_view spikeCode = "S";
inline constexpr std::string_view teleportCode = "T";
inline constexpr std::string_view plainCode = "P"; // walkable, no picture of its own
