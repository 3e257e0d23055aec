#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png): plays
# docs/screenshots/screens.scn at 1280 x 720, then opens the animal viewer
# (demo/animals.json) and the sheet of every animal in its poses (demo/animal_sheet.json);
# without a display each runs under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
cd "$root"
shoot() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; fi
}
game=build/src/app/moonfang
shoot "$game" --headless --scenario docs/screenshots/screens.scn --size 1280x720 --seed 1
shoot "$game" --scene content/demo/animals.json --size 1280x720 --frames 100 --screenshot docs/screenshots/animal_viewer.png
shoot "$game" --scene demo/animal_sheet.json --frames 50 --size 1920x1280 --screenshot docs/screenshots/animals.png
