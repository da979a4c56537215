#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job: the demo editor on an example note. Where
# no display is available it says so and writes the note's PDF printout and a PNG of its
# diagram instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build

nota=examples/ordito.xml
echo "$nota"
printf '  NODUX:    '
build/apps/teliera/teliera nodux "$nota"
printf '  Sviluppo: '
build/apps/teliera/teliera sviluppo "$nota"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "main: starting the demo on $nota (close its window to end)"
    if build/apps/demo/teliera-demo "$nota"; then
        exit 0
    fi
    echo "main: the demo could not run on this display"
else
    echo "main: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set): the demo cannot start"
fi

out="$PWD/build/main"
mkdir -p "$out"
build/apps/teliera/teliera stampa "$nota" -o "$out/ordito.pdf" --articolo "Ordito camicia"
build/apps/teliera/teliera disegna "$nota" -o "$out/ordito.png"
echo "main: instead, the printout of $nota is in $out/ordito.pdf"
echo "main: and the diagram of $nota is in $out/ordito.png"
