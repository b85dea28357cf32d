// climb_replay_test.cpp -- playing keys from a chosen state: refused keys and
// floor changes are named, and the floor is drawn where the play stops.
#include "climb_replay.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string replay(const LevelSet& set, const ClimbState& start, const std::string& keys,
                   Rest expected) {
    std::ostringstream out;
    EXPECT_EQ(replayKeys(set, start, keys, out), expected);
    return out.str();
}

void expectSays(const std::string& output, const std::string& text) {
    EXPECT_NE(output.find(text), std::string::npos) << "expected \"" << text << "\" in:\n"
                                                    << output;
}

TEST(ClimbReplay, NamesRefusedKeysAndTheClimbAndDrawsTheNewFloor) {
    LevelDirectory directory("replay-climb");
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(2));
    directory.write(2, levelText(rows, {{3, 1}}));
    const LevelSet set = loadLevelSet(directory.path());
    const std::string output =
        replay(set, ClimbState{0, {8, 8}, {}, 0}, "DwwwwwwwAAAAAAAx", Rest::OnFloor);
    expectSays(output, "key 1 (D): refused, nothing moves");
    expectSays(output, "key 15 (A): climbed to floor 2 (level_2.csv) at row 1, column 1");
    expectSays(output, "key 16: 'x' is none of W, A, S, D");
    // 14 moves from phase 0 (the refused key does not count) leave the spikes up.
    expectSays(output, "floor 2 (level_2.csv), spike phase 2: spikes up (they sink with your "
                       "next move)\nO O O O O O O O O O\nO @ . B . . . . . O\n");
}

TEST(ClimbReplay, StopsAtTheEnding) {
    LevelDirectory directory("replay-ending");
    const LevelSet set = loadLevelSet(directory.path());
    const std::string output =
        replay(set, ClimbState{floorCount - 1, {8, 7}, {}, 0}, "SW", Rest::Ending);
    expectSays(output, "key 1 (S): climbed past the last floor: the ending");
    EXPECT_EQ(output.find("key 2"), std::string::npos) << output;
}

} // namespace
