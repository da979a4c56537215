#!/usr/bin/env bash
# The demo opening a note of about 10 MB to its first paint, against `teliera nodux` of the same
# file, and its first paint on examples/ordito.xml against a Qt program showing one QLabel:
# bench_apertura_demo runs each RUNS times (default 7), in turn, and prints the median ratios.
#   bench/apertura_demo.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
VOLTE="${2:-7}"
LAVORO="$(mktemp -d)"
trap 'rm -rf "$LAVORO"' EXIT

# 14,000 groups of 10 entries, repeated 1 to 4 times: 140,000 rows, 441,000 threads.
awk 'BEGIN { printf "<Nota>"
             for (g = 0; g < 14000; ++g) {
                 printf "<Gruppo><Ripetizioni>%d</Ripetizioni>", 1 + g % 4
                 for (i = 0; i < 10; ++i)
                     printf "<Filo><NumeroFili>%d</NumeroFili><CodiceFilato>%s</CodiceFilato></Filo>",
                            1 + (g + i) % 40, substr("ABCDE", (g + i) % 5 + 1, 1)
                 printf "</Gruppo>"
             }
             print "</Nota>" }' >"$LAVORO/nota.xml"

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$LAVORO" "$BUILD/bench/bench_apertura_demo" "$LAVORO/nota.xml" "$VOLTE"
