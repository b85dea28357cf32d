#!/bin/sh
# Installs what is missing, builds, and runs every test: first the normal
# build, then the AddressSanitizer + UndefinedBehaviorSanitizer build, then a
# short fuzzing of every parser and a short soak of the sanitizer game.
# Headless when no display is set (Xvfb), with OpenAL on its silent driver.
# Usage: scripts/test.sh [--no-sanitize]   (skips all three sanitizer steps)
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

export ALSOFT_DRIVERS=null
# Leak checking stays off: Mesa's software renderer keeps allocations made
# from its JIT code, whose stacks cannot be told apart from ours.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The tests and tools are switched on explicitly: a build folder that the run
# command configured without them would otherwise keep them off, and CTest
# would find nothing to run. Finding nothing is an error, never a pass.
run_tests() {
    dir=$1
    shift
    ./scripts/build.sh "$dir" -DVELMORA_TESTS=ON -DVELMORA_TOOLS=ON "$@"
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$dir" --output-on-failure --no-tests=error
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            ctest --test-dir "$dir" --output-on-failure --no-tests=error
    fi
}

run_tests build
if [ "${1:-}" != "--no-sanitize" ]; then
    run_tests build-sanitize -DVELMORA_SANITIZE=ON
    # Eight seconds per parser: enough to replay the seed corpus and catch a
    # parser that breaks on it, short enough for every run.
    ./scripts/fuzz.sh 8
    SOAK_BUILD=build-sanitize ./scripts/soak.sh 1
fi
echo "test.sh: all tests passed"
