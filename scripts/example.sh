#!/usr/bin/env bash
# Builds the library and runs the tour example: bash scripts/example.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The configuration scripts/test.sh gives build/, so that either command after the other
# compiles only what it adds.
cmake -S . -B build -DZK_WERROR=ON -DZK_SANITIZE=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tour
build/examples/tour
