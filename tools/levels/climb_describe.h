// climb_describe.h -- states of the climb in words a level author can replay.
#pragma once

#include "climb_graph.h"

#include <string>

/// "floor 7 (level_7.csv)"; the ending for floorCount.
std::string floorName(int floor);

/// "row 3, column 4".
std::string cellName(CellPos cell);

/// "player at row 3, column 4, spike phase 1, blocks at row 5, column 2; ..."
std::string describeState(const ClimbGraph& graph, std::uint32_t node);

/// How the node is reached from where its floor was last entered:
/// "entered at row 8, column 8 with spike phase 0, then DDWA".
std::string describeRoute(const ClimbGraph& graph, std::uint32_t node);

/// Where a floor change into the node came from: "at the start of a new
/// game", or "from floor 6 (level_6.csv), entered at ..., then DDW".
std::string describeArrival(const ClimbGraph& graph, std::uint32_t node);
