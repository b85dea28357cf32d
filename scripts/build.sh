#!/bin/sh
# Configures and builds one build directory: scripts/build.sh DIR [cmake options...]
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
dir=$1
shift
jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
