#!/usr/bin/env bash
# The game built by GCC (build/) and by Clang (build-asan/) is the same game: the scripted new
# game of scripts/inputs/new-game.txt with the same clock writes the same save, byte for byte,
# and the title screen is the same picture, pixel for pixel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh zarukmoa
scripts/build-asan.sh zarukmoa
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for build in build build-asan; do
  mkdir -p "$work/$build/Scenario"
  ln -s "$PWD/build/Scenario/Master" "$work/$build/Scenario/Master"
  cp scripts/inputs/new-game.txt "$work/$build/"
  (cd "$work/$build" && "$OLDPWD/$build/zarukmoa" --headless --clock 4321 --input new-game.txt >/dev/null &&
     "$OLDPWD/$build/zarukmoa" --headless --frames 40 --screenshot title.bmp >/dev/null) || {
    echo "test-compilers: the game of $build failed" >&2
    exit 1
  }
done
cmp "$work/build/Save/Save1.dat" "$work/build-asan/Save/Save1.dat" ||
  { echo "test-compilers: GCC's and Clang's games saved the same new game differently" >&2; exit 1; }
cmp "$work/build/title.bmp" "$work/build-asan/title.bmp" ||
  { echo "test-compilers: GCC's and Clang's games drew the title differently" >&2; exit 1; }
echo "test-compilers: GCC's and Clang's builds save the same new game and draw the same title"
