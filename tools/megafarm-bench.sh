#!/usr/bin/env bash
# The mega farm's figures (bench/MegaFarm.h), at a tenth and at full size:
#   instructions per simulated frame (callgrind, counting only the measured frames),
#   the simulation's frame time, and the drawn frame's time, draw calls and
#   triangles in the opening view and the widest (megafarm_bench, under Xvfb with
#   Mesa's software renderer when there is no display).
#   tools/megafarm-bench.sh [BUILD] [FRAMES]
# Needs valgrind (apt-get install valgrind). The instruction counts repeat
# exactly from run to run; the times depend on the machine and its load.
set -euo pipefail
build=${1:-build}
frames=${2:-60}
for tool in megafarm megafarm_bench; do
  [ -x "$build/$tool" ] || { echo "megafarm-bench: no $build/$tool (build first)" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "megafarm-bench: needs valgrind" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for share in 0.1 1; do
  mkdir -p "$work/farm$share"
  "$build/megafarm" write "$work/farm$share" "$share"
  valgrind --tool=callgrind --toggle-collect='ffbench::MegaFarmMeasuredFrames*' \
    --callgrind-out-file="$work/callgrind$share" "$build/megafarm" frames "$work/farm$share" "$frames" \
    >"$work/frames$share" 2>/dev/null
  total=$(awk '/^totals:/ { print $2 }' "$work/callgrind$share")
  echo "share $share: $(tail -1 "$work/frames$share" | sed -E 's/  ms\/frame [0-9.]+//')"
  echo "share $share: $(awk -v t="$total" -v f="$frames" 'BEGIN { printf "%.2f M instructions per simulated frame (%d frames)", t / f / 1e6, f }')"
done

run() { if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 "$@"; fi; }
(cd "$build" && run ./megafarm_bench --benchmark_counters_tabular=true 2>/dev/null | grep -E "^(Benchmark|BM_)")
