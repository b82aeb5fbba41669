#!/usr/bin/env bash
# Screenshots of the launcher screen: Tessaro.exe under Wine with the sample catalogue
# (tests/e2e/sample), a flat and a sectioned tab in each sidebar width and background, on a
# landscape (1024 × 600) and a portrait (600 × 1024) screen, and a long tab scrolled to its end.
# Saved as build/screenshots/screen-*.png. Not a pass/fail test.
# Usage: tests/e2e/screenshots.sh [folder for the pictures]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"
shots=${1:-$TESSARO_BUILD/screenshots}
mkdir -p "$shots"

tessaro_install_packages
e2e_build
tessaro_wine_env
trap 'tessaro_display_stop' EXIT

# shoot NAME: the screen as it is, with the pointer parked where it lights nothing.
shoot() {
  xdotool mousemove "$park_x" "$park_y"
  sleep 0.5
  import -window root "$shots/screen-$1.png"
  echo "$shots/screen-$1.png"
}

# session SIZE NAME INI: one start with these settings; the first tab (flat), then the second
# (sectioned).
session() {
  local size=$1 name=$2 ini=$3 program
  program=$(mktemp -d)
  e2e_program_folder "$program" "$ini"
  e2e_start "$program"
  shoot "$size-$name-flat"
  xdotool mousemove 30 "$(e2e_tab_y 1)" click 1
  shoot "$size-$name-sectioned"
  if [ "$size" = landscape ] && [ "$name" = wide-plain ]; then
    # The tab of 36 items with the thumb dragged to the bottom of the track.
    xdotool mousemove 30 "$(e2e_tab_y 3)" click 1
    sleep 0.3
    e2e_drag $((screen_w - 20)) 87 $((screen_w - 20)) $((screen_h - 10))
    shoot "$size-$name-scrolled"
  fi
  e2e_stop
  rm -rf "$program"
}

for layout in landscape:1024:600 portrait:600:1024; do
  IFS=: read -r size screen_w screen_h <<<"$layout"
  park_x=$((screen_w - 60))
  park_y=$((screen_h - 8))
  tessaro_display "${screen_w}x${screen_h}"
  view='Album View'
  [ "$size" = portrait ] && view='Portrait View'
  session "$size" wide-plain ""
  session "$size" narrow-honeycomb "[$view]\r\nWidth=Narrow\r\nBackground=Honeycomb\r\n"
  if [ "$size" = landscape ]; then
    session "$size" wide-honeycomb "[$view]\r\nBackground=Honeycomb\r\n"
    session "$size" narrow-plain "[$view]\r\nWidth=Narrow\r\n"
  fi
  tessaro_display_stop
done
