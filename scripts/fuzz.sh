#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz and runs each of them for SECONDS seconds (default 60).
#   bash scripts/fuzz.sh [SECONDS]    (FUZZ_JOBS=N: the build's jobs, default all cores)
# A crash or a broken property stops the run with the failing input saved under
# build-fuzz/fuzz-artifacts/; `build-fuzz/bin/fuzz_<target> <file>` replays it.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(numberof dateof textpiece codepart statement_csv statement_ofx statement_qif encoding)
# A statement's records span lines: its readers get longer inputs than a typed value.
max_len() { [[ $1 == statement_* || $1 == encoding ]] && echo 8192 || echo 2048; }

bash "$root/scripts/install-deps.sh" --fuzz

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
  -DSALDIRO_FUZZ=ON -DSALDIRO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/fuzz-artifacts"
failed=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to the first folder; the shipped seeds are read only.
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
      "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$target-" \
      "$corpus" "$root/fuzz/corpus/$target" 2>"$build/fuzz-$target.log"; then
    tail -n 40 "$build/fuzz-$target.log"
    echo "fuzz_$target FAILED (input saved in $build/fuzz-artifacts/)"
    failed=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/fuzz-$target.log" | tail -n 2 || true
    echo "fuzz_$target passed"
  fi
done
exit $failed
