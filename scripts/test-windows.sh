#!/usr/bin/env bash
# Builds the Windows program and its installer (scripts/build-windows.sh) and checks them under
# Wine: the test programs cross-built from tests/, what the program carries (manifest, version,
# licence), the console twin's output and exit status, the automatic player to stage 2 in the
# unzipped package, the same scripted new game on Linux and on Windows writing byte-identical
# saves, the game in a window on a virtual display driven with real clicks and keys (the close
# box, the system's file dialogs exporting and importing a game), and the installer: a silent
# install, its Start-menu entry and uninstall entry, the installed game playing and saving in
# %APPDATA%, and a silent uninstall that keeps the saves. The Wine prefix lives in
# build-windows/wine; a trap stops its server and the virtual display and removes the scratch
# folder (and what the installer left) however the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(tests_core tests_world tests_strategy tests_battle tests_autoplay tests_game)
{ read -r zip && read -r setup; } < <(scripts/build-windows.sh "${tests[@]}")
scripts/build.sh zarukmoa
version=$(sed -n 's/^project(zarukmoa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$zip" = "dist/zarukmoa-$version-windows-x64.zip" ] && [ -f "$zip" ] && [ -f "$setup" ] ||
  { echo "test-windows: the build did not write the zip and the installer of $version" >&2; exit 1; }

# Debian has neither Wine Mono nor Wine Gecko; without these overrides a new prefix offers
# to install them and waits for an answer.
export WINEPREFIX="$PWD/build-windows/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
work=$(mktemp -d)
xvfb=""
installed=""
cleanup() {
  if [ -n "$installed" ]; then timeout 120 wine "$installed/uninstall.exe" /S 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "test-windows: $*" >&2
  # The window as last seen, for a look at what it showed instead.
  if [ -f "$work/grab.png" ]; then cp "$work/grab.png" build-windows/last-window.png; fi
  exit 1
}
. scripts/timed-check.sh

# The bounds only stop a hung program; a healthy run needs a small part of them.
# The prefix's settings say the key panel has been seen: at a first start it stands over the
# title, which the windows' checks compare with the Linux program's.
prepare_prefix() {
  timeout 300 wineboot -i >/dev/null 2>&1 || fail "Wine could not make its prefix"
  local roaming
  roaming=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
  mkdir -p "$roaming/zarukmoa"
  printf '[settings]\nkey_panel_seen=yes\n' >"$roaming/zarukmoa/settings.ini"
}

run_tests() {
  for program in "${tests[@]}"; do
    (cd build-windows && timeout 1800 wine "tests/$program.exe" --gtest_brief=1) || fail "$program failed under Wine"
  done
}

unzip_package() {
  cmake -E make_directory "$work/windows"
  (cd "$work/windows" && cmake -E tar xf "$OLDPWD/$zip")
  for file in zarukmoa.exe zarukmoa-console.exe Scenario/Master README.txt LICENSE.txt COPYRIGHT.txt; do
    [ -e "$work/windows/zarukmoa/$file" ] || fail "the package has no zarukmoa/$file"
  done
  grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/windows/zarukmoa/LICENSE.txt" || fail "LICENSE.txt is not the licence"
  grep -q '%APPDATA%\\zarukmoa\\Save' "$work/windows/zarukmoa/README.txt" || fail "README.txt does not say where saves go"
}

# The manifest, the version resource in Japanese and English and its licence, in both programs.
resources() {
  local program
  for program in zarukmoa zarukmoa-console; do
    local exe="$work/windows/zarukmoa/$program.exe"
    for part in PerMonitorV2 Microsoft.Windows.Common-Controls 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a asInvoker; do
      grep -q -a "$part" "$exe" || fail "$program.exe has no $part in its manifest"
    done
    # The Japanese texts are no ASCII for strings to find; the English ones stand beside them.
    for part in GPL-3.0-or-later "$version" "$program.exe" "Zarukmoa Senki"; do
      strings -el "$exe" | grep -F "$part" >/dev/null || fail "$program.exe has no $part in its version resource"
    done
  done
}

# The console twin: --help for this system within 80 columns, Japanese legible in a console
# (a terminal, which Wine makes the console), and a command prompt that waits for the end and
# gets the exit status.
console_twin() {
  local folder="$work/windows/zarukmoa"
  (cd "$folder" && timeout 300 wine zarukmoa-console.exe --help) >"$work/help.txt" || fail "--help failed"
  tr -d '\r' <"$work/help.txt" | awk 'length >= 80 { bad = 1; print "too wide: " $0 } END { exit bad }' >&2 ||
    fail "--help does not fit 80 columns"
  grep -q -F '%APPDATA%\zarukmoa\Save' "$work/help.txt" || fail "--help does not name %APPDATA%\zarukmoa\Save"
  ! grep -q -E 'XDG|X11|Wayland' "$work/help.txt" || fail "--help speaks of Linux on Windows"
  grep -q '^usage:' "$work/help.txt" || fail "--help does not speak English, the language of Wine's prefix"
  # In Japanese: as wide as its Shift-JIS bytes, and legible in the console.
  (cd "$folder" && timeout 300 wine zarukmoa-console.exe --lang ja --help) >"$work/help-ja.txt" ||
    fail "--lang ja --help failed"
  tr -d '\r' <"$work/help-ja.txt" | iconv -f UTF-8 -t CP932 |
    LC_ALL=C awk 'length >= 80 { bad = 1 } END { exit bad }' || fail "--lang ja --help does not fit 80 columns"
  grep -q -F '%APPDATA%\zarukmoa\Save' "$work/help-ja.txt" || fail "--lang ja --help does not name %APPDATA%\zarukmoa\Save"
  (cd "$folder" && timeout 300 script -qec "wine zarukmoa-console.exe --lang ja --help" /dev/null </dev/null) |
    sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | grep -a '^使い方:' >/dev/null ||
    fail "the console does not show the Japanese --help legibly"
  printf '@echo off\r\nzarukmoa-console.exe --bogus\r\necho status %%ERRORLEVEL%%\r\n' >"$folder/status.bat"
  # The prompt itself ends with the status it got.
  (cd "$folder" && timeout 300 wine cmd /c status.bat 2>&1 || true) | tr -d '\r' | grep -x 'status 2' >/dev/null ||
    fail "the command prompt did not get the exit status 2 of a bad option"
  rm "$folder/status.bat"
  cp scripts/inputs/new-game.txt "$work/console-game.txt"
  # Wine's console moves its cursor between the characters it draws on the terminal.
  (cd "$work" && timeout 300 script -qec "wine '$folder/zarukmoa-console.exe' --headless --input console-game.txt" \
     /dev/null </dev/null) | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | grep -a 'question:.*正常終了しますか？' >/dev/null ||
    fail "the console does not show the question legibly"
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
# True when the window shows the picture: grabbed, not black, close to the one the Linux
# program drew for the same screen (fonts and the save's line may differ by a few pixels), and
# settled: hardly a pixel changed since the grab before, so no fade is running, which would
# let a click go by.
shows() {
  if [ -f "$work/grab.png" ]; then mv "$work/grab.png" "$work/grab-before.png"; fi
  grab "$work/grab.png" || return 1
  [ -f "$work/grab-before.png" ] || return 1
  local mean difference changed
  mean=$(convert "$work/grab.png" -format '%[fx:mean]' info:)
  difference=$(compare -metric RMSE "$work/grab.png" "$1" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
  changed=$(compare -metric AE -fuzz 2% "$work/grab.png" "$work/grab-before.png" null: 2>&1 || true)
  awk -v m="$mean" -v d="$difference" -v c="$changed" 'BEGIN { exit !(m > 0.02 && d != "" && d < 0.05 && c + 0 < 3072) }'
}
# The game's window: shown, and as wide as the picture (not the question, nor a window of the
# copy before that the system has not taken down yet).
found_window() {
  local candidate width
  for candidate in $(DISPLAY=$display xdotool search --onlyvisible --name 'ザルクモア戦記' 2>/dev/null); do
    width=$(DISPLAY=$display xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    if [ "${width:-0}" -ge 640 ]; then
      window=$candidate
      return 0
    fi
  done
  return 1
}
found_question() {
  question=$(DISPLAY=$display xdotool search --name 'ザルクモア戦記' 2>/dev/null | grep -vx "$window" | head -1) && [ -n "$question" ]
}
game_ended() { ! kill -0 "$game" 2>/dev/null; }

# A virtual display of its own, once, for the windows of the checks below.
start_display() {
  [ -z "$xvfb" ] || return 0
  for display in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
  done
  display=":$display"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
}

# Starts a program (a Windows path, or one beside the current folder) in Wine's virtual
# desktop, which draws the frame and its close box as Windows does, and waits for its window
# and the title in it (title_picture, the Japanese title unless set). Sets game, window, and the
# frame's border and caption.
open_game() {
  local folder=$1
  shift
  start_display
  (cd "$folder" && DISPLAY=$display exec wine explorer /desktop=zarukmoa,1024x768 "$@") >/dev/null 2>&1 &
  game=$!
  wait_until 180 found_window || fail "no window appeared"
  wait_until 120 shows "${title_picture:-$work/title.png}" || fail "the window does not show the title"
  local geometry
  geometry=$(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  border=$(( (${geometry%x*} - 640) / 2 ))
  caption=$(( ${geometry#*x} - 480 - border ))
}
# Clicks at a point of the picture.
click_at() { DISPLAY=$display xdotool mousemove --window "$window" $(( border + $1 )) $(( caption + $2 )) click 1; }
# Clicks the centre of the button a screen's description (--describe) lists with this label
# (with or without its padding blanks).
click_button() {
  local x y w h
  read -r x y w h < <(sed -n "s|^ *button \" *$1 *\" at \([0-9]*\),\([0-9]*\) \([0-9]*\)x\([0-9]*\).*|\1 \2 \3 \4|p" "$2" | head -1) || true
  [ -n "$h" ] || fail "$2 shows no $1"
  click_at $(( x + w / 2 )) $(( y + h / 2 ))
}
# Clicks the close box until the question shows: during a scene's fade the game takes no
# close, and while the question is up the system gives the window no clicks.
asked_to_close() {
  found_question && return 0
  # The close box sits at the right end of the caption.
  DISPLAY=$display xdotool mousemove --window "$window" $(( 640 + border - 9 )) $(( border + 9 )) click 1
  return 1
}
# Says Yes to the system's question box once it shows. Yes is the question's default; Wine may
# take the box away before the key is let go.
answer_yes() {
  wait_until 60 found_question || fail "$1 asked nothing"
  DISPLAY=$display xdotool key --window "$question" Return 2>/dev/null || true
}
# Closes the game through the close box and Yes in the question.
close_game() {
  wait_until 60 asked_to_close || fail "the close box asked nothing"
  DISPLAY=$display xdotool key --window "$question" Return 2>/dev/null || true
  wait_until 60 game_ended || fail "Yes did not end the game"
}

# What the Linux program draws at the end of an input script, played on a copy of the Linux
# folder's first save: the picture NAME.png and the description NAME.txt.
linux_screen() {
  local name=$1
  shift
  rm -rf "$work/stage" && mkdir -p "$work/stage/Save" "$work/stage/Scenario"
  ln -s "$PWD/build/Scenario/Master" "$work/stage/Scenario/Master"
  cp "$work/linux/Save/Save1.dat" "$work/stage/Save/"
  printf '%s\n' "$@" >"$work/stage/script.txt"
  (cd "$work/stage" && "$OLDPWD/build/zarukmoa" --headless --input script.txt --describe --screenshot "$work/$name.png") \
    >"$work/$name.txt" || fail "the Linux program could not play to $name"
}

# The title and the slot list of a new game, as the Linux program draws them.
title_screens() {
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --frames 100 --describe --screenshot "$work/title.png") \
    >"$work/title.txt"
  printf '0 click 初めから\n+100 expect SaveFile1\n' >"$work/linux/slots.txt"
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --input slots.txt --screenshot "$work/slots.png")
}

# A player who has seen the key panel: a new player's first title shows it over the picture
# the checks compare with the Linux program's.
keys_seen() {
  local roaming
  roaming=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
  mkdir -p "$roaming/zarukmoa"
  printf '[settings]\nkey_panel_seen=yes\n' >"$roaming/zarukmoa/settings.ini"
}

# The title, a real click on 初めから that opens the slot list, then the close box and Yes in
# the question end it.
windowed() {
  keys_seen
  title_screens
  open_game "$work/windows/zarukmoa" zarukmoa.exe --lang ja
  click_button 初めから "$work/title.txt"
  wait_until 60 shows "$work/slots.png" || fail "a click on 初めから did not open the slot list"
  close_game
}

found_dialog() {
  dialog=$(DISPLAY=$display xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$dialog" ]
}
# The dialog's window drawn and settled: mostly light, as the system's dialogs are, and the
# same as half a second before (it lists the folder after it opens, and takes keys after).
dialog_drawn() {
  DISPLAY=$display import -window "$dialog" "$work/dialog.png" 2>/dev/null || return 1
  local before=$work/dialog-before.png
  mv "$work/dialog.png" "$work/dialog-now.png"
  if [ -f "$before" ] && [ "$(compare -metric AE "$work/dialog-now.png" "$before" null: 2>&1)" = 0 ]; then
    rm "$before"
    awk -v m="$(convert "$work/dialog-now.png" -format '%[fx:mean]' info:)" 'BEGIN { exit !(m > 0.6) }'
    return
  fi
  mv "$work/dialog-now.png" "$before"
  return 1
}
dialog_gone() { ! DISPLAY=$display xdotool getwindowname "$dialog" >/dev/null 2>&1; }
# Types a file name into the system's dialog and confirms it. Keys sent before the dialog
# takes them are lost on a busy machine, so while the dialog stays it gets the name again,
# its field cleared first.
answer_dialog() {
  wait_until 60 found_dialog "$1" || fail "ファイル指定 opened no dialog named $1"
  wait_until 60 dialog_drawn || fail "the dialog $1 was not drawn"
  DISPLAY=$display import -window root "$work/$2" 2>/dev/null || true
  local try
  for try in 1 2 3 4 5; do
    DISPLAY=$display xdotool key --window "$dialog" ctrl+a BackSpace 2>/dev/null || true
    DISPLAY=$display xdotool type --window "$dialog" "$3" 2>/dev/null || true
    DISPLAY=$display xdotool key --window "$dialog" Return 2>/dev/null || true
    wait_until 10 dialog_gone && return 0
  done
  fail "the dialog $1 did not take the name $3"
}

# The first save of the unzipped copy loaded, autosave switched off, the game exported through
# the system's save dialog and imported again through its open dialog. Screenshots of both
# dialogs stay in build-windows/dialogs for a look.
file_dialogs() {
  local map=('0 click 続きから' '+1 move 100 195' '+1 left')
  linux_screen continue '0 click 続きから' '+1 expect ファイル指定'
  linux_screen map "${map[@]}" '+1 expect 次領へ'
  map+=('+1 click システム')
  linux_screen menu "${map[@]}" '+1 expect ゲーム終了'
  # Switching autosave off, which cannot be undone, asks first.
  map+=('+1 click オートセーブ/ON' '+1 answer yes')
  linux_screen manual "${map[@]}" '+1 expect オートセーブ/OFF'
  linux_screen saving "${map[@]}" '+1 click セ ー ブ' '+1 expect セーブ領域を選択してください。'
  linux_screen saved "${map[@]}" '+1 click セ ー ブ' '+1 file Save/Exported.dat' \
    '+1 click ファイル指定' '+1 expect セーブしました。'
  linux_screen loading "${map[@]}" '+1 click ロ ー ド' '+1 expect ロード領域を選択してください。'
  mkdir -p build-windows/dialogs
  local saves="$work/windows/zarukmoa/Save"
  open_game "$work/windows/zarukmoa" zarukmoa.exe --lang ja
  click_button 続きから "$work/title.txt"
  wait_until 60 shows "$work/continue.png" || fail "続きから did not open the slot list"
  click_at 100 195
  wait_until 60 shows "$work/map.png" || fail "the first slot did not load"
  click_button システム "$work/map.txt"
  wait_until 60 shows "$work/menu.png" || fail "システム did not open the system menu"
  click_button オートセーブ/ON "$work/menu.txt"
  answer_yes "オートセーブ/ON"
  wait_until 60 shows "$work/manual.png" || fail "オートセーブ/ON did not switch autosave off"
  click_button 'セ ー ブ' "$work/manual.txt"
  wait_until 60 shows "$work/saving.png" || fail "セーブ did not open the slot list"
  click_button 　ファイル指定　 "$work/saving.txt"
  answer_dialog '^(Save As|名前を付けて保存)$' save-dialog.png Exported
  wait_until 60 shows "$work/saved.png" || fail "the save dialog did not export the game"
  [ -f "$saves/Exported.dat" ] || fail "the export wrote no Save/Exported.dat"
  click_at 320 240
  wait_until 60 shows "$work/map.png" || fail "the message after the export stayed"
  click_button システム "$work/map.txt"
  wait_until 60 shows "$work/menu.png" || fail "システム did not open the system menu again"
  click_button 'ロ ー ド' "$work/menu.txt"
  wait_until 60 shows "$work/loading.png" || fail "ロード did not open the slot list"
  click_button 　ファイル指定　 "$work/loading.txt"
  answer_dialog '^(Open|開く)$' open-dialog.png Exported.dat
  wait_until 60 shows "$work/map.png" || fail "the open dialog did not import the exported game"
  cp "$work/save-dialog.png" "$work/open-dialog.png" build-windows/dialogs/
  close_game
}

# The installer, silent, into the player's own programs folder; the Start-menu entry starts
# the game; the installed game plays and saves in %APPDATA%\zarukmoa\Save; the silent uninstall
# takes the program's files, the entry and the registration, and leaves the saves.
installer() {
  local local_data roaming
  local_data=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")
  roaming=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
  local folder="$local_data/Programs/zarukmoa" saves="$roaming/zarukmoa/Save"
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zarukmoa'
  # The installer speaks the user's language, English in Wine's prefix, and names the entries in it.
  local shortcut="$roaming/Microsoft/Windows/Start Menu/Programs/Zarukmoa Senki.lnk"
  rm -rf "$saves"
  timeout 300 wine "$setup" /S || fail "the silent install failed"
  installed="$folder"
  for file in zarukmoa.exe zarukmoa-console.exe uninstall.exe Scenario/Master README.txt LICENSE.txt COPYRIGHT.txt; do
    [ -e "$folder/$file" ] || fail "the install has no $file"
  done
  [ -f "$shortcut" ] || fail "the install made no Start-menu entry"
  wine reg query "$key" /v UninstallString 2>/dev/null | grep -F 'uninstall.exe' >/dev/null || fail "no uninstall entry"
  wine reg query "$key" /v DisplayVersion 2>/dev/null | grep -F "$version" >/dev/null || fail "the uninstall entry lacks the version"
  wine reg query "$key" /v DisplayName 2>/dev/null | grep -F 'Zarukmoa Senki' >/dev/null ||
    fail "the uninstall entry is not named in English"

  # Started as the Start menu starts it, the game takes the user's language, which is English
  # in Wine's prefix: its title is the English one.
  (cd "$work/linux" && "$OLDPWD/build/zarukmoa" --headless --lang en --frames 100 --screenshot "$work/title-en.png")
  title_picture="$work/title-en.png" open_game "$work" start /wait "$(winepath -w "$shortcut")"
  close_game

  (cd "$work" && timeout 1800 wine "$folder/zarukmoa-console.exe" --headless --autoplay --seed 1 --until stage2 \
     --frames 60000) >"$work/installed.txt" 2>&1 ||
    { cat "$work/installed.txt"; fail "the installed game did not reach stage 2"; }
  tail -n 1 "$work/installed.txt" | tr -d '\r'
  (cd "$work" && timeout 600 wine "$folder/zarukmoa-console.exe" --headless --input console-game.txt >/dev/null) ||
    fail "the installed game did not play the new game"
  [ -f "$saves/Save1.dat" ] || fail "the installed game did not save in %APPDATA%\\zarukmoa\\Save"
  [ ! -e "$folder/Save" ] || fail "the installed game saved into its program folder"
  [ "$(ls "$saves")" = Save1.dat ] || fail "the automatic player left files in the saves: $(ls "$saves")"

  timeout 300 wine "$folder/uninstall.exe" /S || fail "the silent uninstall failed"
  # The uninstaller goes on from a copy of itself, and the first one returns at once.
  wait_until 120 test ! -e "$folder" || fail "the uninstall left $(ls -A "$folder")"
  installed=""
  [ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu entry"
  ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall left its entry in the installed programs"
  [ -f "$saves/Save1.dat" ] || fail "the uninstall took the player's save"
}

check "a Wine prefix" prepare_prefix
check "the test programs under Wine" run_tests
check "the package" unzip_package
check "the manifest and the version in the programs" resources
check "the console twin" console_twin
check "the automatic player to stage 2" autoplay
check "the same save on Linux and Windows" same_save
check "the game in a window" windowed
check "the system's file dialogs export and import a game" file_dialogs
check "the installer and the uninstaller" installer
