#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that Kurvomat needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qtbase5-dev qtbase5-dev-tools qt5-qmake
    libqt5sql5-sqlite libsqlite3-dev
    libqt5serialport5-dev
    qtmultimedia5-dev libqt5multimediawidgets5 libqt5multimedia5-plugins
    libqt5texttospeech5-dev
    qttools5-dev qttools5-dev-tools qttranslations5-l10n qtbase5-private-dev
    libqt5svg5-dev
    libzxing-dev
    libbenchmark-dev
    qtspeech5-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    fonts-dejavu-core fonts-liberation2
    xvfb xauth x11-utils xdotool imagemagick dbus dbus-x11 socat sox poppler-utils openbox
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
