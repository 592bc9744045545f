#!/usr/bin/env bash
# Installs the Debian packages the project needs, where they are missing. Safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config unicode-data
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsqlite3-dev sqlite3
  unixodbc-dev odbc-postgresql libsqliteodbc postgresql libpq-dev
  qt6-base-dev libgl-dev qt6-tools-dev libqt6opengl6-dev qt6-l10n-tools
  qt6-declarative-dev qt6-declarative-dev-tools qml-qt6 qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript
  fonts-dejavu-core fonts-lohit-deva xvfb xauth xdotool xclip imagemagick
  dbus-bin dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher
  clang libclang-rt-14-dev
  doxygen python3-jsonschema poppler-utils
  file debootstrap lintian abigail-tools xz-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
