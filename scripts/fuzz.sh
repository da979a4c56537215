#!/usr/bin/env bash
# Builds the fuzzer of the XML reader with clang and the address and undefined behaviour
# sanitizers in its own build directory, and runs it for a bounded time on the example notes.
# Fails on any crash, leak, timeout or sanitizer report.
#   scripts/fuzz.sh [SECONDS]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

TEMPO="${1:-60}"
BUILD_DIR=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELIERA_FUZZ=ON -DTELIERA_BUILD_QT=OFF -DTELIERA_BUILD_TESTS=OFF \
    -DTELIERA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_lettura --parallel "${JOBS:-$(nproc)}"

# New inputs go to a scratch corpus seeded from the examples, never into the sources.
CORPUS="$BUILD_DIR/corpus"
mkdir -p "$CORPUS"
cp examples/*.xml "$CORPUS/"

echo "fuzz: running the XML reader for ${TEMPO}s"
"$BUILD_DIR/fuzz/fuzz_lettura" -max_total_time="$TEMPO" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/nota.dict -artifact_prefix="$BUILD_DIR/" -print_final_stats=1 "$CORPUS" \
    2>"$BUILD_DIR/fuzz.log" || {
    tail -n 60 "$BUILD_DIR/fuzz.log"
    echo "fuzz: FAILED, the input that failed is in $BUILD_DIR/ (crash-*, leak-*, timeout-*)"
    exit 1
}
grep -E '^stat::number_of_executed_units|^Done' "$BUILD_DIR/fuzz.log" || true
echo "fuzz: no crash, leak or sanitizer report"
