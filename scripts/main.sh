#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job: the example note's NODUX and expansion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
build/examples/nota_esempio
