#!/usr/bin/env bash
# Builds Quorv with its tests and runs them. QUORV_SANITIZE=1 builds with the address and
# undefined-behaviour sanitizers in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${QUORV_SANITIZE:-0}" = 1 ]; then
  ./tools/install_deps.sh --tests
  dir=build-asan
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUORV_SANITIZE=ON -DQUORV_BENCHMARKS=OFF >/dev/null
else
  ./tools/install_deps.sh --all
  dir=build
  cmake -S . -B "$dir" -DQUORV_BENCHMARKS=ON >/dev/null
fi
# The folder walls: no include may cross one.
python3 tools/check_walls.py
cmake --build "$dir" -j2
ctest --test-dir "$dir" --output-on-failure -j2
