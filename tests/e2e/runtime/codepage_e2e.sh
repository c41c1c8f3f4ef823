#!/bin/sh
# A Cyrillic (Windows-1251) project built by pellixc and shown by its installer under Wine on a
# Russian system: the name, author and description reach the window as the author wrote them.
#   codepage_e2e.sh PELLIXC probe.exe WORKDIR [SCREENSHOT.png]
# WINEPREFIX and DISPLAY come from the caller.
set -eu
pellixc=$1 probe=$2 work=$3 shot=${4:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

locale -a | grep -qix 'ru_RU.utf8' || fail "the ru_RU.UTF-8 locale is missing (tools/setup.sh makes it)"
rm -rf "$work"
mkdir -p "$work/payload"
cd "$work"
printf 'readme\r\n' > payload/readme.txt
# The texts as the author typed them, in UTF-8 here; the project file holds them in Windows-1251.
name='Грузовик Саншайн'
author='Иван Петров'
info1='Новый грузовик для салона Sunshine Autos.'
info2='Заменяет Stinger.'
convert -size 314x71 xc:'#1c4e8c' -fill white -font DejaVu-Sans-Bold -pointsize 26 -gravity center \
    -annotate +0+0 "$name" BMP3:title.bmp
{
    printf '# Pellix Project File\r\n# Saved 13.12.2026, 12:00:00\r\n# Code page: Windows-1251\r\n# test\r\n'
    printf '%s\r\n%s\r\n%s\r\n.files\r\n%s\r\n' "$name" "$author" "$work/title.bmp" "$work/payload/readme.txt"
    printf '.code\r\ncreateDir "mods\\\\sunshine"\r\naddFile dir rep "mods\\\\sunshine", 0\r\n'
    printf '.modinfo\r\n%s\r\n%s\r\ntamborix01\r\n' "$info1" "$info2"
} | iconv -f UTF-8 -t CP1251 > project.txt
"$pellixc" project pack project.txt -o russian.tbx
"$pellixc" build russian.tbx -o setup.exe >/dev/null

export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
wine setup.exe >/dev/null 2>&1 &
pid=$!
wine "$probe" wait 60 || fail "the installer window did not appear"
win=$(xdotool search --sync --limit 1 --name '^Pellix Installer$')
sleep 1
[ -n "$shot" ] && import -window "$win" "$shot"
# The window's texts as it shows them: the package's Windows-1251 bytes read in the system's
# code page.
state=$(wine "$probe" shown | tr -d '\r')
printf '%s\n' "$state"
for want in "Static|$name|1" "Static|By $author|1" "Edit|$info1~~$info2~~|1"; do
    printf '%s\n' "$state" | grep -qxF "$want" || fail "the window does not show '$want'"
done
xdotool mousemove --window "$win" 284 381 click 1
wine "$probe" gone 20 || fail "Quit did not end the installer"
wait "$pid" || true
