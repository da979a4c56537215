#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job: the NODUX notation and the expansion of the
# example notes, through the teliera command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
for nota in examples/ordito.xml examples/trama.xml; do
    echo "$nota"
    printf '  NODUX:    '
    build/apps/teliera/teliera nodux "$nota"
    printf '  Sviluppo: '
    build/apps/teliera/teliera sviluppo "$nota"
done
