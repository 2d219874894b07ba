#!/usr/bin/env bash
# Refreshes the committed coverage corpora that CI replays (fuzz/corpus/TARGET):
#   scripts/fuzz-corpus.sh [SECONDS] [TARGET...]     (default: 120 seconds a target, every target)
# Each target fuzzes for the time given from its seeds, regressions and current corpus, then
# libFuzzer's merge keeps the smallest set of inputs that reaches everything they reached. A cap
# on the files of a target keeps the repository and CI's replay small; commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-settings.sh
declare -A cap=([save_file_fuzz]=300 [picture_fuzz]=1000 [picture_folder_fuzz]=1000)
seconds="${1:-120}"
shift || true
case "$seconds" in ''|*[!0-9]*) echo "fuzz-corpus.sh: SECONDS must be a whole number" >&2; exit 2 ;; esac
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${fuzz_targets[@]}")
scripts/build-asan.sh "${targets[@]}" fuzz_corpus
root="$PWD"
for target in "${targets[@]}"; do
  [ -n "${cap[$target]:-}" ] || { echo "fuzz-corpus.sh: unknown target $target" >&2; exit 2; }
  work="$root/build-asan/fuzz/refresh/$target"
  rm -rf "$work" && mkdir -p "$work/grown" "$work/merged" "$work/findings" "$work/files"
  corpus="$root/fuzz/corpus/$target"
  mkdir -p "$corpus"
  starts=("$root/build-asan/fuzz/seeds/$target" "$corpus")
  [ -d "$root/fuzz/regressions/$target" ] && starts+=("$root/fuzz/regressions/$target")
  run() {
    (cd "$work/files" && ASAN_OPTIONS="$fuzz_asan" UBSAN_OPTIONS="$fuzz_ubsan" \
       "$root/build-asan/fuzz/$target" -max_len="${fuzz_max_len[$target]}" -timeout=30 -rss_limit_mb=2048 \
       -artifact_prefix="$work/findings/" "$@") >>"$work/log" 2>&1 || {
      tail -n 40 "$work/log" >&2
      echo "fuzz-corpus.sh: $target found a fault; the input is in $work/findings" \
           "(scripts/fuzz.sh keep $target FILE adds it to the regression corpus)" >&2
      exit 1
    }
  }
  run -max_total_time="$seconds" "$work/grown" "${starts[@]}"
  # The seeds and regressions are replayed anyway: merged into the new corpus first, they count
  # as reached, and the corpus keeps only what they do not reach.
  replayed=("${starts[@]/$corpus}")
  for dir in "${replayed[@]}"; do [ -n "$dir" ] && cp "$dir"/* "$work/merged/"; done
  run -merge=1 "$work/merged" "$work/grown" "$corpus"
  for dir in "${replayed[@]}"; do [ -n "$dir" ] && (cd "$dir" && ls) | (cd "$work/merged" && xargs rm -f); done
  count=$(ls "$work/merged" | wc -l)
  if [ "$count" -gt "${cap[$target]}" ]; then
    echo "fuzz-corpus.sh: $target keeps ${cap[$target]} of its $count inputs, the smallest" >&2
    ls -S "$work/merged" | head -n $(( count - cap[$target] )) | (cd "$work/merged" && xargs rm -f)
  fi
  rm -rf "$corpus" && mv "$work/merged" "$corpus"
  echo "$target: $(ls "$corpus" | wc -l) inputs, $(du -sh "$corpus" | cut -f1)"
done
