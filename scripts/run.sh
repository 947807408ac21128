#!/usr/bin/env bash
# Builds Tarvex (installing what it needs) and starts it on the simulated instrument.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVEX_BUILD_TESTS=OFF -DTARVEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarvex

no_display() {
    echo "Tarvex is built ($build/bin/tarvex), but there is no display to show it on: $1" >&2
    echo "Start it from a graphical desktop session, or on a headless machine under a virtual" >&2
    echo "display: apt-get install xvfb xauth, then  xvfb-run -s '-screen 0 1280x1024x24' $0" >&2
    exit 1
}
if [[ -z "${QT_QPA_PLATFORM:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    [[ -n "${DISPLAY:-}" ]] || no_display "DISPLAY is not set."
    if [[ "$DISPLAY" =~ ^:([0-9]+) && ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]]; then
        no_display "no X server answers on DISPLAY=$DISPLAY."
    fi
fi

exec "$build/bin/tarvex" "$@"
