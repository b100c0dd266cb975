#!/usr/bin/env bash
# Fuzzes the save-file reader with libFuzzer for SECONDS (default 600), seeded
# from the reference save files (tools/fuzz.sh nrbf, which fuzzes the other readers too).
#   usage: tools/fuzz-nrbf.sh [SECONDS]
set -euo pipefail
exec "$(dirname "$0")/fuzz.sh" nrbf "${1:-600}"
