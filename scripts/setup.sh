#!/usr/bin/env bash
# Installs the Debian packages the project needs; quiet and quick when all are there.
# Extra arguments are further packages (scripts/tidy.sh asks for clang-tidy).
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfribidi-dev libharfbuzz-dev libicu-dev libglib2.0-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libimgui-dev libcpp-httplib-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  # Fonts of every script the texts use: fonts-noto-core Latin, Arabic, Hebrew, Devanagari and Thai
  # (regular and bold), fonts-noto-cjk Chinese, Japanese and Korean (faces by language).
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core xvfb openssl clang-format
  # A private session bus and a mock notification service for the desktop notification tests.
  dbus-daemon python3-dbusmock
  clang libclang-rt-14-dev
  "$@"
)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
