// level_fixture.h -- throwaway level directories for the level tool's tests:
// an easy climb of thirty open rooms, with single floors swapped out.
#pragma once

#include "levels/cell_codes.h"

#include <filesystem>
#include <string>
#include <vector>

/// A level file from ten rows of ten one-character cells and its blocks.
std::string levelText(const std::vector<std::string>& rows,
                      const std::vector<CellPos>& blocks = {});

/// An open room with a ladder at `ladder`.
std::vector<std::string> openRoom(CellPos ladder);

/// A directory of thirty easy floors: floor 1 has its ladder at row 1,
/// column 1, the next at row 8, column 8, and so on, so every floor is
/// entered on the cell of the ladder below and the new game after the
/// ending starts on row 8, column 8 again.
class LevelDirectory {
  public:
    explicit LevelDirectory(const std::string& name);
    ~LevelDirectory();
    LevelDirectory(const LevelDirectory&) = delete;
    LevelDirectory& operator=(const LevelDirectory&) = delete;

    /// Replaces the file of `floor` (1-based, as in its name).
    void write(int floor, const std::string& text) const;
    void remove(int floor) const;

    /// Floors 1 and 2 as a tower route: floor 2's ladder stands in a strip of
    /// its own, and its hole at row 2, column 6 drops into a shut pocket of
    /// floor 1 whose ladder arrives in that strip. `landing` is the code of
    /// the pocket cell the drop lands on.
    void writeDetourBelow(char landing = '.') const;
    std::string path() const { return path_.string(); }

    /// The ladder of the easy floor `floor` (1-based).
    static CellPos easyLadder(int floor);

  private:
    std::filesystem::path path_;
};
