#!/usr/bin/env bash
# A long run of random keys through the suite, headless, with the sanitizers on:
#   scripts/random_run.sh SEED KEYS
# The same seed types the same keys on every machine.  The run fails when the suite crashes,
# a sanitizer reports, or it is still busy after the time limit (KV_TIME_LIMIT seconds, 1800).
# Its folder, key script and screen are kept in the build folder for a failing seed.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SEED KEYS" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVANTOR_TEST_BUILD:-$root/build-test}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WERROR=ON >/dev/null
cmake --build "$build" -j "${KV_JOBS:-2}" --target kelvantor random_keys >/dev/null

run="$build/random-runs/seed-$1-$2"
rm -rf "$run"
mkdir -p "$run/dir"
"$build/tests/suite/whole_program/random_keys" "$1" "$2" >"$run/keys.txt"
# A screenshot after the last key shows that the run typed them all, not that the suite quit.
echo "{Shot $run/end.png}" >>"$run/keys.txt"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$build/suite/kelvantor" --headless --dir "$run/dir" \
    --keys "$run/keys.txt" --text "$run/screen.txt" --time-limit "${KV_TIME_LIMIT:-1800}" \
    2>"$run/stderr.txt" || status=$?
if [ "$status" -eq 0 ] && [ ! -s "$run/stderr.txt" ]; then
    if [ -f "$run/end.png" ]; then
        echo "seed $1, $2 keys: clean"
    else
        echo "seed $1, $2 keys: clean, but the suite quit before the last key"
    fi
    exit 0
fi
case "$status" in
    3) echo "seed $1, $2 keys: still busy at the time limit" ;;
    0) echo "seed $1, $2 keys: wrote to standard error" ;;
    *) echo "seed $1, $2 keys: ended with status $status" ;;
esac
echo "  kept in $run"
head -n 20 "$run/stderr.txt"
exit 1
