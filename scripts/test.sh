#!/bin/sh
# Installs what is missing, builds, and runs every test: first the normal
# build, then the AddressSanitizer + UndefinedBehaviorSanitizer build, then a
# short fuzzing of every parser and a short soak of the sanitizer game.
# Headless when no display is set (Xvfb), with OpenAL on its silent driver.
# After the normal build's tests, the Windows release is cross-built and
# played under Wine (VELMORA_SKIP_WINDOWS=1 skips it, see the README).
# Usage: scripts/test.sh [--no-sanitize]   (skips all three sanitizer steps)
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
./scripts/install-deps.sh

export ALSOFT_DRIVERS=null
# Leak checking stays off: Mesa's software renderer keeps allocations made
# from its JIT code, whose stacks cannot be told apart from ours.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The tests and tools are switched on explicitly: a build folder that the run
# command configured without them would otherwise keep them off, and CTest
# would find nothing to run. Finding nothing is an error, never a pass.
# Usage: run_tests DIR "CTEST OPTIONS" [CMAKE OPTIONS...]
run_tests() {
    dir=$1
    selection=$2
    shift 2
    ./scripts/build.sh "$dir" -DVELMORA_TESTS=ON -DVELMORA_TOOLS=ON "$@"
    # shellcheck disable=SC2086
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$dir" --output-on-failure --no-tests=error $selection
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            ctest --test-dir "$dir" --output-on-failure --no-tests=error $selection
    fi
}

run_tests build ""
if [ "${VELMORA_SKIP_WINDOWS:-0}" != 1 ]; then
    if [ -n "${DISPLAY:-}" ]; then
        ./scripts/windows-test.sh
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" ./scripts/windows-test.sh
    fi
fi
if [ "${1:-}" != "--no-sanitize" ]; then
    # The whole shipped climb played key by key takes minutes and exercises
    # no code the other tests leave out: the normal build plays it.
    run_tests build-sanitize "-LE climb" -DVELMORA_SANITIZE=ON
    # Eight seconds per parser: enough to replay the seed corpus and catch a
    # parser that breaks on it, short enough for every run.
    ./scripts/fuzz.sh 8
    SOAK_BUILD=build-sanitize ./scripts/soak.sh 1
fi
echo "test.sh: all tests passed"
