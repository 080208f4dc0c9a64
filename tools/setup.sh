# Shared set-up of ./play and ./test: make sure the Debian packages are there, then
# configure a CMake build directory once. Sourced, not run.

TALLGRASS_PACKAGES=(
  cmake ninja-build pkg-config g++
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-gfx-dev
  nlohmann-json3-dev libtweeny-dev libssl-dev libgtest-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-quicksand fontconfig libfontconfig-dev libpng-dev
)

# tallgrass_missing_packages [PACKAGE...]: those not installed, of the game's packages
# or of the ones named.
tallgrass_missing_packages() {
  local missing=() p
  [ $# -gt 0 ] || set -- "${TALLGRASS_PACKAGES[@]}"
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

tallgrass_ensure_packages() {
  local missing
  missing=$(tallgrass_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing" >&2
    apt-get update -qq >&2 || return 1
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >&2 || return 1
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
}

# tallgrass_configure BUILD_DIR [CMAKE ARGS...]: configures only when the directory
# has no build yet, so a second run with nothing changed rebuilds nothing.
tallgrass_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$TALLGRASS_ROOT" -B "$dir" -G Ninja "$@" >&2 || return 1
  fi
}

# The browser build: Emscripten, the fonts the page preloads, fontTools to cut the
# emoji font down, Debian's source packages of the libraries (a deb-src entry), and
# Chromium with npm for the page's tests.
TALLGRASS_WEB_PACKAGES=(
  cmake ninja-build nlohmann-json3-dev fonts-noto-color-emoji fonts-quicksand
  emscripten python3-fonttools dpkg-dev chromium
)

# Whether apt has source entries (a deb-src line or a deb822 "Types: deb-src").
tallgrass_has_deb_src() {
  grep -Eqs '^(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}

tallgrass_ensure_web_packages() {
  local missing
  read -r -a missing <<< "$(tallgrass_missing_packages "${TALLGRASS_WEB_PACKAGES[@]}")"
  # npm comes with some builds of nodejs and as its own package with Debian's.
  command -v npm > /dev/null || missing+=(npm)
  local sources=yes
  tallgrass_has_deb_src || sources=
  [ ${#missing[@]} -eq 0 ] && [ -n "$sources" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    if [ -z "$sources" ]; then
      echo "Adding the source entries of apt's Debian entries (for the browser build's libraries)" >&2
      "$TALLGRASS_ROOT/tools/web/add-deb-src.sh" || return 1
    fi
    apt-get update -qq >&2 || return 1
    if [ ${#missing[@]} -gt 0 ]; then
      echo "Installing: ${missing[*]}" >&2
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2 || return 1
    fi
  else
    echo "Missing packages or apt source entries for the browser build. Run:" >&2
    local line="sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    [ -z "$sources" ] && line="sudo $TALLGRASS_ROOT/tools/web/add-deb-src.sh && $line"
    echo "  $line" >&2
    return 1
  fi
}

# Builds the page into build/web (the libraries once, into build/web-deps).
tallgrass_build_web_page() {
  local prefix build=$TALLGRASS_ROOT/build/web-build
  prefix=$("$TALLGRASS_ROOT/tools/web/build-deps.sh") || return 1
  export NODE_PATH=/usr/share/nodejs
  if [ ! -f "$build/build.ninja" ]; then
    emcmake cmake -S "$TALLGRASS_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTALLGRASS_WEB_DEPS="$prefix" -DTALLGRASS_WEB_PAGE_DIR="$TALLGRASS_ROOT/build/web" >&2 || return 1
  fi
  cmake --build "$build" -j "$(( $(nproc) < 4 ? $(nproc) : 4 ))" >&2
}
