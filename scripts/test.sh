#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: formatting, the engine's
# layering, the optimised build with warnings as errors, then the whole suite again
# under the address and undefined-behaviour sanitizers; and the Debian package,
# made from the optimised build, unpacked and run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
python3 scripts/check-layers.py

jobs=$(nproc)
for preset in ci asan; do
  echo "== $preset =="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = ci ]; then
    echo "== package =="
    bash scripts/check-package.sh build/ci
  fi
done
