# Shared set-up for scripts/run and scripts/test: packages, builds, the Wine prefix and a display.
# Sourced, not run. Everything here skips what is already in place.

TESSARO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TESSARO_BUILD=$TESSARO_ROOT/build
TESSARO_DIST=$TESSARO_ROOT/dist

log() { printf '== %s\n' "$*" >&2; }

# Debian packages the project needs; i386 for Wine's 32-bit side.
TESSARO_PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev
  libbenchmark-dev libpng-dev libjpeg-dev zlib1g-dev
  g++-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 wine64
  xvfb xauth xdotool x11-utils fvwm imagemagick fonts-crosextra-carlito fonts-dejavu-core
)

tessaro_install_packages() {
  local missing=() p
  for p in "${TESSARO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  log "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

tessaro_build_windows() {
  local dir=$TESSARO_BUILD/windows
  [ -f "$dir/build.ninja" ] || cmake -S "$TESSARO_ROOT" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TESSARO_ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" >&2
  mkdir -p "$TESSARO_DIST"
  cp "$dir/src/Tessaro.exe" "$dir/res/imageres.dll" "$TESSARO_DIST/"
}

tessaro_build_native() {
  local dir=$TESSARO_BUILD/native
  [ -f "$dir/build.ninja" ] || cmake -S "$TESSARO_ROOT" -B "$dir" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DTESSARO_FUZZ=ON >/dev/null
  cmake --build "$dir" >&2
}

# A Wine prefix of the project's own, 32-bit, with Calibri mapped to the metric-compatible Carlito.
tessaro_wine_env() {
  export WINEPREFIX=$TESSARO_BUILD/wineprefix
  export WINEARCH=win32
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  if [ ! -f "$WINEPREFIX/.tessaro-ready" ]; then
    log "preparing the Wine prefix"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Calibri /t REG_SZ /d Carlito /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.tessaro-ready"
  fi
}

# Uses the current X display when it answers; otherwise starts a virtual one with a window
# manager (focus and stacking behave as on a desktop). Sets TESSARO_VIRTUAL_DISPLAY=1 then.
tessaro_display() {
  local size=${1:-1024x600}
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    TESSARO_VIRTUAL_DISPLAY=0
    return 0
  fi
  local n=99
  while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  TESSARO_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fvwm -f "$TESSARO_ROOT/scripts/lib/fvwm.conf" >/dev/null 2>&1 &
  TESSARO_WM_PID=$!
  TESSARO_VIRTUAL_DISPLAY=1
}

tessaro_display_stop() {
  [ -n "${TESSARO_WM_PID:-}" ] && kill "$TESSARO_WM_PID" 2>/dev/null
  [ -n "${TESSARO_XVFB_PID:-}" ] && kill "$TESSARO_XVFB_PID" 2>/dev/null
  TESSARO_WM_PID= TESSARO_XVFB_PID=
}

# Prints the X window id of the first window named $1 once it is mapped; fails after $2 seconds.
tessaro_wait_window() {
  local name=$1 limit=${2:-30} i id
  for i in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Closes a window as the user would (Alt+F4) and waits for the process to end; kills it after
# ten seconds. Returns non-zero when it had to be killed.
tessaro_close_window() {
  local window=$1 pid=$2 i
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --window "$window" alt+F4 >/dev/null 2>&1 || true
  for i in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  return 1
}
