// search_cap.cpp -- the message of a search that reached its cap.
#include "search_cap.h"

#include "levels/level_set.h"

#include <algorithm>
#include <string>

namespace {

std::string capMessage(int floor, std::size_t cap, std::size_t onFloor) {
    // The floor is shown as a 1-based number.
    return "floor " + std::to_string(floor + 1) + " (" + levelFileName(floor) +
           ") has too many states to search: the search stopped at its cap of " +
           std::to_string(cap) + " states, " + std::to_string(onFloor) +
           " of them on this floor (fewer blocks or fewer open cells bring it down)";
}

} // namespace

SearchCapReached::SearchCapReached(int floor_, std::size_t cap_, std::size_t onFloor)
    : std::runtime_error(capMessage(floor_, cap_, onFloor)), floor(floor_), cap(cap_) {}

// There are floorCount + 1 slots: one per floor plus one for the ending.
StateCounter::StateCounter(std::size_t cap) : cap_(cap), perFloor_(floorCount + 1, 0) {}

void StateCounter::add(int floor) {
    // A floor outside that range still counts toward the total, but in no slot.
    if (floor >= 0 && floor <= floorCount)
        ++perFloor_[static_cast<std::size_t>(floor)];
    // The throw comes on the cap-th state, so with a cap of 2 the second add throws.
    if (++total_ < cap_)
        return;
    // The ending's slot is left out of this search; on a tie, max_element picks the lowest floor.
    const auto fullest = std::max_element(perFloor_.begin(), perFloor_.begin() + floorCount);
    throw SearchCapReached(static_cast<int>(fullest - perFloor_.begin()), cap_, *fullest);
}
