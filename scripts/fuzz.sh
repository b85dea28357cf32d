#!/bin/sh
# Fuzzes every parser of text the game and its tools read, with libFuzzer
# under AddressSanitizer + UndefinedBehaviorSanitizer, for SECONDS each
# (default 20). Builds the fuzz targets with Clang in build-fuzz; the corpus
# each target grows stays in build-fuzz/corpus/TARGET, with the committed
# seeds in tests/fuzz/corpus/TARGET read beside it. Any crash, sanitizer
# report, broken check or hang leaves its input in build-fuzz/findings/ and
# makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: level settings palette sprite music)
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
known=$(ls tests/fuzz/corpus | tr "\n" " " | sed "s/ $//")
usage() {
    echo "fuzz.sh: $1" >&2
    echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (SECONDS a whole number from 1;" \
        "targets: $known)" >&2
    exit 2
}
seconds=${1:-20}
[ $# -gt 0 ] && shift
# A target name where the seconds belong would leave libFuzzer without a limit.
case $seconds in
'' | *[!0-9]* | 0*) usage "SECONDS must be a whole number of seconds from 1, not '$seconds'" ;;
esac
targets=${*:-level settings palette sprite music}
for target in $targets; do
    [ -d "tests/fuzz/corpus/$target" ] || usage "unknown target '$target'"
done

./scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_TOOLS=OFF >/dev/null
cmake --build build-fuzz -j "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" --target fuzz-targets

# Leaks are checked here: the parsers run without Mesa.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/findings build-fuzz/logs
failed=""
for target in $targets; do
    mkdir -p "build-fuzz/corpus/$target"
    log="build-fuzz/logs/$target.log"
    # A parser that takes over 10 s on one input hangs as far as anyone is
    # concerned; inputs stay under 16 KB, four times the largest shipped file.
    if ./build-fuzz/tests/fuzz/fuzz-"$target" -max_total_time="$seconds" -timeout=10 \
        -max_len=16384 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed="$failed $target"
    fi
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(echo "$done_line" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    ft=$(echo "$done_line" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
    echo "fuzz.sh: $target $status: ${execs:-?} runs in ${seconds} s, cov ${cov:-?}, ft ${ft:-?}"
    if [ "$status" = FAILED ]; then
        grep -E 'ERROR:|runtime error|SUMMARY|Test unit written|deadly signal' "$log" | head -n 8 >&2
    fi
done
if [ -n "$failed" ]; then
    echo "fuzz.sh: findings in:$failed (logs in build-fuzz/logs, inputs in build-fuzz/findings)" >&2
    exit 1
fi
