#!/usr/bin/env bash
# Builds the fuzzers of the XML, NODUX and WIF readers with clang and the address and undefined
# behaviour sanitizers in their own build directory, and runs each for its share of a bounded
# time on seeds from the examples. Fails on any crash, leak, timeout or sanitizer report.
#   scripts/fuzz.sh [SECONDS]     (default 90, in all)
set -euo pipefail
cd "$(dirname "$0")/.."

TEMPO="${1:-90}"
BUILD_DIR=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELIERA_FUZZ=ON -DTELIERA_BUILD_QT=OFF -DTELIERA_BUILD_TESTS=OFF \
    -DTELIERA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_lettura fuzz_nodux fuzz_wif --parallel "${JOBS:-$(nproc)}"

# fuzz NAME SHARE SEEDS... [-- OPTIONS]: runs fuzz_NAME for SHARE percent of the time. New inputs
# go to a scratch corpus seeded from the examples, never into the sources.
fuzz() {
    local nome="$1" quota="$2"
    shift 2
    local corpus="$BUILD_DIR/corpus_$nome" opzioni=()
    mkdir -p "$corpus"
    while (($#)) && [[ "$1" != -- ]]; do
        cp "$1" "$corpus/"
        shift
    done
    (($#)) && shift && opzioni=("$@")
    local secondi=$((TEMPO * quota / 100))
    ((secondi > 0)) || secondi=1
    echo "fuzz: running $nome for ${secondi}s"
    "$BUILD_DIR/fuzz/fuzz_$nome" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$BUILD_DIR/$nome-" -print_final_stats=1 "${opzioni[@]}" "$corpus" \
        2>"$BUILD_DIR/fuzz_$nome.log" || {
        tail -n 60 "$BUILD_DIR/fuzz_$nome.log"
        echo "fuzz: $nome FAILED, the input that failed is in $BUILD_DIR/ ($nome-crash-*, ...)"
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^Done' "$BUILD_DIR/fuzz_$nome.log" || true
}

fuzz lettura 45 examples/*.xml -- -dict=fuzz/nota.dict
fuzz nodux 25 examples/ordito.nodux
fuzz wif 30 examples/ordito.wif fuzz/semi/*.wif -- -dict=fuzz/wif.dict
echo "fuzz: no crash, leak or sanitizer report"
