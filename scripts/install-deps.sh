#!/bin/sh
# Installs what building, running and testing Velmora needs on Debian 12.
# Quick when everything is already there: apt-get only runs for missing packages.
set -eu

PACKAGES="g++ cmake make pkg-config libsfml-dev libx11-dev googletest libgtest-dev \
libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick clang-format \
clang libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages:$missing (run as root, or install them yourself)" >&2
    exit 1
fi
echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends $missing
