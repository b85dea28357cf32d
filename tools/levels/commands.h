// commands.h -- the tool's three commands, writing to a stream so they can
// be run from tests as well as from the command line.
#pragma once

#include "climb_step.h"

#include <cstddef>
#include <ostream>
#include <string>

/// States listed per floor and kind of problem unless every one is asked for.
constexpr std::size_t defaultShownPerFloor = 5;

/// Reports every problem of the level directory; returns 0 when there is none.
int runCheck(const std::string& directory, std::ostream& out, std::size_t shownPerFloor);

/// Prints a shortest solution per floor; returns 0 when every floor is solved.
int runSolve(const std::string& directory, std::ostream& out);

/// Plays `keys` from `start` (its floor entered fresh) and prints the floor
/// where the play stops; returns 0.
int runPlay(const std::string& directory, const ClimbState& start, const std::string& keys,
            std::ostream& out);

/// Prints the stats table; returns 0 when every floor is solved.
int runStats(const std::string& directory, std::ostream& out);
