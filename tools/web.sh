#!/usr/bin/env bash
# The game in a browser.
#   bash tools/web.sh build          builds it with Emscripten into build-web/
#                                    (index.html beside furrowfield.js, .wasm and .data)
#   bash tools/web.sh serve [PORT]   serves build-web/ on http://localhost:PORT/ (8080)
# The libraries the desktop takes from Debian's -dev packages are compiled from
# the same versions' Debian source packages (apt-get source, into
# build-web/sources/), since Emscripten's own ports would be downloaded from the net.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web

need() {
  command -v "$1" >/dev/null 2>&1 || { echo "web: $1 is missing: run bash tools/setup.sh" >&2; exit 1; }
}

# Unpacks the source package that `dev` (a desktop -dev package) was built from,
# at the installed version, into build-web/sources/NAME.
fetch_source() {
  local name=$1 dev=$2
  local folder="$out/sources/$name"
  [ -f "$folder/.unpacked" ] && return 0
  local source version
  source=$(dpkg-query -W -f='${source:Package}' "$dev")
  version=$(dpkg-query -W -f='${source:Version}' "$dev")
  rm -rf "$folder" "$out/sources/download-$name"
  mkdir -p "$out/sources/download-$name"
  echo "web: fetching Debian's source of $source $version"
  if ! (cd "$out/sources/download-$name" && apt-get source -qq --download-only "$source=$version" >/dev/null); then
    echo "web: apt-get source $source=$version failed; tools/setup.sh adds the deb-src entry it needs" >&2
    exit 1
  fi
  dpkg-source -q -x --no-copy "$out/sources/download-$name/${source}_${version#*:}.dsc" "$folder" >/dev/null
  rm -rf "$out/sources/download-$name"
  touch "$folder/.unpacked"
}

build() {
  need emcmake
  # Emscripten's JavaScript optimiser needs Debian's acorn, found there by any node.
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  need dpkg-source
  mkdir -p "$out/sources"
  fetch_source sdl2 libsdl2-dev
  fetch_source bullet libbullet-dev
  fetch_source imgui libimgui-dev
  local jobs=${FF_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
  local started=$SECONDS
  emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DFF_TESTS=OFF -DFF_BENCH=OFF -DFF_WEB_SOURCES="$PWD/$out/sources" >/dev/null
  cmake --build "$out" -j"$jobs" --target furrowfield
  echo "web: built in $((SECONDS - started)) s on $jobs jobs:"
  ls -l "$out"/index.html "$out"/furrowfield.js "$out"/furrowfield.wasm "$out"/furrowfield.data
}

serve() {
  need node
  [ -f "$out/index.html" ] || { echo "web: nothing to serve: run bash tools/web.sh build first" >&2; exit 1; }
  exec node tools/web/serve.mjs "$out" "${1:-8080}"
}

case "${1:-}" in
  build) build ;;
  serve) shift; serve "$@" ;;
  *) echo "usage: bash tools/web.sh build | serve [PORT]" >&2; exit 2 ;;
esac
