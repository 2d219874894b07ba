#!/usr/bin/env bash
# Builds the game for web browsers into dist/web/: the page (index.html), the program
# (zarukmoa.js, zarukmoa.wasm), the game's pictures and sound effects in one pack
# (zarukmoa.data) and the music (music/*.mp3), all static files that any web server can host.
# The native build in build/ runs the tools that draw the font table and the artwork; the
# emscripten build in build-web/ compiles the game (ZARUKMOA_PLATFORM=web). The music is
# rendered from the game's MIDI files with FluidSynth and the FluidR3 General MIDI SoundFont
# (fluid-soundfont-gm, MIT licence), cut where each piece loops and encoded with LAME.
# Fails when the download is over its budget (below). Extra arguments name more targets of the
# emscripten build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --web
for target in sjislit font_data art_assets webdata; do scripts/build.sh "$target"; done

# emcc's tools are node programs that load Debian's node modules.
export NODE_PATH=/usr/share/nodejs
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -DZARUKMOA_PLATFORM=web -DZK_HOST_BUILD="$PWD/build" -DCMAKE_BUILD_TYPE=Release \
    -DZK_WERROR="${ZK_WERROR:-OFF}" "${launcher[@]}" >/dev/null
fi
for target in zarukmoa_page "$@"; do
  cmake --build build-web --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
    cmake --build build-web --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
    exit 1
  }
done

data=build/Scenario/Master
webdata=build/tools/webdata/webdata
media=build-web/media
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
mkdir -p "$media/music" "$media/Wave"

# Each piece at its own length, so that it loops where the MIDI file does (FluidSynth plays
# on for the notes' release), mono at 40 kbit/s (24 kHz, sound up to 10.5 kHz). The encoder's
# tag tells browsers its delay, so that they decode the piece from its first sample.
render_piece() {
  local midi=$1 name wave seconds
  name=$(basename "$midi" .mid)
  [ "$media/music/$name.mp3" -nt "$midi" ] && [ "$media/music/$name.mp3" -nt "$0" ] && return 0
  wave="$media/music/$name.wav"
  fluidsynth -ni -q -F "$wave.full" -r 44100 -g 0.6 "$soundfont" "$midi" >/dev/null 2>&1
  seconds=$("$webdata" length "$midi")
  "$webdata" cut "$wave.full" "$seconds" "$wave"
  lame --silent --abr 40 -m m "$wave" "$media/music/$name.mp3"
  echo "$seconds" >"$media/music/$name.seconds"
  rm -f "$wave" "$wave.full"
}
# Effects in the same form beside their wave files' names, a tenth of their size.
encode_effect() {
  local wave=$1 out
  out="$media/Wave/$(basename "$wave" .wav).mp3"
  [ "$out" -nt "$wave" ] && [ "$out" -nt "$0" ] && return 0
  lame --silent --abr 56 -m m "$wave" "$out"
}
export -f render_piece encode_effect
export media webdata soundfont
ls "$data"/Midi/*.mid | xargs -P "$(nproc)" -I{} bash -c 'render_piece "$0"' {}
ls "$data"/Wave/*.wav | xargs -P "$(nproc)" -I{} bash -c 'encode_effect "$0"' {}

out=dist/web
rm -rf "$out" && mkdir -p "$out/music"
cp src/platform/web/page/index.html "$out/"
cp build-web/page/zarukmoa.js build-web/page/zarukmoa.wasm "$out/"
cp build/icons/hicolor/64x64/apps/org.zarukmoa.Senki.png "$out/icon.png"
cp "$media"/music/*.mp3 "$out/music/"
{
  echo "{"
  first=1
  for seconds in "$media"/music/*.seconds; do
    [ $first -eq 1 ] || echo ","
    first=0
    printf '  "%s": %s' "$(basename "$seconds" .seconds)" "$(cat "$seconds")"
  done
  printf '\n}\n'
} >"$out/music/pieces.json"
# The pack holds the pictures and the effects; the page writes them where the game reads them.
staging=$media/pack
rm -rf "$staging" && mkdir -p "$staging/Scenario/Master"
cp -r "$data/Back" "$data/Face" "$data/Flag" "$data/Lang" "$staging/Scenario/Master/"
mkdir -p "$staging/Scenario/Master/Wave" && cp "$media"/Wave/*.mp3 "$staging/Scenario/Master/Wave/"
(cd "$staging" && find Scenario -type f | LC_ALL=C sort) >"$media/pack.txt"
xargs -a "$media/pack.txt" "$webdata" pack "$out/zarukmoa.data" "$staging"

# The budgets, counted as a browser downloads them from a server that compresses: the title
# plays once the page, the program and the pack are in; music comes as it is first heard.
gzipped() { local total=0 f; for f in "$@"; do total=$(( total + $(gzip -9c "$f" | wc -c) )); done; echo $total; }
title=$(gzipped "$out/index.html" "$out/zarukmoa.js" "$out/zarukmoa.wasm" "$out/zarukmoa.data" "$out/icon.png" "$out/music/pieces.json")
whole=$(( title + $(gzipped "$out"/music/*.mp3) ))
title_budget=3000000 whole_budget=8000000
awk -v t="$title" -v w="$whole" -v tb="$title_budget" -v wb="$whole_budget" -v out="$out" 'BEGIN {
  printf "build-web: %s: the title plays after %.2f MB (budget %.2f), the whole game is %.2f MB (budget %.2f)\n",
    out, t / 1e6, tb / 1e6, w / 1e6, wb / 1e6 }'
if [ "$title" -gt "$title_budget" ] || [ "$whole" -gt "$whole_budget" ]; then
  echo "build-web: the download is over its budget" >&2
  exit 1
fi
