#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 with ttf, image and mixer, FreeType,
# HarfBuzz, libpng, zlib) from Debian's source packages with Emscripten, once, into a
# prefix that later builds reuse. Emscripten's own ports download at build time, which
# this platform does not allow; Debian's sources are already here.
#
#   tools/web/build-deps.sh [DEPS_DIR]     (default build/web-deps; prints the prefix)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
deps=${1:-$root/build/web-deps}
prefix=$deps/prefix
# The stamp names this script's contents: a prefix built by another version of it (other
# libraries or flags) is built again rather than linked.
stamp=$prefix/.tallgrass-deps-$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-16)
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix" "$deps/build"
export NODE_PATH=/usr/share/nodejs
# Four jobs at most, as the game's own build: the machine is shared.
jobs=$(( $(nproc) > 4 ? 4 : $(nproc) ))
mkdir -p "$deps/src" "$deps/build" "$prefix"
log=$deps/build.log
: > "$log"
step() { echo "web: $*" >&2; }

fetch() {
  cd "$deps/src"
  local packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz libpng1.6 zlib)
  if ! ls ./*.dsc > /dev/null 2>&1; then
    step "fetching the source packages"
    apt-get source --download-only -qq "${packages[@]}" >> "$log" 2>&1
  fi
  for dsc in ./*.dsc; do
    [ -d "$(dsc_dir "$dsc")" ] || dpkg-source -x --no-check "$dsc" >> "$log" 2>&1
  done
}

# The folder dpkg-source makes of a .dsc: the name and the upstream version.
dsc_dir() {
  local base name version
  base=$(basename "$1" .dsc)
  name=${base%%_*}
  version=${base#*_}
  echo "$deps/src/$name-${version%-*}"
}

source_dir() { dsc_dir "$(ls "$deps/src/$1"_*.dsc | head -1)"; }

cmake_build() {
  local name=$1 dir=$2; shift 2
  step "building $name"
  emcmake cmake -S "$dir" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >> "$log" 2>&1
  cmake --build "$deps/build/$name" -j "$jobs" >> "$log" 2>&1
  cmake --install "$deps/build/$name" >> "$log" 2>&1
}

build_zlib() {
  step "building zlib"
  local dir
  dir=$(source_dir zlib)
  rm -rf "$deps/build/zlib" && cp -r "$dir" "$deps/build/zlib"
  (cd "$deps/build/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
     emmake make install) >> "$log" 2>&1
}

main() {
  fetch
  build_zlib
  cmake_build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DM_LIBRARY=""
  cmake_build freetype "$(source_dir freetype)" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON -DZLIB_ROOT="$prefix"
  cmake_build harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
  cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake_build sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  cmake_build sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  cmake_build sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON
  touch "$stamp"
  echo "$prefix"
}

main "$@"
