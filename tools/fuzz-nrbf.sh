#!/usr/bin/env bash
# Fuzzes the save-file reader with libFuzzer for SECONDS (default 600), seeded
# from the reference save files. Builds with clang in build-fuzz/; the corpus
# grows in build-fuzz/corpus-nrbf and crashing inputs land in build-fuzz/.
#   usage: tools/fuzz-nrbf.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_nrbf_reader -j2

mkdir -p build-fuzz/corpus-nrbf
cp -n tests/fixtures/nrbf/*.bin build-fuzz/corpus-nrbf/
build-fuzz/tests/fuzz/fuzz_nrbf_reader -max_total_time="$seconds" -max_len=4096 -timeout=5 \
  -rss_limit_mb=1024 -dict=tests/fuzz/nrbf.dict -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  build-fuzz/corpus-nrbf
