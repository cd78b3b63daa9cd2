#!/usr/bin/env bash
# Builds everything and runs the whole test suite: bash scripts/test.sh [build-dir]
# ZK_SANITIZE=ON builds with AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=${1:-build}
# scripts/example.sh configures build/ with these same flags: keep the two alike, or the one
# command after the other compiles everything again.
cmake -S . -B "$dir" -DZK_WERROR=ON -DZK_SANITIZE="${ZK_SANITIZE:-OFF}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
