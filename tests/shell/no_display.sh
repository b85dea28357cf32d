#!/bin/sh
# Starting the real game without any display: one line on standard error
# saying what is missing, exit status 1, no abort and no core file.
# Usage: no_display.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c unlimited 2>/dev/null # an abort would leave a core here where the system allows
fail() { echo "FAIL: $*"; exit 1; }

check() { # check LABEL EXPECTED-PROBLEM env-args...
    label=$1 problem=$2
    shift 2
    env -u WAYLAND_DISPLAY "$@" "$game" >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 1 ] || fail "$label: exit status $status, stderr: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$label: standard output: $(cat out.txt)"
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "$label: standard error is not one line: $(cat err.txt)"
    expected="velmora: cannot open a window: $problem (set DISPLAY to an X display)"
    [ "$(cat err.txt)" = "$expected" ] || fail "$label: standard error: $(cat err.txt)"
    ! ls core* >/dev/null 2>&1 || fail "$label: a core file was left"
    echo "ok: $label"
}

check "DISPLAY unset" "no display" -u DISPLAY
check "DISPLAY empty" "no display" DISPLAY=
check "DISPLAY names no server" 'cannot open display ":9999"' DISPLAY=:9999
