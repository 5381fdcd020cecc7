#!/usr/bin/env bash
# Builds the program with its tests and runs them all.
# Optional: a build folder (default build-tests) and further CMake options.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-dependencies.sh
build_dir=${1:-build-tests}
shift $(($# > 0 ? 1 : 0))
cmake -S . -B "$build_dir" -DBUILD_TESTING=ON "$@"
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
