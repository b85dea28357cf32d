#!/usr/bin/env bash
# End-to-end: the shipped climb, all 30 floors, played to the ending with real
# key presses. The keys are the level tool's solutions, read when the test
# runs (the floors change), together with where each key leaves the player;
# the test checks the player's cell after every key and waits out whatever
# the board does after a move (jumps, falling blocks, level changes).
# Expects VELMORA_LEVELS (the level tool) and VELMORA_DATA (the data folder).
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# How long the picture must stay the same before the board counts as at rest
# after a jump, a falling block or a level change. A level change that
# follows another starts two frames after the first has ended.
QUIET_MS=400
# No key or level change takes this long, even on a loaded machine.
MOVE_LIMIT_S=20

# clock: MS is the time in milliseconds (no process started for it).
clock() {
    local micro=${EPOCHREALTIME/[.,]/}
    MS=$((micro / 1000))
}

# shipped_data: the shipped levels, fonts and sounds, and its pictures
# except the player's and the title's, which are solid colours so that a
# pixel says where the player stands and how the title is tinted; a fresh
# save folder.
shipped_data() {
    : "${VELMORA_DATA:?the shipped data folder}"
    mkdir -p data/save
    ln -s "$VELMORA_DATA/levels" data/levels
    ln -s "$VELMORA_DATA/fonts" data/fonts
    ln -s "$VELMORA_DATA/audio" data/audio
    cp -r "$VELMORA_DATA/textures" data/textures
    local picture
    for picture in data/textures/player/player{Up,Left,Down,Right}{0,1,2}; do
        make_png "$picture.png" "$PLAYER"
    done
    make_png data/textures/player/playerFall0.png "$PLAYER_FALL"
    make_png data/textures/player/playerFall1.png "$PLAYER_FALL"
    make_png data/textures/menu/menuTitle.png "$WHITE"
}

# Every pixel check below reads one row of pixels with a single od: on a
# loaded machine each process started costs tens of milliseconds.

# spans ROW COLUMN Y: the player covers both ends of pixel row Y of the cell
# (1 its top row, 38 its bottom row; the ends are columns 1 and 38).
spans() {
    local v
    read -ra v < <(od -An -tu1 -v -w114 -j $(((($1 * 40 + $3) * SHOT_WIDTH + $2 * 40 + 1) * 3)) \
        -N 114 "$SHOT")
    [ "${v[0]},${v[1]},${v[2]}" = "$PLAYER" ] && [ "${v[111]},${v[112]},${v[113]}" = "$PLAYER" ]
}

# on_cell ROW COLUMN: the player stands exactly on the cell: both ends of
# its top and bottom rows are covered, which they are nowhere on the way in
# (a tenth of a cell off).
on_cell() {
    spans "$1" "$2" 1 && spans "$1" "$2" 38
}

# arrived KEY ROW COLUMN: a move by KEY has ended on the cell. The row at
# the far side of the move is checked: a player still on its way leaves it
# uncovered (for A and D, the end ahead of it).
arrived() {
    case $1 in
    S) spans "$2" "$3" 38 ;;
    *) spans "$2" "$3" 1 ;;
    esac
}

# left KEY ROW COLUMN: a move by KEY has begun to take the player off the
# cell, or has done so: the row at the near side is no longer covered.
left() {
    case $1 in
    W) ! spans "$2" "$3" 38 ;;
    *) ! spans "$2" "$3" 1 ;;
    esac
}

# dark: a level change is at its darkest: every tenth pixel along the
# middle row is nearly black. Its overlay is nearly opaque for a few frames
# either side of the middle; the floors' pictures are never that dark along
# a whole row.
dark() {
    local v i
    read -ra v < <(od -An -tu1 -v -w$((SHOT_WIDTH * 3)) -j $((SHOT_HEIGHT / 2 * SHOT_WIDTH * 3)) \
        -N $((SHOT_WIDTH * 3)) "$SHOT")
    for ((i = 15; i < ${#v[@]}; i += 30)); do
        [ "${v[i]}" -le 64 ] && [ "${v[i + 1]}" -le 64 ] && [ "${v[i + 2]}" -le 64 ] || return 1
    done
}

# press_move KEY FROM_ROW FROM_COLUMN WHAT [ROW COLUMN]: one press of KEY
# (W, A, S or D) that makes exactly one move from the cell where the player
# was last seen at rest. Returns once the player stands on ROW, COLUMN when
# they are given (a plain step), else once the move has begun.
# The game takes a move when it finds the key held in a frame, and another
# one if the key is still held when the move is over, ten frames later. So
# the key is held for PRESS_HOLD within one xdotool (no process start
# between down and up): longer than a frame or two, much shorter than ten.
# A game stalled for the whole hold misses the press (down and up arrive in
# one frame); the player then stays on its cell, and the key is pressed
# again.
PRESS_HOLD=0.05
MISSED_PRESS_MS=2000
press_move() {
    local key=$1 from_row=$2 from_column=$3 what=$4 row=${5:-} column=${6:-}
    local attempt start presser missed
    for attempt in 1 2 3 4 5; do
        xdotool keydown "${key,,}" sleep $PRESS_HOLD keyup "${key,,}" &
        presser=$!
        clock
        start=$MS
        # A step lasts ten frames: no use looking before.
        [ -z "$row" ] || sleep 0.1
        missed=
        while :; do
            capture
            if [ -n "$row" ]; then
                ! arrived "$key" "$row" "$column" || break
            else
                ! left "$key" "$from_row" "$from_column" || break
            fi
            clock
            if [ $((MS - start)) -ge $MISSED_PRESS_MS ] && on_cell "$from_row" "$from_column"; then
                missed=1
                break
            fi
            [ $((MS - start)) -lt $((MOVE_LIMIT_S * 1000)) ] ||
                fail "$what: the player did not arrive on row $row, column $column"
        done
        wait $presser
        [ -n "$missed" ] || return 0
        note "$what: the press was missed, pressing again"
    done
    fail "$what: the player did not move after 5 presses"
}

# wait_dark WHAT: captures until a level change has darkened the board.
wait_dark() {
    local start
    clock
    start=$MS
    until dark; do
        clock
        [ $((MS - start)) -lt $((MOVE_LIMIT_S * 1000)) ] ||
            fail "$1: no level change began"
        capture
    done
}

# settle_on_cell ROW COLUMN WHAT: captures until the player stands on the
# cell and the picture has stayed the same for QUIET_MS: the board is at rest.
settle_on_cell() {
    local start since=
    clock
    start=$MS
    while :; do
        capture
        clock
        if ! on_cell "$1" "$2"; then
            since=
        elif [ -n "$since" ] && cmp -s "$SHOT" "$SHOT.still"; then
            [ $((MS - since)) -lt $QUIET_MS ] || return 0
        else
            cp "$SHOT" "$SHOT.still"
            since=$MS
        fi
        [ $((MS - start)) -lt $((MOVE_LIMIT_S * 1000)) ] ||
            fail "$3: the player did not come to rest on row $1, column $2"
        sleep 0.03
    done
}

# play_trace FILE ROW COLUMN: plays every key of the trace, checking where it leaves
# the player. A plain step is over when the player stands on its new cell;
# anything more is waited out until the board is at rest.
play_trace() {
    local line floor index key to row column what keys=0 changes=0 started
    local at_row=$2 at_column=$3
    local pattern='^floor ([0-9]+) move ([0-9]+) ([WASD]): (floor ([0-9]+) row ([0-9]+) column ([0-9]+)|ending) \((.*)\)$'
    clock
    started=$MS
    while read -r line <&3; do
        [[ $line =~ $pattern ]] || fail "a line of the trace that the test cannot read: $line"
        floor=${BASH_REMATCH[1]} index=${BASH_REMATCH[2]} key=${BASH_REMATCH[3]}
        to=${BASH_REMATCH[5]} row=${BASH_REMATCH[6]} column=${BASH_REMATCH[7]}
        what="floor $floor, move $index ($key, ${BASH_REMATCH[8]})"
        keys=$((keys + 1))
        if [ "${BASH_REMATCH[4]}" = ending ]; then
            press_move "$key" "$at_row" "$at_column" "$what"
            clock
            note "$keys keys and $changes level changes in $(((MS - started) / 1000)) s"
            return 0
        fi
        case ${BASH_REMATCH[8]} in
        step | "step, push")
            press_move "$key" "$at_row" "$at_column" "$what" "$row" "$column"
            ;;
        *"floor change"*)
            changes=$((changes + 1))
            press_move "$key" "$at_row" "$at_column" "$what"
            wait_dark "$what"
            settle_on_cell "$row" "$column" "$what"
            clock
            [ "$to" = "$floor" ] || note "floor $to reached after $keys keys, $(((MS - started) / 1000)) s"
            ;;
        *)
            press_move "$key" "$at_row" "$at_column" "$what"
            settle_on_cell "$row" "$column" "$what"
            ;;
        esac
        at_row=$row at_column=$column
    done 3< <(tail -n +2 "$1")
    fail "the trace has no key that reaches the ending"
}

case $1 in
climb-shipped)
    : "${VELMORA_LEVELS:?the level tool}"
    shipped_data
    "$VELMORA_LEVELS" solve data/levels --trace >"$E2E_DIR/trace.txt" ||
        fail "the level tool finds no way to the ending: $(tail -3 "$E2E_DIR/trace.txt")"
    start_pattern='^start: floor 1 row ([0-9]+) column ([0-9]+)$'
    [[ $(head -1 "$E2E_DIR/trace.txt") =~ $start_pattern ]] ||
        fail "the trace does not start on floor 1: $(head -1 "$E2E_DIR/trace.txt")"
    start_row=${BASH_REMATCH[1]} start_column=${BASH_REMATCH[2]}
    start_game
    wait_pixel 100 40 "$TITLE_RED"
    xdotool windowfocus "$GAME_WID"
    click_until 200 230 $((start_column * 40 + 1)) $((start_row * 40 + 1)) "$PLAYER"
    settle_on_cell "$start_row" "$start_column" "the start"
    play_trace "$E2E_DIR/trace.txt" "$start_row" "$start_column"
    # The ending runs its course and leaves the menu with the title of a
    # completed game, which responds again.
    wait_pixel 100 40 "$TITLE_YELLOW" 600
    wait_stable
    pointer_to 200 230
    wait_pixel 100 210 "$BUTTON_HOVER"
    close_expecting_success
    expect_file data/save/configuration.txt '0\n0\n1'
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
