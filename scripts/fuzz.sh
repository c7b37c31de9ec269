#!/usr/bin/env bash
# Builds the fuzz targets with Clang in build/fuzz and runs each on its seed
# corpus in fuzz/corpus/<target> for the given seconds (default 2). New
# inputs go to build/fuzz/found/<target>; the seeds stay as they are. A
# finding stops the run and leaves its input in build/fuzz
# (fuzz_<target>-crash-*, -leak-*, -timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-2}"
CXX=clang++-14 CC=clang-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DDULO3_FUZZ=ON \
  -DDULO3_TESTS=OFF -DDULO3_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/fuzz -j"${FUZZ_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets work in a scratch folder of their own, so every path given
# them is absolute.
out="$PWD/build/fuzz"
for corpus in "$PWD"/fuzz/corpus/*/; do
  t="$(basename "$corpus")"
  mkdir -p "$out/found/$t"
  echo "fuzz_$t: ${seconds}s"
  "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=0 \
    -artifact_prefix="$out/fuzz_$t-" "$out/found/$t" "$corpus" 2>"$out/fuzz_$t.log" ||
    { tail -60 "$out/fuzz_$t.log"; echo "fuzz_$t found a fault (build/fuzz/fuzz_$t.log)"; exit 1; }
done
echo "Fuzzing: no findings"
