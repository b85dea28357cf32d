// climb_stats.h -- the table that shows what each floor asks of a player,
// and the figures of the whole climb under it.
#pragma once

#include "climb_measures.h"

#include <ostream>
#include <string>

/// The first floor (1-based) whose pieces are judged as decorations; the
/// floors below it introduce one piece each.
constexpr int firstCombinedFloor = 11;

/// The mechanics a floor's board uses, with "drop" when its way up goes
/// through the floor below and "spike timing" when the spikes cost it moves:
/// "walls, blocks, holes".
std::string floorMechanics(const LevelSet& set, const FloorMeasures& floor);

/// A Markdown table, one row per floor: moves, pushes, box changes, jumps,
/// waits, mechanics, mistake states and their cost, the floors a tower route
/// passes through, the likest floor, decorations and reachable states; then
/// the whole climb's figures.
void printStatsTable(std::ostream& out, const LevelSet& set, const ClimbMeasures& climb);
