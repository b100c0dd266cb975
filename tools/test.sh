#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build with warnings as
# errors, then the browser build played in headless Chromium (where its tools
# are present), then every test again in an AddressSanitizer +
# UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -DFF_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
# The render tests need a display: a virtual one, drawn by Mesa's software renderer.
run_tests() { xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 "$@"; }
run_tests ctest --test-dir build --output-on-failure -j"$jobs"

# The browser build (tools/web.sh) and its test in headless Chromium (tests/web/).
if command -v emcmake >/dev/null && command -v node >/dev/null && [ -x /usr/bin/chromium ] &&
   [ -d tests/web/node_modules ]; then
  FF_WEB_JOBS="$jobs" bash tools/web.sh build
  (cd tests/web && node --test browser.test.mjs)
else
  echo "test: the browser build's tools are missing (tools/setup.sh installs them); its test is skipped"
fi

cmake -S . -B build-asan -DFF_WERROR=ON -DFF_SANITIZE=ON -DFF_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j"$jobs"
# Leaks inside the system's GL and X libraries are theirs, not ours (tools/lsan.supp).
run_tests env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir build-asan --output-on-failure -j"$jobs"
