#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 root made by debootstrap (root only; needs the
# Debian mirror) and starts the installed game there headless: it must find its assets under
# /usr/share/brickfall and write a screenshot. Not part of the test command (it downloads a whole
# base system); run it before a release:
#   bash scripts/check_package_root.sh build/play/brickfall_0.1.0_amd64.deb [ROOT]
set -euo pipefail
package=$(readlink -f "${1:?usage: check_package_root.sh PACKAGE.deb [ROOT]}")
root=${2:-$(mktemp -d "${TMPDIR:-/tmp}/brickfall-root.XXXXXX")}
if [ "$(id -u)" -ne 0 ]; then
  echo "package root check: run as root (debootstrap and chroot)"
  exit 1
fi
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
[ -x "$root/bin/bash" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cleanup() { umount "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount --bind /proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/tmp/brickfall.deb"
chroot "$root" /bin/bash -c 'export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/brickfall.deb >/dev/null'
chroot "$root" /bin/bash -c 'data=$(mktemp -d); rm -f /tmp/installed.png
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy brickfall --headless --autoplay --seed 7 --frames 3000 \
    --data-dir "$data" --screenshot /tmp/installed.png --verbose 2>&1 | grep -F "assets are in /usr/share/brickfall/assets"
  test -s /tmp/installed.png'
echo "package root check: the package installs into $root and the installed game runs from /usr/share/brickfall"
