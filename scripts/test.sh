#!/usr/bin/env bash
# Sets everything up, builds, runs every test suite, then fuzzes the XML, NODUX and WIF readers
# for a minute and a half in all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$(mktemp -d)"
# A test that fails is run once more alone, and fails the run if it fails again: a loaded
# machine can fail a test that passes alone, and the first failure stays in the output.
if ! ctest --test-dir build --output-on-failure --parallel "$(nproc)"; then
    echo "test: running the failed tests again, one at a time"
    ctest --test-dir build --output-on-failure --rerun-failed
fi
scripts/fuzz.sh 90
