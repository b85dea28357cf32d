// game_state_reset.h -- puts the global game state back to its start values between tests.
#pragma once

#include "shell/game_state.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable values in test failures.
namespace sf {
inline void PrintTo(const Vector2f& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace sf

/// Every scalar, string and list back to its value before main runs; shapes
/// lose their textures, positions and colours.
void resetGameState();

/// A fresh 10x10 grid of floor cells, for tests that build their own floors.
LevelGrid floorGrid();

/// Appends a block of `level` at (column, row) to `blocks` and returns it.
Pushable& makeBlock(std::vector<Pushable>& blocks, int level, int column, int row);

/// Fixture base: resets the game state before every test.
class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override { resetGameState(); }
};

/// Binds the five sounds to one second of silence, so a test can see which
/// of them was started (their status turns to Playing).
void bindSilentSounds();

/// Stops all five sounds.
void stopSounds();

/// Fixture base for play on the board: thirty open floors of plain floor
/// and sounds that can be seen to start.
class FloorsTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        levels.assign(levelCount, floorGrid());
        bindSilentSounds();
    }
};
