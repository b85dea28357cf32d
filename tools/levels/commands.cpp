// commands.cpp -- check, solve and stats over one level directory.
#include "commands.h"

#include "climb_check.h"
#include "climb_replay.h"
#include "climb_stats.h"
#include "level_lint.h"
#include "problem_output.h"

#include "search_cap.h"

#include <chrono>
#include <iomanip>
#include <new>

namespace {

// Measures with the steady clock, so a change of the wall clock during the run cannot skew the
// seconds.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool allSolved(const std::vector<FloorSolution>& solutions) {
    // `solveFloors` stops at the first unsolved floor, so a full-length list whose last entry is
    // solved means every floor is solved or passed through.
    return solutions.size() == static_cast<std::size_t>(floorCount) && solutions.back().solved;
}

} // namespace

int runCheck(const std::string& directory, std::ostream& out, std::size_t shownPerFloor) {
    const auto start = std::chrono::steady_clock::now();
    const LevelSet set = loadLevelSet(directory);
    // File problems quote the files' own bytes and may run to millions: they
    // are printed escaped, a few of each kind, while the total counts them all.
    std::vector<FileProblem> fileProblems = set.problems;
    for (FileProblem& problem : lintLevelSet(set))
        fileProblems.push_back(std::move(problem));
    // The graph is built even when file problems exist, so climb problems are reported in the same
    // run.
    const ClimbGraph graph = exploreClimb(set);
    const std::vector<std::string> climbProblems = checkClimb(set, graph, shownPerFloor);
    for (const std::string& line : fileProblemLines(fileProblems))
        out << line << "\n";
    for (const std::string& problem : climbProblems)
        out << escapeBytes(problem) << "\n";
    // The count of states searched is the number of nodes in the explored graph.
    out << escapeBytes(directory) << ": " << floorCount << " floors, " << graph.nodes.size()
        << " states searched in " << std::fixed << std::setprecision(2) << secondsSince(start)
        << " s: ";
    std::size_t total = climbProblems.size();
    // Each file problem stands for itself plus the `more` of its kind that are counted but not
    // shown.
    for (const FileProblem& problem : fileProblems)
        total += 1 + problem.more;
    if (total == 0) {
        out << "ok, the ending can be reached from every state\n";
        return 0;
    }
    out << total << " problem" << (total == 1 ? "" : "s") << "\n";
    return 1;
}

// Both a reached cap and a failed allocation end with status 1; without the flush, buffered output
// could appear after the error message.
int runWithinLimits(const std::function<int()>& command, std::ostream& out, std::ostream& err) {
    try {
        return command();
    } catch (const SearchCapReached& stop) {
        out.flush();
        err << "velmora-levels: " << stop.what() << "\n";
    } catch (const std::bad_alloc&) {
        out.flush();
        err << "velmora-levels: out of memory while searching the climb\n";
    }
    return 1;
}

bool reportUnavailableFiles(const LevelSet& set, std::ostream& err) {
    for (const FileProblem& problem : set.unavailable)
        err << escapeBytes(formatProblem(problem)) << "\n";
    return !set.unavailable.empty();
}

int runSolve(const std::string& directory, std::ostream& out, std::ostream& err) {
    const LevelSet set = loadLevelSet(directory);
    if (reportUnavailableFiles(set, err))
        return 1;
    // Each floor is solved from where the previous solution left the player, so the printed keys,
    // played in order, make up the whole climb.
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    for (const FloorSolution& solution : solutions) {
        out << "floor " << solution.floor + 1 << ": ";
        if (solution.passedThrough)
            out << "passed through on arrival\n";
        else if (!solution.solved)
            out << "no way up\n";
        else
            out << solution.keys << " (" << solution.keys.size() << " moves)\n";
    }
    return allSolved(solutions) ? 0 : 1;
}

int runPlay(const std::string& directory, const ClimbState& start, const std::string& keys,
            std::ostream& out, std::ostream& err, SpikeHint hint) {
    const LevelSet set = loadLevelSet(directory);
    if (reportUnavailableFiles(set, err))
        return 1;
    // The rest that `replayKeys` returns is not used: a play that stops on a refused key or a loop
    // still returns 0.
    replayKeys(set, start, keys, out, hint);
    return 0;
}

int runStats(const std::string& directory, std::ostream& out, std::ostream& err) {
    const LevelSet set = loadLevelSet(directory);
    if (reportUnavailableFiles(set, err))
        return 1;
    const ClimbGraph graph = exploreClimb(set);
    const std::vector<FloorSolution> solutions = solveFloors(graph);
    // The measures treat floors from `firstCombinedFloor` on as combined floors, the same
    // threshold the table's summary lines use.
    printStatsTable(out, set, measureClimb(set, graph, solutions, firstCombinedFloor));
    return allSolved(solutions) ? 0 : 1;
}
