#!/usr/bin/env bash
# End-to-end checks of dist/Tessaro.exe under Wine on a virtual 1024 × 600 display: a first
# start in an empty program folder, its window and files, a second start that must leave one
# copy running, and a clean close.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT


program=$(mktemp -d)
cp "$TESSARO_DIST"/* "$program/"
shots=$TESSARO_BUILD/screenshots
mkdir -p "$shots"

wine "$program/Tessaro.exe" >/dev/null 2>&1 &
pid=$!
window=$(tessaro_wait_window Tessaro 60) || { echo "FAILED: no Tessaro window"; exit 1; }
sleep 1
geometry=$(xdotool getwindowgeometry "$window")
check "window at 0,0" grep -q "Position: 0,0" <<<"$geometry"
check "window 1024x599 (one row short of the screen)" grep -q "Geometry: 1024x599" <<<"$geometry"
check "Data folder made" test -d "$program/Data"
check "Data\\Folder.png written" test -s "$program/Data/Folder.png"
check "Data\\wallpaper_green.jpg written" test -s "$program/Data/wallpaper_green.jpg"
import -window root "$shots/e2e-first-start.png"
echo "screenshot: $shots/e2e-first-start.png"
# The wallpaper is painted, not a black or empty window.
centre=$(convert "$shots/e2e-first-start.png" -format '%[pixel:p{512,300}]' info:)
check "window painted (centre pixel $centre)" test "$centre" != "srgb(0,0,0)" -a "$centre" != "gray(0)"

# A second start hands over to the first and ends at once with exit code 0.
timeout 60 wine "$program/Tessaro.exe" second-start >/dev/null 2>&1
check "second start ends with exit code 0" test $? -eq 0
check "first copy still running" kill -0 "$pid"
check "one Tessaro window" test "$(xdotool search --onlyvisible --name '^Tessaro$' | wc -l)" -eq 1

touch "$program/WIFIMAN-LOG.txt"
check "closes on Alt+F4" tessaro_close_window "$window" "$pid"
check "wireless log removed at close" test ! -e "$program/WIFIMAN-LOG.txt"

rm -rf "$program"

# The launcher screen: a click on an icon starts its program; dragging reorders items.dat.
check "launcher screen (tests/e2e/screen.sh)" bash "$(dirname "$0")/screen.sh"
# The top panel: its size and colour written by its own clicks, the tab menu opened and closed.
check "top panel (tests/e2e/panel.sh)" bash "$(dirname "$0")/panel.sh"
# Unlucky program folders: a bad settings value, a catalogue far beyond the reader's limit.
check "unlucky program folders (tests/e2e/reliability.sh)" bash "$(dirname "$0")/reliability.sh"
[ "$failures" -eq 0 ]
