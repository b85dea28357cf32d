#!/bin/sh
# Installs what is missing, builds, and runs every test: first the normal
# build, then the AddressSanitizer + UndefinedBehaviorSanitizer build.
# Headless when no display is set (Xvfb), with OpenAL on its silent driver.
# Usage: scripts/test.sh [--no-sanitize]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

export ALSOFT_DRIVERS=null
# Leak checking stays off: Mesa's software renderer keeps allocations made
# from its JIT code, whose stacks cannot be told apart from ours.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_tests() {
    dir=$1
    shift
    ./scripts/build.sh "$dir" "$@"
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$dir" --output-on-failure
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            ctest --test-dir "$dir" --output-on-failure
    fi
}

run_tests build
if [ "${1:-}" != "--no-sanitize" ]; then
    run_tests build-sanitize -DVELMORA_SANITIZE=ON
fi
echo "test.sh: all tests passed"
