#!/usr/bin/env bash
# Installs what building and testing Pellix needs on Debian 12. Safe to run again: it asks apt
# only for what is missing. Needs root (or sudo).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    g++-mingw-w64-i686-posix binutils-mingw-w64-i686
    qt6-base-dev libgl-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    wine wine32 xvfb xauth xdotool
    python3 python3-pefile icoutils imagemagick bc time
    # The LZMA encoder and decoder of compressed installers are built from its source files.
    lzma-dev
    nsis clang libclang-rt-14-dev
    # The installer runtime: clang with lld, LLVM's archiver and its import library maker, on the
    # MinGW headers and libraries.
    lld llvm
    locales
    # Installing: the .deb (CPack computes its Depends with dpkg-shlibdeps) and what it plugs into.
    dpkg-dev desktop-file-utils shared-mime-info xdg-utils man-db groff-base bash-completion
    qt6-qpa-plugins
    # The authoring tool's languages: lupdate and lrelease with their CMake functions, and Qt's own
    # translations of its standard buttons and dialogs.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # The Windows programs: 64-bit MinGW, Debian's Qt host tools for the static Qt kit built from
    # the qt6-base source (tools/build-windows.sh), and 64-bit Wine to run them.
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools perl xz-utils wine64
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
    missing+=(wine32)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# The code page test runs an installer on a Russian system (Wine takes its ANSI code page from the
# locale).
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    echo "setup: making the ru_RU.UTF-8 locale"
    "${sudo_cmd[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
