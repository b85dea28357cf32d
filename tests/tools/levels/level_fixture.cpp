// level_fixture.cpp -- writes the test climbs to a temporary directory.
#include "level_fixture.h"

#include <fstream>

// Builds a level file as text. The first line is the count line "10". Each row follows with its
// characters joined by commas, so "O..." becomes "O,.,.,...". Then one "column,row" line is
// written for each block. No line feed follows the last line.
std::string levelText(const std::vector<std::string>& rows, const std::vector<CellPos>& blocks) {
    std::string text = "10";
    for (const std::string& row : rows) {
        text += "\n";
        for (std::size_t column = 0; column < row.size(); ++column)
            text += (column ? "," : "") + std::string(1, row[column]);
    }
    for (const CellPos& block : blocks)
        text += "\n" + std::to_string(block.column) + "," + std::to_string(block.row);
    return text;
}

std::vector<std::string> openRoom(CellPos ladder) {
    std::vector<std::string> rows(boardCells, "O........O");
    rows.front() = rows.back() = "OOOOOOOOOO";
    // The ladder is indexed row first, then column, as every grid edit in these tests is.
    rows[static_cast<std::size_t>(ladder.row)][static_cast<std::size_t>(ladder.column)] = 'W';
    return rows;
}

CellPos LevelDirectory::easyLadder(int floor) {
    // Odd floors get {1,1} and even floors get {8,8}. Floor 3, for example, gets {1,1}.
    return floor % 2 == 1 ? CellPos{1, 1} : CellPos{8, 8};
}

LevelDirectory::LevelDirectory(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("velmora-levels-test-" + name)) {
    // Clearing first means files left under the same name by an earlier run cannot leak into this
    // test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    for (int floor = 1; floor <= 30; ++floor)
        write(floor, levelText(openRoom(easyLadder(floor))));
}

LevelDirectory::~LevelDirectory() {
    std::error_code ignored;
    // This uses the error_code overload, so a failed cleanup cannot throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void LevelDirectory::write(int floor, const std::string& text) const {
    // Binary mode writes "\n" byte for byte on every platform. Opening truncates any older file of
    // that floor.
    std::ofstream(path_ / ("level_" + std::to_string(floor) + ".csv"), std::ios::binary) << text;
}

void LevelDirectory::remove(int floor) const {
    std::filesystem::remove(path_ / ("level_" + std::to_string(floor) + ".csv"));
}

void LevelDirectory::writeDetourBelow(char landing) const {
    std::vector<std::string> ground = openRoom(easyLadder(1));
    // On floor 1, walls at row 3 columns 6 to 8 and column 5 rows 1 to 2 shut off the pocket of
    // rows 1 to 2, columns 6 to 8. Its ladder is at row 1, column 8, and the landing cell is at
    // row 2, column 6.
    ground[3][6] = ground[3][7] = ground[3][8] = ground[1][5] = ground[2][5] = 'O';
    ground[1][8] = 'W';
    ground[2][6] = landing;
    write(1, levelText(ground));
    std::vector<std::string> second = openRoom(easyLadder(2));
    // Walling column 7 from row 1 to row 8 leaves column 8 as floor 2's strip. That strip holds
    // its ladder at 8,8 and the cell 1,8 where floor 1's pocket ladder arrives.
    for (std::size_t row = 1; row <= 8; ++row)
        second[row][7] = 'O';
    second[2][6] = 'H';
    write(2, levelText(second));
}
