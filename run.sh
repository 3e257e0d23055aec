#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$root/build"
log="$root/build/build.log"
echo "moonfang: building the game (the first build takes a few minutes; later ones only what changed)..." >&2
if ! "$root/scripts/build.sh" "$root/build" >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "moonfang: the build failed; all of its output is in $log" >&2
  exit 1
fi
exec "$root/build/src/app/moonfang" "$@"
