#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test through CTest,
# builds everything once more as a release (the folder run.sh uses), where
# the optimiser finds warnings of its own, then builds the fuzz targets with
# Clang and runs each for a moment. Every build treats a warning as an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDULO3_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
(cd build/test && ctest --output-on-failure -j"$(nproc)")
# Compiled only: the tests ran once, above.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/release -j"$(nproc)"
# Every reader of a stored file, fuzzed briefly on the seeds kept in fuzz/.
bash scripts/fuzz.sh
