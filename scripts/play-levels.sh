#!/usr/bin/env bash
# Plays every level's input script headless with one build of the game, in order, and keeps
# what each run printed and the data folder as it left it: OUT/<script>/out.txt and
# OUT/<script>/data/.
# usage: play-levels.sh OUT PROGRAM   (PROGRAM may be a wrapper that starts the game under an emulator)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$1 program=$(realpath "$2")
frames=${FRAMES:-1300}
export SDL_AUDIODRIVER=dummy
rm -rf "$out" && mkdir -p "$out/data"
watch=/Player,/HUD/TaskText,/LevelCompleteCanvas,/LevelCompleteCanvas/ResultHeading,/LoadingScreen
# One data folder for all: a level opens in the menu only once the one before it is done.
for script in $(ls content/input/*.json | sort -V); do
  name=$(basename "$script" .json)
  start=()
  if ! grep -q '"scene"' "$script"; then
    # A script that names no scene plays the scene of its name (yard.json: "Yard").
    scene=$(find content/scenes -maxdepth 1 -iname "$name.json" -printf '%f\n' | head -1)
    if [[ -z "$scene" ]]; then
      echo "play-levels: $script names no scene and no scene has its name" >&2
      exit 1
    fi
    start=(--scene "${scene%.json}")
  fi
  mkdir -p "$out/$name"
  # Relative paths, so that the printed lines do not depend on where the run was made.
  (cd "$out" && "$program" --headless "${start[@]}" --frames "$frames" --data-dir data --content "$root/content" \
      --input "$root/$script" --watch "$watch" >"$name/out.txt" 2>&1) || {
    echo "play-levels: $script failed with $program:" >&2
    cat "$out/$name/out.txt" >&2
    exit 1
  }
  cp -r "$out/data" "$out/$name/data"
done
rm -rf "$out/data"
