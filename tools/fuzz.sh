#!/usr/bin/env bash
# Fuzzes one of the game's readers with libFuzzer for SECONDS (default 300),
# seeded from the game's own files of that kind:
#   items      the item catalogue (assets/items/)
#   fields     crops, saplings and fruit trees (assets/fields/fields.json)
#   buildings  the buildings and decor (assets/buildings/buildings.json)
#   texts      a text table file (assets/texts/)
#   layouts    a scene layout (assets/layouts/)
#   models     an art kit model (assets/models/)
#   script     the headless runner's script (tests/fuzz/scripts/)
#   nrbf       a save file (tests/fixtures/nrbf/; also tools/fuzz-nrbf.sh)
# Builds with clang in build-fuzz/; the corpus grows in build-fuzz/corpus-TARGET
# and crashing inputs land in build-fuzz/ as TARGET-crash-*, -leak-*, -timeout-*.
#   usage: tools/fuzz.sh TARGET [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh items|fields|buildings|texts|layouts|models|script|nrbf [SECONDS]}
seconds=${2:-300}

case "$target" in
  items) seeds=(assets/items/*.json) ;;
  fields) seeds=(assets/fields/fields.json) ;;
  buildings) seeds=(assets/buildings/buildings.json) ;;
  texts) seeds=(assets/texts/*.json) ;;
  layouts) seeds=(assets/layouts/*.json) ;;
  models) seeds=(assets/models/*.model) ;;
  script) seeds=(tests/fuzz/scripts/*.txt) ;;
  nrbf) seeds=(tests/fixtures/nrbf/*.bin) ;;
  *) echo "fuzz.sh: no target '$target'" >&2; exit 2 ;;
esac
binary=fuzz_$target
options=(-max_len=65536 -dict=tests/fuzz/json.dict)
[[ $target == nrbf ]] && binary=fuzz_nrbf_reader && options=(-max_len=4096 -dict=tests/fuzz/nrbf.dict)
[[ $target == script ]] && options=(-max_len=8192 -dict=tests/fuzz/script.dict)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "$binary" -j2

corpus=build-fuzz/corpus-$target
mkdir -p "$corpus"
cp -n "${seeds[@]}" "$corpus"/
build-fuzz/tests/fuzz/$binary -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 "${options[@]}" \
  -artifact_prefix=build-fuzz/$target- -print_final_stats=1 "$corpus"
