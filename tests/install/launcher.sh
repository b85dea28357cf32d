#!/usr/bin/env bash
# The installed game through its `velmora` launcher: installs the build into
# a scratch prefix, then plays as players with scratch homes. Each player's
# settings land in their own folder, a new player starts at the default
# volumes and an existing settings file is never replaced, an old player
# folder is repaired without losing anything, odd folders are refused, two
# launchers started at once both work, and the prefix is never written.
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
: "${VELMORA_BUILD:?the build folder}" "${VELMORA_GAMESDIR:?where the commands go}"

# Players are chosen by HOME and XDG_DATA_HOME alone.
unset XDG_DATA_HOME
scenario=$1
mkdir -p "$E2E_WORK"
# The launcher holds the paths of the install: a quote in them must not end
# its quoting.
PREFIX="$E2E_WORK/the player's prefix.$scenario"
rm -rf "$PREFIX"
cmake --install "$VELMORA_BUILD" --prefix "$PREFIX" >"$E2E_WORK/install.$scenario.log" ||
    fail "cmake --install failed (see $E2E_WORK/install.$scenario.log)"
INSTALLED_DATA="$PREFIX/share/velmora"
DEFAULTS="$INSTALLED_DATA/default-settings.txt"
[ -f "$DEFAULTS" ] || fail "no default settings were installed"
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

# raise_volume TRACK_Y FROM: on the options page, takes the knob at volume
# FROM (below 50) beside its centre (it jumps under the pointer: then it is
# surely taken) and drags it to the track's middle, volume 50.
raise_volume() {
    local knob_row=$(($1 - 15)) knob_x=$((100 + 2 * $2)) x
    pointer_to $((knob_x + 5)) "$1"
    sleep 0.1
    xdotool mousedown 1
    wait_pixel $((knob_x + 8)) "$knob_row" "$WHITE"
    for x in 130 160 180 200; do
        [ "$x" -gt $((knob_x + 5)) ] || continue
        pointer_to "$x" "$1"
        sleep 0.05
    done
    wait_pixel 200 "$knob_row" "$WHITE"
    xdotool mouseup 1
}

# play_as HOME XDG_DATA_HOME TRACK_Y FROM: starts the installed game as that
# player, opens the options page, raises one volume from FROM to 50 and
# closes the window as a window manager does.
play_as() {
    start_game_as "$1" "$2"
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    raise_volume "$3" "$4"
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

# launch_headless HOME OUT: starts the launcher as that player without a
# display: the game itself ends at once, before it reads or writes anything,
# so the player's folder shows what the launcher alone did. It succeeds when
# the only message is the game's own (the launcher refused nothing), and
# leaves the messages in OUT.err; it fails no test itself, so it can run in
# the background. start_headless HOME does the same and fails the test.
NO_DISPLAY='velmora: cannot open a window: no display (set DISPLAY to an X display)'
launch_headless() {
    local status=0
    (cd "$E2E_DIR/run" && HOME=$1 DISPLAY='' timeout 20 "$VELMORA_GAME") >"$2.out" 2>"$2.err" ||
        status=$?
    printf 'status %s\n' "$status" >>"$2.err"
    [ "$status" -eq 1 ] && [ "$(cat "$2.err")" = "$NO_DISPLAY
status 1" ]
}
start_headless() {
    launch_headless "$1" "$E2E_DIR/headless" ||
        fail "HOME='$1': $(cat "$E2E_DIR/headless.err")"
}

case $scenario in
two-players)
    # The first player is new, with the default folder: the game starts at the
    # default volumes. The second one's folder is set by XDG_DATA_HOME and
    # reached through a link (a home on another disk), with volumes of 0
    # already set: they stay 0 until the sound volume is raised.
    first="$E2E_DIR/home one" second="$E2E_DIR/home two"
    mkdir -p "$first" "$second/other disk/velmora/data/save"
    ln -s "other disk" "$second/xdg data"
    printf '0\n0\n0' >"$second/xdg data/velmora/data/save/configuration.txt"
    defaults=$(cat "$DEFAULTS")
    music=$(sed -n 1p "$DEFAULTS") sound=$(sed -n 2p "$DEFAULTS")
    start_game_as "$first" ""
    click_until $OPTIONS_X $OPTIONS_Y 60 300 "$PANEL"
    wait_stable
    expect_volume_knobs "$music" "$sound"
    close_expecting_success
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" "$defaults"
    play_as "$second" "$second/xdg data" $SOUND_Y 0
    expect_file "$second/xdg data/velmora/data/save/configuration.txt" '0\n50\n0'
    [ ! -e "$second/.local/share/velmora" ] || fail "XDG_DATA_HOME was not followed"
    [ -L "$second/xdg data" ] || fail "the link to the player's folder was replaced"
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" "$defaults"
    expect_player_folder "$first/.local/share/velmora"
    expect_player_folder "$second/xdg data/velmora"
    # The first player comes back and raises the music: their own file is
    # read and written, not the defaults.
    play_as "$first" "" $MUSIC_Y "$music"
    expect_file "$first/.local/share/velmora/data/save/configuration.txt" "50\n$sound\n0"
    ;;
repair)
    # A folder left by an older install: a link to data that has moved, a
    # missing one, links to parts this install does not have (one gone, one
    # still there with another install), and the player's files.
    home="$E2E_DIR/home"
    player="$home/.local/share/velmora"
    mkdir -p "$player/data/save"
    ln -s /nowhere/old-install/levels "$player/data/levels"
    ln -s "$INSTALLED_DATA/fonts" "$player/data/fonts"
    ln -s "$INSTALLED_DATA/textures" "$player/data/audio"
    ln -s /nowhere/old-install/movies "$player/data/movies"
    mkdir -p "$E2E_DIR/other install/intro"
    ln -s "$E2E_DIR/other install/intro" "$player/data/intro"
    printf 'mine' >"$player/data/notes.txt"
    printf 'kept' >"$player/data/save/backup.txt"
    printf '70\n40\n1' >"$player/data/save/configuration.txt"
    start_game_as "$home" ""
    expect_player_folder "$player"
    [ ! -L "$player/data/movies" ] || fail "the link to a part that is gone was kept"
    [ ! -L "$player/data/intro" ] || fail "the link to a part this install does not have was kept"
    [ -d "$E2E_DIR/other install/intro" ] || fail "the other install's folder was removed"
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
    mkdir -p "$odd/elsewhere" "$(folder data-link)" && ln -s "$odd/elsewhere" "$(folder data-link)/data"
    mkdir -p "$(folder 'back\cslash')/data/levels"
    refused "$odd/file" "$(folder file)"
    refused "$odd/levels-dir" "$(folder levels-dir)/data/levels"
    refused "$odd/save-file" "$(folder save-file)/data/save"
    refused "$odd/save-broken" "$(folder save-broken)/data"
    refused "$odd/data-link" "$odd/elsewhere"
    # The reason names the path whole, backslash and all.
    refused "$odd/back\cslash" "$(folder 'back\cslash')/data/levels"
    grep -qF -- "$(folder 'back\cslash')/data/levels is in the way" "$E2E_DIR/err" ||
        fail "the reason lost part of the path: $(cat "$E2E_DIR/err")"
    refused "relative/home" "$E2E_DIR/run"
    refused "" "$E2E_DIR/run"
    refused "$odd/new
line" "$odd"
    [ -z "$(ls -A "$E2E_DIR/run")" ] || fail "a refused start wrote into the working folder"
    ;;
kept-settings)
    # A new player gets the default settings; a settings file of any kind
    # already there stays exactly as it was, and nothing is made beside it.
    start_headless "$E2E_DIR/new"
    expect_file "$E2E_DIR/new/.local/share/velmora/data/save/configuration.txt" "$(cat "$DEFAULTS")"
    for kind in $KEPT_SETTINGS; do
        save="$E2E_DIR/$kind/.local/share/velmora/data/save"
        mkdir -p "$save"
        place_settings "$kind" "$save/configuration.txt"
        before=$(settings_state "$save/configuration.txt")
        start_headless "$E2E_DIR/$kind"
        expect_settings_kept "$kind" "$before" "$save/configuration.txt"
    done
    ;;
double-start)
    # Two launchers started at once (a double click), again and again with a
    # new player each time: both set the folder up and start the game, every
    # link points where it should, and the settings hold the defaults once.
    for round in $(seq 1 50); do
        home="$E2E_DIR/player $round"
        launch_headless "$home" "$E2E_DIR/first" &
        first=$!
        launch_headless "$home" "$E2E_DIR/second" &
        second=$!
        wait $first || fail "round $round, first launcher: $(cat "$E2E_DIR/first.err")"
        wait $second || fail "round $round, second launcher: $(cat "$E2E_DIR/second.err")"
        expect_player_folder "$home/.local/share/velmora"
        expect_file "$home/.local/share/velmora/data/save/configuration.txt" "$(cat "$DEFAULTS")"
    done
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
expect_prefix_untouched
note "passed"
