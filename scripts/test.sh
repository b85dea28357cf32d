#!/bin/sh
# Installs what is missing, builds, and runs every test: first the normal
# build, then the AddressSanitizer + UndefinedBehaviorSanitizer build.
# Headless when no display is set (Xvfb), with OpenAL on its silent driver.
# Usage: scripts/test.sh [--no-sanitize]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

export ALSOFT_DRIVERS=null
# Mesa and X keep a few allocations to the end of the process: leak checks
# look at our code only through the suppressions file.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_tests() {
    dir=$1
    shift
    ./scripts/build.sh "$dir" "$@"
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$dir" --output-on-failure
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
            ctest --test-dir "$dir" --output-on-failure
    fi
}

run_tests build
if [ "${1:-}" != "--no-sanitize" ]; then
    run_tests build-sanitize -DVELMORA_SANITIZE=ON
fi
echo "test.sh: all tests passed"
