#!/usr/bin/env bash
# Builds the Windows release (scripts/windows-release.sh) and tests it under
# Wine on the current X display: the settings save on Windows' file calls,
# then the game from the unpacked zip, driven through X like the Linux game,
# then the installer and its uninstaller.
# Needs DISPLAY and the X helper of the Linux build's end-to-end tests
# (E2E_XWIN, default build/tests/e2e/e2e_xwin): scripts/test.sh provides both.
# Usage: scripts/windows-test.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
repo=$(pwd)
build=${1:-build-windows}
cache=${VELMORA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/windows-x64}

zip=$(./scripts/windows-release.sh "$build" | tail -n 1)
build=$(cd "$build" && pwd)
zip=$build/$(basename "$zip")

export VELMORA_WINE=/usr/lib/wine/wine64
# Wine's own folder, made once (half a minute) and kept with the libraries.
# No prompts to install .NET or a browser engine, no debug chatter.
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export ALSOFT_DRIVERS=null
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows-test: making the Wine folder $WINEPREFIX"
    "$VELMORA_WINE" wineboot --init >/dev/null 2>&1
fi
# One Wine server for the whole run: left to itself it quits a few seconds
# after the last program, and a game started just then fails to start.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

# The release exactly as a player gets it: the zip unpacked into an empty folder.
unpacked=$build/unpacked
rm -rf "$unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
release=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)

echo "windows-test: the settings save under Wine"
# The test links the game's code, and with it the sound library's DLL.
cp "$release/OpenAL32.dll" "$build/tests/windows/"
(cd "$build" && "$VELMORA_WINE" tests/windows/windows_settings_test.exe) || {
    echo "windows-test: the settings save test failed under Wine (status $?)" >&2
    exit 1
}
export VELMORA_RELEASE=$release
export WINDOWS_GAME=$release/velmora.exe
export WINDOWS_HOLD_FILE=$build/tests/windows/windows_hold_file.exe
export VELMORA_GAME=$repo/tests/windows/wine_game.sh
export E2E_XWIN=${E2E_XWIN:-$repo/build/tests/e2e/e2e_xwin}
export E2E_WORK=$build/e2e
mkdir -p "$E2E_WORK"
for scenario in menu walk held-settings release-floor-1; do
    bash tests/windows/wine_e2e.sh "$scenario"
done
bash tests/windows/installer.sh "${zip%.zip}-setup.exe" "$release"
echo "windows-test: passed ($zip, $(du -k "$zip" | cut -f1) KiB)"
