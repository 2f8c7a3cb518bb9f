#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, once.
# Sourced by ./play and ./test; quiet and quick when everything is there.
set -euo pipefail

hotfix_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-gfx-dev
  libfontconfig-dev fonts-lato fonts-dejavu-core libasound2-dev
  libmp3lame-dev libsndfile1-dev libebur128-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev  # the fuzz targets: clang and its libFuzzer runtime
  # the game played in a real window: X server, renderer, window manager, input, screenshots
  xvfb libgl1-mesa-dri openbox xdotool x11-utils python3 python3-pil python3-numpy
  # the Debian package and its checks
  dpkg-dev file lintian desktop-file-utils appstream
  git debootstrap  # scripts/pristine-install: a fresh clone's package on a pristine Debian 12
)

missing=()
for package in "${hotfix_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
