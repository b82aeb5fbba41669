#!/usr/bin/env bash
# Screenshots of the menu windows: MenuShowcase.exe (tests/wine/MenuShowcase.cpp) under Wine on
# a 1024 × 600 display opens each menu over the wallpaper below a black, gradient or
# semi-transparent top panel, points at an entry (and opens the submenus) and saves the screen
# as menu-*.png. Not a pass/fail test: the pictures are for looking at.
# Usage: tests/e2e/menu-screenshots.sh [folder for the pictures]
# The Windows build folder is build/windows, or the one named by MENU_SHOWCASE_BUILD.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
shots=$(mkdir -p "${1:-$TESSARO_BUILD/screenshots}" && cd "${1:-$TESSARO_BUILD/screenshots}" && pwd)
build=${MENU_SHOWCASE_BUILD:-$TESSARO_BUILD/windows}

tessaro_install_packages
[ -f "$build/build.ninja" ] || cmake -S "$TESSARO_ROOT" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TESSARO_ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target MenuShowcase >/dev/null
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT
sleep 1  # the window manager settles before the first window

rm -f "$shots"/menu-*.png "$shots"/menu-*.ready
wine "$build/tests/wine/MenuShowcase.exe" "$(winepath -w "$shots")" >/dev/null 2>&1 &
pid=$!
# Each scene asks for its picture with a file menu-<scene>.ready and goes on once it is gone.
while kill -0 "$pid" 2>/dev/null; do
  for ready in "$shots"/menu-*.ready; do
    [ -e "$ready" ] || continue
    import -window root "${ready%.ready}.png"
    rm -f "$ready"
    echo "${ready%.ready}.png"
  done
  sleep 0.1
done
wait "$pid"
