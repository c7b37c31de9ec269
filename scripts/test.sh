#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test through CTest,
# then builds the fuzz targets with Clang and runs each for a moment.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDULO3_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
(cd build/test && ctest --output-on-failure -j"$(nproc)")
# Every reader of a stored file, fuzzed briefly on the seeds kept in fuzz/.
bash scripts/fuzz.sh
