#!/usr/bin/env bash
# Installs every Debian 12 package the client, its tests and its benchmarks need.
# Quiet, and only what is missing; safe to run again.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache pkg-config git lld
  # Qt 5.15
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  qtmultimedia5-dev libqt5websockets5-dev qtscript5-dev libqt5opengl5-dev
  # media, data and network libraries
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
  libjsoncpp-dev libxapian-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libudt-dev libsdl2-dev
  # fonts bundled into the resources
  fonts-dejavu-core
  # test server, headless display, fuzzing
  python3 python3-aiohttp python3-cryptography xvfb xauth clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
