// move_selection_test.cpp -- naming moves from held keys: precedence, cancelling, alternation.
#include "gameplay/move_selection.h"

#include "support/game_state_reset.h"

namespace {

// One row of the table: keys held, the move named before, and the action chooseMove should name.
struct HeldCase {
    const char* keys; // any of "WASD"
    const char* lastMove;
    const char* named; // "" when nothing is named
};

class MoveSelectionTest : public GameStateTest {
  protected:
    // Each flag follows whether its letter appears anywhere in keys, so letter order is irrelevant
    // and other letters are ignored.
    void hold(const std::string& keys) {
        keyUpHeld = keys.find('W') != std::string::npos;
        keyLeftHeld = keys.find('A') != std::string::npos;
        keyDownHeld = keys.find('S') != std::string::npos;
        keyRightHeld = keys.find('D') != std::string::npos;
    }
};

TEST_F(MoveSelectionTest, HeldKeysNameTheMove) {
    for (const HeldCase& c : {
             // With one vertical and one horizontal key held, the horizontal move is named unless
             // it was lastMove. For example, WD after MOVERIGHT names MOVEUP, while after MOVEUP,
             // " " or CHANGELEVEL it names MOVERIGHT. Opposite keys cancel each other.
             HeldCase{"W", "", "MOVEUP"},
             HeldCase{"A", "", "MOVELEFT"},
             HeldCase{"S", "MOVEUP", "MOVEDOWN"},
             HeldCase{"D", "", "MOVERIGHT"},
             HeldCase{"WD", "MOVEUP", "MOVERIGHT"},
             HeldCase{"WD", "MOVERIGHT", "MOVEUP"},
             HeldCase{"WD", " ", "MOVERIGHT"},
             HeldCase{"WD", "CHANGELEVEL", "MOVERIGHT"},
             HeldCase{"WD", "MOVELEFT", "MOVERIGHT"},
             HeldCase{"SA", "MOVELEFT", "MOVEDOWN"},
             HeldCase{"WAD", "MOVEUP", "MOVEUP"}, // A and D cancel
             HeldCase{"WS", "", ""},
             HeldCase{"WASD", "", ""},
             HeldCase{"", "", ""},
         }) {
        SCOPED_TRACE(std::string(c.keys) + " after " + c.lastMove);
        resetGameState();
        // A sentinel that chooseMove leaves untouched when nothing is named.
        currentAction = "PUSHABLEFALL";
        lastMove = c.lastMove;
        hold(c.keys);
        chooseMove();
        const bool named = *c.named != '\0';
        EXPECT_EQ(actionRunning, named);
        EXPECT_EQ(currentAction, named ? c.named : "PUSHABLEFALL");
        // lastMove copies currentAction even when nothing is named, so it then reads PUSHABLEFALL.
        EXPECT_EQ(lastMove, currentAction);
    }
}

TEST_F(MoveSelectionTest, TwoHeldKeysWalkAStaircase) {
    hold("WD");
    lastMove = "MOVEUP";
    std::vector<std::string> named;
    for (int i = 0; i < 4; ++i) {
        chooseMove();
        named.push_back(currentAction);
        // Each call then starts as it would after a finished move.
        actionRunning = false; // the move ends
    }
    EXPECT_EQ(named, (std::vector<std::string>{"MOVERIGHT", "MOVEUP", "MOVERIGHT", "MOVEUP"}));
}

TEST_F(MoveSelectionTest, PlacesThePlayerOnItsCell) {
    tileSize = 57;
    boardOffsetX = 0.5;
    boardOffsetY = 3;
    playerColumn = 2;
    playerRow = 7;
    playerShape.setPosition(-30, 999);
    chooseMove();
    // Cell times tile size plus offset: 2 * 57 + 0.5 = 114.5 across and 7 * 57 + 3 = 402 down.
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(114.5f, 402.f));
    EXPECT_EQ(currentAction, " ");
    EXPECT_EQ(lastMove, " ");
}

} // namespace
