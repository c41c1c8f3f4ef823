#!/usr/bin/env bash
# Builds the Windows programs: pellix.exe (the authoring tool) and pellixc.exe (the compiler),
# 64-bit, statically linked, and packs them as build-windows/pellix-VERSION-windows-x64.zip.
#
#   bash tools/build-windows.sh            kit (when missing), programs and zip
#   bash tools/build-windows.sh --kit-only the Qt kit alone
#
# Debian ships no Qt for MinGW, so the first run cross-builds a static Qt (Core, Gui, Widgets,
# Test and the Windows platform plugin) from Debian's own qt6-base source with Debian's Qt host
# tools of the same version. The kit lands in ~/.cache/pellix (PELLIX_CACHE_DIR overrides) and is
# reused as long as its version and recipe match. The installer runtime embedded in both programs
# is the one the native build made (build/), so Linux and Windows builds write the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${PELLIX_JOBS:-2}
kit_only=0
case "${1:-}" in
    --kit-only) kit_only=1 ;;
    "") ;;
    -h | --help)
        sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "build-windows: unknown option '$1' (try --help)" >&2
        exit 2
        ;;
esac

say() { echo "build-windows: $*" >&2; }
die() {
    say "$*"
    exit 1
}

host_qt=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools 2>/dev/null) ||
    die "qt6-base-dev-tools is not installed (run tools/setup.sh)"
qt_version=${host_qt%%+*} # 6.4.2+dfsg-10 -> 6.4.2
toolchain=$root/cmake/x86_64-w64-mingw32.cmake

# What the kit is made of. Changing any of it (or the toolchain file) makes a new kit.
qt_flags=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DFEATURE_static_runtime=ON
    # Debian's host tools: its CMake files live under the multiarch directory.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # The dfsg source lacks wintab.h.
    -DFEATURE_tabletevent=OFF
    # FEATURE_opengl=OFF leaves dynamic OpenGL on, which the Windows plugin cannot compile.
    -DINPUT_opengl=no
    # Bundled third-party code only: nothing of the host's may leak into a Windows library.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_textmarkdownreader=OFF
    -DFEATURE_system_libb2=OFF
    -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_libpng=qt -DINPUT_libjpeg=qt
    -DINPUT_pcre=qt -DINPUT_doubleconversion=qt -DINPUT_libmd4c=qt
    # What the forms and their tests do not use.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF -DFEATURE_vulkan=OFF
)
recipe=$({
    printf '%s\n' "qt $qt_version" "${qt_flags[@]}"
    cat "$toolchain"
} | sha256sum | cut -c1-16)

cache=${PELLIX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pellix}
kit=$cache/qt-$qt_version-x86_64-w64-mingw32-static
stamp=$kit/pellix-kit.stamp

# The deb-src entry for the host's Debian release, derived from the apt source it already uses.
debian_source_entry() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
        "Identifier: Packages" "Label: Debian" "Codename: $codename" "Component: main" | head -n 1
}

build_kit() {
    local work entry started
    started=$(date +%s)
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/kit-build.XXXXXX")
    # Removes the deb-src entry and the sources with everything else, also on failure.
    trap 'rm -rf "$work"' EXIT

    entry=$(debian_source_entry)
    [ -n "$entry" ] || die "no Debian apt source found to derive a deb-src entry from"
    say "fetching the qt6-base $host_qt source (deb-src ${entry%% *})"
    # A private source list and index: the machine's own apt configuration is never touched.
    mkdir -p "$work/apt/lists/partial"
    echo "deb-src $entry main" >"$work/apt/sources.list"
    local apt_opts=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list"
        -o "Dir::Etc::SourceParts=$work/apt/none" -o "Dir::State::Lists=$work/apt/lists"
        -o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" update >/dev/null
    (cd "$work" && apt-get "${apt_opts[@]}" source "qt6-base=$host_qt" >/dev/null)
    rm -rf "$work/apt"
    local src
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$src" ] || die "apt-get source left no qt6-base directory"

    # The kit keeps its own copy of the toolchain so that qt-cmake works from any checkout. Until
    # the stamp is written last, what lies in the kit's directory is not a kit.
    rm -rf "$kit"
    mkdir -p "$kit"
    cp "$toolchain" "$kit/x86_64-w64-mingw32.cmake"
    say "configuring Qt $qt_version for x86_64-w64-mingw32 (static)"
    nice -n 10 cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$kit/x86_64-w64-mingw32.cmake" -DCMAKE_INSTALL_PREFIX="$kit" \
        "${qt_flags[@]}" >"$work/configure.log" 2>&1 ||
        {
            tail -n 40 "$work/configure.log" >&2
            die "Qt configure failed"
        }
    say "building Qt with $jobs jobs (this takes a while)"
    nice -n 10 cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
        {
            tail -n 40 "$work/build.log" >&2
            die "Qt build failed"
        }
    cmake --install "$work/build" >/dev/null
    printf '%s\n' "$recipe" >"$stamp"
    rm -rf "$work"
    trap - EXIT
    say "kit ready in $kit ($(($(date +%s) - started)) s, $(du -sh "$kit" | cut -f1))"
}

kit_ready() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; }

mkdir -p "$cache"
# Two runs at once (a test and a manual build) share one kit build.
exec 9>"$cache/kit.lock"
flock 9
if kit_ready; then
    say "reusing the Qt kit in $kit"
else
    build_kit
fi
flock -u 9
[ "$kit_only" = 1 ] && exit 0

# The installer runtime embedded in both programs: the native build's, made first when missing.
native=$root/build
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake --preset default >/dev/null
fi
cmake --build "$native" --target pellix_runtime_build >/dev/null
runtime=$(sed -n 's/^PELLIX_RUNTIME_EXE:INTERNAL=//p' "$native/CMakeCache.txt")
[ -f "$runtime" ] || die "the native build made no installer runtime ($runtime)"

out=${PELLIX_WINDOWS_BUILD_DIR:-$root/build-windows}
say "building pellix.exe and pellixc.exe in $out"
# qt-cmake brings the kit's toolchain, which loads ours; plain CMAKE_PREFIX_PATH would not find
# the kit through the cross toolchain's find-root setting.
"$kit/bin/qt-cmake" -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$kit/x86_64-w64-mingw32.cmake" \
    -DCMAKE_EXE_LINKER_FLAGS="-static -s -Wl,--no-insert-timestamp" \
    -DPELLIX_RUNTIME_PREBUILT="$runtime" >"$out.configure.log" 2>&1 ||
    {
        tail -n 30 "$out.configure.log" >&2
        die "configuring the Windows build failed"
    }
rm -f "$out.configure.log"
nice -n 10 cmake --build "$out" -j "$jobs"

version=$(sed -n 's/^project(Pellix VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip=$out/pellix-$version-windows-x64.zip
# Fixed dates and order: the same programs give the same archive.
python3 - "$zip" "$version" "$out/authoring/forms/pellix.exe" "$out/cli/pellixc.exe" \
    "$root/packaging/windows-README.txt" <<'PY'
import sys, zipfile
target, version, *files = sys.argv[1:]
with zipfile.ZipFile(target + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
    for path in files:
        data = open(path, "rb").read()
        name = path.rsplit("/", 1)[-1]
        if name == "windows-README.txt":
            name, data = "README.txt", data.decode().replace("@VERSION@", version).replace("\n", "\r\n").encode()
        info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
        info.external_attr = 0o644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, data)
import os
os.replace(target + ".tmp", target)
PY
say "$(basename "$zip"): $(du -h "$zip" | cut -f1)"
