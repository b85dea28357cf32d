#!/bin/sh
# Captures the README's screenshots from the real game into docs/: the menu,
# the options page and a floor showing every kind of tile. Runs the built game
# (build/velmora) in a scratch folder with a showcase floor; needs xdotool and
# ImageMagick, and starts its own Xvfb when no display is set.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
game="$root/build/velmora"
[ -x "$game" ] || { echo "screenshots: build the game first (scripts/build.sh build)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
mkdir -p "$scratch/data/levels" "$scratch/data/save"
cp -r data/textures data/fonts data/audio "$scratch/data/"
printf '70\n40\n0' > "$scratch/data/save/configuration.txt"
cat > "$scratch/data/levels/level_1.csv" <<'LEVEL'
10
O,O,O,O,O,O,O,O,O,O
O,.,.,.,.,.,.,.,W,O
O,.,O,O,.,H,H,.,.,O
O,.,.,O,.,.,.,.,.,O
O,T,.,.,.,S,S,S,.,O
O,.,.,O,.,.,.,.,.,O
O,O,.,O,.,.,T,.,.,O
O,.,.,.,.,.,.,.,.,O
O,.,.,.,.,.,.,.,.,O
O,O,O,O,O,O,O,O,O,O
2,7
5,6
LEVEL

if [ -z "${DISPLAY:-}" ]; then
    Xvfb :87 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:87
    until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
fi
export ALSOFT_DRIVERS=null

cd "$scratch"
"$game" >/dev/null 2>&1 &
game_pid=$!
wid=$(xdotool search --sync --onlyvisible --name 'Velmora')

click() { xdotool mousemove --window "$wid" "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
press() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep 0.4; }
shot() { import -window "$wid" "$root/docs/$1"; }

sleep 0.5
shot menu.png
click 200 300 0.4
shot options.png
click 20 20 0.4
click 200 230 2.5
press a
press a # the second move raises the spikes
shot floor.png
kill "$game_pid"
echo "screenshots: docs/menu.png docs/options.png docs/floor.png"
