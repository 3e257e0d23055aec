#!/usr/bin/env bash
# The menu's cross-promotion views against a feed server of our own: pictures of the
# maker's imaginary other games (drawn by scripts/promo_pictures.py: still banners, icons,
# cards and an animated GIF banner), the three feeds that list them, all served from the
# loopback address, and the game started pointed at it (MOONFANG_PROMO_BASE).
#
#   scripts/promo-demo.sh                 play in a window: the menu's banner and icon turn,
#                                         and level selection shows a picture card
#   scripts/promo-demo.sh --screenshots   write docs/screenshots/promo_menu.png and
#                                         promo_level_select.png (under xvfb-run without a display)
#
# Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build" >/dev/null

served="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$served"
}
trap cleanup EXIT

python3 "$root/scripts/promo_pictures.py" "$served"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
base="http://127.0.0.1:$port"

# The feeds: no line feed after the last entry. The icon feed's middle entry is this game,
# which the icon never shows.
printf '%s' \
  "png<next>$base/banner_owls.png<next>market://details?id=com.moonfang.owlwatch
gif<next>$base/banner_otters.gif<next>market://details?id=com.moonfang.otterrapids
png<next>$base/banner_foxes.png<next>market://details?id=com.moonfang.foxhollow" >"$served/crossPromotionData.txt"
printf '%s' \
  "com.moonfang.owlwatch<next>$base/icon_owls.png<next>market://details?id=com.moonfang.owlwatch
com.moonfang.wolfstory<next>$base/icon_wolves.png<next>market://details?id=com.moonfang.wolfstory
com.moonfang.foxhollow<next>$base/icon_foxes.png<next>market://details?id=com.moonfang.foxhollow" \
  >"$served/IconAdsFinalAndroid.txt"
printf '%s' \
  "$base/card_owls.png<link>market://details?id=com.moonfang.owlwatch
$base/card_otters.png<link>market://details?id=com.moonfang.otterrapids" >"$served/crossPromotionCards.txt"

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$served" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
  if python3 -c "import urllib.request; urllib.request.urlopen('$base/crossPromotionData.txt')" 2>/dev/null; then break; fi
  sleep 0.1
done
echo "promo-demo: feeds and pictures at $base"
export MOONFANG_PROMO_BASE="$base"

cd "$root"
if [ "${1:-}" = "--screenshots" ]; then
  shift
  run=(build/src/app/moonfang --watch --scenario docs/screenshots/promo.scn --size 1280x720 --seed 1 "$@")
  if [ -n "${DISPLAY:-}" ]; then "${run[@]}"; else xvfb-run -a -s "-screen 0 1920x1080x24" "${run[@]}"; fi
else
  build/src/app/moonfang "$@"
fi
