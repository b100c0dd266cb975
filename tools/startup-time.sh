#!/usr/bin/env bash
# Times the game's start: from starting the process to its first interactive
# frame (the first frame of the farm shown; app/FirstFrame.h), headless and in
# a window (under Xvfb with Mesa's software renderer when there is no display).
#   tools/startup-time.sh [BUILD] [SAVE_FOLDER] [RUNS]
# SAVE_FOLDER is a data folder to start from (copied afresh for every run, so
# every run starts the same farm); by default a new, empty farm. For the mega
# farm: build/megafarm write /tmp/megafarm, then tools/startup-time.sh build /tmp/megafarm.
# Prints every run and the median of each way.
set -euo pipefail
# A window needs a display: the whole script runs inside one virtual display,
# so that starting the display is not counted as the game's start.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 "$0" "$@"
fi
build=${1:-build}
save=${2:-}
runs=${3:-7}
game="$build/furrowfield"
[ -x "$game" ] || { echo "startup-time: no $game (build first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start: a fresh copy of the folder, the clock read just before the game
# starts, the game's own reading of its first interactive frame.
one_start() {
  local data="$work/data"
  rm -rf "$data"
  if [ -n "$save" ]; then cp -r "$save" "$data"; else mkdir -p "$data"; fi
  local began line at
  began=$(date +%s.%N)
  line=$("$@" --data-dir "$data" --start-scene 1 --pref TutorBitti=1 --time-start | grep '^first interactive frame')
  at=$(sed -E 's/.*wall clock ([0-9.]+) s.*/\1/' <<<"$line")
  awk -v a="$at" -v b="$began" 'BEGIN { printf "%.3f\n", a - b }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
  local name=$1; shift
  local times=()
  for _ in $(seq "$runs"); do times+=("$(one_start "$@")"); done
  echo "$name: ${times[*]} s; median $(printf '%s\n' "${times[@]}" | median) s"
}

report "headless" "$game" --headless
report "window (${LIBGL_ALWAYS_SOFTWARE:+software GL, }display $DISPLAY)" "$game"
