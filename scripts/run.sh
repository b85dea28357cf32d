#!/bin/sh
# Installs what is missing, builds, and starts Velmora from the repository
# root (the game reads data/ relative to its working directory).
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
./scripts/install-deps.sh
./scripts/build.sh build -DVELMORA_TESTS=OFF
exec ./build/velmora
