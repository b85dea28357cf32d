#!/usr/bin/env bash
# The scripts as a careless user starts them: through a link from another
# folder, with arguments in the wrong place, stopped by a signal; and the soak
# sessions' check of the settings file, which must fail on a bad file.
#   scripts_test.sh CASE    (links, fuzz-arguments, screenshots-bounded,
#                            screenshots-signal, soak-settings-check)
set -eu
repo=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL [scripts/$case]: $*" >&2; exit 1; }
case=$1

# A game that never opens a window, as a broken build or driver leaves it.
fake_game() {
    printf '#!/bin/sh\nexec sleep 600\n' >"$work/no-window"
    chmod +x "$work/no-window"
}

# Starts scripts/screenshots.sh on the fake game, on its own display, with
# its scratch folders under $work/tmp; sets $pid.
start_screenshots() {
    mkdir -p "$work/tmp" "$work/out"
    fake_game
    env -u DISPLAY TMPDIR="$work/tmp" SCREENSHOTS_GAME="$work/no-window" \
        SCREENSHOTS_OUT="$work/out" setsid sh "$repo/scripts/screenshots.sh" \
        >"$work/log" 2>&1 &
    pid=$!
}

# Nothing of the run may be left: no scratch folder, no Xvfb, no game.
expect_clean() {
    [ -z "$(ls -A "$work/tmp")" ] || fail "scratch left behind: $(ls -A "$work/tmp")"
    sleep 0.5
    # A process that has ended but is not reaped yet holds nothing.
    left=$(ps -o pid=,stat=,args= -s "$pid" 2>/dev/null | awk '$2 !~ /^Z/') || true
    [ -z "$left" ] || fail "processes left behind: $left"
}

case $case in
links)
    # Every script that finds the repository from its own path resolves links.
    for script in "$repo"/scripts/*.sh; do
        # shellcheck disable=SC2016 # the text $0 itself is searched for
        if grep -q '\$0' "$script" && ! grep -q 'readlink -f "\$0"' "$script"; then
            fail "$(basename "$script") finds the repository from an unresolved \$0"
        fi
    done
    # And one started through a link from elsewhere sees the repository: its
    # list of fuzz targets comes from the repository's corpus folders.
    mkdir -p "$work/bin"
    ln -s "$repo/scripts/fuzz.sh" "$work/bin/velmora-fuzz"
    status=0
    (cd "$work" && ./bin/velmora-fuzz 5 no-such-target) 2>"$work/err" || status=$?
    [ $status -eq 2 ] || fail "status $status through a link: $(cat "$work/err")"
    grep -q "targets: level music palette settings sprite" "$work/err" ||
        fail "the linked script did not find the repository: $(cat "$work/err")"
    ;;
fuzz-arguments)
    # A target where the seconds belong, or no seconds at all: a usage error
    # before anything is built, never a fuzzer without a time limit.
    for args in "settings" "0 level" "-5" "5 nosuch"; do
        status=0
        # shellcheck disable=SC2086
        timeout 20 sh "$repo/scripts/fuzz.sh" $args 2>"$work/err" >/dev/null || status=$?
        [ $status -eq 2 ] || fail "'fuzz.sh $args' gave status $status: $(cat "$work/err")"
        grep -q "usage: scripts/fuzz.sh \[SECONDS\]" "$work/err" || fail "no usage for '$args'"
    done
    ;;
screenshots-bounded)
    # With no window ever, the script gives up on its own, and cleans up.
    start_screenshots
    status=0
    timeout 90 tail --pid="$pid" -f /dev/null || fail "still waiting after 90 s: $(cat "$work/log")"
    wait "$pid" || status=$?
    [ $status -ne 0 ] || fail "reported success without a window"
    grep -q "no game window within" "$work/log" || fail "unclear failure: $(cat "$work/log")"
    expect_clean
    ;;
screenshots-signal)
    # Stopped while it waits for the window: scratch folder and Xvfb go too.
    start_screenshots
    for _ in $(seq 100); do
        [ -n "$(ls -A "$work/tmp")" ] && pgrep -s "$pid" -x Xvfb >/dev/null && break
        sleep 0.1
    done
    pgrep -s "$pid" -x Xvfb >/dev/null || fail "no Xvfb of its own started: $(cat "$work/log")"
    sleep 1
    kill -TERM "$pid"
    timeout 20 tail --pid="$pid" -f /dev/null || fail "did not stop on TERM"
    wait "$pid" || true
    expect_clean
    ;;
soak-settings-check)
    . "$repo/tests/soak/settings_check.sh"
    while IFS='|' read -r text expected; do
        printf '%b' "$text" >"$work/settings"
        status=0
        check_settings_file "$work/settings" >/dev/null || status=$?
        [ $status -eq "$expected" ] || fail "'$text' gave status $status, not $expected"
    done <<'CASES'
70\n40\n0|0
-5\n150\n1|0
70\n40\nabc|1
abc\n40\n0|1
70\n40|1
70\n40\n0\n|1
70\n40\n0\n5|1
|1
CASES
    check_settings_file "$work/none" >/dev/null && fail "a missing file passed"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "[scripts/$case] passed"
