#!/usr/bin/env bash
# Installs the Debian packages the build needs. Skipped when they are all present, unless
# --always is given (CI installs them on every run, so a missing one can never go unnoticed).
set -euo pipefail
packages=(g++ cmake make libboost-dev libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  if [ "${1:-}" = "--always" ] || ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
