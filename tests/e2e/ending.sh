#!/usr/bin/env bash
# End-to-end: climbing past the last floor plays the ending, which returns to
# a working menu with the title of a completed game, and the completion is
# kept in the settings file.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

case $1 in
climb-all)
    # No level files: all 30 floors are the default one, floor everywhere
    # and a ladder at row 7, column 7. Every floor's arrival cell is then
    # that ladder, so one step onto it climbs all 30 floors in a chain
    # (30 level changes and the ending: more than a minute at 60 frames a
    # second).
    make_fixture_data
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    xdotool windowfocus "$GAME_WID"
    click_until 200 230 "$(cell_x 8)" "$(cell_y 8)" "$PLAYER"
    wait_stable
    expect_cells "7 7 $LADDER ladder" "0 0 $FLOOR floor"
    press w
    wait_cell 7 8 "$PLAYER"
    wait_stable
    press a
    wait_pixel 100 40 "$TITLE_YELLOW" 600
    wait_stable
    expect_pixels "20 180 $BACKGROUND menu-background" "300 120 $TITLE_YELLOW title"
    # The menu responds again: hover colours and the options page.
    pointer_to 200 230
    wait_pixel 100 210 "$BUTTON_HOVER"
    click_until 200 320 60 300 "$PANEL"
    close_expecting_success
    expect_file data/save/configuration.txt '0\n0\n1'
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
