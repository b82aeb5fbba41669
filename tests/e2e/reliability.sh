#!/usr/bin/env bash
# End-to-end checks of unlucky program folders under Wine on a virtual 1024 × 600 display:
# a Tessaro.ini with a value that does not convert still shows the catalogue and starts its
# programs; two starts with an items.dat far beyond the reader's limit (sparse, so it takes no
# disk) leave it as it is and make no copy of it.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/lib.sh"

tessaro_install_packages
e2e_build
tessaro_wine_env
tessaro_display 1024x600
trap 'tessaro_display_stop' EXIT

# A bad value read last of all (ScanWiFi comes after the sidebar's width), so the icons lie
# where tests/e2e/screen.sh expects them.
program=$(mktemp -d)
e2e_program_folder "$program" '[Album View]\r\nWidth=Narrow\r\n[WiFi]\r\nScanWiFi=on\r\n'
ini_before=$(cat "$program/Tessaro.ini")
e2e_start "$program" || exit 1
sleep 0.5
xdotool mousemove 30 "$(e2e_tab_y 0)" click 1
sleep 0.5
xdotool mousemove $((130 + 32)) 122 click 1
check "with a bad value in Tessaro.ini the first icon still starts its program" \
  wait_for 10 test -s "$program/Tools/marker.txt"
check "Tessaro.ini is left as the user wrote it" test "$(cat "$program/Tessaro.ini")" = "$ini_before"
e2e_stop
# The next start must not find this copy still closing (it would hand over to it).
wait "$E2E_PID" 2>/dev/null
rm -rf "$program"

program=$(mktemp -d)
e2e_program_folder "$program"
rm -f "$program/items.dat"
truncate -s 2G "$program/items.dat"
for start in 1 2; do
  e2e_start "$program" || { echo "FAILED: start $start with a 2 GiB items.dat"; exit 1; }
  e2e_stop
  wait "$E2E_PID" 2>/dev/null
done
check "the 2 GiB items.dat keeps its size" test "$(stat -c %s "$program/items.dat")" -eq $((2 << 30))
check "and takes no disk (nothing was written into it)" test "$(du -k "$program/items.dat" | cut -f1)" -lt 1024
check "no copy of it was made" test -z "$(find "$program" -name 'items.dat?*' -print -quit)"
rm -rf "$program"
[ "$failures" -eq 0 ]
