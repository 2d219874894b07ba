#!/usr/bin/env bash
# The browser build's speed budgets, measured side by side (run by hand, not by the tests):
#   - the game's frame in wasm within 1.3 x the native frame: the automatic player from the
#     title to stage 2 (seed 1), native (build/) and under node (build-web/), the better of
#     three runs of each in CPU time;
#   - the first frame within 1 s of navigation, on 127.0.0.1 in Chromium, the best of three.
# Needs scripts/build-web.sh zarukmoa first. On a shared machine read the CPU times.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/zarukmoa.js ] && [ -f dist/web/index.html ] ||
  { echo "web-speed: run scripts/build-web.sh zarukmoa first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Scenario" && ln -s "$PWD/build/Scenario/Master" "$work/Scenario/Master"

# The best user + system seconds of three runs of a command, in the scratch folder.
best_of_three() {
  local best="" run seconds
  for run in 1 2 3; do
    seconds=$( { cd "$work" && TIMEFORMAT='%U %S' && time "$@" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }')
    best=$(awk -v a="$best" -v b="$seconds" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best"
}
game=(--headless --autoplay --seed 1 --until stage2)
native=$(best_of_three "$PWD/build/zarukmoa" "${game[@]}")
wasm=$(best_of_three node "$PWD/build-web/zarukmoa.js" "${game[@]}")
awk -v n="$native" -v w="$wasm" 'BEGIN {
  printf "web-speed: the automatic game to stage 2: native %.2f s, wasm %.2f s: %.2f x (budget 1.30 x)\n", n, w, w / n }'

(cd tests/web && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node --input-type=module -e "
import { launchBrowser, servePage } from './tests/web/support.mjs';
const browser = await launchBrowser();
const site = await servePage();
let best = Infinity;
for (let run = 0; run < 3; ++run) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForFunction(() => window.zarukmoa && window.zarukmoa.frames.count > 0);
  best = Math.min(best, await page.evaluate(() => window.zarukmoa.frames.first));
  await context.close();
}
console.log('web-speed: the first frame ' + best.toFixed(0) + ' ms after navigation (budget 1000 ms)');
await browser.close();
site.server.close();
"
