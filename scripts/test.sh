#!/usr/bin/env bash
# Sets everything up, builds, runs every test suite, then fuzzes the XML, NODUX and WIF readers
# for a minute and a half in all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$(mktemp -d)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh 90
