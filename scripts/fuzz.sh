#!/bin/sh
# Builds the fuzz targets (clang, sanitizers, a build folder of their own) and runs each one for
# SECONDS seconds on a copy of its seed corpus with its dictionary, printing the executions of
# each target and the file of any crash it found.
#   scripts/fuzz.sh SECONDS [TARGET...]     (default: every target)
# Environment: KV_FUZZ_BUILD (build folder, default build-fuzz), KV_FUZZ_JOBS (build jobs, 2).
set -eu
[ $# -ge 1 ] || { echo "usage: $0 SECONDS [TARGET...]" >&2; exit 2; }
seconds=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_FUZZ_BUILD:-$root/build-fuzz}
fuzz=$root/tests/fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKV_FUZZ=ON -DKV_TESTS=OFF -DKV_WINDOW=OFF >/dev/null
if [ $# -eq 0 ]; then
    set -- $(ls "$fuzz" | sed -n 's/_fuzz\.cpp$//p')
fi
targets=""
for name in "$@"; do targets="$targets ${name}_fuzz"; done
cmake --build "$build" -j "${KV_FUZZ_JOBS:-2}" --target $targets >/dev/null

failed=0
for name in "$@"; do
    work=$build/fuzz-runs/$name
    rm -rf "$work/corpus" "$work/crashes"
    mkdir -p "$work/corpus" "$work/crashes"
    cp "$fuzz/corpus/$name"/* "$work/corpus/"
    dict=""
    [ -f "$fuzz/dict/$name.dict" ] && dict="-dict=$fuzz/dict/$name.dict"
    log=$work/log.txt
    status=0
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/crashes/" $dict \
        "$work/corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$name: ${runs:-?} executions"
    for crash in "$work/crashes"/*; do
        [ -e "$crash" ] || continue
        echo "  found: $crash"
        failed=1
    done
    if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
        echo "  stopped with status $status: see $log"
        failed=1
    fi
done
exit $failed
