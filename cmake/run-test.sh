#!/usr/bin/env bash
# Runs one test executable in a fresh temporary folder that is also its HOME and settings location.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/kurvomat-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config" "$dir/data" "$dir/cache" "$dir/runtime"
chmod 700 "$dir/runtime"
export HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
export XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Qt's platform plugins keep a few objects until the process ends.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# No test may start a speech daemon: it would outlive the test run.
export SPEECHD_CMD="${SPEECHD_CMD:-/bin/false}"
cd "$dir" || exit 1
"$@"
