#!/usr/bin/env bash
# Start-up benchmark under Wine: whole-process time from start to the first complete paint of
# the main window, against a bare Win32 program that opens a borderless full-screen window and
# paints it once. Runs both alternately in one run and prints the medians and their ratio.
# Not a pass/fail test. Usage: tests/bench/startup/run.sh [rounds]
set -euo pipefail
source "$(dirname "$0")/../../../scripts/lib/common.sh"
rounds=${1:-15}

tessaro_install_packages
tessaro_build_windows >/dev/null 2>&1
cmake --build "$TESSARO_BUILD/windows" --target BareWindow >/dev/null
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop; wineserver -k 2>/dev/null || true' EXIT
wineserver -p  # keep the server up between runs, as on a desktop

program=$(mktemp -d)
cp "$TESSARO_DIST"/* "$program/"
bare=$TESSARO_BUILD/windows/tests/BareWindow.exe
# A first start makes the catalogue and the Data folder; the measured starts find them.
TESSARO_EXIT_AFTER_FIRST_PAINT=1 wine "$program/Tessaro.exe"
wine "$bare"

elapsed_ms() {  # elapsed_ms COMMAND...: wall time of one run in milliseconds
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

tessaro_times=()
bare_times=()
for _ in $(seq "$rounds"); do
  tessaro_times+=("$(TESSARO_EXIT_AFTER_FIRST_PAINT=1 elapsed_ms wine "$program/Tessaro.exe")")
  bare_times+=("$(elapsed_ms wine "$bare")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
fastest() { printf '%s\n' "$@" | sort -n | head -n 1; }
t=$(median "${tessaro_times[@]}")
b=$(median "${bare_times[@]}")
echo "Tessaro start to first paint: median ${t} ms, fastest $(fastest "${tessaro_times[@]}") ms over $rounds runs"
echo "bare window start to first paint: median ${b} ms, fastest $(fastest "${bare_times[@]}") ms"
awk -v t="$t" -v b="$b" 'BEGIN { printf "ratio of medians: %.2f (aim: at most 1.5)\n", t / b }'
rm -rf "$program"
