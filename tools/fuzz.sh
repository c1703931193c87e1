#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from
# its seed corpus. A finding fails the run; the crashing input is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DAIRCALC_FUZZ=ON -DAIRCALC_BENCHMARKS=OFF
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz -j"$(nproc)" --target $targets

mkdir -p build-fuzz/findings
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in $targets; do
  name=${target#fuzz_}
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  ./build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/findings/"$name"- -print_final_stats=1 \
    "$work" fuzz/corpus/"$name" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|INFO: seed corpus)' || true
  if ls build-fuzz/findings/"$name"-* >/dev/null 2>&1; then
    echo "$target found a failing input: $(ls build-fuzz/findings/"$name"-*)"
    exit 1
  fi
done
