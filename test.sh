#!/usr/bin/env bash
# Installs what is missing, builds (Debug) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

build=${ZELVO_BUILD_DIR:-build/debug}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
