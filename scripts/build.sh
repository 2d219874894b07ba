#!/usr/bin/env bash
# Configures (once) and builds the given target in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the clone, so that every clone shares the cache.
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_WERROR="${ZK_WERROR:-OFF}" "${launcher[@]}" >/dev/null
fi
cmake --build build --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
  # Show the errors of a failed build once more, without the progress noise.
  cmake --build build --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
  exit 1
}
