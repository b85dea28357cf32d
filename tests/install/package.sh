#!/usr/bin/env bash
# The Debian package: built with cpack from the test's build, it holds exactly
# the installed files under /usr (the data without a save folder, the game out
# of the PATH, the commands, icons at every size), depends on the libraries
# the programs link, and lintian finds no error in it.
set -eu
: "${VELMORA_BUILD:?the build folder}" "${VELMORA_SOURCE:?the source folder}"
: "${VELMORA_GAMESDIR:?where the commands go}" "${VELMORA_APP_ID:?the application id}"
: "${E2E_WORK:?a scratch folder}"

work="$E2E_WORK/package"
fail() {
    echo "FAIL [package]: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
(cd "$VELMORA_BUILD" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
debs=("$work"/velmora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one velmora_*.deb in $work"
deb=${debs[0]}
echo "built $deb"

# The files, without directories: the fixed ones, then the game's data.
games=usr/$VELMORA_GAMESDIR
{
    echo "$games/velmora"
    if [ -x "$VELMORA_BUILD/tools/levels/velmora-levels" ]; then
        echo "$games/velmora-levels"
        echo usr/share/man/man6/velmora-levels.6.gz
    fi
    echo usr/libexec/velmora/velmora
    echo "usr/share/applications/$VELMORA_APP_ID.desktop"
    echo "usr/share/metainfo/$VELMORA_APP_ID.metainfo.xml"
    for size in 16 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/$VELMORA_APP_ID.png"
    done
    echo usr/share/man/man6/velmora.6.gz
    for doc in README.md changelog.gz copyright font-licence.txt; do
        echo "usr/share/doc/velmora/$doc"
    done
    (cd "$VELMORA_SOURCE/data" && find levels textures fonts audio -type f ! -name LICENSE.txt) |
        sed 's|^|usr/share/velmora/|'
} | sort >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '/$' | sort >"$work/actual"
diff "$work/expected" "$work/actual" >"$work/contents.diff" ||
    fail "the package's files differ from the expected ones (< expected, > in the package):
$(cat "$work/contents.diff")"

# Modes: the commands and the game run, everything else is plain data.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sed 's| \./| |' >"$work/modes"
while read -r mode path; do
    case $path in
    "$games/velmora" | "$games/velmora-levels" | usr/libexec/velmora/velmora) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
    esac
    [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
done <"$work/modes"

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = velmora ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[[ "$(field Maintainer)" == *" <"*@*">" ]] || fail "maintainer '$(field Maintainer)'"
depends=$(field Depends)
packages=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for library in 'libsfml-graphics2\.[0-9]+' 'libsfml-window2\.[0-9]+' 'libsfml-audio2\.[0-9]+' \
    'libsfml-system2\.[0-9]+' 'libstdc\+\+6' 'libc6'; do
    echo "$packages" | grep -Eqx "$library" || fail "Depends lacks $library: $depends"
done

# Unpacked: the launcher knows where the package puts the game and its data,
# and each icon has its size.
dpkg-deb -x "$deb" "$work/root"
grep -qx "installed_data='/usr/share/velmora'" "$work/root/$games/velmora" ||
    fail "the launcher does not point at /usr/share/velmora"
grep -qx "game='/usr/libexec/velmora/velmora'" "$work/root/$games/velmora" ||
    fail "the launcher does not point at /usr/libexec/velmora/velmora"
for size in 16 32 48 64 128 256; do
    icon="$work/root/usr/share/icons/hicolor/${size}x$size/apps/$VELMORA_APP_ID.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "icon: $(file "$icon")"
done

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors:
$(grep -v 'root privileges' "$work/lintian.log")"
grep -v 'root privileges' "$work/lintian.log" || true
echo "package: passed"
