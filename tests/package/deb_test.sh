#!/bin/sh
# The Debian package: built with CPack from the build tree, installed with apt-get, and used as an
# installed program is: pellixc --version, the example built with the installed pellixc (the same
# bytes as the build tree's), the desktop entry and MIME type registered, man pellixc, completion.
#   deb_test.sh BUILD_DIR SOURCE_DIR
# Installing needs root; elsewhere only the package itself is checked and the test is skipped.
set -eu
build=$1 src=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
installed_here=0
cleanup() {
    if [ "$installed_here" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 pellix >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
version=$("$build/cli/pellixc" --version | sed 's/^pellixc //')
arch=$(dpkg --print-architecture)
deb=$work/pellix_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

depends=$(dpkg-deb -f "$deb" Depends)
for want in 'libc6 (>=' 'libstdc++6 (>=' 'libqt6widgets6 (>=' qt6-qpa-plugins; do
    case $depends in *"$want"*) ;; *) fail "Depends lacks '$want': $depends" ;; esac
done
# Qt's own texts in the author's language.
case $(dpkg-deb -f "$deb" Recommends) in *qt6-translations-l10n*) ;; *) fail "Recommends lacks qt6-translations-l10n" ;; esac
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for f in usr/bin/pellix usr/bin/pellixc usr/share/applications/pellix.desktop \
    usr/share/mime/packages/pellix.xml usr/share/icons/hicolor/scalable/apps/pellix.svg \
    usr/share/man/man1/pellix.1 usr/share/man/man1/pellixc.1 \
    usr/share/bash-completion/completions/pellixc; do
    grep -qx "./$f" "$work/contents" || fail "the package lacks /$f"
done

if [ "$(id -u)" != 0 ]; then
    echo "not root: the package was checked but not installed"
    exit 77
fi
if dpkg-query -W -f '${Status}' pellix 2>/dev/null | grep -q "install ok installed"; then
    fail "a pellix package is already installed here; remove it first (apt-get purge pellix)"
fi
installed_here=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install failed"; }

[ "$(/usr/bin/pellixc --version)" = "pellixc $version" ] || fail "pellixc --version: $(/usr/bin/pellixc --version)"
[ "$(/usr/bin/pellix --version)" = "pellix $version" ] || fail "pellix --version: $(/usr/bin/pellix --version)"

python3 "$src/examples/make_example.py" "$work/project" /usr/bin/pellixc >/dev/null
/usr/bin/pellixc build "$work/project/sunshine.tbx" -o "$work/installed.exe" >/dev/null ||
    fail "the installed pellixc could not build the example"
"$build/cli/pellixc" build "$work/project/sunshine.tbx" -o "$work/tree.exe" >/dev/null
cmp "$work/installed.exe" "$work/tree.exe" || fail "the installed pellixc builds other bytes than the build tree's"

desktop-file-validate /usr/share/applications/pellix.desktop || fail "desktop-file-validate refuses the entry"
grep -qx '50:application/x-pellix-project:\*\.tbx' /usr/share/mime/globs2 ||
    fail "the MIME database does not map *.tbx to application/x-pellix-project"
default=$(xdg-mime query default application/x-pellix-project)
[ "$default" = pellix.desktop ] || fail "xdg-mime names '$default' for project files, not pellix.desktop"

# Containers often keep man pages out of dpkg installs; then read the package's own page.
page=$(man -w pellixc 2>/dev/null) || {
    dpkg-deb -x "$deb" "$work/root"
    page=$work/root/usr/share/man/man1/pellixc.1
}
MANPAGER=cat MANWIDTH=80 man -l "$page" 2>/dev/null | tr -s ' ' | grep -q 'pellixc - compile Vice City mod projects' ||
    fail "man pellixc does not show the page"
bash "$src/tests/package/completion_test.sh" /usr/share/bash-completion/completions/pellixc /usr/bin/pellixc ||
    fail "the installed bash completion"
echo "installed, used and removed $(basename "$deb")"
