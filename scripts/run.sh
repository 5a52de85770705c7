#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise level 1 headless, driven
# by the level's input script, printing what the player sees and where the record went.
set -euo pipefail
bin=${1:-build/release/app/courier}
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${SDL_VIDEODRIVER:-}" ]]; then
  exec "$bin"
fi
echo "run: no display; playing level 1 headless from content/input/level1.json"
watch=/HUD/TaskText,/LevelCompletedBanner,/LevelCompleteCanvas,/LevelCompleteCanvas/Heading
watch+=,/LevelCompleteCanvas/ResultHeading,/LevelCompleteCanvas/TimeLeftText,/LevelCompleteCanvas/KillsText
watch+=,/LevelCompleteCanvas/XpText,/LevelCompleteCanvas/MoneyText
for i in 1 2 3 4 5; do watch+=,/LevelCompleteCanvas/Stars/Star$i; done
# A scratch data folder, so the scripted demo never adds to the player's own saves.
data=$(mktemp -d "${TMPDIR:-/tmp}/courier-demo.XXXXXX")
echo "run: saves and preferences of this run go to $data (not the real save folder)"
exec "$bin" --headless --scene 1 --input content/input/level1.json --frames 1000 --watch "$watch" --data-dir "$data"
