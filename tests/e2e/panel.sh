#!/usr/bin/env bash
# End-to-end checks of the top panel under Wine on a virtual 1024 × 600 display: a double click
# on the panel makes it big and says so in Tessaro.ini, Alt with the right button three times
# brings the colour back to where it began (in the file too), and a right click on a tab opens
# the tab menu, which a click on the background closes.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"

ini_has() { tr -d '\r' <"$program/Tessaro.ini" | grep -qxF "$1"; }
pixel() {  # pixel X Y: the screen's colour there now
  import -window root -crop "1x1+$1+$2" +repage -format '%[pixel:p{0,0}]' info: 2>/dev/null
}

tessaro_install_packages
e2e_build
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT

program=$(mktemp -d)
e2e_program_folder "$program" '[Appearance]\r\nTopPanelColor=GRADIENT\r\n[Album View]\r\nWidth=Narrow\r\n'
e2e_start "$program" || exit 1

# A spot on the panel between the dividers (no other program runs, so no window buttons).
panel_x=400
panel_y=12

xdotool mousemove "$panel_x" "$panel_y" click --repeat 2 --delay 60 1
check "a double click on the panel writes BigTopPanel=True" wait_for 5 ini_has "BigTopPanel=True"
sleep 0.5
xdotool mousemove "$panel_x" "$panel_y" click --repeat 2 --delay 60 1
check "a second double click writes BigTopPanel=False" wait_for 5 ini_has "BigTopPanel=False"
sleep 0.5

corner_before=$(pixel 2 2)
seen=""
for press in 1 2 3; do
  xdotool mousemove "$panel_x" "$panel_y" keydown alt click 3 keyup alt
  sleep 0.6
  seen="$seen $(grep -o 'TopPanelColor=[A-Z]*' "$program/Tessaro.ini")"
done
check "Alt with the right button steps through the colours ($seen )" \
  test "$seen" = " TopPanelColor=SEMITRANSPARENT TopPanelColor=BLACK TopPanelColor=GRADIENT"
check "three presses leave TopPanelColor=GRADIENT" ini_has "TopPanelColor=GRADIENT"
check "and the panel looks as it began" test "$(pixel 2 2)" = "$corner_before"

# The tab menu opens 10 pixels right of the pointer, 239 × 219, in the colour of the panel's corner.
tab_y=$(e2e_tab_y 1)
probe_x=200
probe_y=$((tab_y + 110))
under_menu=$(pixel "$probe_x" "$probe_y")
xdotool mousemove 30 "$tab_y" click 3
menu_open() { test "$(pixel "$probe_x" "$probe_y")" = "$(pixel 2 2)"; }
check "a right click on a tab opens the tab menu" wait_for 5 menu_open
import -window root "$TESSARO_BUILD/screenshots/e2e-tab-menu.png" 2>/dev/null || true
xdotool mousemove 964 597 click 1
menu_closed() { test "$(pixel "$probe_x" "$probe_y")" = "$under_menu"; }
check "a click on the background closes it" wait_for 5 menu_closed

e2e_stop
rm -rf "$program"
[ "$failures" -eq 0 ]
