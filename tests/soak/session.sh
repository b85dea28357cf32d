#!/usr/bin/env bash
# One soak session: the real game on a scratch copy of the data, driven with
# random input through X for a while, then closed as a window manager does.
# It passes when the game is alive to the end, exits 0 on the close request,
# prints no sanitizer report and leaves a settings file of three integers.
#   session.sh SCENARIO SECONDS SEED
# Scenarios: shipped (the shipped data), hostile (random floors and settings
# mixed in), ending (ladders everywhere, so the random steps climb the whole
# tower into the ending; the completion must be saved).
# Expects VELMORA_GAME, E2E_XWIN, E2E_WORK, VELMORA_DATA (the data to copy).
set -eu
here=$(dirname "$0")
kind=$1 seconds=$2 seed=$3
RANDOM=$seed
E2E_NAME=soak
. "$here/../e2e/lib.sh"
. "$here/hostile_data.sh"
. "$here/random_input.sh"
. "$here/settings_check.sh"
e2e_init "$kind-$seed"

cp -r "$VELMORA_DATA" data
rm -f data/save/configuration.txt data/save/*.tmp
mkdir -p data/save
case $kind in
shipped) ;;
hostile)
    hostile_levels data/levels
    hostile_settings data/save/configuration.txt
    ;;
ending)
    # A ladder on every cell of every floor: whatever the random keys do, each
    # step climbs, so the tower is climbed soon after START.
    for level in $(seq 30); do
        { printf '10'; for _ in $(seq 10); do printf '\nW,W,W,W,W,W,W,W,W,W'; done; } \
            >"data/levels/level_$level.csv"
    done
    ;;
*) fail "unknown scenario $kind" ;;
esac

start_game
note "seed $seed, $seconds s of random input"
drive_randomly "$seconds"
game_alive
close_expecting_success

if grep -qE 'runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer' "$E2E_DIR/game.err"; then
    fail "sanitizer report in the game's error output"
fi
settings=data/save/configuration.txt
problem=$(check_settings_file "$settings") || fail "$problem"
if [ "$kind" = ending ]; then
    [ "$(tail -n 1 "$settings")" = 1 ] || fail "the ending was not reached: no completion saved"
fi
note "passed (settings $(tr '\n' ' ' <"$settings"))"
# A passing session's scratch copy is of no further use.
cd / && rm -rf "$E2E_DIR"
