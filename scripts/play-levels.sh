#!/usr/bin/env bash
# Plays every level's input script headless with one build of the game and keeps what each
# run printed and stored: OUT/<script>/out.txt and OUT/<script>/data/.
# usage: play-levels.sh OUT PROGRAM   (PROGRAM may be a wrapper that starts the game under an emulator)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$1 program=$(realpath "$2")
frames=${FRAMES:-1000}
export SDL_AUDIODRIVER=dummy
rm -rf "$out" && mkdir -p "$out"
for script in content/input/*.json; do
  name=$(basename "$script" .json)
  # level1.json plays scene "1", yard.json plays "Yard".
  want=${name#level}
  scene=$(find content/scenes -maxdepth 1 -iname "$want.json" -printf '%f\n' | head -1)
  if [[ -z "$scene" ]]; then
    echo "play-levels: no scene for the input script $script" >&2
    exit 1
  fi
  mkdir -p "$out/$name"
  # Relative paths, so that the printed lines do not depend on where the run was made.
  (cd "$out/$name" && "$program" --headless --scene "${scene%.json}" --frames "$frames" --data-dir data \
      --content "$root/content" --input "$root/$script" --watch /Player,/HUD/TaskText,/LevelCompleteCanvas >out.txt 2>&1) || {
    echo "play-levels: $script failed with $program:" >&2
    cat "$out/$name/out.txt" >&2
    exit 1
  }
done
