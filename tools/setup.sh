# Shared set-up of ./play and ./test: make sure the Debian packages are there, then
# configure a CMake build directory once. Sourced, not run.

TALLGRASS_PACKAGES=(
  cmake ninja-build pkg-config g++
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-gfx-dev
  nlohmann-json3-dev libtweeny-dev libssl-dev libgtest-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-quicksand fontconfig libfontconfig-dev libpng-dev
)

tallgrass_missing_packages() {
  local missing=() p
  for p in "${TALLGRASS_PACKAGES[@]}"; do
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
