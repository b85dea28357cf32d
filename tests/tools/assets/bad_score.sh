#!/bin/sh
# The asset tool on scores it must refuse: it names the line at fault and
# fails with status 1, instead of dividing by zero on an empty track.
# Usage: bad_score.sh TOOL SOURCES-DIR
set -u
tool=$1
sources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

tempo_line=$(grep -n '^tempo ' "$sources/music.txt" | cut -d: -f1)
[ -n "$tempo_line" ] || fail "music.txt has no tempo line"

# tempo, the message expected on standard error
while IFS='|' read -r tempo expected; do
    rm -rf "$work/sources" "$work/data"
    cp -r "$sources" "$work/sources"
    sed -i "s/^tempo .*/tempo $tempo/" "$work/sources/music.txt"
    "$tool" "$work/sources" "$work/data" >"$work/out.txt" 2>"$work/err.txt"
    status=$?
    [ "$status" -eq 1 ] || fail "tempo $tempo: exit status $status: $(cat "$work/err.txt")"
    want="velmora-assets: $work/sources/music.txt:$tempo_line: $expected"
    [ "$(cat "$work/err.txt")" = "$want" ] ||
        fail "tempo $tempo: standard error: $(cat "$work/err.txt") (expected: $want)"
    echo "ok: tempo $tempo"
done <<'CASES'
2000000000|tempo 2000000000 leaves a track of no samples
0|a tempo is a number of beats per minute above 0: 0
-5|a tempo is a number of beats per minute above 0: -5
CASES
