#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise headless.
set -euo pipefail
bin=${1:-build/release/app/courier}
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${SDL_VIDEODRIVER:-}" ]]; then
  exec "$bin"
fi
echo "run: no display; playing level 1 headless"
exec "$bin" --headless --scene 1 --frames 360 --log-level warning
