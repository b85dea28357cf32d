// main.cpp -- the velmora-levels command line: picks a command and a directory.
#include "climb_trace.h"
#include "commands.h"

#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: velmora-levels check|solve|stats [DIR] [--all] [--trace]\n"
    "  check  report format problems, floors that cannot be finished, soft-locks,\n"
    "         endless loops and bad arrivals; exit status 1 on any problem\n"
    "         (--all lists every soft-lock state instead of a few per floor)\n"
    "  solve  print a shortest W/A/S/D solution per floor, played in turn from floor 1\n"
    "         (--trace prints instead, per key, the floor and cell it leaves the player on)\n"
    "  stats  print a Markdown table of each floor's solution and search size\n"
    "DIR is the directory holding level_1.csv .. level_30.csv (default data/levels)\n";

constexpr int usageError = 2;

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t shownPerFloor = defaultShownPerFloor;
    bool trace = false;
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        if (arg == "--all")
            shownPerFloor = std::numeric_limits<std::size_t>::max();
        else if (arg == "--trace")
            trace = true;
        else
            words.push_back(arg);
    }
    if (words.empty() || words.size() > 2) {
        std::cerr << usage;
        return usageError;
    }
    const std::string directory = words.size() == 2 ? words[1] : "data/levels";
    if (words[0] == "check")
        return runCheck(directory, std::cout, shownPerFloor);
    if (words[0] == "solve")
        return trace ? runTrace(directory, std::cout) : runSolve(directory, std::cout);
    if (words[0] == "stats")
        return runStats(directory, std::cout);
    std::cerr << usage;
    return usageError;
}
