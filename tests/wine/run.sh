#!/usr/bin/env bash
# Runs the Wine tests of the Win32 layer (tessaro_wine_tests.exe) in the project's Wine prefix
# on a display (the current one, or a virtual one), and returns their result.
#
#   tests/wine/run.sh                      every test, then the code-page test again under a
#                                          Cyrillic locale (Wine's ANSI code page follows the
#                                          Unix locale)
#   tests/wine/run.sh --gtest_filter=...   only what the options select, in the Western locale
#
# TESSARO_WINE_BUILD names the Windows build folder (default build/windows); the test program
# is built there first.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"

build=${TESSARO_WINE_BUILD:-$TESSARO_BUILD/windows}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$TESSARO_ROOT" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TESSARO_ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
fi
cmake --build "$build" --target tessaro_wine_tests >&2 || exit 1

tessaro_wine_env
tessaro_display
trap tessaro_display_stop EXIT

cd "$build/tests/wine" || exit 1
status=0
# C.UTF-8 gives Windows-1252 and UTF-8 Unix file names. A locale that is not generated on this
# machine (ru_RU.UTF-8 usually) still sets Wine's code page, but leaves Wine unable to name
# Unix files outside ASCII, so only the test that touches no file runs under it.
log "Wine tests (ANSI code page 1252)"
LC_ALL=C.UTF-8 TESSARO_EXPECT_ACP=1252 wine ./tessaro_wine_tests.exe "$@" || status=1
if [ $# -eq 0 ]; then
  log "Wine tests of the code page (ANSI code page 1251)"
  LC_ALL=ru_RU.UTF-8 TESSARO_EXPECT_ACP=1251 wine ./tessaro_wine_tests.exe \
    --gtest_filter='Win32AnsiCodePage.*' || status=1
fi
exit $status
