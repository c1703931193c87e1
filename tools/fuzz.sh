#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from
# its seed corpus. A finding fails the run; the crashing input is kept in
# build-fuzz/findings/ until the next run, which starts with the folder empty.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DAIRCALC_FUZZ=ON -DAIRCALC_BENCHMARKS=OFF
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz -j"$(nproc)" --target $targets

rm -rf build-fuzz/findings
mkdir -p build-fuzz/findings
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in $targets; do
  name=${target#fuzz_}
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  log=build-fuzz/$name.log
  status=0
  ./build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/findings/"$name"- -print_final_stats=1 \
    "$work" fuzz/corpus/"$name" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|INFO: seed corpus)' "$log" || true
  if [ "$status" -ne 0 ] || ls build-fuzz/findings/"$name"-* >/dev/null 2>&1; then
    tail -n 60 "$log"
    echo "$target failed (status $status); inputs kept: $(ls build-fuzz/findings/"$name"-* 2>/dev/null)"
    exit 1
  fi
done
