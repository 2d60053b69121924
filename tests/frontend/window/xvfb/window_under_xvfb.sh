#!/usr/bin/env bash
# Runs kelvantor in a real window on a virtual X display, types at it with xdotool and checks
# what it wrote against a headless run of the same keys: the window must show and do exactly
# what the suite does without one.
#
#   window_under_xvfb.sh KELVANTOR REQUEST-CLOSE
#
# Exit status 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail

kelvantor="$1"
request_close="$2"

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

if [[ -z "${KV_INSIDE_XVFB:-}" ]]; then
    export KV_INSIDE_XVFB=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        bash "${BASH_SOURCE[0]}" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# No sound from a test; and the host's X and D-Bus libraries, which SDL loads and unloads by
# itself, keep memory the leak checker cannot name.  The unit tests check our own leaks.
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The headless run of a key script, for comparison: NAME KEYS.
headless() {
    mkdir -p "$work/$1"
    printf '%s' "$2" >"$work/$1.keys"
    "$kelvantor" --headless --dir "$work/$1" --keys "$work/$1.keys" \
        --screenshot "$work/$1/final.png" || fail "headless run $1 failed"
}

# Starts kelvantor in a window on folder NAME with further options; sets pid and window.
start_window() {
    local name="$1"
    shift
    mkdir -p "$work/$name"
    "$kelvantor" --dir "$work/$name" --scale 1 --screenshot "$work/$name/final.png" "$@" \
        2>"$work/$name.err" &
    pid=$!
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvantor' | head -n 1)" ||
        fail "no window appeared: $(cat "$work/$name.err")"
    xdotool windowfocus --sync "$window"
}

# Waits for the window's run to end and checks that it ended well.
expect_exit() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the run did not end"; }
    wait "$pid" || fail "the run ended with status $?: $(cat "$work/$1.err")"
}

# Waits until a file has been written: a small PNG reaches the disk in one write.
wait_for_file() {
    for _ in $(seq 100); do
        [[ -s "$1" ]] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

same() {
    cmp -s "$1" "$2" || fail "$1 differs from $2"
}

# Waits until the title bar says that screenshot N (F12) has been written and checks that it
# shows what the headless run NAME ended with.
expect_screenshot() {
    local name
    name="$(printf 'SHOT%04d.PNG' "$1")"
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowname "$window")" == *"$name"* ]] && break
        sleep 0.1
    done
    [[ "$(xdotool getwindowname "$window")" == *"$name"* ]] ||
        fail "the title does not name $name: $(xdotool getwindowname "$window")"
    same "$work/typed/$name" "$work/$2/final.png"
}

headless prompt ''
headless asked '{Esc}'
headless quit '{Esc}nqy'

# Keys typed in the window: Esc is a key event, letters arrive as text.  F12 is the window's
# own: it writes what the keys typed before it did, and types nothing.
start_window typed
xdotool key F12
expect_screenshot 1 prompt
xdotool key Escape F12
expect_screenshot 2 asked
xdotool key n F12
expect_screenshot 3 prompt
xdotool key q F12
expect_screenshot 4 asked
xdotool key y
expect_exit typed
same "$work/typed/final.png" "$work/quit/final.png"
same "$work/typed/TFR.KVZ" "$work/quit/TFR.KVZ"

# A key script types first, then the keyboard takes over.  The script's own screenshot marks
# its end.
printf '{Esc}n{Shot %s}' "$work/scripted/typed.png" >"$work/start.keys"
start_window scripted --keys "$work/start.keys"
wait_for_file "$work/scripted/typed.png"
same "$work/scripted/typed.png" "$work/prompt/final.png"
xdotool key q y
expect_exit scripted
same "$work/scripted/final.png" "$work/quit/final.png"

# Closing the window ends the run without a question; the final screenshot is still written.
start_window closed
"$request_close" "$window"
expect_exit closed
same "$work/closed/final.png" "$work/prompt/final.png"

# A scale the display cannot hold starts the window at one it can, and says so.
start_window large --scale 3
[[ "$(xdotool getwindowgeometry "$window")" == *"Geometry: 640x480"* ]] ||
    fail "the window does not fit the display: $(xdotool getwindowgeometry "$window")"
grep -q -- "--scale 3 does not fit the display (1280x1024 usable); starting at --scale 1" \
    "$work/large.err" || fail "no note of the smaller scale: $(cat "$work/large.err")"
"$request_close" "$window"
expect_exit large

echo "the window shows and types what the headless suite does"
