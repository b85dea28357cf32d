#!/bin/sh
# Builds and runs the benchmarks and prints their table: a frame of the board,
# a move, reading the floors, and the level tool's proof of the climb.
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
./scripts/install-deps.sh
./scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release
export ALSOFT_DRIVERS=null
if [ -n "${DISPLAY:-}" ]; then
    ./build-bench/tests/benchmarks/velmora_benchmarks "$@"
else
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
        ./build-bench/tests/benchmarks/velmora_benchmarks "$@"
fi
