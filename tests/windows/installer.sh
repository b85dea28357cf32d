#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the release folder
# in the player's programs folder with a Start-menu entry; the uninstaller
# removes all of it but the player's settings.
# Usage: installer.sh SETUP_EXE RELEASE_FOLDER   (WINEPREFIX and VELMORA_WINE set)
set -eu
setup=$1
release=$2

fail() {
    echo "FAIL [installer]: $*" >&2
    exit 1
}

# The folders Wine maps for the user who runs it.
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_dir/AppData/Local/Programs/Velmora
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
rm -rf "$installed" "$shortcut"

"$VELMORA_WINE" "$setup" /S || fail "the installer failed (status $?)"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
diff -r "$release" "$installed" -x uninstall.exe >/dev/null ||
    fail "the installed folder differs from the release: $(diff -rq "$release" "$installed" -x uninstall.exe | head -5)"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"

# A new player finds the shipped volumes; a player who has played and
# installs again keeps their own.
[ "$(cat "$installed/data/save/configuration.txt")" = "$(printf '30\n60\n0')" ] ||
    fail "a new install has no default settings"
printf '35\n65\n1' >"$installed/data/save/configuration.txt"
"$VELMORA_WINE" "$setup" /S || fail "the second install failed (status $?)"
[ "$(cat "$installed/data/save/configuration.txt")" = "$(printf '35\n65\n1')" ] ||
    fail "installing again replaced the player's settings"
"$VELMORA_WINE" "$installed/uninstall.exe" /S || fail "the uninstaller failed (status $?)"
# The uninstaller runs from a copy of itself in the background: wait for it.
tries=0
while [ -e "$installed/uninstall.exe" ]; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "the uninstaller did not finish within 60 s"
    sleep 0.1
done
left=$(cd "$installed" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "./data ./data/save ./data/save/configuration.txt " ] ||
    fail "after uninstalling, the folder holds: $left"
[ "$(cat "$installed/data/save/configuration.txt")" = "$(printf '35\n65\n1')" ] ||
    fail "the settings were changed by the uninstaller"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
echo "[installer] passed"
