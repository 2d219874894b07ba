#!/usr/bin/env bash
# The fuzz step of CI, which judges the same commit the same way on every run:
#   scripts/fuzz-ci.sh [TARGET...]        (default: every target)
# Each target first replays its seed corpus and its regression corpus (fuzz/regressions/TARGET:
# every input that ever found a fault), then fuzzes from them for a fixed number of runs with a
# fixed seed. The program runs at a fixed address (setarch -R) and its coverage counts offsets,
# so two runs learn the same and end with the same corpus; the listing's digest is printed to
# compare. The hang limit is far above anything a correct build needs, so no clock decides.
# Open-ended exploration with a random seed is scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_file_fuzz picture_fuzz picture_folder_fuzz)
# Runs per target, about half a minute each on this machine.
declare -A runs=([save_file_fuzz]=60000 [picture_fuzz]=60000 [picture_folder_fuzz]=6000)
readonly seed=20261215

scripts/build-asan.sh "${targets[@]}" fuzz_corpus
root="$PWD"
work="$root/build-asan/fuzz/ci"
rm -rf "$work"
# The sanitizers stop at the first report, and no reader may ask for more than a gigabyte at
# once. Freed memory waits in a quarantine of 64 MB, far more than one input allocates, before
# it is used again; the default 256 MB makes every large allocation touch fresh pages and costs
# the save target three quarters of its speed.
asan="detect_leaks=1:abort_on_error=1:max_allocation_size_mb=1024:allocator_may_return_null=0:quarantine_size_mb=64"
ubsan="print_stacktrace=1:halt_on_error=1"

for target in "${targets[@]}"; do
  [ -n "${runs[$target]:-}" ] || { echo "fuzz-ci.sh: unknown target $target" >&2; exit 2; }
  seeds="$root/build-asan/fuzz/seeds/$target"
  regressions="$root/fuzz/regressions/$target"
  corpus="$work/$target/corpus"
  findings="$work/$target/findings"
  mkdir -p "$corpus" "$findings"
  log="$work/$target.log"
  started=$SECONDS
  # Pointer values reach the comparisons the fuzzer learns from, so every run sees the same
  # addresses: no randomisation, and the same environment and the same relative paths, which
  # decide where the stack starts. Targets that need files make them in the working folder.
  regressions_arg=()
  [ -d "$regressions" ] && regressions_arg=("../../../../fuzz/regressions/$target")
  if ! (cd "$work/$target" && env -i PATH=/usr/bin:/bin ASAN_OPTIONS="$asan" UBSAN_OPTIONS="$ubsan" \
          setarch "$(uname -m)" -R "../../$target" \
          -seed="$seed" -runs="${runs[$target]}" -max_len=80000 -timeout=600 \
          -rss_limit_mb=0 -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix=findings/ \
          corpus "../../seeds/$target" "${regressions_arg[@]}") >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz-ci.sh: $target found a fault; the input is in $findings" \
         "(scripts/fuzz.sh keep $target FILE adds it to the regression corpus)" >&2
    exit 1
  fi
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  digest=$(ls "$corpus" | sha1sum | cut -c1-12)
  echo "$target: ${executed:-0} runs in $(( SECONDS - started )) s from $(ls "$seeds" | wc -l) seeds and" \
       "$(ls "$regressions" 2>/dev/null | wc -l) regressions, corpus $(ls "$corpus" | wc -l) files (listing $digest), no fault"
done
