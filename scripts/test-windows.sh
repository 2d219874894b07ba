#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and checks it under Wine: the test
# programs cross-built from tests/, the automatic player to stage 2 in the unzipped package,
# the same scripted new game on Linux and on Windows writing byte-identical saves, and the game
# in a window on a virtual display, driven with real clicks. The Wine prefix lives in
# build-windows/wine; a trap stops its server and the virtual display and removes the scratch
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
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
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
    (cd build-windows && timeout 1800 wine "tests/$program.exe" --gtest_brief=1) || fail "$program failed under Wine"
  done
}

unzip_package() {
  cmake -E make_directory "$work/windows"
  (cd "$work/windows" && cmake -E tar xf "$OLDPWD/dist/zarukmoa-windows-x64.zip")
  [ -f "$work/windows/zarukmoa/zarukmoa.exe" ] || fail "the package has no zarukmoa/zarukmoa.exe"
}

# Its summary line is shown; the whole report when it fails.
autoplay() {
  (cd "$work/windows/zarukmoa" &&
     timeout 1800 wine zarukmoa.exe --headless --autoplay --seed 1 --until stage2 --frames 60000) >"$work/autoplay.txt" 2>&1 ||
    { cat "$work/autoplay.txt"; fail "the automatic player did not reach stage 2 on Windows"; }
  tail -n 1 "$work/autoplay.txt"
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

# Polls a command every half second until it succeeds, for at most the given seconds: the
# bound only ends a wait that would never end.
wait_until() {
  local end=$(( SECONDS + $1 ))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.5
  done
}

# The window's client area as a picture: the window is framed by Wine's virtual desktop, a
# border on three sides and the caption above.
grab() {
  local geometry width height border
  geometry=$(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  width=${geometry%x*} height=${geometry#*x}
  border=$(( (width - 640) / 2 ))
  DISPLAY=$display import -window "$window" -crop "640x480+$border+$(( height - 480 - border ))" +repage "$1" 2>/dev/null
}
# True when the window shows the picture: grabbed, not black, and close to the one the Linux
# program drew for the same screen (fonts and the save's line may differ by a few pixels).
shows() {
  grab "$work/grab.png" || return 1
  local mean difference
  mean=$(convert "$work/grab.png" -format '%[fx:mean]' info:)
  difference=$(compare -metric RMSE "$work/grab.png" "$1" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
  awk -v m="$mean" -v d="$difference" 'BEGIN { exit !(m > 0.02 && d != "" && d < 0.05) }'
}
found_window() { window=$(DISPLAY=$display xdotool search --name 'ザルクモア戦記' 2>/dev/null | head -1) && [ -n "$window" ]; }
found_question() {
  question=$(DISPLAY=$display xdotool search --name 'ザルクモア戦記' 2>/dev/null | grep -vx "$window" | head -1) && [ -n "$question" ]
}
game_ended() { ! kill -0 "$game" 2>/dev/null; }

# The game in a window, in Wine's virtual desktop, which draws the frame and its close box
# as Windows does, on a display of its own: the title, a real click on 初めから that opens the
# slot list, then the close box and Yes in the question end it.
windowed() {
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --frames 100 --describe --screenshot "$work/title.png") \
    >"$work/title.txt"
  printf '0 click 初めから\n+100 expect SaveFile1\n' >"$work/linux/slots.txt"
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --input slots.txt --screenshot "$work/slots.png")
  local x y w h
  read -r x y w h < <(sed -n 's/^ *button "初めから" at \([0-9]*\),\([0-9]*\) \([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p' "$work/title.txt")
  [ -n "$h" ] || fail "the title shows no 初めから"

  for display in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
  done
  display=":$display"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  (cd "$work/windows/zarukmoa" && DISPLAY=$display exec wine explorer /desktop=zarukmoa,1024x768 zarukmoa.exe) \
    >/dev/null 2>&1 &
  game=$!
  wait_until 180 found_window || fail "no window appeared"
  wait_until 120 shows "$work/title.png" || fail "the window does not show the title"
  local border=$(( ($(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') - 640) / 2 ))
  local caption=$(( $(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x//p') - 480 - border ))
  DISPLAY=$display xdotool mousemove --window "$window" $(( border + x + w / 2 )) $(( caption + y + h / 2 )) click 1
  wait_until 60 shows "$work/slots.png" || fail "a click on 初めから did not open the slot list"
  # The close box sits at the right end of the caption.
  DISPLAY=$display xdotool mousemove --window "$window" $(( 640 + border - 9 )) $(( border + 9 )) click 1
  wait_until 60 found_question || fail "the close box asked nothing"
  # Yes, the question's default. The box closes on the key's press, so the release may find no
  # window (BadWindow, status 1): whether the key was taken, the game's end tells.
  DISPLAY=$display xdotool key --window "$question" Return 2>/dev/null || true
  wait_until 60 game_ended || fail "Yes did not end the game"
}

check "a Wine prefix" prepare_prefix
check "the test programs under Wine" run_tests
check "the package" unzip_package
check "the automatic player to stage 2" autoplay
check "the same save on Linux and Windows" same_save
check "the game in a window" windowed
