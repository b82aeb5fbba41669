# Shared by the end-to-end checks and screenshots: counts the checks, builds what they need and
# makes program folders with the sample catalogue. Sourced after scripts/lib/common.sh.

# Build folders: the usual ones, or others named by E2E_WINDOWS_BUILD and E2E_NATIVE_BUILD.
E2E_WINDOWS_BUILD=${E2E_WINDOWS_BUILD:-$TESSARO_BUILD/windows}
E2E_NATIVE_BUILD=${E2E_NATIVE_BUILD:-$TESSARO_BUILD/native}

# The Windows program with the marker program, and the native sample tool (only that target).
e2e_build() {
  if [ "$E2E_WINDOWS_BUILD" = "$TESSARO_BUILD/windows" ]; then
    tessaro_build_windows >/dev/null
  fi
  cmake --build "$E2E_WINDOWS_BUILD" --target Tessaro imageres WriteMarker >/dev/null
  [ -f "$E2E_NATIVE_BUILD/build.ninja" ] || cmake -S "$TESSARO_ROOT" -B "$E2E_NATIVE_BUILD" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTESSARO_FUZZ=ON >/dev/null
  cmake --build "$E2E_NATIVE_BUILD" --target tessaro_sample >/dev/null
  E2E_SAMPLE=$E2E_NATIVE_BUILD/tests/e2e/tessaro_sample
  E2E_MARKER=$E2E_WINDOWS_BUILD/tests/e2e/WriteMarker.exe
}

# The folder as Wine's programs see it (drive Z: is the Unix root), with a trailing backslash.
e2e_windows_path() {
  printf 'Z:%s\\' "$(printf '%s' "$1" | tr '/' '\\')"
}

# e2e_program_folder DIR [TESSARO.INI TEXT]: the program, the marker program in Tools\ and the
# sample catalogue whose first item starts it.
e2e_program_folder() {
  local dir=$1 ini=${2:-}
  mkdir -p "$dir/Tools"
  cp "$E2E_WINDOWS_BUILD/src/Tessaro.exe" "$E2E_WINDOWS_BUILD/res/imageres.dll" "$dir/"
  cp "$E2E_MARKER" "$dir/Tools/"
  local windows
  windows=$(e2e_windows_path "$dir")
  "$E2E_SAMPLE" make "$dir" "$windows" "${windows}Tools\\WriteMarker.exe"
  [ -z "$ini" ] || printf '%b' "$ini" >"$dir/Tessaro.ini"
}

# e2e_start DIR: starts Tessaro.exe there; sets E2E_PID and E2E_WINDOW. A copy still closing
# from before takes the start over (one copy at a time) and the new one ends without a window,
# or with the old one's: a start that ended is tried again.
e2e_start() {
  local attempt i
  for attempt in 1 2 3; do
    wine "$1/Tessaro.exe" >/dev/null 2>&1 &
    E2E_PID=$!
    E2E_WINDOW=""
    for i in $(seq 600); do
      E2E_WINDOW=$(xdotool search --onlyvisible --name '^Tessaro$' 2>/dev/null | head -n 1)
      [ -n "$E2E_WINDOW" ] || ! kill -0 "$E2E_PID" 2>/dev/null && break
      sleep 0.1
    done
    sleep 1
    [ -n "$E2E_WINDOW" ] && kill -0 "$E2E_PID" 2>/dev/null && return 0
    wait "$E2E_PID" 2>/dev/null
    sleep 1
  done
  echo "no Tessaro window that stayed up" >&2
  return 1
}

# Closes the window and waits until no Tessaro window is left.
e2e_stop() {
  tessaro_close_window "$E2E_WINDOW" "$E2E_PID" || true
  local i
  for i in $(seq 100); do
    xdotool search --onlyvisible --name '^Tessaro$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}

# Centre of tab K of the sidebar (small top panel, 48-pixel tab pictures).
e2e_tab_y() { echo $((45 + 51 * $1 + 25)); }

# e2e_drag X1 Y1 X2 Y2: press, move there in steps, hold (a drag, not a launch), release.
e2e_drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
    sleep 0.05
  done
  sleep 0.4
  xdotool mouseup 1
}

# wait_for SECONDS COMMAND...: true as soon as the command is.
wait_for() {
  local limit=$1 i
  shift
  for i in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# check DESCRIPTION COMMAND...: runs one check, says ok or FAILED, and counts the failures.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
