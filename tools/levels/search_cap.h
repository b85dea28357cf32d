// search_cap.h -- the most states one search of the level tool may hold, and
// the error a search stops with when a floor needs more.
//
// An open floor with a dozen blocks has more layouts than any machine can
// hold; the tool names such a floor instead of running out of memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

/// States one search may hold: the shipped climb needs about 170,000; two
/// million take about 300 MB and 20 s.
constexpr std::size_t defaultMaxStates = 2'000'000;

/// Thrown when a search reaches its cap; `floor` (0-based) is the floor that
/// holds the most of the states found so far.
class SearchCapReached : public std::runtime_error {
  public:
    SearchCapReached(int floor, std::size_t cap, std::size_t onFloor);
    int floor;
    std::size_t cap;
};

/// Counts the states a search holds, per floor, and stops it at the cap.
class StateCounter {
  public:
    explicit StateCounter(std::size_t cap);
    /// One more state on `floor` (0-based; the ending counts as a floor past
    /// the last). Throws SearchCapReached when the search holds `cap` states.
    void add(int floor);

  private:
    std::size_t cap_;
    std::size_t total_ = 0;
    std::vector<std::size_t> perFloor_;
};
