#!/usr/bin/env bash
# Builds the Windows program on Linux and packs dist/zarukmoa-windows-x64.zip: a folder with
# zarukmoa.exe and Scenario/Master, ready to unzip and play. The native build in build/ runs
# the tools that draw the font table and the artwork; the cross build in build-windows/
# compiles the game with mingw-w64. Extra arguments name more targets of the cross build.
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
for target in zarukmoa "$@"; do
  cmake --build build-windows --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
    cmake --build build-windows --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
    exit 1
  }
done

# The folder players unzip: the program without its debugging data, and the game's files.
stage=build-windows/dist/zarukmoa
rm -rf "$stage" && mkdir -p "$stage/Scenario" dist
x86_64-w64-mingw32-strip -o "$stage/zarukmoa.exe" build-windows/zarukmoa.exe
cp -r build/Scenario/Master "$stage/Scenario/Master"
rm -f dist/zarukmoa-windows-x64.zip
(cd build-windows/dist && cmake -E tar cf ../../dist/zarukmoa-windows-x64.zip --format=zip zarukmoa)
echo "dist/zarukmoa-windows-x64.zip"
