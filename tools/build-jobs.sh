#!/usr/bin/env bash
# Prints how many jobs a build runs at once: ZELVO_JOBS when it is set, otherwise one less than the
# machine's cores (at least one), so that the desktop stays usable while the program builds.
set -euo pipefail
if [ -n "${ZELVO_JOBS:-}" ]; then
  case "$ZELVO_JOBS" in
    ''|*[!0-9]*|0) echo "ZELVO_JOBS must be a whole number above 0, not '$ZELVO_JOBS'" >&2; exit 1 ;;
  esac
  echo "$ZELVO_JOBS"
  exit 0
fi
cores=$(nproc)
echo $(( cores > 1 ? cores - 1 : 1 ))
