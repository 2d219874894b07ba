#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; silent when all are present.
# With --packaging also what building and checking the installed game and its Debian
# package takes (scripts/package-deb.sh, scripts/test-install.sh). With --windows also what
# cross-building the Windows program and testing it under Wine takes (scripts/build-windows.sh,
# scripts/test-windows.sh). With --web also what building the browser's game and testing it in
# Chromium takes (scripts/build-web.sh, scripts/test-web.sh).
set -euo pipefail
packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev
          timgm6mb-soundfont unifont xfonts-shinonome zlib1g-dev libstb-dev libgtest-dev libgmock-dev
          libbenchmark-dev ccache clang clang-format clang-tidy libclang-rt-14-dev)
for option in "$@"; do
  case "$option" in
    --packaging) packages+=(dpkg-dev lintian desktop-file-utils appstream) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb xdotool imagemagick) ;;
    --web)
      packages+=(emscripten googletest nodejs fluidsynth fluid-soundfont-gm lame chromium)
      # Some node packages bring npm along; Debian's own is only needed without one.
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
