#!/usr/bin/env bash
# End-to-end: the game started as a fresh clone's player starts it, with
# scripts/run.sh. Its first start finds the shipped default volumes in place,
# and a settings file already there, of any kind, is never replaced. The
# clone is a scratch copy of run.sh with fixture data, the shipped defaults,
# the built game and a dependency and build step that do nothing.
set -eu
. "$(dirname "$0")/lib.sh"
: "${VELMORA_SOURCE:?the source folder}"
e2e_init "$1"

clone="$E2E_DIR/clone"
mkdir -p "$clone/scripts" "$clone/build"
cp "$VELMORA_SOURCE/scripts/run.sh" "$clone/scripts/run.sh"
for step in install-deps.sh build.sh; do
    printf '#!/bin/sh\nexit 0\n' >"$clone/scripts/$step"
    chmod +x "$clone/scripts/$step"
done
ln -s "$VELMORA_GAME" "$clone/build/velmora"
(cd "$clone" && make_fixture_data)
DEFAULTS="$VELMORA_SOURCE/data/default-settings.txt"
cp "$DEFAULTS" "$clone/data/"
settings="$clone/data/save/configuration.txt"
VELMORA_GAME="$clone/scripts/run.sh"

case $1 in
new-player)
    # The options page shows the knobs at the defaults, and closing writes
    # them back.
    start_game
    click_until 200 320 60 300 "$PANEL"
    wait_stable
    expect_volume_knobs "$(sed -n 1p "$DEFAULTS")" "$(sed -n 2p "$DEFAULTS")"
    close_expecting_success
    expect_file "$settings" "$(cat "$DEFAULTS")"
    ;;
kept-settings)
    # Without a display the game ends at once, before it reads or writes
    # the settings: what is left is what run.sh did.
    for kind in $KEPT_SETTINGS; do
        rm -rf "$clone/data/save" && mkdir "$clone/data/save"
        place_settings "$kind" "$settings"
        before=$(settings_state "$settings")
        status=0
        DISPLAY='' "$VELMORA_GAME" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
        grep -q 'cannot open a window' "$E2E_DIR/err" ||
            fail "$kind: status $status, messages: $(cat "$E2E_DIR/err")"
        expect_settings_kept "$kind" "$before" "$settings"
    done
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
