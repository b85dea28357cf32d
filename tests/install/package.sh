#!/usr/bin/env bash
# The Debian package: built with cpack from the test's build, it holds exactly
# the installed files under /usr (the data without a save folder, the game out
# of the PATH, the commands, icons at every size), depends on the libraries
# the programs link, names its licences in a machine-readable copyright file
# and in the software-centre entry, names only the addresses a packager gave,
# and lintian finds no error in it.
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
    (cd "$VELMORA_SOURCE/data" && find levels textures fonts audio default-settings.txt -type f ! -name LICENSE.txt) |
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

# The addresses are the packager's (cache variables of the build): an unset
# home page is left out, not invented.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$VELMORA_BUILD/CMakeCache.txt"; }
homepage=$(cached VELMORA_HOMEPAGE)
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage '$(field Homepage)', expected '$homepage'"
[ "$(field Maintainer)" = "$(cached VELMORA_MAINTAINER)" ] || fail "maintainer '$(field Maintainer)'"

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

# The licences: one stanza of the machine-readable copyright file per
# licence and the files it covers, each with its whole text, and the same
# two in the software-centre entry.
/usr/bin/python3 - "$work/root/usr/share/doc/velmora/copyright" "$homepage" <<'EOF_PY' ||
import sys
from debian import copyright

with open(sys.argv[1], encoding="utf-8") as f:
    c = copyright.Copyright(f, strict=True)
expected = {("*",): ("Expat", "Permission is hereby granted", "DEALINGS IN THE\nSOFTWARE."),
            ("data/fonts/*",): ("OFL-1.1", "SIL OPEN FONT LICENSE Version 1.1",
                                "OTHER DEALINGS IN THE FONT SOFTWARE.")}
found = {}
for p in c.all_files_paragraphs():
    found[p.files] = (p.license.synopsis, p.license.text)
problems = []
if set(found) != set(expected):
    problems.append(f"files stanzas {sorted(found)}, expected {sorted(expected)}")
for files, (name, start, end) in expected.items():
    got_name, text = found.get(files, ("", ""))
    if got_name != name or not text.startswith(start) or not text.endswith(end):
        problems.append(f"{files}: licence {got_name!r}, text {text[:40]!r}...")
if (c.header.source or "") != sys.argv[2]:
    problems.append(f"Source {c.header.source!r}, expected {sys.argv[2]!r}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
EOF_PY
    fail "the copyright file is not as it should be (above)"
metainfo="$work/root/usr/share/metainfo/$VELMORA_APP_ID.metainfo.xml"
grep -qx '  <project_license>MIT AND OFL-1.1</project_license>' "$metainfo" ||
    fail "the software-centre entry does not name the licences"
grep -qx '  <metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
    fail "the software-centre entry's own licence is not CC0-1.0"
if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the home page is not named"
else
    ! grep -q '<url' "$metainfo" || fail "the software-centre entry names a home page nobody gave"
fi
[ -n "$(cached VELMORA_SCREENSHOTS)" ] || ! grep -q '<screenshot' "$metainfo" ||
    fail "the software-centre entry names screenshots nobody published"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors:
$(grep -v 'root privileges' "$work/lintian.log")"
grep -v 'root privileges' "$work/lintian.log" || true
echo "package: passed"
