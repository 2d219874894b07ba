#!/usr/bin/env bash
# Builds the browser's game (scripts/build-web.sh) and checks it: every layer's test programs
# compiled by emscripten and run under node, the headless game under node against the native
# one (the same screen description, the README's new game saved byte for byte, the same
# automatic game to stage 2), and the page in Chromium through playwright-core (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(tests_core tests_world tests_strategy tests_battle tests_autoplay tests_game tests_web zarukmoa)
scripts/build-web.sh "${tests[@]}"
scripts/build.sh zarukmoa

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "test-web: $*" >&2
  exit 1
}
. scripts/timed-check.sh

run_tests() { (cd build-web && ctest --output-on-failure -j2) || fail "a test program failed under node"; }

# The native program and the one node runs, each in a folder of its own with the game's data.
both() {
  local name=$1
  shift
  for side in linux node; do
    mkdir -p "$work/$name-$side/Scenario"
    ln -s "$PWD/build/Scenario/Master" "$work/$name-$side/Scenario/Master"
    cp scripts/inputs/new-game.txt "$work/$name-$side/"
  done
  (cd "$work/$name-linux" && "$OLDPWD/build/zarukmoa" "$@" >out.txt) || fail "the native game failed: $*"
  (cd "$work/$name-node" && node "$OLDPWD/build-web/zarukmoa.js" "$@" >out.txt) || fail "the game under node failed: $*"
  cmp "$work/$name-linux/out.txt" "$work/$name-node/out.txt" || fail "the game under node printed otherwise: $*"
}
same_as_native() {
  both title --headless --frames 100 --describe
  both new-game --headless --clock 4321 --input new-game.txt --describe
  cmp "$work/new-game-linux/Save/Save1.dat" "$work/new-game-node/Save/Save1.dat" ||
    fail "the game under node saved the README's new game otherwise"
  both autoplay --headless --autoplay --seed 1 --until stage2
  tail -n 1 "$work/autoplay-node/out.txt"
}

page_tests() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || fail "npm could not install playwright-core"
  (cd tests/web && node --test --test-concurrency=1 page_test.mjs) || fail "the page failed in Chromium"
}

check "the test programs under node" run_tests
check "the headless game under node as the native one" same_as_native
check "the page in Chromium" page_tests
