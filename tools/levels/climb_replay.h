// climb_replay.h -- plays keys from a chosen state and draws the floor as
// text, so an author (or a playtester) can walk a floor without the game.
#pragma once

#include "climb_step.h"

#include <ostream>
#include <string>

/// How a picture speaks of the spikes: with the phase and when they rise
/// next, or, for a blind playtest, only up or down, as the game window shows
/// them.
enum class SpikeHint { Phase, UpOrDown };

/// The floor of `state` as ten lines of cell codes, with `@` for the player
/// and `B` for the blocks, under a line saying where the spikes stand.
std::string drawFloor(const LevelSet& set, const ClimbState& state,
                      SpikeHint hint = SpikeHint::Phase);

/// Plays `keys` (W/A/S/D) from `start`, entered as on arrival, reporting
/// refused keys and floor changes; ends with the picture of where it stops.
/// Returns the rest the play ends in.
Rest replayKeys(const LevelSet& set, const ClimbState& start, const std::string& keys,
                std::ostream& out, SpikeHint hint = SpikeHint::Phase);
