// commands.h -- the tool's three commands, writing to a stream so they can
// be run from tests as well as from the command line.
#pragma once

#include "climb_replay.h"
#include "climb_step.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

/// States listed per floor and kind of problem unless every one is asked for.
constexpr std::size_t defaultShownPerFloor = 5;

/// Reports every problem of the level directory; returns 0 when there is none.
int runCheck(const std::string& directory, std::ostream& out, std::size_t shownPerFloor);

/// Runs `command` and returns its status; a search that reaches its cap or
/// runs out of memory ends it with a message on `err` and status 1. `out` is
/// flushed first, so the message follows what was printed.
int runWithinLimits(const std::function<int()>& command, std::ostream& out, std::ostream& err);

/// Lists on `err` the level files of `set` that are missing or cannot be
/// read; true when there are any. Solve, stats and play then stop with
/// status 1 instead of working on default floors (a mistyped directory).
bool reportUnavailableFiles(const LevelSet& set, std::ostream& err);

/// Prints a shortest solution per floor; returns 0 when every floor is solved.
int runSolve(const std::string& directory, std::ostream& out, std::ostream& err);

/// Plays `keys` from `start` (its floor entered fresh) and prints the floor
/// where the play stops; returns 0, or 1 when a level file is missing.
int runPlay(const std::string& directory, const ClimbState& start, const std::string& keys,
            std::ostream& out, std::ostream& err, SpikeHint hint = SpikeHint::Phase);

/// Prints the stats table; returns 0 when every floor is solved.
int runStats(const std::string& directory, std::ostream& out, std::ostream& err);
