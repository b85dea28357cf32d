// level_fuzz.cpp -- libFuzzer target: any bytes as a level file, read twice in
// a row as two files of one load (the block alternation runs on between them).
#include "levels/level_format.h"

#include "fuzz_check.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool sameAlternation(const BlockAlternation& a, const BlockAlternation& b) {
    return a.column == b.column && a.row == b.row && a.nextIsColumn == b.nextIsColumn;
}

// What parseLevel promises about any file, however malformed.
void checkLevel(const ParsedLevel& level, const BlockAlternation& before,
                const BlockAlternation& after, std::size_t lineCount) {
    for (const LevelProblem& problem : level.problems)
        require(problem.line >= 1 && static_cast<std::size_t>(problem.line) <= lineCount + 1);
    // Repeated problems are counted, not kept: a handful per kind, whatever
    // the file (eight kinds at most, and the count and shape lines).
    require(level.problems.size() <= 8 * keptProblemsPerKind + 3);
    if (!level.playable) {
        require(level.blocks.empty());
        require(sameAlternation(before, after));
        return;
    }
    require(level.grid.size() == static_cast<std::size_t>(boardCells));
    for (const LevelRow& row : level.grid)
        require(row.size() == static_cast<std::size_t>(boardCells));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t lineCount = 1;
    for (char ch : text)
        lineCount += ch == '\n';
    BlockAlternation pending;
    for (int file = 0; file < 2; ++file) {
        const BlockAlternation before = pending;
        std::istringstream in(text);
        const ParsedLevel level = parseLevel(in, pending);
        checkLevel(level, before, pending, lineCount);
    }
    return 0;
}
