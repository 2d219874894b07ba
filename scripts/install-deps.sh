#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; silent when all are present.
# With --packaging also what building the Debian package takes (scripts/package-deb.sh), with
# --package-checks what checking the installed game and the package takes (lintian and the
# desktop's validators, scripts/test-install.sh). With --windows also what cross-building the
# Windows program and its installer, and testing both under Wine takes (scripts/build-windows.sh,
# scripts/test-windows.sh). With --web also what building the
# browser's game and testing it in Chromium takes (scripts/build-web.sh, scripts/test-web.sh).
# Another install running meanwhile is waited for.
set -euo pipefail
packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev
          timgm6mb-soundfont unifont xfonts-shinonome zlib1g-dev libstb-dev libgtest-dev libgmock-dev
          libbenchmark-dev ccache clang clang-format clang-tidy libclang-rt-14-dev)
for option in "$@"; do
  case "$option" in
    --packaging) packages+=(dpkg-dev) ;;
    --package-checks) packages+=(lintian desktop-file-utils appstream) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb xdotool imagemagick nsis) ;;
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
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "install-deps.sh: installing ${missing[*]} needs root: run this as root, or have root run" \
         "apt-get install ${missing[*]}" >&2
    exit 1
  }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"

# apt-get waits for dpkg's lock when told to, but gives up at once on the locks of its package
# lists and downloads: while another install holds one, it is tried again, for ten minutes.
apt_get() {
  local tries=0 errors
  while ! errors=$($sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
                   apt-get -qq -o DPkg::Lock::Timeout=600 "$@" 2>&1 >/dev/null); do
    if ! grep -q '^E: Could not get lock' <<<"$errors" || [ $(( tries += 1 )) -gt 120 ]; then
      echo "$errors" >&2
      return 1
    fi
    [ "$tries" -gt 1 ] || echo "install-deps.sh: waiting for another install to finish" >&2
    sleep 5
  done
}
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
