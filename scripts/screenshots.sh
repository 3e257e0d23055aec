#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png) by playing
# docs/screenshots/screens.scn at 1280 x 720; without a display it runs under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
cd "$root"
run=(build/src/app/moonfang --headless --scenario docs/screenshots/screens.scn --size 1280x720 --seed 1)
if [ -n "${DISPLAY:-}" ]; then "${run[@]}"; else xvfb-run -a -s "-screen 0 1920x1080x24" "${run[@]}"; fi
# The animal viewer is a scene of its own, opened by the desktop player.
viewer=(build/src/app/moonfang --scene content/demo/animals.json --size 1280x720 --frames 100 --screenshot docs/screenshots/animal_viewer.png)
if [ -n "${DISPLAY:-}" ]; then "${viewer[@]}"; else xvfb-run -a -s "-screen 0 1920x1080x24" "${viewer[@]}"; fi
