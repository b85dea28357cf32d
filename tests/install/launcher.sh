#!/usr/bin/env bash
# The installed game through its `velmora` launcher: installs the build into
# a scratch prefix, then plays as players with scratch homes. Each player's
# settings land in their own folder, an old player folder is repaired without
# losing anything, odd folders are refused, and the prefix is never written.
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
: "${VELMORA_BUILD:?the build folder}" "${VELMORA_GAMESDIR:?where the commands go}"

# Players are chosen by HOME and XDG_DATA_HOME alone.
unset XDG_DATA_HOME
scenario=$1
mkdir -p "$E2E_WORK"
PREFIX="$E2E_WORK/prefix.$scenario"
rm -rf "$PREFIX"
cmake --install "$VELMORA_BUILD" --prefix "$PREFIX" >"$E2E_WORK/install.$scenario.log" ||
    fail "cmake --install failed (see $E2E_WORK/install.$scenario.log)"
INSTALLED_DATA="$PREFIX/share/velmora"
export VELMORA_GAME="$PREFIX/$VELMORA_GAMESDIR/velmora"
E2E_NAME=launcher
e2e_init "$scenario"

# Every path under the prefix with its type, mode, size and change time.
snapshot_prefix() {
    find "$PREFIX" -printf '%p %y %m %s %T@ %C@\n' | sort
}
snapshot_prefix >"$E2E_DIR/prefix.before"

expect_prefix_untouched() {
    snapshot_prefix >"$E2E_DIR/prefix.after"
    diff "$E2E_DIR/prefix.before" "$E2E_DIR/prefix.after" >"$E2E_DIR/prefix.diff" ||
        fail "the install prefix was written: $(head -5 "$E2E_DIR/prefix.diff")"
}

# Window pixels of the options page (a 400x400 window, 40 pixels a cell).
OPTIONS_X=200 OPTIONS_Y=320
MUSIC_Y=100 SOUND_Y=180

# raise_volume TRACK_Y: on the options page, takes the knob at volume 0
# beside its centre (it jumps under the pointer: then it is surely taken) and
# drags it to the track's middle, volume 50.
raise_volume() {
    local knob_row=$(($1 - 15))
    pointer_to 105 "$1"
    sleep 0.1
    xdotool mousedown 1
    wait_pixel 108 "$knob_row" "$WHITE"
    for x in 130 160 180 200; do
        pointer_to "$x" "$1"
        sleep 0.05
    done
    wait_pixel 200 "$knob_row" "$WHITE"
    xdotool mouseup 1
}

# play_as HOME XDG_DATA_HOME TRACK_Y: starts the installed game as that
# player, opens the options page, raises one volume to 50 and closes the
# window as a window manager does.
play_as() {
    start_game_as "$1" "$2"
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    raise_volume "$3"
    close_expecting_success
}

start_game_as() {
    if [ -n "$2" ]; then
        HOME=$1 XDG_DATA_HOME=$2 start_game
    else
        HOME=$1 start_game
    fi
    wait_stable
}

# expect_player_folder DIR: data/ links each installed part, and the
# player's own data/save is a real folder.
expect_player_folder() {
    local part name
    for part in "$INSTALLED_DATA"/*; do
        name=${part##*/}
        [ -L "$1/data/$name" ] || fail "$1/data/$name is not a link"
        [ "$(readlink "$1/data/$name")" = "$part" ] ||
            fail "$1/data/$name points to $(readlink "$1/data/$name"), not $part"
    done
    [ -d "$1/data/save" ] && [ ! -L "$1/data/save" ] || fail "$1/data/save is not a folder of its own"
}

case $scenario in
two-players)
    # The first player has the default folder, the second one set by
    # XDG_DATA_HOME; each raises another volume.
    first="$E2E_DIR/home one" second="$E2E_DIR/home two"
    mkdir -p "$first" "$second"
    play_as "$first" "" $MUSIC_Y
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" '50\n0\n0'
    play_as "$second" "$second/xdg data" $SOUND_Y
    expect_file "$second/xdg data/velmora/data/save/configuration.txt" '0\n50\n0'
    [ ! -e "$second/.local/share/velmora" ] || fail "XDG_DATA_HOME was not followed"
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" '50\n0\n0'
    expect_player_folder "$first/.local/share/velmora"
    expect_player_folder "$second/xdg data/velmora"
    # The first player comes back to their own volumes.
    start_game_as "$first" ""
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    expect_pixels "200 85 $WHITE music-knob-at-50" "100 165 $WHITE sound-knob-at-0"
    close_expecting_success
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" '50\n0\n0'
    ;;
repair)
    # A folder left by an older install: a link to data that has moved, a
    # missing one, a link to a part that is gone, and the player's files.
    home="$E2E_DIR/home"
    player="$home/.local/share/velmora"
    mkdir -p "$player/data/save"
    ln -s /nowhere/old-install/levels "$player/data/levels"
    ln -s "$INSTALLED_DATA/fonts" "$player/data/fonts"
    ln -s "$INSTALLED_DATA/textures" "$player/data/audio"
    ln -s /nowhere/old-install/movies "$player/data/movies"
    printf 'mine' >"$player/data/notes.txt"
    printf 'kept' >"$player/data/save/backup.txt"
    printf '70\n40\n1' >"$player/data/save/configuration.txt"
    start_game_as "$home" ""
    expect_player_folder "$player"
    [ ! -L "$player/data/movies" ] || fail "the link to a part that is gone was kept"
    expect_file "$player/data/notes.txt" 'mine'
    expect_file "$player/data/save/backup.txt" 'kept'
    # The menu shows the stored volumes: the save folder was read as it was.
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    expect_pixels "240 85 $WHITE music-knob-at-70" "180 165 $WHITE sound-knob-at-40"
    close_expecting_success
    expect_file "$player/data/save/configuration.txt" '70\n40\n1'
    ;;
refusals)
    # Folders the launcher must not use or change. Each case: what it sets
    # up, the HOME it runs with, and the path that must be left as it was.
    odd="$E2E_DIR/odd"
    refused() {
        local home=$1 keep=$2 before after status
        before=$(ls -lR --time-style=full-iso "$keep" 2>&1 || true)
        status=0
        (cd "$E2E_DIR/run" && HOME=$home timeout 20 "$VELMORA_GAME") \
            >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
        [ "$status" -eq 1 ] || fail "HOME='$home': exit status $status, expected a refusal (1)"
        grep -q '^velmora: ' "$E2E_DIR/err" || fail "HOME='$home': no reason given"
        after=$(ls -lR --time-style=full-iso "$keep" 2>&1 || true)
        [ "$before" = "$after" ] || fail "HOME='$home': $keep was changed"
        note "refused HOME='$home': $(cat "$E2E_DIR/err")"
    }
    folder() { echo "$odd/$1/.local/share/velmora"; }

    mkdir -p "$(dirname "$(folder file)")" && printf 'x' >"$(folder file)"
    mkdir -p "$(folder levels-dir)/data/levels" && printf 'x' >"$(folder levels-dir)/data/levels/mine.csv"
    mkdir -p "$(folder save-file)/data" && printf 'x' >"$(folder save-file)/data/save"
    mkdir -p "$(folder save-broken)/data" && ln -s /nowhere/save "$(folder save-broken)/data/save"
    refused "$odd/file" "$(folder file)"
    refused "$odd/levels-dir" "$(folder levels-dir)/data/levels"
    refused "$odd/save-file" "$(folder save-file)/data/save"
    refused "$odd/save-broken" "$(folder save-broken)/data"
    refused "relative/home" "$E2E_DIR/run"
    refused "" "$E2E_DIR/run"
    refused "$odd/new
line" "$odd"
    [ -z "$(ls -A "$E2E_DIR/run")" ] || fail "a refused start wrote into the working folder"
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
expect_prefix_untouched
note "passed"
