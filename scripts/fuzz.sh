#!/usr/bin/env bash
# Runs the fuzz targets for the given time, split evenly between them:
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
# Targets: save_file_fuzz (save files: slot summary, slot load, import; every version),
# picture_fuzz (picture files), picture_folder_fuzz (the Face and Flag folders' search).
# Builds build-asan with the fuzz targets first. Each target's corpus grows in
# build-asan/fuzz/corpus/TARGET from the seeds the build writes; a crash, a sanitizer report
# or a hang stops the run with a non-zero status and leaves the input in build-asan/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_file_fuzz picture_fuzz picture_folder_fuzz)
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2 ;; esac

scripts/build-asan.sh "${targets[@]}" fuzz_corpus
per_target=$(( seconds / ${#targets[@]} ))
[ "$per_target" -gt 0 ] || per_target=1
total_runs=0
for target in "${targets[@]}"; do
  corpus="build-asan/fuzz/corpus/$target"
  findings="build-asan/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  log="build-asan/fuzz/$target.log"
  # Save files are 76977 bytes; 80000 lets the fuzzer try longer ones too.
  if ! ASAN_OPTIONS="${ASAN_OPTIONS:-}:max_allocation_size_mb=1024:allocator_may_return_null=0" "build-asan/fuzz/$target" -max_total_time="$per_target" -max_len=80000 -timeout=30 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "build-asan/fuzz/seeds/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: $target found a fault; the input is in $findings" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "$target: ${runs:-0} runs in ${per_target} s, corpus $(ls "$corpus" | wc -l) files, no fault"
  total_runs=$(( total_runs + ${runs:-0} ))
done
echo "fuzz.sh: $total_runs runs in all, no fault"
