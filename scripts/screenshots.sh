#!/usr/bin/env bash
# Remakes the README's pictures with the headless game: docs/screenshots/map.png and
# docs/screenshots/battle.png, each the last frame of an input script in scripts/inputs/
# played from a scratch folder (the same clock plays the same game).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh zarukmoa
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Scenario" docs/screenshots
ln -s "$PWD/build/Scenario/Master" "$work/Scenario/Master"
for picture in map battle; do
  rm -rf "$work/Save"
  (cd "$work" && "$OLDPWD/build/zarukmoa" --headless --clock 4321 --input "$OLDPWD/scripts/inputs/screenshot-$picture.txt" \
     --screenshot "$OLDPWD/docs/screenshots/$picture.png" >/dev/null)
  echo "docs/screenshots/$picture.png"
done
