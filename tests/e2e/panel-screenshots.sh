#!/usr/bin/env bash
# Screenshots of the top panel: Tessaro.exe under Wine on a 1024 × 600 screen with the sample
# catalogue, the small and the big panel in each of the three colours. Saved as
# build/screenshots/panel-SIZE-COLOUR.png (the top 64 rows of the screen), and the floating clock
# over the whole screen as floating-clock.png. Not a pass/fail test.
# Usage: tests/e2e/panel-screenshots.sh [folder for the pictures]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"
shots=${1:-$TESSARO_BUILD/screenshots}
mkdir -p "$shots"

tessaro_install_packages
e2e_build
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT

for big in False True; do
  for colour in SEMITRANSPARENT BLACK GRADIENT; do
    program=$(mktemp -d)
    e2e_program_folder "$program" "[Appearance]\r\nBigTopPanel=$big\r\nTopPanelColor=$colour\r\n"
    e2e_start "$program"
    # The pointer parked on the wallpaper, where it lights nothing.
    xdotool mousemove 700 560
    sleep 1.5
    name="panel-$([ "$big" = True ] && echo big || echo small)-$colour"
    import -window root -crop 1024x64+0+0 +repage "$shots/$name.png"
    echo "$shots/$name.png"
    e2e_stop
    rm -rf "$program"
  done
done

# The floating clock over the screen: a click on the panel's time opens it.
program=$(mktemp -d)
e2e_program_folder "$program" ""
e2e_start "$program"
xdotool mousemove 920 12 click 1
xdotool mousemove 700 560
sleep 1.5
import -window root "$shots/floating-clock.png"
echo "$shots/floating-clock.png"
e2e_stop
rm -rf "$program"
