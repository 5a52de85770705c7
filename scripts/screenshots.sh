#!/usr/bin/env bash
# Makes the README's pictures: level 1 played from its input script at a fixed frame time
# and captured at set frames (offscreen when there is no display).
#   scripts/screenshots.sh [courier binary] [output folder]
set -euo pipefail
bin=${1:-build/release/app/courier}
out=${2:-docs/pictures}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}  # pictures need no sound
dt=0.0277778  # 1/36 s, the game's frame rate
shot() {  # name frames [input script]
  local args=(--scene 1 --fixed-dt "$dt" --frames "$2" --data-dir "$data" --screenshot "$out/$1.png")
  if [[ $# -ge 3 ]]; then args+=(--input "$3"); fi
  "$bin" "${args[@]}" >/dev/null
  echo "screenshots: $out/$1.png"
}
# Level 1's script from the moment level 1 starts (its menu entries left out): the
# pictures start in the level itself, so their frames do not hang on the menu's timing.
level=$data/level1-from-start.json
python3 - content/input/level1.json "$level" <<'PY'
import json, sys
script = json.load(open(sys.argv[1]))
entries = script["entries"]
first = next(i for i, e in enumerate(entries) if e.get("scene") == "1")
script["entries"] = entries[first:]
json.dump(script, open(sys.argv[2], "w"))
PY
shot level1-start 40
shot level1-vault 136 "$level"
shot level1-climb 318 "$level"
shot level1-aim 770 "$level"
shot level1-result 1030 "$level"
