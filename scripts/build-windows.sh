#!/usr/bin/env bash
# Builds the Windows program on Linux and packs it twice: dist/zarukmoa-<version>-windows-x64.zip,
# a folder with zarukmoa.exe, its console twin zarukmoa-console.exe, Scenario/Master, README.txt
# and the licence, ready to unzip and play; and dist/zarukmoa-<version>-setup.exe, the installer
# of the same files (makensis). The native build in build/ runs the tools that draw the font
# table and the artwork; the cross build in build-windows/ compiles the game with mingw-w64.
# Extra arguments name more targets of the cross build. Prints the two files' paths.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
scripts/build.sh sjislit
scripts/build.sh font_data
scripts/build.sh art_assets

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build-windows/CMakeCache.txt ]; then
  cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DZK_HOST_BUILD="$PWD/build" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
for target in zarukmoa zarukmoa-console "$@"; do
  cmake --build build-windows --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
    cmake --build build-windows --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
    exit 1
  }
done

version=$(sed -n 's/^project(zarukmoa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip="dist/zarukmoa-$version-windows-x64.zip"
setup="dist/zarukmoa-$version-setup.exe"

# Texts for Notepad and its kin: UTF-8 with a byte order mark, lines ending in CR LF.
windows_text() { printf '\357\273\277'; sed "s/@VERSION@/$version/g; s/\$/\r/" "$1"; }

# The folder players unzip: the programs without their debugging data, the game's files, how
# to play, and the licence with the copyright of all the program carries.
stage=build-windows/dist/zarukmoa
rm -rf "$stage" && mkdir -p "$stage/Scenario" dist
for program in zarukmoa zarukmoa-console; do
  x86_64-w64-mingw32-strip -o "$stage/$program.exe" "build-windows/$program.exe"
done
cp -r build/Scenario/Master "$stage/Scenario/Master"
windows_text packaging/windows/README.txt >"$stage/README.txt"
windows_text LICENSE >"$stage/LICENSE.txt"
cat packaging/copyright packaging/windows/copyright-runtime >"$stage/copyright.tmp"
windows_text "$stage/copyright.tmp" >"$stage/COPYRIGHT.txt"
rm "$stage/copyright.tmp"
rm -f dist/zarukmoa-*-windows-x64.zip dist/zarukmoa-*-setup.exe
(cd build-windows/dist && cmake -E tar cf "../../$zip" --format=zip zarukmoa)
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DICON="$PWD/build/icons/zarukmoa.ico" \
         -DOUTFILE="$PWD/$setup" packaging/windows/zarukmoa.nsi >/dev/null
echo "$zip"
echo "$setup"
