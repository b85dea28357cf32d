#!/usr/bin/env bash
# End-to-end: the window's title and size, closing it like a window manager
# does, the settings written on close, and start-up with missing or broken data.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Pixels of the main menu when every picture is the 2x2 checkerboard: the
# title (400x160, tinted red) shows four 200x80 squares, the background
# (400x400) four 200x200 squares, of which a strip shows under the title.
checkerboard_menu=(
    "100 40 $TITLE_RED title,top-left"
    "300 40 $BLACK title,top-right"
    "100 120 $BLACK title,bottom-left"
    "300 120 $TITLE_RED title,bottom-right"
    "100 180 $WHITE background,top-left"
    "300 180 $BLACK background,top-right"
    "20 380 $BLACK background,bottom-left"
    "380 380 $WHITE background,bottom-right"
)

case $1 in
normal)
    make_fixture_data
    start_game
    name=$(xdotool getwindowname "$GAME_WID")
    [ "$name" = "Velmora (Version 2.0)" ] || fail "window title is '$name'"
    size="$(window_width)x$(window_height)"
    [ "$size" = 400x400 ] || fail "window size is $size"
    # Resizable: no fixed size hints for the window manager.
    ! xprop -id "$GAME_WID" WM_NORMAL_HINTS | grep -q 'maximum size' ||
        fail "the window has a maximum size: $(xprop -id "$GAME_WID" WM_NORMAL_HINTS)"
    # The window opens before anything is loaded; the icon is set with the
    # menu, so it is there once the first menu frame is.
    wait_pixel 100 40 "$TITLE_RED"
    # The icon is the fixture's 16x16 picture of (10,20,30), as ARGB.
    icon=$(xprop -id "$GAME_WID" -notype 32c _NET_WM_ICON | cut -d, -f1-3)
    [ "$icon" = "_NET_WM_ICON = 16, 16, $((0xff0a141e))" ] || fail "window icon: $icon"
    expect_pixels "20 180 $BACKGROUND menu-background"
    close_expecting_success
    # No settings file at start: all three values are 0.
    expect_file data/save/configuration.txt '0\n0\n0'
    ;;
existing-settings)
    # A settings file is read at start and written back on close unchanged,
    # CR LF and all ignored, in the game's own form.
    make_fixture_data
    printf '35\r\n65\r\n0\r\n' >data/save/configuration.txt
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    close_expecting_success
    expect_file data/save/configuration.txt '35\n65\n0'
    ;;
empty-dir)
    # No data at all: no icon (which must not be handed to X empty), no
    # pictures, font, sounds, levels or save directory.
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    expect_pixels "${checkerboard_menu[@]}"
    # Without an icon picture the window keeps the default icon.
    ! xprop -id "$GAME_WID" _NET_WM_ICON | grep -q Icon || fail "an icon was set"
    close_expecting_success
    [ ! -e data ] || fail "the game created $(find data | head -5)"
    ;;
garbage-icon)
    make_fixture_data
    head -c 3000 /dev/urandom >data/textures/menu/gameIcon.png
    # A picture that is not a PNG at all counts as missing, too.
    printf 'not a picture' >data/textures/menu/menuBackground.png
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    expect_pixels "100 180 $WHITE background,top-left" "300 180 $BLACK background,top-right"
    ! xprop -id "$GAME_WID" _NET_WM_ICON | grep -q Icon || fail "an icon was set"
    close_expecting_success
    expect_file data/save/configuration.txt '0\n0\n0'
    ;;
odd-files)
    # A pipe nobody writes to as the settings, a link to /dev/zero and a file
    # of 3 MB of blank lines as floors: the game neither waits on them nor
    # reads them, plays the default floors, and leaves the settings alone.
    make_fixture_data
    mkfifo data/save/configuration.txt
    ln -s /dev/zero data/levels/level_1.csv
    head -c 3000000 /dev/zero | tr '\0' '\n' >data/levels/level_2.csv
    start_game
    wait_pixel 100 40 "$TITLE_RED" 20
    # START: floor 1 is the default floor (a ladder at row 7, column 7).
    click_until 200 230 "$(cell_x 7)" "$(cell_y 7)" "$LADDER"
    close_expecting_success
    [ -p data/save/configuration.txt ] || fail "the settings pipe was replaced"
    [ "$(readlink data/levels/level_1.csv)" = /dev/zero ] || fail "the level link was changed"
    ;;
settings-link)
    # The settings kept in a synced folder through a link: read through it,
    # and on close the file it leads to is rewritten while the link stays.
    make_fixture_data
    mkdir -p ../synced
    printf '35\n65\n0' >../synced/configuration.txt
    ln -s "$(cd ../synced && pwd)/configuration.txt" data/save/configuration.txt
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    close_expecting_success
    [ -L data/save/configuration.txt ] || fail "the settings link was replaced by a file"
    expect_file ../synced/configuration.txt '35\n65\n0'
    [ -z "$(find ../synced data/save -name '*.tmp')" ] || fail "a temporary file was left"
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
