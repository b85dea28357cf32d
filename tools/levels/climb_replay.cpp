// climb_replay.cpp -- key-by-key play and the text picture of a floor.
#include "climb_replay.h"

#include "climb_describe.h"
#include "gameplay/rules.h"
#include "problem_output.h"

namespace {

// Any phase that is neither up nor one move before up gets the third line.
std::string spikeLine(int phase) {
    if (phase == spikesUpPhase)
        return "spikes up (they sink with your next move)";
    if (nextSpikePhase(phase) == spikesUpPhase)
        return "spikes down (they rise with your next move)";
    return "spikes down (they rise with your second move from here)";
}

/// Where a landing puts the player, in words.
std::string landingLine(const Landing& landing, int from) {
    // Ending and loop are checked first; only an OnFloor landing names a destination cell.
    if (landing.rest == Rest::Ending)
        return "climbed past the last floor: the ending";
    if (landing.rest == Rest::Loop)
        return "drops and climbs forever at " + floorName(landing.state.floor);
    const int to = landing.state.floor;
    // A floor change that lands on the same floor means the player left and re-entered, and
    // re-entering rebuilds the floor.
    if (to == from)
        return "left the floor and came back to it, rebuilt";
    return std::string(to > from ? "climbed" : "dropped") + " to " + floorName(to) + " at " +
           cellName(landing.state.player);
}

} // namespace

/// The picture's first line: the floor and its spikes.
std::string headLine(const ClimbState& state, SpikeHint hint) {
    // UpOrDown says only up or down; otherwise the line gives the phase number and when the spikes
    // change next.
    if (hint == SpikeHint::UpOrDown)
        return floorName(state.floor) + ": spikes " +
               (state.spikePhase == spikesUpPhase ? "up" : "down") + "\n";
    return floorName(state.floor) + ", spike phase " + std::to_string(state.spikePhase) + ": " +
           spikeLine(state.spikePhase) + "\n";
}

std::string drawFloor(const LevelSet& set, const ClimbState& state, SpikeHint hint) {
    std::string picture = headLine(state, hint);
    const LevelGrid& grid = set.grids[state.floor];
    for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
        for (int column = 0; column < static_cast<int>(grid[row].size()); ++column) {
            const CellPos cell{column, row};
            // A cell code is the file's own bytes: escaped, as the check prints them.
            std::string mark = escapeBytes(grid[row][column]);
            // The player is drawn over a block, and a block over the cell's code.
            if (state.player == cell)
                mark = "@";
            else if (blockAt(state.blocks, cell) >= 0)
                mark = "B";
            // Cells are separated by single spaces, with none before the first.
            picture += (column ? " " : "") + mark;
        }
        picture += "\n";
    }
    return picture;
}

Rest replayKeys(const LevelSet& set, const ClimbState& start, const std::string& keys,
                std::ostream& out, SpikeHint hint) {
    // Entering the floor can itself move the player off it, so that landing is reported before any
    // key is played.
    Landing at = enterFloor(set, start.floor, start.player, start.spikePhase);
    if (at.state.floor != start.floor || at.rest != Rest::OnFloor)
        out << "on arrival: " << landingLine(at, start.floor) << "\n";
    // Play stops once the player rests anywhere but on a floor; any keys left over are ignored.
    for (std::size_t i = 0; i < keys.size() && at.rest == Rest::OnFloor; ++i) {
        const int direction = directionOfKey(keys[i]);
        // A bad key is reported with its 1-based position and skipped, and the state stays as it
        // was.
        if (direction < 0) {
            out << "key " << i + 1 << ": '" << escapeBytes(std::string(1, keys[i]))
                << "' is none of W, A, S, D\n";
            continue;
        }
        const int floor = at.state.floor;
        const char key = directionKeys[direction];
        MoveResult move = applyMove(set, at.state, direction);
        if (!move.moved) {
            out << "key " << i + 1 << " (" << key << "): refused, nothing moves\n";
            continue;
        }
        // Only floor changes get a line; plain steps show up only in the final picture.
        if (move.landing.changedFloor)
            out << "key " << i + 1 << " (" << key << "): " << landingLine(move.landing, floor)
                << "\n";
        at = std::move(move.landing);
    }
    // The picture is drawn only while on a floor; the returned rest tells the caller whether play
    // ended at the ending or in a loop.
    if (at.rest == Rest::OnFloor)
        out << drawFloor(set, at.state, hint);
    return at.rest;
}
