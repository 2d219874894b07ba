#!/usr/bin/env bash
# Checks the game as players install it: into a scratch prefix with cmake --install, and as
# a Debian package installed with apt-get (which needs root, or sudo). Every run is headless
# with its home and data folders in a scratch folder. A trap removes the package and the
# scratch folder however the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packaging --package-checks
scripts/build.sh zarukmoa
scripts/build.sh manpage

app=org.zarukmoa.Senki
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600)
work=$(mktemp -d)
package_installed=""
cleanup() {
  if [ -n "$package_installed" ]; then "${apt[@]}" purge zarukmoa >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "test-install: $*" >&2
  exit 1
}
step() { echo "-- $*"; }
# The width and height in a PNG file's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
# Lists a folder's files with their sizes and times, to tell whether a run wrote there.
listing() { find "$1" -printf '%P %s %T@\n' | sort; }

# A new game played to the world map and closed there: the autosave writes Save/Save1.dat.
new_game="$PWD/scripts/inputs/new-game.txt"

# Runs a program headless from the scratch folder (which has no Scenario), with a scratch
# home and data folder: the home given, XDG_DATA_HOME unless "unset".
run_installed() {
  local program=$1 home=$2 data=$3
  shift 3
  mkdir -p "$home"
  local environment=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$data")
  [ "$data" = unset ] && environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$home")
  (cd "$work" && "${environment[@]}" "$program" --headless "$@")
}

step "cmake --install into a scratch prefix"
prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null
for file in games/zarukmoa share/games/zarukmoa/Scenario/Master/Midi share/games/zarukmoa/Scenario/Master/Lang/en.po \
            share/applications/$app.desktop \
            share/metainfo/$app.metainfo.xml share/man/man6/zarukmoa.6; do
  [ -e "$prefix/$file" ] || fail "the install has no $file"
done

step "desktop entry, AppStream metadata, icons and manual page"
desktop="$prefix/share/applications/$app.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
[ "$(sed -n 's/^Exec=//p' "$desktop")" = "$prefix/games/zarukmoa" ] || fail "Exec= does not name the installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "Icon=$icon has no ${size}x${size} picture"
  [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
done
grep -q 'XDG_DATA_HOME' "$prefix/share/man/man6/zarukmoa.6" || fail "the manual page lacks the usage text"

step "the installed program plays to stage 2 and saves in XDG_DATA_HOME only"
before=$(listing "$prefix")
run_installed "$prefix/games/zarukmoa" "$work/home" "$work/data" --autoplay --seed 1 --until stage2 --frames 60000 \
  >"$work/autoplay.log" || { cat "$work/autoplay.log"; fail "the automatic game did not reach stage 2"; }
tail -n1 "$work/autoplay.log"
run_installed "$prefix/games/zarukmoa" "$work/home" "$work/data" --input "$new_game" >/dev/null
[ -f "$work/data/zarukmoa/Save/Save1.dat" ] || fail "no save in XDG_DATA_HOME/zarukmoa/Save"
[ "$(listing "$prefix")" = "$before" ] || fail "the run wrote into the install prefix"
[ -z "$(ls -A "$work/home")" ] || fail "the run wrote into the home folder: $(ls -A "$work/home")"
[ "$(ls "$work/data/zarukmoa")" = Save ] || fail "left behind in the data folder: $(ls "$work/data/zarukmoa")"

step "the Debian package"
deb=$(scripts/package-deb.sh)
lintian --fail-on error "$deb"
package_installed=yes
"${apt[@]}" install "$PWD/$deb" >/dev/null
[ -x /usr/games/zarukmoa ] || fail "the package did not install /usr/games/zarukmoa"
# Without XDG_DATA_HOME the saves go to ~/.local/share.
run_installed /usr/games/zarukmoa "$work/player" unset --input "$new_game" >/dev/null
save="$work/player/.local/share/zarukmoa/Save/Save1.dat"
[ -f "$save" ] || fail "the packaged game did not save in ~/.local/share/zarukmoa/Save"
"${apt[@]}" purge zarukmoa >/dev/null
package_installed=""
[ ! -e /usr/games/zarukmoa ] && [ ! -e /usr/share/games/zarukmoa ] || fail "removing the package left its files"
[ -f "$save" ] || fail "removing the package took the player's save"
echo "test-install: all passed"
