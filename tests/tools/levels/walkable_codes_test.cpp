// walkable_codes_test.cpp -- the level check judges arrivals and moves by the
// walkable codes: the six codes a file can hold, and no other string.
#include "gameplay/rules.h"

#include <gtest/gtest.h>

namespace {

LevelGrid roomWith(const std::string& code) {
    LevelGrid grid(boardCells, LevelRow(boardCells, "."));
    grid[4][5] = code;
    return grid;
}

TEST(WalkableCodes, OnlyTheWalkableCodesLetThePlayerIn) {
    struct Case {
        const char* code;
        bool walkable;
    };
    for (Case c : {Case{".", true}, Case{"W", true}, Case{"H", true}, Case{"S", true},
                   Case{"T", true}, Case{"P", true}, Case{"O", false}, Case{"", false},
                   Case{" W", false}, Case{"w", false}, Case{"o", false}}) {
        const LevelGrid grid = roomWith(c.code);
        EXPECT_EQ(isWalkable(grid, 4, 5), c.walkable) << "\"" << c.code << "\"";
        EXPECT_EQ(planMove(grid, {}, {4, 4}, 1, 0).moved, c.walkable) << "\"" << c.code << "\"";
    }
}

} // namespace
