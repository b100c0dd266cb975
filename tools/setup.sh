#!/usr/bin/env bash
# Installs the Debian packages Furrowfield builds, runs and tests with, and the
# browser build's tools: Emscripten and Chromium from Debian, the deb-src entry
# that tools/web.sh needs for Debian's library sources, and the browser test's
# npm packages at the versions of tests/web/package-lock.json.
# Idempotent: asks apt only for what is not installed yet.
# FF_WEB_TOOLS=0 leaves the browser build's tools out (tools/play.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libglm-dev
  nlohmann-json3-dev libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri mesa-utils
  clang libclang-rt-14-dev valgrind
)
web=${FF_WEB_TOOLS:-1}
if [ "$web" = 1 ]; then
  packages+=(emscripten chromium dpkg-dev)
  # A machine may bring its own node with npm inside; Debian's npm would conflict with it.
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$web" = 1 ] || exit 0

# tools/web.sh fetches Debian's sources of SDL2, Bullet and Dear ImGui with
# apt-get source, which needs source lists beside the binary ones: the same
# Debian archives as this machine's, as deb-src.
if ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
  echo "setup: adding deb-src entries for this machine's Debian archives"
  sources=/etc/apt/sources.list.d/furrowfield-deb-src.sources
  lines=/etc/apt/sources.list.d/furrowfield-deb-src.list
  shopt -s nullglob
  stanzas=$(for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$sources" ] && continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && /(^|\n)URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done)
  oneline=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | grep -E '^deb [^#]*debian' |
            grep -v "^deb-src" | sed 's/^deb /deb-src /' || true)
  [ -n "$stanzas" ] && printf '%s\n' "$stanzas" | "${sudo_cmd[@]}" tee "$sources" >/dev/null
  [ -n "$oneline" ] && printf '%s\n' "$oneline" | "${sudo_cmd[@]}" tee "$lines" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi

# The browser test's packages, exactly as locked.
if [ ! -d tests/web/node_modules ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
  echo "setup: installing the browser test's npm packages"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  touch tests/web/node_modules
fi
