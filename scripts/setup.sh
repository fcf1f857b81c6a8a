#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, and the ones the art and sound
# generators in tools/ need (the test command runs them), the desktop's validators of the installed
# menu entry and metainfo, dpkg-shlibdeps for the package and the X server a window test draws on
# (Xvfb), and nothing when they are all there.
# Uses sudo only when not root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libnotify-dev libcpp-httplib-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pil python3-numpy lame vorbis-tools
  desktop-file-utils appstream dpkg-dev
  xvfb
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
