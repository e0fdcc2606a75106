#!/usr/bin/env bash
# Installs what is missing, builds (Debug) and runs every test headless; then builds every fuzz
# target with clang and its sanitizers, and runs each a few seconds on its seed corpus.
#   ZELVO_JOBS=n ./test.sh  build and test with n jobs (default: every core, as a test machine has
#                           nothing else to run)
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(ZELVO_JOBS=${ZELVO_JOBS:-$(nproc)} tools/build-jobs.sh)

build=${ZELVO_BUILD_DIR:-build/debug}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

fuzz_build=${ZELVO_FUZZ_BUILD_DIR:-build/fuzz}
cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
cmake --build "$fuzz_build" --parallel "$jobs" --target fuzz_targets
QT_QPA_PLATFORM=offscreen ctest --test-dir "$fuzz_build" -L fuzz --output-on-failure --parallel "$jobs"
