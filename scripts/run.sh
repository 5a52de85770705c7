#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise headless from the main
# menu, driven by level 1's input script: Play, level 1 to the delivery, then Next into
# level 2, printing each scene that starts, what the player sees and where the record went.
set -euo pipefail
bin=${1:-build/release/app/courier}
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${SDL_VIDEODRIVER:-}" ]]; then
  exec "$bin"
fi
echo "run: no display; playing from the menu headless with content/input/level1.json"
watch=/LevelCanvas,/LoadingScreen,/HUD/TaskText,/LevelCompletedBanner,/LevelCompleteCanvas,/LevelCompleteCanvas/Heading
watch+=,/LevelCompleteCanvas/ResultHeading,/LevelCompleteCanvas/TimeLeftText,/LevelCompleteCanvas/KillsText
watch+=,/LevelCompleteCanvas/XpText,/LevelCompleteCanvas/MoneyText
for i in 1 2 3 4 5; do watch+=,/LevelCompleteCanvas/Stars/Star$i; done
# A scratch data folder, so the scripted demo never adds to the player's own saves.
data=$(mktemp -d "${TMPDIR:-/tmp}/courier-demo.XXXXXX")
echo "run: saves and preferences of this run go to $data (not the real save folder)"
exec "$bin" --headless --input content/input/level1.json --frames 1300 --watch "$watch" --data-dir "$data"
