#!/usr/bin/env bash
# Start-up benchmark under Wine: whole-process time from start to the first complete paint of
# the main window, and the process's peak memory, against a bare Win32 program that opens a
# borderless full-screen window and paints it once. Three catalogues: the first-run one, the
# largest the screen was laid out for (5 822 nodes, a picture file for each of 5 642), and the
# same with 8000 × 8000 pictures for the 31 items of the first tab (shown at once), a first tab of
# 100 000 items, 200 000 tabs, and the older folder layout with 100 000 entries (imported at every start, as
# no items.dat is written by an import alone). Each series runs Tessaro and the bare window alternately in one run and prints the medians and
# their ratio. Not a pass/fail test. Usage: tests/bench/startup/run.sh [rounds [series…]]
# where a series is first-run, largest, huge, many, tabs or older (all by default).
set -euo pipefail
source "$(dirname "$0")/../../../scripts/lib/common.sh"
source "$(dirname "$0")/../../e2e/lib.sh"
rounds=${1:-15}
shift || true
wanted=${*:-first-run largest huge many tabs older}

tessaro_install_packages
e2e_build
cmake --build "$TESSARO_BUILD/windows" --target BareWindow >/dev/null
tessaro_wine_env
tessaro_display 1024x600
first_run=$(mktemp -d)
largest=$(mktemp -d)
huge=$(mktemp -d)
many=$(mktemp -d)
tabs=$(mktemp -d)
older=$(mktemp -d)
trap 'tessaro_display_stop; wineserver -k 2>/dev/null || true; rm -rf "$first_run" "$largest" "$huge" "$many" "$tabs" "$older"' EXIT
wineserver -p  # keep the server up between runs, as on a desktop

bare=$TESSARO_BUILD/windows/tests/BareWindow.exe
wants() { [[ " $wanted " == *" $1 "* ]]; }
for folder in "$first_run" "$largest" "$huge" "$many" "$tabs" "$older"; do cp "$TESSARO_DIST"/* "$folder/"; done
! wants largest || "$E2E_SAMPLE" largest "$largest" "$(e2e_windows_path "$largest")"
! wants huge || "$E2E_SAMPLE" huge "$huge" "$(e2e_windows_path "$huge")"
! wants many || "$E2E_SAMPLE" many "$many"
! wants tabs || "$E2E_SAMPLE" tabs "$tabs"
! wants older || "$E2E_SAMPLE" older "$older"
# A first start makes the catalogue and the Data folder; the measured starts find them.
for folder in "$first_run" "$largest" "$huge" "$many" "$tabs" "$older"; do TESSARO_EXIT_AFTER_FIRST_PAINT=1 wine "$folder/Tessaro.exe"; done
wine "$bare"

measure() {  # measure COMMAND...: "milliseconds peak-KiB" of one run
  local start end peak
  start=$(date +%s%N)
  peak=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $peak"
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

series() {  # series NAME FOLDER
  local name=$1 folder=$2 t b
  local tessaro_ms=() tessaro_kib=() bare_ms=() bare_kib=()
  for _ in $(seq "$rounds"); do
    read -r t b < <(TESSARO_EXIT_AFTER_FIRST_PAINT=1 measure wine "$folder/Tessaro.exe")
    tessaro_ms+=("$t") tessaro_kib+=("$b")
    read -r t b < <(measure wine "$bare")
    bare_ms+=("$t") bare_kib+=("$b")
  done
  t=$(median "${tessaro_ms[@]}")
  b=$(median "${bare_ms[@]}")
  local tm bm
  tm=$(median "${tessaro_kib[@]}")
  bm=$(median "${bare_kib[@]}")
  echo "$name: Tessaro start to first paint median ${t} ms, bare window ${b} ms over $rounds runs"
  awk -v t="$t" -v b="$b" -v tm="$tm" -v bm="$bm" -v name="$name" 'BEGIN {
    printf "%s: ratio of medians %.2f (aim: at most 1.5); peak memory %.1f MiB against %.1f MiB (+%.1f MiB)\n",
      name, t / b, tm / 1024, bm / 1024, (tm - bm) / 1024 }'
}

! wants first-run || series "first-run catalogue" "$first_run"
! wants largest || series "largest catalogue" "$largest"
! wants huge || series "largest catalogue, first tab 8000 x 8000" "$huge"
! wants many || series "a first tab of 100 000 items" "$many"
! wants tabs || series "200 000 tabs" "$tabs"
! wants older || series "older layout of 100 000 entries, imported" "$older"
