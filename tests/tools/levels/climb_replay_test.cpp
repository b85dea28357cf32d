// climb_replay_test.cpp -- playing keys from a chosen state: refused keys and
// floor changes are named, and the floor is drawn where the play stops.
#include "climb_replay.h"
#include "commands.h"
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

TEST(ClimbReplay, ABlindPictureSaysOnlyWhetherTheSpikesAreUp) {
    // What a blind playtester sees: the window shows the spikes the same on
    // the two beats before they rise, so the picture must not tell them apart.
    LevelDirectory directory("replay-blind");
    const LevelSet set = loadLevelSet(directory.path());
    const struct {
        int phase;
        const char* head;
    } cases[] = {{0, "floor 1 (level_1.csv): spikes down\n"},
                 {1, "floor 1 (level_1.csv): spikes down\n"},
                 {2, "floor 1 (level_1.csv): spikes up\n"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        replayKeys(set, ClimbState{0, {8, 8}, {}, c.phase}, "", out, SpikeHint::UpOrDown);
        EXPECT_EQ(out.str().rfind(c.head, 0), 0u) << "phase " << c.phase << ":\n" << out.str();
    }
}

TEST(ClimbReplay, CellCodesAndKeysReachTheTerminalEscaped) {
    // A cell that would retitle and clear the terminal, and keys that would too.
    LevelDirectory directory("replay-escape");
    std::string text = levelText(openRoom(LevelDirectory::easyLadder(1)));
    text.replace(text.find("O,O"), 1, "O\x1b]0;pwned\x07\x1b[2J");
    directory.write(1, text);
    std::ostringstream out, err;
    EXPECT_EQ(runPlay(directory.path(), ClimbState{0, {8, 8}, {}, 0}, "A\x1b[2J\x9b", out, err), 0);
    EXPECT_EQ(out.str().find_first_of("\x1b\x07\x9b"), std::string::npos) << out.str();
    expectSays(out.str(), "key 2: '\\x1b' is none of W, A, S, D");
    expectSays(out.str(), "key 6: '\\x9b' is none");
    expectSays(out.str(), "O\\x1b]0;pwned\\x07\\x1b[2J O O");
    EXPECT_EQ(err.str(), "");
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
