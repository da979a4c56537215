#!/usr/bin/env bash
# Installs the Debian packages Teliera needs (only those missing), then configures and builds.
#   scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-tools-dev-tools libqt6opengl6-dev lintian man-db file
    qt6-l10n-tools qt6-translations-l10n
    libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
    clang libclang-rt-dev
    xvfb xauth poppler-utils fonts-dejavu fonts-liberation2 doxygen
    libxml2-utils time
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        # A Debian installed with a root password has no sudo: say what to do instead.
        if ! command -v sudo >/dev/null; then
            echo "setup: sudo is not installed; as root run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        SUDO="sudo"
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${1:-build}"
shift || true
cmake -S . -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
