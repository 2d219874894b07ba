#!/usr/bin/env bash
# Configures (once) and builds the given targets in build-asan/: every program built by Clang
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets on Clang's
# libFuzzer with their seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- all
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the clone, so that every clone shares the cache.
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_SANITIZE=ON -DZK_FUZZ=ON \
        -DZK_WERROR="${ZK_WERROR:-OFF}" "${launcher[@]}" >/dev/null
fi
for target in "$@"; do
  cmake --build build-asan --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
    cmake --build build-asan --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
    exit 1
  }
done
