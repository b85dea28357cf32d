# Shared helpers of the end-to-end tests: scratch data trees, starting the real
# game under X, driving it with xdotool, reading its pixels, closing it.
# Sourced by the test scripts; expects VELMORA_GAME, E2E_XWIN and E2E_WORK.
set -eu

# Colours of the fixture pictures, "r,g,b". Every picture gets its own colour
# so a pixel on screen says exactly which picture is drawn there.
FLOOR=48,80,160
LADDER=160,96,48
WALL=96,96,96
HOLE=64,32,0
SPIKE_DOWN=128,192,128
SPIKE_UP=255,128,0
TELEPORT=0,192,192
BLOCK=192,160,0
BACKGROUND=0,128,0
BACK_ARROW=128,0,128
PLAYER=255,0,255
PLAYER_FALL=224,224,224
TELEPORT_ANIM=0,64,64
BLOCK_FALL=96,80,0
# The title picture is white, so the screen shows the tint itself.
TITLE_RED=255,0,0
TITLE_YELLOW=255,255,0
# Menu shapes without a picture.
BUTTON=195,195,195
BUTTON_HOVER=155,155,155
PANEL=195,195,195
WHITE=255,255,255
BLACK=0,0,0

E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}
GAME_PID=
HOLD_PID=
GAME_WID=
GAME_STATUS=
SHOT=
SHOT_WIDTH=0
SHOT_HEIGHT=0

fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    if [ -n "$SHOT" ] && [ -s "$SHOT" ]; then
        # Keep the last picture for whoever reads the failure.
        convert -size "${SHOT_WIDTH}x${SHOT_HEIGHT}" -depth 8 "rgb:$SHOT" "$E2E_DIR/failure.png" \
            2>/dev/null && echo "  last capture: $E2E_DIR/failure.png" >&2
    fi
    if [ -n "${E2E_DIR:-}" ] && [ -s "$E2E_DIR/game.err" ]; then
        echo "  game's error output (last lines):" >&2
        tail -n 15 "$E2E_DIR/game.err" | sed 's/^/    /' >&2
    fi
    exit 1
}

note() { echo "[$E2E_NAME] $*"; }

e2e_cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    if [ -n "$HOLD_PID" ]; then
        kill "$HOLD_PID" 2>/dev/null || true
        wait "$HOLD_PID" 2>/dev/null || true
    fi
}

# Waits until the display answers, then keeps one connection open for the
# whole test: an X server started without -noreset (as xvfb-run starts it)
# resets whenever its last client leaves and refuses the next connection for
# a moment, which would make a game started just then fail to open its window.
hold_display() {
    tries=0
    until xwininfo -root >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "cannot reach the display $DISPLAY"
        sleep 0.1
    done
    "$E2E_XWIN" hold &
    HOLD_PID=$!
    tries=0
    until xwininfo -root >/dev/null 2>&1 && kill -0 "$HOLD_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "cannot hold a connection to the display $DISPLAY"
        if ! kill -0 "$HOLD_PID" 2>/dev/null; then
            "$E2E_XWIN" hold &
            HOLD_PID=$!
        fi
        sleep 0.1
    done
}

# Checks the tools and the display, then makes a fresh, empty scratch
# directory named after the scenario and enters it: the game's working dir.
e2e_init() {
    scenario=$1
    E2E_NAME="$E2E_NAME/$scenario"
    : "${VELMORA_GAME:?the game executable}" "${E2E_XWIN:?the X helper}"
    : "${E2E_WORK:?a directory for scratch trees}"
    [ -x "$VELMORA_GAME" ] || fail "no game executable at $VELMORA_GAME"
    for tool in xdotool convert xwininfo xprop od cmp; do
        command -v "$tool" >/dev/null 2>&1 || fail "missing tool: $tool"
    done
    [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under Xvfb (scripts/test.sh does)"
    E2E_DIR="$E2E_WORK/$(echo "$E2E_NAME" | tr '/' '_')"
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR/run"
    cd "$E2E_DIR/run"
    SHOT="$E2E_DIR/shot.rgb"
    trap e2e_cleanup EXIT
    trap 'e2e_cleanup; exit 1' INT TERM
    hold_display
}

# make_png PATH R,G,B: a 16x16 picture of one colour.
make_png() {
    mkdir -p "$(dirname "$1")"
    convert -size 16x16 "xc:rgb($2)" "PNG24:$1" || fail "cannot make $1"
}

# Every picture of the game as a solid fixture, the icon included, plus the
# level and save directories (no level files: each floor is the default one).
make_fixture_data() {
    local path colour dir step
    while read -r path colour; do
        make_png "data/textures/$path.png" "$colour"
    done <<EOF_PICTURES
menu/gameIcon 10,20,30
tiles/floor $FLOOR
tiles/ladder $LADDER
tiles/wall $WALL
tiles/hole $HOLE
tiles/spikeDown $SPIKE_DOWN
tiles/spikeUp $SPIKE_UP
tiles/teleport $TELEPORT
tiles/pushable $BLOCK
menu/menuTitle $WHITE
menu/menuBackground $BACKGROUND
menu/backArrow $BACK_ARROW
player/playerFall0 $PLAYER_FALL
player/playerFall1 $PLAYER_FALL
animation/teleport0 $TELEPORT_ANIM
animation/teleport1 $TELEPORT_ANIM
animation/pushableFall0 $BLOCK_FALL
animation/pushableFall1 $BLOCK_FALL
EOF_PICTURES
    for dir in Up Left Down Right; do
        for step in 0 1 2; do
            make_png "data/textures/player/player$dir$step.png" $PLAYER
        done
    done
    mkdir -p data/levels data/save
}

# write_level NUMBER ROW... [-- BLOCK...]: data/levels/level_NUMBER.csv with
# ten rows of ten comma-separated codes and "column,row" block lines, in the
# game's format (no line end after the last line).
write_level() {
    number=$1
    shift
    mkdir -p data/levels
    {
        printf '10'
        while [ $# -gt 0 ]; do
            printf '\n%s' "$1"
            shift
        done
    } >"data/levels/level_$number.csv" || fail "cannot write level $number"
}

velmora_windows() {
    xdotool search --onlyvisible --name '^Velmora' 2>/dev/null | sort || true
}

# Starts the game in the current directory and waits for its window.
start_game() {
    before=$(velmora_windows)
    : >"$E2E_DIR/game.err"
    "$VELMORA_GAME" >"$E2E_DIR/game.out" 2>>"$E2E_DIR/game.err" &
    GAME_PID=$!
    GAME_WID=
    tries=0
    while [ -z "$GAME_WID" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || {
            wait "$GAME_PID" && status=0 || status=$?
            GAME_PID=
            fail "the game ended (status $status) before its window appeared"
        }
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "no window appeared within 30 s"
        for wid in $(velmora_windows); do
            case " $(echo $before) " in
            *" $wid "*) ;;
            *) GAME_WID=$wid ;;
            esac
        done
        [ -n "$GAME_WID" ] || sleep 0.1
    done
    SHOT_WIDTH=$(window_width)
    SHOT_HEIGHT=$(window_height)
    note "game $GAME_PID has window $GAME_WID"
}

window_width() {
    xwininfo -id "$GAME_WID" | sed -n 's/^ *Width: *//p'
}

window_height() {
    xwininfo -id "$GAME_WID" | sed -n 's/^ *Height: *//p'
}

game_alive() {
    kill -0 "$GAME_PID" 2>/dev/null || {
        wait "$GAME_PID" && status=0 || status=$?
        GAME_PID=
        fail "the game ended unexpectedly with status $status"
    }
}

# Captures the window's pixels as raw RGB into $SHOT.
capture() {
    game_alive
    "$E2E_XWIN" capture "$GAME_WID" "$SHOT" || fail "cannot capture window $GAME_WID"
}

# pixel X Y: "r,g,b" of the last capture.
pixel() {
    local r g b
    read -r r g b < <(od -An -tu1 -j $((($2 * SHOT_WIDTH + $1) * 3)) -N3 "$SHOT")
    echo "$r,$g,$b"
}

# cell_x COLUMN / cell_y ROW: the centre of a board cell at 40 pixels a cell.
cell_x() { echo $(($1 * 40 + 20)); }
cell_y() { echo $(($1 * 40 + 20)); }

# expect_pixels "X Y COLOUR what" ...: every listed pixel of the last capture
# has its colour; reports all mismatches at once.
expect_pixels() {
    bad=
    for probe in "$@"; do
        set -- $probe
        got=$(pixel "$1" "$2")
        what=${4:-pixel}
        [ "$got" = "$3" ] || bad="$bad
  ($1,$2) $what: expected $3, got $got"
    done
    [ -z "$bad" ] || fail "wrong pixels:$bad"
}

# expect_cells "ROW COLUMN COLOUR what" ...: the same for board cell centres.
expect_cells() {
    local probes=() probe
    for probe in "$@"; do
        set -- $probe
        probes+=("$(cell_x "$2") $(cell_y "$1") $3 cell($1,$2):${4:-}")
    done
    expect_pixels "${probes[@]}"
}

# wait_pixel X Y COLOUR [SECONDS]: captures until the pixel has the colour.
wait_pixel() {
    limit=${4:-30}
    start=$(date +%s)
    while :; do
        capture
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        elapsed=$(($(date +%s) - start))
        [ $elapsed -lt "$limit" ] ||
            fail "($1,$2) did not become $3 within $limit s (it is $(pixel "$1" "$2"))"
        # Long waits poll more slowly, to leave the machine to the game.
        if [ $elapsed -lt 3 ]; then sleep 0.05; else sleep 0.25; fi
    done
}

# enter_board ROW COLUMN COLOUR [SECONDS]: START from the menu once its title
# is drawn (within SECONDS), then wait until the first floor shows the given
# cell in the given colour.
enter_board() {
    wait_pixel 100 40 "$TITLE_RED" "${4:-}"
    xdotool windowfocus "$GAME_WID"
    click_until 200 230 "$(cell_x "$2")" "$(cell_y "$1")" "$3"
    wait_stable
}

# move KEY ROW COLUMN: one press, after which the player stands on the cell.
move() {
    press "$1"
    wait_cell "$2" "$3" "$PLAYER"
    wait_stable
}

wait_cell() {
    wait_pixel "$(cell_x "$2")" "$(cell_y "$1")" "$3" "${4:-30}"
}

# wait_stable [SECONDS]: captures until the picture has stayed the same for
# half a second: the running animation has ended. (While an animation runs,
# the picture changes at least every few frames.)
wait_stable() {
    limit=${1:-60}
    start=$(date +%s)
    capture
    cp "$SHOT" "$SHOT.prev"
    since=$(date +%s%N)
    while [ $(($(date +%s%N) - since)) -lt 500000000 ]; do
        sleep 0.05
        capture
        if ! cmp -s "$SHOT" "$SHOT.prev"; then
            cp "$SHOT" "$SHOT.prev"
            since=$(date +%s%N)
        fi
        [ $(($(date +%s) - start)) -lt "$limit" ] ||
            fail "the picture kept changing for $limit s"
    done
}

# press KEY: one press of a movement key that makes exactly one move. The
# game takes a move when it finds the key held in a frame, and another one if
# the key is still held when the move is over, ten frames later. So the key
# is held for 50 ms within one xdotool (no process start between down and
# up): longer than a frame or two, far shorter than ten. Holding it until the
# picture changed, as before, let a loaded machine keep it down past ten
# frames and make two moves. A game stalled for the whole hold misses the
# press (down and up arrive in one frame): when the picture has not changed
# after 2 s the key is pressed once more, which a refused move (a wall) also
# gets, harmlessly. Call it while the picture is still (after wait_stable).
press() {
    capture
    cp "$SHOT" "$SHOT.before"
    for _ in 1 2; do
        xdotool keydown "$1" sleep 0.05 keyup "$1"
        start=$(date +%s%N)
        while [ $((($(date +%s%N) - start) / 1000000)) -lt 2000 ]; do
            capture
            cmp -s "$SHOT" "$SHOT.before" || return 0
        done
    done
}

# click_until X Y PX PY COLOUR [SECONDS]: left-clicks at (X,Y) until pixel
# (PX,PY) shows COLOUR. The menu acts on a release seen in a later frame than
# the press; on a loaded machine a frame can outlast a short hold, so a click
# that had no effect is tried again with a longer hold. Only for clicks whose
# repetition is harmless once they have worked.
click_until() {
    limit=${6:-60}
    start=$(date +%s)
    hold=0.15
    for attempt in 1 2 3 4; do
        game_alive
        xdotool mousemove --window "$GAME_WID" "$1" "$2"
        sleep 0.1
        xdotool mousedown 1
        sleep $hold
        xdotool mouseup 1
        hold=$(awk "BEGIN { print $hold * 3 }")
        waited=0
        while [ $waited -lt 50 ]; do
            capture
            [ "$(pixel "$3" "$4")" = "$5" ] && return 0
            sleep 0.1
            waited=$((waited + 1))
        done
        note "click at ($1,$2) had no effect yet (attempt $attempt)"
    done
    wait_pixel "$3" "$4" "$5" $((limit - ($(date +%s) - start)))
}

# pointer_to X Y: moves the pointer, relative to the window (X may lie
# outside it, also to the left).
pointer_to() {
    xdotool mousemove --window "$GAME_WID" -- "$1" "$2"
}

# close_game: asks the window to close as a window manager does, waits for
# the process and leaves its exit status in GAME_STATUS.
close_game() {
    game_alive
    "$E2E_XWIN" close "$GAME_WID" || fail "could not send WM_DELETE_WINDOW to $GAME_WID"
    tries=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 200 ] || fail "the game did not end within 20 s of the close request"
        sleep 0.1
    done
    wait "$GAME_PID" && GAME_STATUS=0 || GAME_STATUS=$?
    GAME_PID=
}

# close_expecting_success: close_game, and the exit status must be 0.
close_expecting_success() {
    close_game
    [ "$GAME_STATUS" -eq 0 ] && return 0
    if grep -q 'LeakSanitizer' "$E2E_DIR/game.err"; then
        fail "the game exited with status $GAME_STATUS after a close request: LeakSanitizer" \
            "reported leaks at exit (an '<unknown module>' frame is a library unloaded" \
            "before the report, such as Mesa's swrast_dri.so)"
    fi
    fail "the game exited with status $GAME_STATUS after a close request"
}

# expect_file PATH CONTENT: the file holds exactly CONTENT (printf form).
expect_file() {
    [ -f "$1" ] || fail "$1 was not written"
    printf "$2" >"$E2E_DIR/expected"
    cmp -s "$1" "$E2E_DIR/expected" ||
        fail "$1 holds $(od -c "$1" | head -3), expected $(od -c "$E2E_DIR/expected" | head -3)"
}

# expect_volume_knobs MUSIC SOUND: on the options page of a 400x400 window the
# knobs stand at those volumes (each track runs from x 100 at 0 to 300 at
# 100; a knob shows white 15 pixels above its track, where the track is not).
expect_volume_knobs() {
    expect_pixels "$((100 + 2 * $1)) 85 $WHITE music-knob-at-$1" \
        "$((100 + 2 * $2)) 165 $WHITE sound-knob-at-$2"
}

# Settings files a player may already have, which a first start must leave
# exactly as they are: KEPT_SETTINGS names them, place_settings CASE PATH
# puts one at PATH, and settings_state PATH describes what is there (type,
# mode, link target, contents, and the names beside it) for a before-and-after
# comparison.
KEPT_SETTINGS="zeros unreadable link broken-link folder"
place_settings() {
    case $1 in
    zeros) printf '0\n0\n0' >"$2" ;;
    unreadable) printf '5\n5\n1' >"$2" && chmod 000 "$2" ;;
    link) printf '7\n7\n0' >"$2.mine" && ln -s "$2.mine" "$2" ;;
    broken-link) ln -s "$2.elsewhere" "$2" ;;
    folder) mkdir "$2" ;;
    *) fail "unknown settings case $1" ;;
    esac
}
settings_state() {
    {
        stat -c '%F %a' -- "$1"
        readlink -- "$1"
        cat -- "$1"
        ls -A -- "$(dirname "$1")"
    } 2>&1
}

# expect_settings_kept KIND BEFORE PATH: the settings at PATH are still as
# settings_state saw them (BEFORE) before the game or launcher ran.
expect_settings_kept() {
    local after
    after=$(settings_state "$3")
    [ "$2" = "$after" ] || fail "$1 settings were changed:
$2
---
$after"
}
