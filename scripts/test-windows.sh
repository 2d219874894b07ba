#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and checks it under Wine: the test
# programs cross-built from tests/, the automatic player to stage 2 in the unzipped package,
# and the same scripted new game on Linux and on Windows writing byte-identical saves. The
# Wine prefix lives in build-windows/wine; a trap stops its server and removes the scratch
# folder however the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(tests_core tests_world tests_strategy tests_battle tests_autoplay tests_game)
scripts/build-windows.sh "${tests[@]}"
scripts/build.sh zarukmoa

# Debian has neither Wine Mono nor Wine Gecko; without these overrides a new prefix offers
# to install them and waits for an answer.
export WINEPREFIX="$PWD/build-windows/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "test-windows: $*" >&2
  exit 1
}
# Each check says how long it took.
check() {
  local started=$SECONDS
  echo "-- $1"
  shift
  "$@"
  echo "   took $(( SECONDS - started )) s"
}

# The bounds only stop a hung program; a healthy run needs a small part of them.
prepare_prefix() { timeout 300 wineboot -i >/dev/null 2>&1 || fail "Wine could not make its prefix"; }

run_tests() {
  for program in "${tests[@]}"; do
    (cd build-windows && timeout 1800 wine "./$program.exe" --gtest_brief=1) || fail "$program failed under Wine"
  done
}

unzip_package() {
  cmake -E make_directory "$work/windows"
  (cd "$work/windows" && cmake -E tar xf "$OLDPWD/dist/zarukmoa-windows-x64.zip")
  [ -f "$work/windows/zarukmoa/zarukmoa.exe" ] || fail "the package has no zarukmoa/zarukmoa.exe"
}

autoplay() {
  (cd "$work/windows/zarukmoa" &&
     timeout 1800 wine zarukmoa.exe --headless --autoplay --seed 1 --until stage2 --frames 60000) ||
    fail "the automatic player did not reach stage 2 on Windows"
}

# The same new game (scripts/inputs/new-game.txt) on both systems, with the same clock.
same_save() {
  mkdir -p "$work/linux/Scenario"
  ln -s "$PWD/build/Scenario/Master" "$work/linux/Scenario/Master"
  cp scripts/inputs/new-game.txt "$work/linux/"
  cp scripts/inputs/new-game.txt "$work/windows/zarukmoa/"
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --clock 4321 --input new-game.txt >/dev/null) ||
    fail "the scripted game failed on Linux"
  (cd "$work/windows/zarukmoa" && timeout 600 wine zarukmoa.exe --headless --clock 4321 --input new-game.txt >/dev/null) ||
    fail "the scripted game failed on Windows"
  cmp "$work/linux/Save/Save1.dat" "$work/windows/zarukmoa/Save/Save1.dat" ||
    fail "Linux and Windows saved the same game differently"
}

check "a Wine prefix" prepare_prefix
check "the test programs under Wine" run_tests
check "the package" unzip_package
check "the automatic player to stage 2" autoplay
check "the same save on Linux and Windows" same_save
