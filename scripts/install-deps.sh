#!/usr/bin/env bash
# Installs every Debian 12 package the client, its tests and its benchmarks need.
# Quiet, and only what is missing; safe to run again.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache pkg-config git lld
  # Qt 5.15
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  qtmultimedia5-dev libqt5websockets5-dev qtdeclarative5-dev libqt5opengl5-dev
  # media, data and network libraries
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
  libjsoncpp-dev libxapian-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libudt-dev libsdl2-dev
  # saved-password key in the desktop keyring
  qt5keychain-dev
  # web views (forced password change, help and map pages)
  qtwebengine5-dev libqt5webchannel5-dev
  # fonts bundled into the resources
  fonts-dejavu-core fonts-roboto-unhinted
  # test server, headless display (and clicks in it for the screenshots), fuzzing
  python3 python3-aiohttp python3-cryptography xvfb xauth xdotool clang libclang-rt-14-dev
  # the window ping probe of bench_big_site (a plain XCB client)
  libxcb1-dev
  # a small window manager for the screenshots, so window frames and placement show as on a desktop
  openbox x11-utils
  # RTSP test cameras (GStreamer's RTSP server), zone data for time tests, curl for the download benchmark
  gir1.2-gst-rtsp-server-1.0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools python3-gi
  tzdata curl dbus
  # the layout and naming checks of changed lines (scripts/check-format.sh, check-naming.py, check-tidy.sh)
  clang-format clang-tidy
  # a delayed link between two network namespaces for the tunnel benchmark (switches and a delaying wire)
  iproute2 vde2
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
