#!/usr/bin/env bash
# `teliera disegna` against `teliera stampa` of the same note of 19,960 rows, in the same run:
# each command RUNS times (default 7), alternating, and the ratio of the median wall times.
#   bench/disegna_stampa.sh [TELIERA] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
TELIERA="${1:-build/apps/teliera/teliera}"
VOLTE="${2:-7}"
LAVORO="$(mktemp -d)"
trap 'rm -rf "$LAVORO"' EXIT

# 19,960 rows: entries of one thread each, in colours that never merge into longer runs.
awk 'BEGIN { printf "<Nota>"; for (i = 0; i < 19960; ++i)
             printf "<Filo><CodiceFilato>%s</CodiceFilato></Filo>", substr("ABCDE", i % 5 + 1, 1);
             print "</Nota>" }' >"$LAVORO/nota.xml"

export QT_QPA_PLATFORM=offscreen
tempo() {
    local inizio fine
    inizio=$(date +%s.%N)
    "$@" >/dev/null
    fine=$(date +%s.%N)
    echo "$fine - $inizio" | bc
}
mediana() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$LAVORO/disegna"
: >"$LAVORO/stampa"
for ((k = 0; k < VOLTE; ++k)); do
    tempo "$TELIERA" disegna "$LAVORO/nota.xml" -o "$LAVORO/nota.png" >>"$LAVORO/disegna"
    tempo "$TELIERA" stampa "$LAVORO/nota.xml" -o "$LAVORO/nota.pdf" >>"$LAVORO/stampa"
done
D=$(mediana <"$LAVORO/disegna")
S=$(mediana <"$LAVORO/stampa")
echo "disegna ${D}s, stampa ${S}s (medians of $VOLTE): disegna/stampa = $(echo "scale=2; $D / $S" | bc)"
