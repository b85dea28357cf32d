#!/usr/bin/env bash
# End-to-end under Wine: the Windows game from the unpacked release zip,
# driven through X like the Linux game (tests/e2e/lib.sh): the menu, a floor
# played with W/A/S/D, the settings written on close, a settings file that
# another program holds left as it was, and floor 1 of the real data.
# Expects VELMORA_GAME (tests/windows/wine_game.sh), E2E_XWIN, E2E_WORK,
# VELMORA_RELEASE (the unpacked release folder), WINDOWS_HOLD_FILE (the
# helper's .exe) and VELMORA_WINE (wine64).
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$1"

FLOORS='.,.,.,.,.,.,.,.,.,.'

# The whole menu: the red title over the background, both buttons.
menu_pixels=(
    "100 40 $TITLE_RED title"
    "20 180 $BACKGROUND background"
    "100 210 $BUTTON start-button"
    "100 300 $BUTTON options-button"
)

# start_board ROW COLUMN COLOUR: START from the menu (Wine may take a minute
# to draw it), then wait until the first floor shows the given cell.
start_board() {
    enter_board "$1" "$2" "$3" 60
}

# wait_drawn [SECONDS]: captures until the window shows more than black.
wait_drawn() {
    start=$(date +%s)
    while :; do
        capture
        [ -n "$(tr -d '\0' <"$SHOT" | head -c 1)" ] && return 0
        [ $(($(date +%s) - start)) -lt "${1:-60}" ] || fail "the window stayed black for ${1:-60} s"
        sleep 0.1
    done
}

# save_png NAME: the last capture as $E2E_WORK/NAME.png, for people to look at.
save_png() {
    convert -size "${SHOT_WIDTH}x${SHOT_HEIGHT}" -depth 8 "rgb:$SHOT" "$E2E_WORK/$1.png" ||
        fail "cannot write $E2E_WORK/$1.png"
    note "picture: $E2E_WORK/$1.png"
}

case $1 in
menu)
    make_fixture_data
    start_game
    name=$(xdotool getwindowname "$GAME_WID")
    [ "$name" = "Velmora (Version 2.0)" ] || fail "window title is '$name'"
    wait_pixel 100 40 "$TITLE_RED" 60
    wait_stable
    expect_pixels "${menu_pixels[@]}"
    save_png wine-menu
    close_expecting_success
    # No settings file at start: all three values are 0, with "\n" line ends.
    expect_file data/save/configuration.txt '0\n0\n0'
    ;;
walk)
    # Floor 1 with a wall at row 7, column 8, above the start (row 8, column 8).
    write_level 1 $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS \
        '.,.,.,.,.,.,.,.,O,.' $FLOORS $FLOORS
    make_fixture_data
    # Settings from a Windows editor (CR LF) are read, and saved back in the
    # game's own form on close.
    printf '35\r\n65\r\n0\r\n' >data/save/configuration.txt
    start_game
    start_board 8 8 "$PLAYER"
    expect_cells "7 8 $WALL wall" "8 7 $FLOOR left-of-start"
    move a 8 7
    expect_cells "8 8 $FLOOR left-cell"
    move w 7 7
    # The wall stops the player.
    press d
    wait_stable
    expect_cells "7 7 $PLAYER player-stays" "7 8 $WALL wall"
    move s 8 7
    move d 8 8
    save_png wine-walk
    close_expecting_success
    expect_file data/save/configuration.txt '35\n65\n0'
    ;;
held-settings)
    # Another program holds the settings file while the game starts, so that
    # it cannot be read: the game plays with 0s and never writes it.
    make_fixture_data
    printf '35\r\n65\r\n1\r\n' >data/save/configuration.txt
    cp data/save/configuration.txt "$E2E_DIR/before"
    "$VELMORA_WINE" "$WINDOWS_HOLD_FILE" data/save/configuration.txt "$E2E_DIR/release" \
        >"$E2E_DIR/hold.out" 2>"$E2E_DIR/hold.err" &
    hold_pid=$!
    tries=0
    until grep -q held "$E2E_DIR/hold.out"; do
        kill -0 $hold_pid 2>/dev/null || fail "the holding program ended: $(cat "$E2E_DIR/hold.err")"
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "the holding program did not take the file within 30 s"
        sleep 0.1
    done
    start_game
    wait_pixel 100 40 "$TITLE_RED" 60
    # Let go while the game runs: from now on the file could be replaced.
    touch "$E2E_DIR/release"
    wait $hold_pid || fail "the holding program failed"
    close_expecting_success
    cmp -s data/save/configuration.txt "$E2E_DIR/before" ||
        fail "the held settings file was changed: $(od -c data/save/configuration.txt | head -3)"
    [ ! -e data/save/configuration.txt.tmp ] || fail "a temporary file was left behind"
    ;;
release-floor-1)
    # The release as a player unpacks it: its own data, floor 1 of the climb.
    # From the start (row 8, column 8) up, left, left and down are open floor.
    cp -R "$VELMORA_RELEASE/." .
    # A new player starts with the shipped volumes, not in silence.
    expect_file data/save/configuration.txt '30\n60\n0'
    start_game
    # The window is black until the menu's first frame.
    wait_drawn 60
    wait_stable 60
    save_png wine-release-menu
    cp "$SHOT" "$E2E_DIR/menu.rgb"
    xdotool windowfocus "$GAME_WID"
    xdotool mousemove --window "$GAME_WID" 200 230 sleep 0.1 mousedown 1 sleep 0.3 mouseup 1
    wait_stable 60
    cmp -s "$SHOT" "$E2E_DIR/menu.rgb" && fail "START did not leave the menu"
    for key in w a a s; do
        cp "$SHOT" "$E2E_DIR/before.rgb"
        press $key
        wait_stable
        cmp -s "$SHOT" "$E2E_DIR/before.rgb" && fail "pressing $key changed nothing on floor 1"
    done
    save_png wine-release-floor-1
    close_expecting_success
    expect_file data/save/configuration.txt '30\n60\n0'
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
