#!/usr/bin/env bash
# Takes the README's screenshot of the demo: the demo on examples/ordito.xml under Xvfb, with
# settings of its own, the window taken from the X screen.
#   scripts/istantanea.sh [OUT.png]   (default docs/demo.png)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
out="${1:-docs/demo.png}"
mkdir -p "$(dirname "$out")"
casa="$(mktemp -d)"
trap 'rm -rf "$casa"' EXIT
HOME="$casa" XDG_CONFIG_HOME="$casa/config" XDG_RUNTIME_DIR="$casa" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    build/apps/demo/teliera-demo --istantanea "$out" examples/ordito.xml
echo "istantanea: $out"
