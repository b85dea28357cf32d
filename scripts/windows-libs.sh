#!/bin/sh
# Builds the libraries the Windows game links, with MinGW-w64, from Debian's
# own source packages: SFML 2.5.1, FreeType, Ogg, Vorbis and FLAC from
# bookworm, OpenAL Soft from trixie's upstream tarball (bookworm's is no longer
# served). Every file is pinned by version and SHA-256 (the sums Debian's
# signed Sources indexes publish; apt checks them against the index too).
# Everything goes into a cache folder outside the repository; a second run
# finds the finished libraries there and only prints their folder.
# Usage: scripts/windows-libs.sh   (prints the folder holding include/, lib/, bin/)
# Environment: VELMORA_WINDOWS_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/velmora/windows-x64)
set -eu
repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
cache=${VELMORA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/windows-x64}
jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

# A change to this script or to the toolchain builds a fresh set.
key=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
prefix=$cache/libs-$key
if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    exit 0
fi

# name=version of each source package, and the SHA-256 of each file used.
BOOKWORM_SOURCES="libsfml=2.5.1+dfsg-2 freetype=2.12.1+dfsg-5+deb12u4 libogg=1.3.5-3 \
libvorbis=1.3.7-1 flac=1.4.2+ds-2"
OPENAL_SOURCE=openal-soft=1:1.24.2-1
OPENAL_TARBALL=openal-soft_1.24.2.orig.tar.gz
SHA256SUMS="\
1c257034ab392948e77ddaae31a8ac3ef8f3daf74605e68b7cfab2bb7131854c  libsfml_2.5.1+dfsg-2.dsc
3ee1b2f95bc218d4a7e5f46834d2d314b4c70cd6408ef5e9c5b66958055acc04  libsfml_2.5.1+dfsg.orig.tar.xz
dbb437e77da7b7ba5750612a0d3f33a1fe2542fc6cf127cce2ec91371bc49fc7  libsfml_2.5.1+dfsg-2.debian.tar.xz
eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389  freetype_2.12.1+dfsg-5+deb12u4.dsc
7dedb6b9adf331559daea614a83b8de42a753e685ec8e1c4bdb4529eb880b0d1  freetype_2.12.1+dfsg.orig.tar.xz
ce729d97f166a919a6a3037c949af01d5d6e1783614024d72683153f0bc5ef05  freetype_2.12.1+dfsg.orig-ft2demos.tar.xz
6664a32e4eedaa89f45422c1150e32da46fd301c972cbfd19d2dcc6dd96f07d1  freetype_2.12.1+dfsg.orig-ft2docs.tar.xz
c625a97a78e4c74acd32e5b63b3973c9ea8a5c3d7b7f8f7c02def4421589c61b  freetype_2.12.1+dfsg-5+deb12u4.debian.tar.xz
dd0bac7c6961f95290250f82940aba93582edc3924372afc8fd310af5db995a0  libogg_1.3.5-3.dsc
c4d91be36fc8e54deae7575241e03f4211eb102afb3fc0775fbbc1b740016705  libogg_1.3.5.orig.tar.xz
980cc7c95d72d2a9c56cf9d602b8296c6551528890f28fee6769b801ea0e54f3  libogg_1.3.5-3.debian.tar.xz
b25d27beb9162607c95cf58aa2b764d110bd1a1568d3926a96c523320b49171f  libvorbis_1.3.7-1.dsc
0e982409a9c3fc82ee06e08205b1355e5c6aa4c36bca58146ef399621b0ce5ab  libvorbis_1.3.7.orig.tar.gz
c5c40944a3fc1cdd1ce019ef21f580ce5ed3b9f30e0cba7b3d859e8d9fea631f  libvorbis_1.3.7-1.debian.tar.xz
2f855e77c68e3e9818b47553bb4f33918fb558fe9cf58b30a089a99f811d3beb  flac_1.4.2+ds-2.dsc
47274ac8fcb1f0e6caa91d29f943925d7a40c0a3f6357c3275773bdb1ee46638  flac_1.4.2+ds.orig.tar.xz
8e3132e8e4a6e459c5a360c8a7e85c2aa6e2a0612687ef124ff65bcae82e90d8  flac_1.4.2+ds-2.debian.tar.xz
7efd383d70508587fbc146e4c508771a2235a5fc8ae05bf6fe721c20a348bd7c  openal-soft_1.24.2.orig.tar.gz
"

# A scratch apt configuration of its own (source lists, indexes, cache): the
# machine's apt setup is read for nothing and changed in no way.
apt_scratch() {
    mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
    cat >"$cache/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian trixie main
EOF
    : >"$cache/apt/status"
    APT_OPTIONS="-o Dir::Etc::SourceList=$cache/apt/sources.list -o Dir::Etc::SourceParts=/dev/null \
-o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null \
-o Dir::State::Lists=$cache/apt/lists -o Dir::Cache=$cache/apt/cache \
-o Dir::State::status=$cache/apt/status -o Debug::NoLocking=1"
    [ "$(id -u)" -eq 0 ] && APT_OPTIONS="$APT_OPTIONS -o APT::Sandbox::User=root"
    # shellcheck disable=SC2086
    apt-get -q $APT_OPTIONS update >&2
}

# Fetches the pinned files not yet in the cache and checks every one.
fetch_sources() {
    mkdir -p "$cache/sources"
    cd "$cache/sources"
    if ! printf '%s' "$SHA256SUMS" | sha256sum --check --quiet >/dev/null 2>&1; then
        apt_scratch
        # shellcheck disable=SC2086
        apt-get -q $APT_OPTIONS --download-only source $BOOKWORM_SOURCES >&2
        # Only the upstream tarball of OpenAL Soft is used; the sum that the
        # signed trixie index gives for it must be the pinned one.
        # shellcheck disable=SC2086
        uri=$(apt-get -q $APT_OPTIONS --print-uris source "$OPENAL_SOURCE" | grep "'.*/$OPENAL_TARBALL'")
        url=$(echo "$uri" | cut -d"'" -f2)
        sum=$(echo "$uri" | awk '{print $4}')
        printf '%s' "$SHA256SUMS" | grep -q "${sum#SHA256:}  $OPENAL_TARBALL" || {
            echo "windows-libs: trixie's index gives $OPENAL_TARBALL another sum: $sum" >&2
            exit 1
        }
        /usr/lib/apt/apt-helper download-file "$url" "$OPENAL_TARBALL" "$sum" >&2
    fi
    printf '%s' "$SHA256SUMS" | sha256sum --check --quiet >&2
    cd - >/dev/null
}

# Unpacks a source package with Debian's patches applied.
unpack_dsc() {
    rm -rf "$work/$2"
    dpkg-source --no-check -x "$cache/sources/$1" "$work/$2" >&2
}

# cmake_build SOURCE_DIR [options...]: configure, build and install into the prefix.
cmake_build() {
    src=$1
    shift
    cmake -S "$src" -B "$src/build-windows" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" >&2
    cmake --build "$src/build-windows" -j "$jobs" >&2
    cmake --install "$src/build-windows" >&2
}

build_ogg() {
    unpack_dsc libogg_1.3.5-3.dsc ogg
    cmake_build "$work/ogg" -DINSTALL_DOCS=OFF
}

build_vorbis() {
    unpack_dsc libvorbis_1.3.7-1.dsc vorbis
    cmake_build "$work/vorbis"
}

build_flac() {
    unpack_dsc flac_1.4.2+ds-2.dsc flac
    cmake_build "$work/flac" -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF \
        -DBUILD_CXXLIBS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF
}

build_freetype() {
    unpack_dsc freetype_2.12.1+dfsg-5+deb12u4.dsc freetype
    cmake_build "$work/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# OpenAL Soft is LGPL: it stays a DLL beside the game (OpenAL32.dll), which a
# player may swap for another build, with its runtimes linked in.
build_openal() {
    rm -rf "$work/openal"
    mkdir -p "$work/openal"
    tar -xzf "$cache/sources/$OPENAL_TARBALL" -C "$work/openal" --strip-components=1
    cmake_build "$work/openal" -DLIBTYPE=SHARED -DBUILD_SHARED_LIBS=ON \
        -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF \
        -DALSOFT_INSTALL_CONFIG=OFF -DALSOFT_INSTALL_HRTF_DATA=OFF \
        -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF -DALSOFT_INSTALL_EXAMPLES=OFF \
        -DALSOFT_INSTALL_UTILS=OFF -DALSOFT_NO_CONFIG_UTIL=ON -DALSOFT_EAX=OFF \
        -DALSOFT_UPDATE_BUILD_VERSION=OFF
    cp "$work/openal/COPYING" "$prefix/licenses/openal-soft.txt"
}

build_sfml() {
    unpack_dsc libsfml_2.5.1+dfsg-2.dsc sfml
    cmake_build "$work/sfml" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_USE_STATIC_STD_LIBS=ON \
        -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF -DSFML_BUILD_NETWORK=OFF
    cp "$work/sfml/license.md" "$prefix/licenses/sfml.txt"
}

# File names on Windows ignore case; a cross build's do not. SFML's package
# file links Windows' OpenGL as "OpenGL32" (MinGW has libopengl32.a) and looks
# for OpenAL as "openal32" (OpenAL Soft installs libOpenAL32.dll.a).
match_name_case() {
    sed -i 's/"OpenGL32"/"opengl32"/' "$prefix/lib/cmake/SFML/SFMLConfigDependencies.cmake"
    ln -sf libOpenAL32.dll.a "$prefix/lib/libopenal32.dll.a"
}

# The licences of what the game links, for the release to carry.
copy_licences() {
    cp "$work/freetype/docs/FTL.TXT" "$prefix/licenses/freetype.txt"
    cp "$work/ogg/COPYING" "$prefix/licenses/ogg.txt"
    cp "$work/vorbis/COPYING" "$prefix/licenses/vorbis.txt"
    cp "$work/flac/COPYING.Xiph" "$prefix/licenses/flac.txt"
}

fetch_sources
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/licenses"
build_ogg
build_vorbis
build_flac
build_freetype
build_openal
build_sfml
match_name_case
copy_licences
rm -rf "$work"
touch "$prefix/complete"
echo "$prefix"
