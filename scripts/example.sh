#!/usr/bin/env bash
# Builds the library and runs the tour example: bash scripts/example.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target tour
build/examples/tour
