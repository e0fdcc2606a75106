#!/usr/bin/env bash
# Installs what is missing, builds (Debug) and runs every test headless; then builds every fuzz
# target with clang and its sanitizers, and runs each a few seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

build=${ZELVO_BUILD_DIR:-build/debug}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

fuzz_build=${ZELVO_FUZZ_BUILD_DIR:-build/fuzz}
cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
cmake --build "$fuzz_build" --parallel "$(nproc)" --target fuzz_targets
QT_QPA_PLATFORM=offscreen ctest --test-dir "$fuzz_build" -L fuzz --output-on-failure --parallel "$(nproc)"
