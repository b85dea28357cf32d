#!/bin/sh
# Installs what building, running, testing and packaging Velmora needs on
# Debian 12. Quick when everything is already there: apt-get only runs for
# missing packages, and then as root, through sudo, or not at all (it prints
# the command to run instead).
set -eu

PACKAGES="g++ cmake make pkg-config libsfml-dev libx11-dev googletest libgtest-dev \
libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick clang-format \
desktop-file-utils appstream lintian dpkg-dev fakeroot file clang libclang-rt-14-dev python3-debian"
# The Windows release: the cross compiler, Wine to test it, NSIS for the
# installer, and what unpacks Debian's source packages of the libraries
# (scripts/windows-libs.sh).
if [ "${VELMORA_SKIP_WINDOWS:-0}" != 1 ]; then
    PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 nsis xz-utils"
fi

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "install-deps: missing packages:$missing" >&2
    echo "install-deps: as root, run: apt-get install$missing" >&2
    exit 1
fi
echo "install-deps: installing$missing"
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
