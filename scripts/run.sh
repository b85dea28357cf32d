#!/bin/sh
# Installs what is missing, builds, and starts Velmora from the repository
# root (the game reads data/ relative to its working directory). A first run
# gets the game's default volumes.
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
./scripts/install-deps.sh
./scripts/build.sh build -DVELMORA_TESTS=OFF

# The shipped defaults become the settings file when there is none; whatever
# has that name (a file, readable or not, a link, a folder) is the player's
# and stays as it is. With set -C the file is only ever created, never opened
# when something has its name.
settings=data/save/configuration.txt
if [ ! -e "$settings" ] && [ ! -L "$settings" ]; then
    (
        set -C
        exec 3>"$settings"
        cat data/default-settings.txt >&3 || {
            rm -f "$settings"
            exit 1
        }
    ) 2>/dev/null || true
fi
exec ./build/velmora
