#!/usr/bin/env bash
# Every C++ file of src/, tests/, bench/, fuzz/ and tools/ is as .clang-format writes it, so
# that no change carries formatting noise. `scripts/check-format.sh --fix` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                  'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
clang-format-14 --dry-run -Werror "${files[@]}" 2>&1 | head -n 40 >&2 && [ "${PIPESTATUS[0]}" -eq 0 ] || {
  echo "check-format.sh: these files are not formatted; scripts/check-format.sh --fix formats them" >&2
  exit 1
}
echo "check-format.sh: ${#files[@]} files as .clang-format writes them"
