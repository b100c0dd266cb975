#!/usr/bin/env bash
# How much of the machine the game in a window takes: CPU seconds per wall
# second for an idle farm and for a farmer walking in circles, with the loop
# paced as the game runs it and unpaced (drawing as fast as it goes, as the
# loop did before it was paced), on a virtual display with software GL.
#
#   bash tools/cpu-use.sh [SECONDS] [BUILD_DIR]     (20 s each, build/)
#
# Each line: the case, the game's CPU seconds per wall second (every thread,
# the software renderer's too), the X server's, and the frames a second drawn.
set -euo pipefail
seconds=${1:-20}
(( seconds >= 8 )) || { echo "at least 8 seconds" >&2; exit 1; }
build=${2:-build}
game="$build/furrowfield"
[[ -x "$game" ]] || { echo "no $game: build first" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
trap 'kill "$xserver" 2>/dev/null || true' EXIT
sleep 1

ticks() {  # user + system clock ticks of a process
    awk '{print $14 + $15}' "/proc/$1/stat"
}

printf '%-22s %10s %10s %8s\n' case game_cpu/s x_cpu/s fps
for loop in paced unpaced; do
    for farmer in idle walking; do
        args=()
        [[ $loop == unpaced ]] && args+=(--unpaced)
        [[ $farmer == walking ]] && args+=(--walk)
        data=$(mktemp -d)
        out=$(mktemp)
        DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1 "$game" --size 1280x720 --data-dir "$data" \
            --start-scene 1 --pref TutorBitti=1 --cpu-report "$seconds" "${args[@]}" >"$out" 2>/dev/null &
        run=$!
        # The X server over the middle of the game's own measure (which begins two seconds in).
        sleep 4
        before=$(ticks "$xserver")
        sleep $((seconds - 4))
        after=$(ticks "$xserver")
        wait "$run"
        python3 - "$(tail -1 "$out")" "$before" "$after" "$((seconds - 4))" "$loop $farmer" <<'EOF'
import json, os, sys
report = json.loads(sys.argv[1])
x = (int(sys.argv[3]) - int(sys.argv[2])) / os.sysconf("SC_CLK_TCK") / int(sys.argv[4])
print(f'{sys.argv[5]:<22} {report["cpuSecondsPerSecond"]:10.3f} {x:10.3f} {report["framesPerSecond"]:8.1f}')
EOF
        rm -rf "$data" "$out"
    done
done
