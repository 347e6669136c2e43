#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillon needs.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake pkg-config \
  libogre-1.12-dev ogre-1.12-tools \
  libcegui-mk2-dev libcegui-mk2-data fonts-dejavu-core \
  libois-dev libbullet-dev libode-dev \
  liblua5.1-0-dev libtinyxml-dev zlib1g-dev libpng-dev libjpeg-dev \
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg \
  libsdl2-dev libgl-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xdotool x11-utils imagemagick \
  libgl1-mesa-dri \
  clang libclang-rt-14-dev \
  python3 python3-pytest python3-venv python3-setuptools python3-wheel libpython3-dev mypy \
  abigail-tools lintian dpkg-dev
