#!/usr/bin/env bash
# Sets up, builds and starts Kelvantor: in a window when a display is there, otherwise a
# headless demo that draws a screen and writes it as a PNG.  Extra arguments go to kelvantor.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVANTOR_BUILD:-$root/build}"
data="${KELVANTOR_DIR:-$HOME/Kelvantor}"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target kelvantor
mkdir -p "$data"

kelvantor="$build/suite/kelvantor"
# The sample data files are on drive S: ("S:SALES" at File Load).
samples=(--drive "S=$root/assets/samples")
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$kelvantor" --dir "$data" "${samples[@]}" "$@"
fi

shot="$data/demo.png"
"$kelvantor" --headless --dir "$data" "${samples[@]}" --keys "$root/assets/demo.keys" \
    --screenshot "$shot" "$@"
echo "No display found: ran the headless demo and wrote the screen to $shot"
