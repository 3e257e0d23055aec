#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png) by playing
# docs/screenshots/screens.scn at 1280 x 720, and the sheet of every animal from
# demo/animals.json; without a display it runs under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
cd "$root"
run=(build/src/app/moonfang --headless --scenario docs/screenshots/screens.scn --size 1280x720 --seed 1)
sheet=(build/src/app/moonfang --scene demo/animals.json --frames 50 --size 1920x1280 --screenshot docs/screenshots/animals.png)
if [ -n "${DISPLAY:-}" ]; then
  "${run[@]}"
  "${sheet[@]}"
else
  xvfb-run -a -s "-screen 0 1920x1080x24" "${run[@]}"
  xvfb-run -a -s "-screen 0 1920x1080x24" "${sheet[@]}"
fi
