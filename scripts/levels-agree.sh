#!/usr/bin/env bash
# Every level's input script, played by two builds (e.g. x86-64 and aarch64), must give the
# same printed run, end state and stored files (record, preferences, log) byte for byte.
# usage: levels-agree.sh PROGRAM_A PROGRAM_B
set -euo pipefail
cd "$(dirname "$0")/.."
a=build/levels/a b=build/levels/b
scripts/play-levels.sh "$a" "$1"
scripts/play-levels.sh "$b" "$2"
status=0
for run in "$a"/*/; do
  name=$(basename "$run")
  # The cloud copy's description and time are the wall clock of the save: all else must agree.
  if diff -r -I '^description: Updated on : ' -I '^modified: ' "$a/$name" "$b/$name" >"build/levels/$name.diff"; then
    echo "levels-agree: $name: the same run on both ($(grep -o 'end state [0-9a-f]*' "$a/$name/out.txt"))"
  else
    echo "levels-agree: $name: the runs differ (build/levels/$name.diff):"
    head -20 "build/levels/$name.diff"
    status=1
  fi
done
exit $status
