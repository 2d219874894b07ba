#!/usr/bin/env bash
# Open-ended fuzzing for people and long runs, with a random seed each time:
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
#   scripts/fuzz.sh keep TARGET FILE...       adds findings to the regression corpus
# Targets: save_file_fuzz (save files: slot summary, slot load, import; every version),
# picture_fuzz (picture files), picture_folder_fuzz (the Face and Flag folders' search).
# Builds build-asan with the fuzz targets first. Each target's corpus grows in
# build-asan/fuzz/corpus/TARGET from the seeds the build writes and fuzz/regressions/TARGET;
# a crash, a sanitizer report or a hang stops the run with a non-zero status and leaves the
# input in build-asan/fuzz/findings/TARGET. `keep` copies such an input, named by its digest,
# into fuzz/regressions/TARGET, which CI replays on every run (scripts/fuzz-ci.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-settings.sh
all_targets=("${fuzz_targets[@]}")

if [ "${1:-}" = keep ]; then
  [ $# -ge 3 ] && [[ " ${all_targets[*]} " == *" $2 "* ]] || {
    echo "usage: scripts/fuzz.sh keep TARGET FILE...   (TARGET: ${all_targets[*]})" >&2; exit 2; }
  target="$2"
  shift 2
  mkdir -p "fuzz/regressions/$target"
  for file in "$@"; do
    kept="fuzz/regressions/$target/$(sha1sum < "$file" | cut -c1-40)"
    cp "$file" "$kept"
    echo "kept $kept: commit it, and mend what it found"
  done
  exit 0
fi

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2 ;; esac

scripts/build-asan.sh "${targets[@]}" fuzz_corpus
root="$PWD"
per_target=$(( seconds / ${#targets[@]} ))
[ "$per_target" -gt 0 ] || per_target=1
total_runs=0
for target in "${targets[@]}"; do
  corpus="$root/build-asan/fuzz/corpus/$target"
  findings="$root/build-asan/fuzz/findings/$target"
  regressions="$root/fuzz/regressions/$target"
  work="$root/build-asan/fuzz/work/$target"
  mkdir -p "$corpus" "$findings" "$work"
  starts=("$root/build-asan/fuzz/seeds/$target")
  [ -d "$regressions" ] && starts+=("$regressions")
  [ -d "$root/fuzz/corpus/$target" ] && starts+=("$root/fuzz/corpus/$target")
  log="$root/build-asan/fuzz/$target.log"
  if ! (cd "$work" && ASAN_OPTIONS="$fuzz_asan" UBSAN_OPTIONS="$fuzz_ubsan" \
        "$root/build-asan/fuzz/$target" -max_total_time="$per_target" -max_len="${fuzz_max_len[$target]}" \
        -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "${starts[@]}") >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: $target found a fault; the input is in $findings" \
         "(scripts/fuzz.sh keep $target FILE adds it to the regression corpus)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "$target: ${runs:-0} runs in ${per_target} s, corpus $(ls "$corpus" | wc -l) files, no fault"
  total_runs=$(( total_runs + ${runs:-0} ))
done
echo "fuzz.sh: $total_runs runs in all, no fault"
