#!/usr/bin/env bash
# Installs what is missing, builds Kurvomat and starts it on this machine's display.
# The program keeps its database (kurvomat.db) in its working folder, which is
# $KURVOMAT_HOME (default ~/.local/share/kurvomat); the effect sounds go into its Sounds/
# folder there, and the settings live in the user's settings store (~/.config/Kurvomat/).
# Arguments are handed to the program, e.g. --windowed, --quickRace, --language en,
# --connect HOST[:PORT], --port PORT.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)

bash scripts/install-deps.sh
build=${KURVOMAT_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVOMAT_BUILD_TESTS=OFF \
    -DKURVOMAT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kurvomat
program=$(cd "$build" && pwd)/kurvomat

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "Without one, run it under Xvfb: xvfb-run -s '-screen 0 1920x1080x24' $0 $*" >&2
    exit 1
fi

home=${KURVOMAT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kurvomat}
mkdir -p "$home/Sounds"
# The build writes the effect sounds into its Sounds/ folder; the program finds them under
# ./Sounds/ of its working folder. Sounds the user put there stay.
if [ -d "$build/Sounds" ]; then
    for wav in "$build"/Sounds/*.wav; do
        [ -e "$wav" ] || continue
        [ -e "$home/Sounds/$(basename "$wav")" ] || cp "$wav" "$home/Sounds/"
    done
fi

cd "$home"
echo "Kurvomat from $source_dir, working folder $home"
exec "$program" "$@"
