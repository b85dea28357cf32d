#!/bin/sh
# Cross-builds the Windows release with MinGW-w64 and packs it as
# velmora-<version>-windows-x64.zip: the game, OpenAL Soft's DLL, data/, the
# licences and a README for Windows players; then the same folder as an
# installer, velmora-<version>-windows-x64-setup.exe (NSIS). The libraries
# come from scripts/windows-libs.sh (built once, then cached).
# Usage: scripts/windows-release.sh [BUILD_DIR]   (default build-windows; the
# zip, the installer and the folder they hold land in it, the zip's path is
# printed last)
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
repo=$(pwd)
build=${1:-build-windows}
jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

libs=$(./scripts/windows-libs.sh)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$libs" -DSFML_DIR="$libs/lib/cmake/SFML" \
    -DSFML_STATIC_LIBRARIES=TRUE -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_TESTS=ON -DVELMORA_TOOLS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target velmora windows_settings_test windows_hold_file

version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=velmora-$version-windows-x64
stage=$build/$name
rm -rf "$stage" "$build/$name.zip" "$build/$name-setup.exe"
mkdir -p "$stage/data/save" "$stage/licenses"

# Text files for Notepad: Windows line ends.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }

x86_64-w64-mingw32-strip -o "$stage/velmora.exe" "$build/velmora.exe"
x86_64-w64-mingw32-strip -o "$stage/OpenAL32.dll" "$libs/bin/OpenAL32.dll"
cp -R data/levels data/textures data/fonts data/audio "$stage/data/"
rm -f "$stage/data/fonts/LICENSE.txt"
# A first settings file with the shipped volumes, so a new player hears the
# game from the start (the installer never puts it over a player's own).
cp data/default-settings.txt "$stage/data/save/configuration.txt"
crlf packaging/windows/README-Windows.txt "$stage/README.txt"
crlf data/fonts/LICENSE.txt "$stage/licenses/font-OFL.txt"
# The game's own licence, once the repository has one at its root.
if [ -f LICENSE ]; then
    crlf LICENSE "$stage/LICENSE.txt"
else
    echo "windows-release: no LICENSE at the repository root: the zip carries none of the game's own" >&2
fi
for licence in "$libs"/licenses/*.txt; do
    crlf "$licence" "$stage/licenses/$(basename "$licence")"
done

# Fixed times and order: the same sources give the same zip. Files and empty
# folders (data/save) only: a folder named in the list brings in all it holds.
(cd "$build" && find "$name" \( -type f -o -type d -empty \) | LC_ALL=C sort >"$name.files" &&
    cmake -E tar cf "$name.zip" --format=zip --mtime="2000-01-01 00:00:00 UTC" \
        --files-from="$name.files")

makensis -V2 -DVERSION="$version" -DRELEASE="$(cd "$stage" && pwd)" \
    -DOUTFILE="$(cd "$build" && pwd)/$name-setup.exe" packaging/windows/velmora.nsi >&2
echo "$build/$name.zip"
