#!/usr/bin/env bash
# `teliera nodux`, `xml` and `totali` on a 10 MB note against `xmllint --noout` on the same
# file, run in turn several times: the median time of each against xmllint's, and the median
# peak memory of each against the file's size.
#   bench/cli_contro_xmllint.sh [TELIERA] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
TELIERA=${1:-build/apps/teliera/teliera}
RUNS=${2:-7}
for tool in xmllint /usr/bin/time "$TELIERA"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The note: groups of 1,000 entries repeated twice, every 50th item a group of five repeated
# three times, written as NODUX and turned into XML by the command itself.
awk 'BEGIN {
    i = 0
    for (g = 0; g < 132; g++) {
        printf "("
        for (k = 0; k < 1000; k++) {
            if (i % 50 == 49) { printf "(1V2W3X4Y5Z)*3 "; i += 5 }
            else { printf "%d%c", 1 + i % 40, 65 + i % 20; i++ }
        }
        printf ")*2 "
    }
}' >"$dir/nota.nodux"
"$TELIERA" leggi-nodux "$dir/nota.nodux" >"$dir/nota.xml"
dimensione=$(stat -c %s "$dir/nota.xml")

# One run: microseconds and peak resident kilobytes, appended to the file of its name.
misura() {
    local nome=$1
    shift
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$dir/kb" "$@" "$dir/nota.xml" >/dev/null
    t1=$(date +%s%N)
    echo "$(((t1 - t0) / 1000)) $(cat "$dir/kb")" >>"$dir/$nome"
}
for _ in $(seq "$RUNS"); do
    misura xmllint xmllint --noout
    for c in nodux xml totali; do misura "$c" "$TELIERA" "$c"; done
done

mediana() { # column $2 of file $1
    cut -d' ' -f"$2" "$dir/$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf 'note: %d bytes, %d runs each, medians\n' "$dimensione" "$RUNS"
riferimento=$(mediana xmllint 1)
for c in nodux xml totali xmllint; do
    t=$(mediana "$c" 1)
    kb=$(mediana "$c" 2)
    awk -v c="$c" -v t="$t" -v r="$riferimento" -v kb="$kb" -v d="$dimensione" 'BEGIN {
        printf "%-8s %7.1f ms  %5.2fx xmllint  peak %6.1f MiB = %5.2fx the file\n",
            c, t / 1000, t / r, kb / 1024, kb * 1024 / d
    }'
done
echo "goals: teliera nodux at most 0.5x xmllint; peak memory of nodux/xml/totali at most 4x the file"
