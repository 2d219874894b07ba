#!/usr/bin/env bash
# The checking run: every test again, built by Clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-asan/), then the replay of the fuzz corpora of
# everything that reads outside data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-asan.sh all
# A sanitizer report ends the program that made it, so a fault fails its test. No picture or
# save the game reads needs a gigabyte at once; a reader asked for that has trusted a lying file.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:max_allocation_size_mb=1024"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j2)
scripts/fuzz-ci.sh
