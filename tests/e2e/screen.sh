#!/usr/bin/env bash
# End-to-end checks of the launcher screen under Wine on a virtual 1024 × 600 display, with the
# sample catalogue and the narrow sidebar (so the icons' places do not depend on font metrics):
# a click on an icon really starts its program in the program's own folder, and dragging an
# icon and a tab reorders items.dat.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"

listing() { "$E2E_SAMPLE" list "$program/items.dat"; }
tabs() { listing | grep -v '^ '; }
first_tab_items() { listing | awk 'NR > 1 && /^[^ ]/ { exit } NR > 1 { sub(/^ +/, ""); print }'; }
# Read afresh at every try of wait_for.
first_tabs_are() { test "$(tabs | head -n 3)" = "$1"; }
first_items_are() { test "$(first_tab_items | head -n 3)" = "$1"; }

tessaro_install_packages
e2e_build
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT

program=$(mktemp -d)
e2e_program_folder "$program" '[Album View]\r\nWidth=Narrow\r\n'
e2e_start "$program" || exit 1

# Narrow sidebar: the view starts at 4 + 6 + 42 + 8 + 70 = 130; 64-pixel icons 140 apart from
# there, 50 pixels below the frame's top at 40.
icon_x() { echo $((130 + 140 * $1 + 32)); }
icon_y=122

e2e_drag "$(icon_x 1)" "$icon_y" "$(icon_x 2)" "$icon_y"
expected=$'Marker\nКалькулятор\nТекстовый редактор'
check "dragging an icon onto its neighbour reorders items.dat" \
  wait_for 5 first_items_are "$expected"

e2e_drag 30 "$(e2e_tab_y 2)" 30 "$(e2e_tab_y 1)"
expected=$'Избранное\nРазработка программ\nМультимедиа'
check "dragging a tab onto the one above reorders items.dat" \
  wait_for 5 first_tabs_are "$expected"

# Last, as the started program may take the foreground: the first tab again, then its first icon.
sleep 0.5
xdotool mousemove 30 "$(e2e_tab_y 0)" click 1
sleep 0.5
xdotool mousemove "$(icon_x 0)" "$icon_y" click 1
check "a click on the icon starts its program" wait_for 10 test -s "$program/Tools/marker.txt"
tools=$(e2e_windows_path "$program/Tools")
check "its working folder is the program's own" grep -qxF "folder=${tools%\\}" "$program/Tools/marker.txt"

import -window root "$TESSARO_BUILD/screenshots/e2e-screen.png" 2>/dev/null || true
e2e_stop
rm -rf "$program"
[ "$failures" -eq 0 ]
