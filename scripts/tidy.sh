#!/usr/bin/env bash
# clang-tidy over the game's sources with the checks of .clang-tidy, on the original files and
# the real flags (build/originals/compile_commands.json); fails on any finding.
#   scripts/tidy.sh [FILE...]      (default: every source of src/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh original_sources_database
# The headers the tools write at build time must exist for the sources that include them.
scripts/build.sh font_data
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  # The other systems' platforms are not in this build's compile database.
  mapfile -t files < <(git ls-files 'src/*.cpp' | grep -Ev '^src/platform/(win32|os/win32|web)/')
fi
run-clang-tidy-14 -p build/originals -j"$(nproc)" -quiet "${files[@]/#/$PWD/}" >build/tidy.log 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' build/tidy.log | grep -E -A3 '(warning|error):' >&2
  echo "tidy.sh: clang-tidy found the faults above (the whole report is build/tidy.log)" >&2
  exit 1
}
echo "tidy.sh: ${#files[@]} files, no finding"
