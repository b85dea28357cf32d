// level_set.cpp -- reads a directory of level files, standing in the default level for bad ones.
#include "levels/level_set.h"

#include "levels/file_text.h"
#include "levels/level_format.h"

#include <filesystem>
#include <sstream>

std::string levelFileName(int floor) {
    return "level_" + std::to_string(floor + 1) + ".csv";
}

std::string formatProblem(const FileProblem& problem) {
    std::string where = problem.file;
    if (problem.line > 0)
        where += ":" + std::to_string(problem.line);
    return where + ": " + problem.message;
}

namespace {

void useDefaultLevel(LevelSet& set) {
    set.grids.push_back(defaultLevel());
    set.blocks.emplace_back();
}

} // namespace

LevelSet loadLevelSet(const std::string& directory, int count) {
    LevelSet set;
    // One alternation serves the whole load, so a column left waiting at the end of one file pairs
    // with the first number in a later file's block lines. A missing or unreadable file never
    // touches it, and parseLevel restores it for an unplayable file.
    BlockAlternation pending;
    // The floor index is 0-based while the file names count from 1: floor 0 reads level_1.csv and
    // floor 29 reads level_30.csv.
    for (int floor = 0; floor < count; ++floor) {
        const std::string name = levelFileName(floor);
        const FileText file = readFileText(std::filesystem::path(directory) / name);
        if (file.status != FileStatus::read) {
            // A file that cannot be read (a folder, no permission, a pipe, a
            // huge file) is one the game does not have.
            set.problems.push_back(
                {name, 0,
                 file.status == FileStatus::missing
                     ? "missing; the game plays the default level"
                     : "cannot be read (" + file.reason + "); the game plays the default level"});
            // The same entry also stays in problems, so a caller listing everything sees it once
            // there, while unavailable holds only the files the game lacks.
            set.unavailable.push_back(set.problems.back());
            // Each floor adds exactly one grid and one block list on every path, so grids[i] and
            // blocks[i] always belong to floor i.
            useDefaultLevel(set);
            continue;
        }
        std::istringstream in(file.text);
        ParsedLevel parsed = parseLevel(in, pending);
        for (const LevelProblem& problem : parsed.problems)
            set.problems.push_back({name, problem.line, problem.message, problem.more});
        // The file's own problems were already added above; this line only adds the reason the
        // whole file is replaced.
        if (!parsed.playable) {
            set.problems.push_back(
                {name, 0,
                 "board is not 10 rows of 10 cells; the game plays the default level "
                 "and ignores the file's blocks"});
            useDefaultLevel(set);
            continue;
        }
        set.grids.push_back(parsed.grid);
        set.blocks.push_back(parsed.blocks);
    }
    return set;
}
