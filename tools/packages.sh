# Sourced by ./play, ./check and .ci/run: the Debian 12 packages that each needs, and how to get them.

# The X server's core fonts (xfonts-base) are for the box that says why the game cannot start: it draws its text
# with them, and without them it never shows.
play_packages=(
  g++ cmake ninja-build ccache mold pkgconf python3 ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libcurl4-openssl-dev libboost1.81-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libutf8proc-dev librsvg2-bin netpbm fonts-lato fonts-dejavu-core
  fonts-droid-fallback xfonts-base
)
check_packages=("${play_packages[@]}" clang-format libgtest-dev libgmock-dev python3-websockets)
measure_packages=("${play_packages[@]}" libbenchmark-dev xvfb xdotool)
ci_packages=("${check_packages[@]}" "${measure_packages[@]}" clang clang-tidy libclang-rt-14-dev)

# Installs those of the named packages that are missing. On another system it names them and stops.
need_packages() {
  if [[ -n ${KELVOR_HAVE_PACKAGES:-} ]]; then return; fi
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. Install your system's versions of these packages, then run again with" \
      "KELVOR_HAVE_PACKAGES=1: $*" >&2
    exit 1
  fi
  local package missing=() as_root=()
  for package in $(printf '%s\n' "$@" | sort -u); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then return; fi
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Install these packages as root, then run again: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
  ninja -C "build/$preset" "$@" >&2
}
