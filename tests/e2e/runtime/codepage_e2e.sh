#!/bin/sh
# A project's texts shown by its installer under Wine on a system of another code page: the
# name, author and description reach the window, read back in UTF-16, as the author wrote them.
#   codepage_e2e.sh PELLIXC probe.exe WORKDIR PAGE LOCALE FORM [SCREENSHOT.png]
# PAGE: the project's code page (1251: a Cyrillic mod; 1252: a Western one). LOCALE: the
# system's. FORM: --compress or --no-compress, the installer's package. WINEPREFIX and DISPLAY come from the caller.
set -eu
pellixc=$1 probe=$2 work=$3 page=$4 locale=$5 form=$6 shot=${7:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../wine.sh"

case $locale in C.UTF-8) ;; *)
    locale -a | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/')" ||
        fail "the $locale locale is missing (tools/setup.sh makes it)" ;;
esac
rm -rf "$work"
mkdir -p "$work/payload"
cd "$work"
printf 'readme\r\n' > payload/readme.txt
# The texts as the author typed them, in UTF-8 here; the project file holds them in its code page.
if [ "$page" = 1251 ]; then
    name='Грузовик Саншайн' author='Иван Петров'
    info1='Новый грузовик для салона Sunshine Autos.' info2='Заменяет Stinger.'
    header='# Code page: Windows-1251\r\n'
else
    name='Café Racer' author='José Müller'
    info1='Un café crème à Vice City — naïve.' info2='Ersetzt den Stinger: größer, schöner.'
    header='# Code page: Windows-1252\r\n'
fi
convert -size 314x71 xc:'#1c4e8c' -fill white -font DejaVu-Sans-Bold -pointsize 26 -gravity center \
    -annotate +0+0 "$name" BMP3:title.bmp
{
    printf "# Pellix Project File\r\n# Saved 13.12.2026, 12:00:00\r\n$header# test\r\n"
    printf '%s\r\n%s\r\n%s\r\n.files\r\n%s\r\n' "$name" "$author" "$work/title.bmp" "$work/payload/readme.txt"
    printf '.code\r\ncreateDir "mods\\\\sunshine"\r\naddFile dir rep "mods\\\\sunshine", 0\r\n'
    printf '.modinfo\r\n%s\r\n%s\r\ntamborix01\r\n' "$info1" "$info2"
} | iconv -f UTF-8 -t "CP$page" > project.txt
"$pellixc" project pack project.txt -o mod.tbx
"$pellixc" build mod.tbx -o setup.exe "$form" >/dev/null

export LANG=$locale LC_ALL=$locale
wine setup.exe >/dev/null 2>&1 &
pid=$!
wine "$probe" wait 60 || fail "the installer window did not appear"
# On a Russian system the installer speaks Russian; the mod's texts stay as the author wrote them.
case $locale in
ru*) title='Установщик Pellix' by="Автор: $author" ;;
*) title='Pellix Installer' by="By $author" ;;
esac
win=$(find_window "^$title\$") || fail "no window is named '$title'"
sleep 1
[ -n "$shot" ] && import -window "$win" "$shot"
state=$(wine "$probe" shown | tr -d '\r')
printf '%s\n' "$state"
for want in "Static|$name|1" "Static|$by|1" "Edit|$info1~~$info2~~|1"; do
    printf '%s\n' "$state" | grep -qxF "$want" || fail "the window does not show '$want'"
done
xdotool mousemove --window "$win" 284 381 click 1
wine "$probe" gone 20 || fail "Quit did not end the installer"
wait "$pid" || true
