#!/usr/bin/env bash
# Installs what is missing, builds (Release), lays out the program folder and starts ZelvoKp there.
#   ./run.sh [folder]      default folder: ~/ZelvoKp
#   ZELVO_JOBS=n ./run.sh  build with n jobs (default: one less than the cores)
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(tools/build-jobs.sh)

folder=${1:-$HOME/ZelvoKp}
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVO_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$jobs"

# Programs are always replaced; delivered data files only where the user has none yet.
staging=$build/program-folder
rm -rf "$staging"
cmake --install "$build" --prefix "$staging" >/dev/null
mkdir -p "$folder"
for program in ZelvoKp Päivitys zelvo_fi.so; do
  [ -e "$staging/$program" ] && cp -f "$staging/$program" "$folder/"
done
cp -rn "$staging"/. "$folder"/

cd "$folder"
exec ./ZelvoKp "${@:2}"
