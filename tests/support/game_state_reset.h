// game_state_reset.h -- puts the global game state back to its start values between tests.
#pragma once

#include "shell/game_state.h"

#include <gtest/gtest.h>

/// Every scalar, string and list back to its value before main runs; shapes
/// lose their textures, positions and colours.
void resetGameState();

/// A fresh 10x10 grid of floor cells, for tests that build their own floors.
LevelGrid floorGrid();

/// Fixture base: resets the game state before every test.
class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override { resetGameState(); }
};
