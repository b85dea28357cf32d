#!/bin/sh
# Captures the README's screenshots from the real game into docs/: the menu,
# the options page and a floor showing every kind of tile. Runs the built game
# (build/velmora) in a scratch folder with a showcase floor; needs xdotool and
# ImageMagick, and starts its own Xvfb on a free display when no display is
# set. Every wait is bounded: a game that opens no window fails the script
# instead of hanging it, and the scratch folder and Xvfb go on any exit.
# SCREENSHOTS_GAME and SCREENSHOTS_OUT choose another game and output folder.
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
root=$(pwd)
game=${SCREENSHOTS_GAME:-$root/build/velmora}
out=${SCREENSHOTS_OUT:-$root/docs}
[ -x "$game" ] || { echo "screenshots: build the game first (scripts/build.sh build)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb=
game_pid=
stop() { [ -z "$1" ] || { kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; } || true; }
cleanup() {
    stop "$game_pid"
    stop "$xvfb"
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
fail() { echo "screenshots: $*" >&2; exit 1; }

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
    # Xvfb picks a free display itself and writes its number.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb did not start within 10 s"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
fi
export ALSOFT_DRIVERS=null

cd "$scratch"
"$game" >/dev/null 2>&1 &
game_pid=$!
wid=
give_up=$(($(date +%s) + 30))
while [ "$(date +%s)" -lt "$give_up" ]; do
    wid=$(xdotool search --onlyvisible --name 'Velmora' 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.2
done
[ -n "$wid" ] || fail "no game window within 30 s"

click() { xdotool mousemove --window "$wid" "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
press() { xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep 0.4; }
shot() { timeout 30 import -window "$wid" "$out/$1" || fail "cannot capture $1"; }

mkdir -p "$out"
sleep 0.5
shot menu.png
click 200 300 0.4
shot options.png
click 20 20 0.4
click 200 230 2.5
press a
press a # the second move raises the spikes
shot floor.png
echo "screenshots: $out/menu.png $out/options.png $out/floor.png"
