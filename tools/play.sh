#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
FF_WEB_TOOLS=0 bash tools/setup.sh  # the browser build's tools are not needed to play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target furrowfield
exec ./build/furrowfield "$@"
