#!/usr/bin/env bash
# Builds the program and its installer (release) and starts the installed
# program, installing this build first when the virtual drive lacks it.
#   bash scripts/run.sh            start (installing when needed)
#   bash scripts/run.sh --install  run the installer first in any case
set -euo pipefail
# A relative DULO3_ROOT names a folder below where this command was given.
if [ -n "${DULO3_ROOT:-}" ]; then DULO3_ROOT=$(realpath -m -- "$DULO3_ROOT") && export DULO3_ROOT; fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target payload
exec bash scripts/start.sh build/release/payload "$@"
