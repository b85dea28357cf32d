// main.cpp -- the velmora-levels command line: picks a command and a directory.
#include "climb_trace.h"
#include "commands.h"

#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

// This text goes to cerr on every usage error, together with exit status usageError.
constexpr const char* usage =
    "usage: velmora-levels check|solve|stats [DIR] [--all] [--trace]\n"
    "       velmora-levels play DIR FLOOR ROW COLUMN PHASE [KEYS] [--blind]\n"
    "  check  report format problems, floors that cannot be finished, soft-locks,\n"
    "         endless loops and bad arrivals; exit status 1 on any problem\n"
    "         (--all lists every soft-lock state instead of a few per floor)\n"
    "  solve  print a shortest W/A/S/D solution per floor, played in turn from floor 1\n"
    "         (--trace prints instead, per key, the floor and cell it leaves the player on)\n"
    "  stats  print a Markdown table of what each floor asks of a player\n"
    "  play   enter FLOOR (1-30) at ROW, COLUMN with spike phase PHASE (0-2), play\n"
    "         KEYS and draw the floor where the play stops (@ player, B block)\n"
    "         (--blind says only whether the spikes are up, as the game shows them)\n"
    "DIR is the directory holding level_1.csv .. level_30.csv (default data/levels);\n"
    "solve, stats and play stop with status 1 when one of them is missing or unreadable\n";

// Status 2 keeps usage errors apart from the status 1 of a failed check or a missing file.
constexpr int usageError = 2;

/// A whole decimal number in [low, high], or -1.
int numberIn(const std::string& text, int low, int high) {
    // At most three digits are allowed, so stoi can neither overflow nor throw; signs and spaces
    // are rejected, and "07" is read as 7.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int value = std::stoi(text);
    // The -1 sentinel never collides with an accepted value, because every range used here starts
    // at 0 or above.
    return value >= low && value <= high ? value : -1;
}

int play(const std::vector<std::string>& words, SpikeHint hint) {
    // words still holds "play" and DIR, so valid input is six words, or seven with KEYS.
    if (words.size() < 6 || words.size() > 7) {
        std::cerr << usage;
        return usageError;
    }
    const int floor = numberIn(words[2], 1, floorCount);
    const int row = numberIn(words[3], 0, boardCells - 1);
    const int column = numberIn(words[4], 0, boardCells - 1);
    const int phase = numberIn(words[5], 0, 2);
    if (floor < 0 || row < 0 || column < 0 || phase < 0) {
        std::cerr << usage;
        return usageError;
    }
    // FLOOR is 1-based on the command line and 0-based in the state. CellPos takes the column
    // first, and the block list starts empty.
    const ClimbState start{floor - 1, CellPos{column, row}, {}, phase};
    // Without KEYS, the play runs with an empty key string.
    return runPlay(words[1], start, words.size() == 7 ? words[6] : "", std::cout, std::cerr, hint);
}

int runCommand(const std::vector<std::string>& args) {
    std::size_t shownPerFloor = defaultShownPerFloor;
    bool trace = false;
    SpikeHint hint = SpikeHint::Phase;
    std::vector<std::string> words;
    // Flags are taken anywhere and in any order. A flag that the chosen command does not read,
    // such as --trace with check, is silently ignored.
    for (const std::string& arg : args) {
        if (arg == "--all")
            shownPerFloor = std::numeric_limits<std::size_t>::max();
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--blind")
            hint = SpikeHint::UpOrDown;
        else
            words.push_back(arg);
    }
    // play is dispatched before the count test because it takes up to seven words.
    if (!words.empty() && words[0] == "play")
        return play(words, hint);
    if (words.empty() || words.size() > 2) {
        std::cerr << usage;
        return usageError;
    }
    const std::string directory = words.size() == 2 ? words[1] : "data/levels";
    if (words[0] == "check")
        return runCheck(directory, std::cout, shownPerFloor);
    if (words[0] == "solve")
        return trace ? runTrace(directory, std::cout, std::cerr)
                     : runSolve(directory, std::cout, std::cerr);
    if (words[0] == "stats")
        return runStats(directory, std::cout, std::cerr);
    // An unknown command word falls through to here.
    std::cerr << usage;
    return usageError;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runWithinLimits([&] { return runCommand(args); }, std::cout, std::cerr);
}
