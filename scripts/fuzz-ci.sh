#!/usr/bin/env bash
# The fuzz step of CI: every committed input goes once through its target, and nothing is
# mutated, so that the verdict depends on the code alone:
#   scripts/fuzz-ci.sh [TARGET...]        (default: every target)
# A target's inputs are the seeds the build writes, fuzz/regressions/TARGET (every input that ever
# found a fault) and fuzz/corpus/TARGET (the coverage corpus, refreshed by scripts/fuzz-corpus.sh).
# It first checks that a sanitizer report stops a run and leaves the input behind. The time
# limit of one input is far above anything a correct build needs, so no clock decides.
# Open-ended exploration with a random seed is scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-settings.sh
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${fuzz_targets[@]}")
scripts/build-asan.sh "${targets[@]}" sanitizer_stop_fuzz fuzz_corpus
root="$PWD"
work="$root/build-asan/fuzz/ci"
rm -rf "$work"
mkdir -p "$work"

# An overflow planted in a target of its own must end the run and be kept as a finding.
stop_check() {
  local dir="$work/sanitizer_stop"
  mkdir -p "$dir/inputs" "$dir/findings"
  printf 'UB!\001' >"$dir/inputs/overflow"
  if (cd "$dir" && "$root/build-asan/fuzz/sanitizer_stop_fuzz" -runs=1 -artifact_prefix=findings/ inputs) \
       >"$dir.log" 2>&1; then
    cat "$dir.log" >&2
    echo "fuzz-ci.sh: a planted overflow did not stop the fuzzer" >&2
    exit 1
  fi
  grep -q "runtime error: signed integer overflow" "$dir.log" &&
    cmp -s "$dir/inputs/overflow" "$dir/findings/crash-$(sha1sum <"$dir/inputs/overflow" | cut -c1-40)" || {
    cat "$dir.log" >&2
    echo "fuzz-ci.sh: the sanitizer stopped the run, but the fuzzer kept no input" >&2
    exit 1
  }
  echo "sanitizer_stop_fuzz: a planted overflow stops the run and leaves its input"
}
stop_check

for target in "${targets[@]}"; do
  inputs=()
  for dir in "$root/build-asan/fuzz/seeds/$target" "$root/fuzz/regressions/$target" "$root/fuzz/corpus/$target"; do
    [ -d "$dir" ] && inputs+=("$dir")
  done
  mkdir -p "$work/$target/findings"
  log="$work/$target.log"
  started=$SECONDS
  files=$(find "${inputs[@]}" -type f | wc -l)
  # Targets that need files make them in their working folder.
  if ! (cd "$work/$target" && ASAN_OPTIONS="$fuzz_asan" UBSAN_OPTIONS="$fuzz_ubsan" \
          "$root/build-asan/fuzz/$target" -runs=0 -max_len="${fuzz_max_len[$target]}" -timeout=600 \
          -rss_limit_mb=0 -malloc_limit_mb=2048 -artifact_prefix=findings/ "${inputs[@]}") >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz-ci.sh: $target found a fault; the input is in $work/$target/findings" \
         "(scripts/fuzz.sh keep $target FILE adds it to the regression corpus)" >&2
    exit 1
  fi
  echo "$target: $files inputs replayed in $(( SECONDS - started )) s, no fault"
done
