#!/usr/bin/env bash
# Tab selection timed in the real program under Wine on a virtual 1024 × 600 display: the rebuild
# of the view and the paint it causes, for the largest tab, a flat tab of 31 items and a tab of
# one item, and one clock tick on an unchanged screen (SelectTabBench.cpp). Compare with a frame
# of 16.7 ms. Not a pass/fail test.
# Usage: tests/bench/screen/run.sh
set -euo pipefail
source "$(dirname "$0")/../../../scripts/lib/common.sh"
build=${E2E_WINDOWS_BUILD:-$TESSARO_BUILD/windows}

tessaro_install_packages
[ "$build" != "$TESSARO_BUILD/windows" ] || tessaro_build_windows >/dev/null
cmake --build "$build" --target SelectTabBench imageres >/dev/null
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT

program=$(mktemp -d)
cp "$build/tests/SelectTabBench.exe" "$build/res/imageres.dll" "$program/"
timeout 300 wine "$program/SelectTabBench.exe" >/dev/null 2>&1
cat "$program/select-tab.txt"
rm -rf "$program"
