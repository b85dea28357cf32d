// level_fixture.cpp -- writes the test climbs to a temporary directory.
#include "level_fixture.h"

#include <fstream>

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
    rows[static_cast<std::size_t>(ladder.row)][static_cast<std::size_t>(ladder.column)] = 'W';
    return rows;
}

CellPos LevelDirectory::easyLadder(int floor) {
    return floor % 2 == 1 ? CellPos{1, 1} : CellPos{8, 8};
}

LevelDirectory::LevelDirectory(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("velmora-levels-test-" + name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    for (int floor = 1; floor <= 30; ++floor)
        write(floor, levelText(openRoom(easyLadder(floor))));
}

LevelDirectory::~LevelDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void LevelDirectory::write(int floor, const std::string& text) const {
    std::ofstream(path_ / ("level_" + std::to_string(floor) + ".csv"), std::ios::binary) << text;
}

void LevelDirectory::remove(int floor) const {
    std::filesystem::remove(path_ / ("level_" + std::to_string(floor) + ".csv"));
}
