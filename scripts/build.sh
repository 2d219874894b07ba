#!/usr/bin/env bash
# Configures (once) and builds the given target in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null || {
  # Show the errors of a failed build once more, without the progress noise.
  cmake --build build --target "$target" -j1 -- --no-print-directory 2>&1 | grep -v '^\[' >&2
  exit 1
}
