// climb_check_test.cpp -- the check on whole climbs: it passes an easy climb
// and names the floor and state of every way a climb can break.
#include "commands.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CheckRun {
    int status = 0;
    std::string output;
};

CheckRun check(const LevelDirectory& directory) {
    std::ostringstream out;
    CheckRun run;
    run.status = runCheck(directory.path(), out, defaultShownPerFloor);
    run.output = out.str();
    return run;
}

/// The check fails and says `message` somewhere in its report.
void expectReported(const LevelDirectory& directory, const std::string& message) {
    CheckRun run = check(directory);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(message), std::string::npos) << "expected \"" << message << "\" in:\n"
                                                           << run.output;
}

/// Floor 5 is entered at row 8, column 8 and climbs at row 1, column 1; a
/// block in the lower room can be pushed up the only corridor into its corner.
std::vector<std::string> blockCorridor() {
    return {"OOOOOOOOOO", "OW.......O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O",
            "OOOOOOOO.O", "O........O", "O........O", "O........O", "OOOOOOOOOO"};
}

TEST(ClimbCheck, EasyClimbPasses) {
    LevelDirectory directory("easy");
    CheckRun run = check(directory);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ok, the ending can be reached from every state"), std::string::npos);
}

TEST(ClimbCheck, FloorWithItsLadderWalledInCannotBeFinished) {
    LevelDirectory directory("walled");
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(5));
    rows[1][2] = rows[2][1] = rows[2][2] = 'O';
    directory.write(5, levelText(rows));
    expectReported(directory, "floor 5 (level_5.csv): the ending cannot be reached once the floor "
                              "is entered at row 8, column 8");
    expectReported(directory, "the ending cannot be reached from the start");
}

TEST(ClimbCheck, BlockPushedIntoTheCornerOfTheOnlyWayIsASoftLock) {
    LevelDirectory directory("softlock");
    directory.write(5, levelText(blockCorridor(), {{7, 6}}));
    expectReported(directory, "floor 5 (level_5.csv): soft-lock: player at");
    expectReported(directory, "blocks at row 6, column 8; entered at row 8, column 8");
}

TEST(ClimbCheck, DropToTheFloorBelowRebuildsAStuckFloor) {
    LevelDirectory directory("recover");
    std::vector<std::string> rows = blockCorridor();
    rows[7][2] = 'S'; // drops onto the open room of floor 4, whose ladder leads back
    directory.write(5, levelText(rows, {{7, 6}}));
    CheckRun run = check(directory);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ClimbCheck, NewGameOnTheLastLadderCellMustStillBeFinished) {
    LevelDirectory directory("restart");
    directory.write(30, levelText(openRoom({1, 8})));
    std::vector<std::string> ground = openRoom(LevelDirectory::easyLadder(1));
    ground[7][1] = ground[8][2] = 'O'; // row 8, column 1 is shut in
    directory.write(1, levelText(ground));
    expectReported(directory, "after the ending with the player at row 8, column 1");
    expectReported(directory, "a new game on floor 1 can no longer reach the ending");
}

TEST(ClimbCheck, HoleAboveALadderIsAnEndlessLoop) {
    LevelDirectory directory("loop");
    std::vector<std::string> third = openRoom(LevelDirectory::easyLadder(3));
    third[5][5] = 'W';
    directory.write(3, levelText(third));
    std::vector<std::string> fourth = openRoom(LevelDirectory::easyLadder(4));
    fourth[5][5] = 'H';
    directory.write(4, levelText(fourth));
    expectReported(directory, "floor 4 (level_4.csv): endless loop: the player at row 5, "
                              "column 5 drops and climbs back forever");
}

TEST(ClimbCheck, ArrivalOnAWallIsNamed) {
    LevelDirectory directory("arrival");
    std::vector<std::string> sixth = openRoom(LevelDirectory::easyLadder(6));
    sixth[1][1] = 'O';
    directory.write(6, levelText(sixth));
    expectReported(directory, "floor 6 (level_6.csv): the player arrives at row 1, column 1, a "
                              "cell it cannot walk on");
}

TEST(ClimbCheck, ShippedFloorsPass) {
    std::ostringstream out;
    EXPECT_EQ(runCheck(VELMORA_SHIPPED_LEVELS, out, defaultShownPerFloor), 0) << out.str();
}

} // namespace
