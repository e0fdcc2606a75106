#!/usr/bin/env bash
# Installs what is missing, builds (Debug) and runs every test headless.
#   ZELVO_JOBS=n ./test.sh  build and test with n jobs (default: one less than the cores)
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(tools/build-jobs.sh)

build=${ZELVO_BUILD_DIR:-build/debug}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
