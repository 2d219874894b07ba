#!/usr/bin/env bash
# Builds the game and writes its Debian package, dist/zarukmoa_<version>_<arch>.deb: the
# installed layout under /usr, the program stripped, the dependencies dpkg-shlibdeps finds
# plus a General MIDI SoundFont for the music, a copyright file and a changelog. Prints the
# package's path. Installs what it needs first (scripts/install-deps.sh --packaging).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packaging
scripts/build.sh zarukmoa
scripts/build.sh manpage

version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
project_version=$(sed -n 's/^project(zarukmoa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$project_version" ]; then
  echo "package-deb: packaging/changelog is at $version, the project at $project_version" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="dist/zarukmoa_${version}_${arch}.deb"

umask 022
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The layout of a Debian source tree, where dpkg-shlibdeps expects a package's files.
root="$work/src/debian/zarukmoa"
DESTDIR="$root" cmake --install build --prefix /usr >/dev/null
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/games/zarukmoa"
gzip -9n "$root/usr/share/man/man6/zarukmoa.6"
doc="$root/usr/share/doc/zarukmoa"
mkdir -p "$doc"
cp packaging/copyright "$doc/copyright"
gzip -9n <packaging/changelog >"$doc/changelog.gz"

# dpkg-shlibdeps reads the package's name from the tree's debian/control, and knows the
# package's root by its DEBIAN folder.
mkdir -p "$root/DEBIAN"
printf 'Source: zarukmoa\n\nPackage: zarukmoa\nArchitecture: any\n' >"$work/src/debian/control"
shlibs=$(cd "$work/src" && dpkg-shlibdeps -O "$root/usr/games/zarukmoa" | sed -n 's/^shlibs:Depends=//p')

(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
cat >"$root/DEBIAN/control" <<CONTROL
Package: zarukmoa
Version: $version
Architecture: $arch
Maintainer: $(sed -n 's/^ -- \(.*>\)  .*/\1/p' packaging/changelog | head -n1)
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $shlibs, timgm6mb-soundfont | sf2-soundfont-gm
Section: games
Priority: optional
Description: fantasy war game of conquest with real-time battles
 Zarukmoa Senki (ザルクモア戦記) is a single-player fantasy war game with a
 Japanese interface. A commander raises a new power and conquers five stages
 of ten territories on a world map, hiring generals and soldiers, equipping
 them and raising the territories' levels.
 .
 Every assault is fought as a real-time battle in which the player orders the
 platoons and casts their skills.
CONTROL

mkdir -p dist
rm -f "$deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
