#!/usr/bin/env bash
# Installs, from Debian's packages, what the project needs to build, test and run.
# Only missing packages are installed: on a machine set up once, it installs
# nothing, runs no apt-get and needs no administrator.  The first run needs
# one (as root, or through sudo).  Every name below is a real package of
# Debian 12, so that dpkg-query finds it once it is installed.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-multimedia-dev qt6-svg-dev
  qt6-qpa-plugins qml6-module-qtquick
  libjpeg62-turbo-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fluidsynth fluid-soundfont-gm libfluidsynth-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  xvfb xauth xdotool imagemagick openbox libxcb1-dev
  fonts-dejavu-core fonts-liberation
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Missing packages: ${missing[*]}" >&2
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Installing them needs an administrator, once: sudo bash scripts/setup.sh" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
