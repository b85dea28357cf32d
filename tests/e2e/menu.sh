#!/usr/bin/env bash
# End-to-end: the menu in the real window: START, OPTIONS and the back arrow,
# dragging the volume knobs, the settings they leave on close and show on the
# next start, and the title of a completed game.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Window pixels of a 400x400 window (40 pixels a cell).
START_X=200 START_Y=230   # inside the START box, (84,194) 232x72
OPTIONS_X=200 OPTIONS_Y=320
BACK_X=20 BACK_Y=20
MUSIC_Y=100 SOUND_Y=180   # the tracks' middles; knobs span 80-120 and 160-200
# Rows inside the knobs but off the tracks, where a knob is the only white.
MUSIC_KNOB_ROW=85 SOUND_KNOB_ROW=165

# knob_x VOLUME: the middle column of a knob at that volume.
knob_x() { echo $((2 * $1 + 100)); }

# expect_knobs MUSIC SOUND: the options page shows each knob at its volume,
# and not at the track's left end (volume 0) unless that is its volume.
expect_knobs() {
    local probes=(
        "$(knob_x "$1") $MUSIC_KNOB_ROW $WHITE music-knob"
        "$(knob_x "$2") $SOUND_KNOB_ROW $WHITE sound-knob"
    )
    [ "$1" -eq 0 ] || probes+=("$(knob_x 0) $MUSIC_KNOB_ROW $PANEL no-music-knob-at-0")
    [ "$2" -eq 0 ] || probes+=("$(knob_x 0) $SOUND_KNOB_ROW $PANEL no-sound-knob-at-0")
    [ "$1" -eq 100 ] || probes+=("$(knob_x 100) $MUSIC_KNOB_ROW $PANEL no-music-knob-at-100")
    [ "$2" -eq 100 ] || probes+=("$(knob_x 100) $SOUND_KNOB_ROW $PANEL no-sound-knob-at-100")
    expect_pixels "${probes[@]}"
}

# drag_knob ROW_Y FROM_VOLUME TO_X: takes a knob 5 pixels off its centre,
# which makes it jump (its centre follows the pointer, to the twentieth of a
# cell below): seeing the jump tells that the knob is taken before the
# pointer moves on. The button is released once the knob has reached the
# volume that TO_X stands for (clamped to the track's ends).
drag_knob() {
    local row=$(($1 - 15)) from=$2 to_x=$3 grab jump to
    if [ "$from" -le 50 ]; then
        grab=$(($(knob_x "$from") + 5)) jump=$(($(knob_x "$from") + 8))
    else
        grab=$(($(knob_x "$from") - 5)) jump=$(($(knob_x "$from") - 10))
    fi
    to=$(((to_x - 100) / 2))
    [ $to -le 100 ] || to=100
    [ $to -ge 0 ] || to=0
    pointer_to "$grab" "$1"
    sleep 0.1
    xdotool mousedown 1
    wait_pixel "$jump" "$row" "$WHITE"
    for step in 1 2 3 4; do
        pointer_to $((grab + (to_x - grab) * step / 4)) "$1"
        sleep 0.05
    done
    wait_pixel "$(knob_x "$to")" "$row" "$WHITE"
    xdotool mouseup 1
}

open_options() {
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    expect_pixels "$BACK_X $BACK_Y $BACK_ARROW back-arrow" "200 $MUSIC_Y $WHITE music-track" \
        "200 $SOUND_Y $WHITE sound-track" "42 300 $BLACK panel-outline"
}

# back_to_main TITLE_COLOUR: the back arrow returns to the main page.
back_to_main() {
    click_until $BACK_X $BACK_Y 100 40 "$1"
    wait_stable
    expect_pixels "20 180 $BACKGROUND background" "100 210 $BUTTON start-box"
}

case $1 in
start)
    make_fixture_data
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    # Hover colours follow the pointer.
    pointer_to $START_X $START_Y
    wait_pixel 100 210 "$BUTTON_HOVER"
    expect_pixels "100 300 $BUTTON options-box" "20 180 $BACKGROUND background"
    # Pressed on START but released elsewhere: no start. A click on OPTIONS
    # afterwards still opens the page, which it would not during a start.
    xdotool mousedown 1
    sleep 0.3
    pointer_to 30 180
    sleep 0.3
    xdotool mouseup 1
    open_options
    back_to_main "$TITLE_RED"
    # Pressed outside, released on START: the game starts, and after the
    # fade the board of floor 1 (the default level) replaces the menu.
    pointer_to 30 180
    xdotool mousedown 1
    sleep 0.3
    pointer_to $START_X $START_Y
    sleep 0.3
    xdotool mouseup 1
    wait_cell 0 0 "$FLOOR"
    wait_stable
    expect_cells "7 7 $LADDER ladder" "8 8 $PLAYER player" "4 5 $FLOOR floor" "9 9 $FLOOR floor"
    close_expecting_success
    expect_file data/save/configuration.txt '0\n0\n0'
    ;;
volumes)
    make_fixture_data
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    open_options
    expect_knobs 0 0
    # Pressing on the track beside a knob takes nothing.
    pointer_to 200 $MUSIC_Y
    xdotool mousedown 1
    sleep 0.2
    pointer_to 300 $MUSIC_Y
    sleep 0.2
    xdotool mouseup 1
    wait_stable
    expect_knobs 0 0
    # Take the music knob and drag it to the track's middle: volume 50.
    drag_knob $MUSIC_Y 0 200
    # The sound knob, pulled past the window's right edge, stops at 100.
    drag_knob $SOUND_Y 0 600
    wait_stable
    expect_knobs 50 100
    back_to_main "$TITLE_RED"
    close_expecting_success
    expect_file data/save/configuration.txt '50\n100\n0'
    # The next start shows the stored volumes.
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    open_options
    expect_knobs 50 100
    # Dragged off the left end, the music knob stops at 0.
    drag_knob $MUSIC_Y 50 -200
    wait_stable
    expect_knobs 0 100
    close_expecting_success
    expect_file data/save/configuration.txt '0\n100\n0'
    ;;
completed)
    make_fixture_data
    printf '70\n40\n1' >data/save/configuration.txt
    start_game
    wait_pixel 100 40 "$TITLE_YELLOW"
    open_options
    expect_knobs 70 40
    back_to_main "$TITLE_YELLOW"
    close_expecting_success
    expect_file data/save/configuration.txt '70\n40\n1'
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
